#include "core/pictures.h"

#include "core/svgraster.h"

#include <QFile>
#include <QHash>
#include <QResource>
#include <cstring>

namespace zavevu::pictures {

QString bitmap(int number) { return QStringLiteral("bitmap:%1").arg(number); }
QString icon(int number) { return QStringLiteral("icon:%1").arg(number); }
QString map() { return QStringLiteral("map"); }
QString lens() { return QStringLiteral("lens"); }
QString sedes() { return QStringLiteral("sedes"); }
QString sedesButton() { return QStringLiteral("sedes-button"); }
QString empty() { return {}; }

QString sourcePath(const QString &id)
{
    QString path;
    if (id == QLatin1String("map")) {
        path = QStringLiteral(":/resources/map/map.svg");
    } else if (id == QLatin1String("sedes") || id == QLatin1String("sedes-button")) {
        path = QStringLiteral(":/resources/map/%1.svg").arg(id);
    } else if (id == QLatin1String("icon:1")) {
        path = QStringLiteral(":/resources/icons/ball.svg");
    } else if (id == QLatin1String("icon:2")) {
        path = QStringLiteral(":/resources/icons/globe.svg");
    } else if (id == QLatin1String("lens")) {
        path = QStringLiteral(":/resources/icons/lens.svg");
    } else if (id.startsWith(QLatin1String("bitmap:"))) {
        bool ok = false;
        const int n = id.mid(7).toInt(&ok);
        if (!ok)
            return {};
        // Mascots are numbered 2..98, posters by their year from 1930: the ranges
        // never meet.
        path = n >= 1930 ? QStringLiteral(":/resources/posters/%1.svg").arg(n)
                         : QStringLiteral(":/resources/mascots/%1.svg").arg(n);
    }
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

namespace {
QHash<QString, QPixmap> &cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// The picture as tools/prerender drew it at build time for this device size,
// on the program's own uncompressed data where it lies; a null image for a
// picture or size that was not drawn ahead.
QImage prerendered(const QString &id, const QSize &device)
{
    const qint64 bytes = qint64(device.width()) * device.height() * 4;
    const QResource data(QStringLiteral(":/prerendered/") + prerenderedName(id, device));
    if (!data.isValid() || data.size() != bytes)
        return {};
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (data.compressionAlgorithm() == QResource::NoCompression && quintptr(data.data()) % 4 == 0)
        return QImage(data.data(), device.width(), device.height(), device.width() * 4, format);
    // Not usable in place: a copy still spares the drawing.
    const QByteArray pixels = data.uncompressedData();
    QImage copy(device, format);
    for (int y = 0; y < device.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels.constData() + qint64(y) * device.width() * 4, device.width() * 4);
    return copy;
}
} // namespace

void dropCache() { cache().clear(); }

QPixmap render(const QString &id, const QSize &logicalSize, qreal dpr)
{
    if (id.isEmpty() || logicalSize.isEmpty())
        return {};
    const QSize device = (QSizeF(logicalSize) * dpr).toSize();
    // The same device size is asked for at different ratios (a 48 px window
    // icon at 1x, a 24 px ball at 2x): the ratio is part of the key.
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(id).arg(device.width()).arg(device.height()).arg(dpr);
    const auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    QImage img = prerendered(id, device);
    if (img.isNull()) {
        const QString path = sourcePath(id);
        if (!path.isEmpty())
            img = rasterizeSvg(path, device);
    }
    QPixmap pm;
    if (!img.isNull()) {
        pm = QPixmap::fromImage(img);
        pm.setDevicePixelRatio(dpr);
    }
    cache().insert(key, pm);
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
