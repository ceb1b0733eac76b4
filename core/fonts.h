#pragma once
#include <QFont>

// The window designs name four Windows fonts. Each maps to a freely licensed
// family with the same metrics, sized in pixels at 96 dpi so that a layout
// looks the same whatever the screen's logical DPI says.
namespace zavevu {

enum class Face {
    SansSerif, // "MS Sans Serif", the default user-interface font
    Verdana,
    TimesNewRoman,
    CourierNew,
};

enum FontStyle { Regular = 0, Bold = 1, Italic = 2 };

QFont designFont(Face face, double points, int style = Regular);

// The default user-interface font of the designs: MS Sans Serif 8.25 pt.
QFont defaultDesignFont();

} // namespace zavevu
