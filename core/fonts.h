#pragma once
#include <QFont>

// The window designs name four Windows fonts. Each maps to a freely licensed
// family that takes about the room the design gives it, sized in pixels at
// 96 dpi so that a layout looks the same whatever the screen's logical DPI
// says.
namespace zavevu {

enum class Face {
    SansSerif, // "MS Sans Serif", the default user-interface font
    Verdana,
    TimesNewRoman,
    CourierNew,
};

// WholePixels: every letter advances a whole pixel, as on the desktop the
// designs were drawn on (fully hinted glyphs).
enum FontStyle { Regular = 0, Bold = 1, Italic = 2, WholePixels = 4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

QFont designFont(Face face, double points, FontStyles style = Regular);

// The default user-interface font of the designs: MS Sans Serif 8.25 pt.
QFont defaultDesignFont();

// Adds the faces the program carries to Qt's list of fonts, once: then every
// design font is drawn in its own face whatever the desktop has installed or
// maps its name to. It makes Qt list the desktop's fonts too (some 20 ms), so
// the main window, whose first frame needs no font, is shown first; any other
// window loads them before it is made.
void loadFonts();

} // namespace zavevu
