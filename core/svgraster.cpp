#include "core/svgraster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zavevu::pictures {

QImage rasterizeSvg(const QString &path, const QSize &device)
{
    QSvgRenderer svg(path);
    if (!svg.isValid() || device.isEmpty())
        return {};
    QImage img(device, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Stretched to the control, as the image controls of the designs do.
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    p.end();
    return img;
}

QString prerenderedName(const QString &id, const QSize &device, bool opaque)
{
    QString name = id;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QStringLiteral("%1@%2x%3.%4")
        .arg(name)
        .arg(device.width())
        .arg(device.height())
        .arg(QLatin1String(opaque ? "rgb32" : "argb32"));
}

} // namespace zavevu::pictures
