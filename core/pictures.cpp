#include "core/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>

namespace zavevu::pictures {

QString bitmap(int number) { return QStringLiteral("bitmap:%1").arg(number); }
QString icon(int number) { return QStringLiteral("icon:%1").arg(number); }
QString map() { return QStringLiteral("map"); }
QString empty() { return {}; }

QString sourcePath(const QString &id)
{
    QString path;
    if (id == QLatin1String("map")) {
        path = QStringLiteral(":/resources/map/map.svg");
    } else if (id == QLatin1String("icon:1")) {
        path = QStringLiteral(":/resources/icons/ball.svg");
    } else if (id == QLatin1String("icon:2")) {
        path = QStringLiteral(":/resources/icons/globe.svg");
    } else if (id.startsWith(QLatin1String("bitmap:"))) {
        bool ok = false;
        const int n = id.mid(7).toInt(&ok);
        if (!ok)
            return {};
        // Mascots are numbered 2..98, posters 1930..2006: the ranges never meet.
        path = n >= 1930 ? QStringLiteral(":/resources/posters/%1.svg").arg(n)
                         : QStringLiteral(":/resources/mascots/%1.svg").arg(n);
    }
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

QPixmap render(const QString &id, const QSize &logicalSize, qreal dpr)
{
    if (id.isEmpty() || logicalSize.isEmpty())
        return {};
    const QSize device = (QSizeF(logicalSize) * dpr).toSize();
    // The same device size is asked for at different ratios (a 48 px window
    // icon at 1x, a 24 px ball at 2x): the ratio is part of the key.
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(id).arg(device.width()).arg(device.height()).arg(dpr);
    static QHash<QString, QPixmap> cache;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pm;
    const QString path = sourcePath(id);
    if (!path.isEmpty()) {
        QSvgRenderer svg(path);
        if (svg.isValid()) {
            QImage img(device, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Stretched to the control, as the image controls of the designs do.
            svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
            p.end();
            pm = QPixmap::fromImage(img);
            pm.setDevicePixelRatio(dpr);
        }
    }
    cache.insert(key, pm);
    return pm;
}

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(render(pictures::icon(1), QSize(size, size), 1.0));
    return icon;
}

} // namespace zavevu::pictures
