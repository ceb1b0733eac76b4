#include "core/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

#include <cmath>

namespace zavevu {

namespace {
// Percent of its own width at which Liberation Sans stands in for MS Sans Serif.
constexpr int kSansSerifStretch = 97;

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

QFont designFont(Face face, double points, FontStyles style)
{
    QFont f(QString::fromLatin1(family(face)));
    f.setStyleHint(hint(face));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(style.testFlag(Bold));
    f.setItalic(style.testFlag(Italic));
    // MS Sans Serif 8.25 pt is a raster font a little narrower than Liberation
    // Sans at the same 11 pixels: over the program's captions its widths come
    // to 97.5% of Liberation's ("2º ALEMANIA FED." 94 pixels rather than 96,
    // in a standings box with 97 inside its border). Liberation Sans is drawn
    // that much narrower, at its full height. Every font states its stretch
    // and hinting, so that no control takes them from its window's font.
    f.setStretch(face == Face::SansSerif ? kSansSerifStretch : QFont::Unstretched);
    f.setHintingPreference(style.testFlag(WholePixels) ? QFont::PreferFullHinting : QFont::PreferDefaultHinting);
    return f;
}

QFont defaultDesignFont() { return designFont(Face::SansSerif, 8.25); }

void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QResource file(folder.filePath(name));
        // Compiled in uncompressed: Qt keeps and reads the bytes where they lie.
        const QByteArray bytes = file.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), file.size())
            : file.uncompressedData();
        QFontDatabase::addApplicationFontFromData(bytes);
    }
}

} // namespace zavevu
