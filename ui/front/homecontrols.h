#pragma once
#include "core/twips.h"

#include <QString>
#include <QStringList>

#include <vector>

// The main window's controls, top first, as ui/front/homecontrols.txt lists
// them: the window builds itself from this table and the map picture is
// drawn under it (resources/map/make_map.py reads the same file). The file
// is compiled in and read through the content line reader
// (content/contentlines.h) when the window is first made, then kept.
namespace zavevu {

struct HomeControl {
    enum class Kind { Map, Close, Globe, Trophy, Caption, Hotspot, Web, Patch, Tournaments, Version };

    QString name;        // the control's name, or its array's name
    int element = -1;    // its element in that array, or -1 for none
    Kind kind = Kind::Map;
    TwipsRect rect;      // a caption's design rectangle: it grows to its words
    int edition = 0;     // the edition a caption names, else 0
    QString caption;     // a caption's words, else empty
    int line = 0;        // where the file gives it

    // The edition a control is for: the one a caption names, the one a
    // hotspot opens (the edition after its element); else 0.
    int serves() const { return kind == Kind::Hotspot ? element + 1 : edition; }
};

// A table read from its text, and what in it is wrong, each finding with
// the file and line: a row that cannot be read, a control the window has
// one of (map, close, globe, trophy, web, version) missing or given twice,
// an edition of 1..editions without exactly one hotspot and one caption, a
// control for no edition.
struct HomeControlTable {
    std::vector<HomeControl> controls;
    QStringList findings;
};
HomeControlTable readHomeControls(const QString &text, const QString &file, int editions);

// The later hosts' window (frmSedes) is declared the same way, in
// ui/front/sedescontrols.txt: its map and close mark once each, and the
// hotspots and captions of the editions the main window's ring has no room
// for. What is wrong with either table (the main window's needs its map,
// close mark, globe, trophy, web address and version once each), and every
// edition of 1..editions without exactly one hotspot and one caption on the
// two windows together, named with both files.
QStringList twoTableFindings(const QString &homeText, const QString &homeFile, const QString &sedesText,
                             const QString &sedesFile, int editions);

// The controls of ui/front/homecontrols.txt, top first.
const std::vector<HomeControl> &homeControls();

// The controls of ui/front/sedescontrols.txt, top first.
const std::vector<HomeControl> &sedesControls();

// What is wrong with the two tables against the catalogue.
QStringList homeControlFindings();

// The words of the caption that names an edition, on either window.
QString homeCaption(int edition);

} // namespace zavevu
