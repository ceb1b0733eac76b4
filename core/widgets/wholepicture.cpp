#include "core/widgets/wholepicture.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QTimer>
#include <QWidget>

namespace zavevu {

namespace {

// The logical size of each window drawn whole: they are all of a fixed size.
QHash<QString, QSize> &sizes()
{
    static QHash<QString, QSize> s;
    return s;
}

} // namespace

WholePicture::WholePicture(QWidget *window, std::function<void()> settle)
    : QObject(window)
    , m_window(window)
    , m_settle(std::move(settle))
{
    setObjectName(QStringLiteral("wholePicture"));
    connect(&m_settleTimer, &QTimer::timeout, this, &WholePicture::settle);
    sizes().insert(window->objectName(), window->size());
    if (isLive())
        this->settle();
    else
        startAfterFirstFrame(window, &m_settleTimer);
}

QImage WholePicture::drawn(const QString &window, qreal ratio)
{
    static QHash<QString, QImage> cache;
    // A screen's ratio may come as 1.2999878: the pictures are named to the
    // thousandth.
    const QString name = QStringLiteral(":/windows/%1@%2x.rgb24").arg(window).arg(qRound(ratio * 1000) / 1000.0);
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    const QResource file(name);
    const QSize device = (QSizeF(sizes().value(window)) * ratio).toSize();
    // Three bytes a pixel, rows padded to four: a quarter smaller than the
    // window's own form (RGB32), into which Qt turns it row by row as it
    // draws it. The image reads the bytes where they lie; its pixel ratio
    // stays 1, since giving it another would copy them.
    const qsizetype row = (qsizetype(device.width()) * 3 + 3) / 4 * 4;
    QImage picture;
    if (file.isValid() && !device.isEmpty() && file.size() == row * device.height()
        && file.compressionAlgorithm() == QResource::NoCompression && quintptr(file.data()) % 4 == 0)
        picture = QImage(file.data(), device.width(), device.height(), row, QImage::Format_RGB888);
    cache.insert(name, picture);
    return picture;
}

bool WholePicture::isLive() const
{
    return drawn(m_window->objectName(), m_window->devicePixelRatioF()).isNull();
}

bool WholePicture::paintPart(QWidget *control)
{
    QWidget *window = control->window();
    auto *whole = window->findChild<WholePicture *>(QStringLiteral("wholePicture"), Qt::FindDirectChildrenOnly);
    if (!whole)
        return false;
    const QImage picture = whole->pictureFor(control->devicePixelRatioF());
    if (picture.isNull())
        return false;
    // Drawn where the window lies: the control's offset and the picture's
    // cancel out in device pixels, so every pixel is copied as it is, also
    // where a control starts between two device pixels.
    // The picture is in device pixels: drawn at the painter's scale undone.
    const qreal ratio = control->devicePixelRatioF();
    QPainter painter(control);
    painter.translate(-QPointF(control->mapTo(window, QPoint())));
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(0, 0, picture);
    return true;
}

QImage WholePicture::pictureFor(qreal ratio)
{
    const QImage picture = drawn(m_window->objectName(), ratio);
    // Moved to a screen of a ratio without a picture before it settled: it
    // settles now and is drawn again.
    if (picture.isNull() && !m_settled)
        m_settleTimer.start(0);
    return picture;
}

void WholePicture::settle()
{
    if (m_settled)
        return;
    m_settled = true;
    if (m_settle)
        m_settle();
    m_window->update();
    emit settled();
}

} // namespace zavevu
