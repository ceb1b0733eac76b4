#pragma once
#include "core/twips.h"

// The main window's controls, top first, as ui/front/homecontrols.txt lists
// them: the window builds itself from this table and the map picture is
// drawn under it (resources/map/make_map.py reads the same file).
namespace zavevu {

struct HomeControl {
    enum class Kind { Map, Close, Globe, Trophy, Caption, Hotspot, Web, Patch, Tournaments, Version };

    const char *name;    // the control's name, or its array's name
    int element;         // its element in that array, or -1 for none
    Kind kind;
    TwipsRect rect;      // a caption's design rectangle: it grows to its words
    int edition;         // the edition a caption names, else 0
    const char *caption; // a caption's words, else ""

    // The edition a control is for: the one a caption names, the one a
    // hotspot opens (the edition after its element); else 0.
    constexpr int serves() const { return kind == Kind::Hotspot ? element + 1 : edition; }
};

inline constexpr HomeControl kHomeControls[] = {
#include "ui/front/homecontrols.inc"
};

// How many controls of a kind are for an edition.
constexpr int homeControlsFor(int edition, HomeControl::Kind kind)
{
    int count = 0;
    for (const HomeControl &c : kHomeControls)
        count += c.kind == kind && c.serves() == edition;
    return count;
}

// Every edition from 1 to `editions` has one hotspot and one caption, and
// no control serves any other.
constexpr bool everyEditionOnce(int editions)
{
    int served = 0;
    for (int e = 1; e <= editions; ++e) {
        if (homeControlsFor(e, HomeControl::Kind::Hotspot) != 1 || homeControlsFor(e, HomeControl::Kind::Caption) != 1)
            return false;
        served += 2;
    }
    int all = 0;
    for (const HomeControl &c : kHomeControls)
        all += c.serves() != 0;
    return all == served;
}

// The words of the caption that names an edition.
constexpr const char *homeCaption(int edition)
{
    for (const HomeControl &c : kHomeControls)
        if (c.kind == HomeControl::Kind::Caption && c.edition == edition)
            return c.caption;
    return "";
}

} // namespace zavevu
