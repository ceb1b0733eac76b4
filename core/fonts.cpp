#include "core/fonts.h"

#include <cmath>

namespace zavevu {

namespace {
const char *family(Face face)
{
    switch (face) {
    case Face::SansSerif: return "Liberation Sans";
    case Face::Verdana: return "DejaVu Sans";
    case Face::TimesNewRoman: return "Liberation Serif";
    case Face::CourierNew: return "Liberation Mono";
    }
    return "Liberation Sans";
}

QFont::StyleHint hint(Face face)
{
    switch (face) {
    case Face::TimesNewRoman: return QFont::Serif;
    case Face::CourierNew: return QFont::Monospace;
    default: return QFont::SansSerif;
    }
}
} // namespace

QFont designFont(Face face, double points, int style)
{
    QFont f(QString::fromLatin1(family(face)));
    f.setStyleHint(hint(face));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    return f;
}

QFont defaultDesignFont() { return designFont(Face::SansSerif, 8.25); }

} // namespace zavevu
