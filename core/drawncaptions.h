#pragma once
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>

class QWidget;

// The main window's captions as tools/captions drew them at build time, with
// the program's own code, at 1x and 2x: each label's size and its pixels as
// they lie in the window (the map under a transparent label included). With
// them the main window shows its first frame without loading a font:
// fontconfig's set-up, two font files, FreeType and HarfBuzz came before the
// first frame for twenty captions, a sixth of start-up's time and a fifth of
// its memory beyond a bare Qt window.
//
// The pixels are the build machine's drawing. Once the first frame is up,
// checkNext() draws each caption again as this desktop draws it; on the first
// difference (another font configuration, other font files) the captions of
// build time are given up, and the window is laid out and painted with live
// text from then on.
namespace zavevu::drawncaptions {

// One caption as drawn at build time.
struct Record {
    QString label; // the label's object name in the main window
    QString text;
    QString font;  // QFont::toString() of the label's font
    int dpi = 0;   // the label's logical dots per inch
    QSize size;    // of the label, in logical pixels
};

// The file tools/captions writes for one pixel ratio: the records, then each
// label's pixels (RGB32, row after row) at offsets aligned to 16 bytes.
QByteArray serialise(const QList<std::pair<Record, QImage>> &captions);

// The size the label's caption measured at build time, in the label's font
// and at its dpi; none if it was not measured then or the captions have been
// given up.
std::optional<QSize> size(const QWidget *label);

// The label's look as drawn at build time, for its window, caption, font,
// size and pixel ratio; a null pixmap if there is none or the captions have
// been given up.
QPixmap picture(const QWidget *label);

// Checks one more label of the main window against its live drawing; false
// once there is nothing left to check (all checked, or given up). Uses fonts:
// call it on the GUI thread once the font database is ready.
bool checkNext(QWidget *home);

// Whether the main window's captions still come from build time.
bool trusted();

// Whether the window of this name can be made and painted without a font:
// the main window, when its captions were drawn for this screen's ratio.
bool coversWindow(const QString &name);

} // namespace zavevu::drawncaptions
