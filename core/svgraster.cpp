#include "core/svgraster.h"

#include <QImageReader>

namespace zavevu::pictures {

// Drawn through Qt's SVG image-format plug-in rather than QSvgRenderer
// itself: the plug-in brings Qt SVG in the first time a picture is drawn
// from its source, and every picture of the start path was drawn at build
// time, so start-up never loads the library (its pages, its relocations).
// The plug-in renders with QSvgRenderer, stretched to the asked size and
// antialiased over transparency, as the program's image controls show them.
QImage rasterizeSvg(const QString &path, const QSize &device)
{
    if (device.isEmpty())
        return {};
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(device);
    const QImage img = reader.read();
    if (img.size() != device)
        return {};
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString prerenderedName(const QString &id, const QSize &device)
{
    QString name = id;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QStringLiteral("%1@%2x%3.argb32").arg(name).arg(device.width()).arg(device.height());
}

} // namespace zavevu::pictures
