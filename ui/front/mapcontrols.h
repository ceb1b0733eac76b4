#pragma once
#include <QString>

#include <vector>

class QWidget;

namespace zavevu {

class ClickLabel;
class PictureBox;
struct HomeControl;

// The controls the two map windows (frmHome and frmSedes) build from their
// tables alike: the picture, the flags' hotspots and the host captions.
namespace mapcontrols {

// `Label3(17)`, or a bare name.
QString nameOf(const HomeControl &c);

// A label of the table at its place, with no caption and no reaction yet.
ClickLabel *placedLabel(const HomeControl &c, QWidget *parent);

// Reached by Tab and named for a screen reader.
void makeClickable(ClickLabel *label, const QString &accessibleName);

// The window's picture, stretched to its control; a reader is not told of it.
PictureBox *mapPicture(const HomeControl &c, const QString &picture, QWidget *window);

// White words on black over the picture's own lettering; a reader hears
// them as the name of the flag's hotspot instead.
ClickLabel *hostCaption(const HomeControl &c, QWidget *window);

// A flag: chooses its edition and opens its bracket.
ClickLabel *hotspot(const HomeControl &c, QWidget *window);

// Once the fonts are loaded, each host caption takes the size of its words,
// keeping its left and top.
void fitCaptions(QWidget *window, const std::vector<HomeControl> &controls);

} // namespace mapcontrols
} // namespace zavevu
