#include "core/widgets/wholepicture.h"

#include <QEvent>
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
    sizes().insert(window->objectName(), window->size());
    if (isLive())
        this->settle();
    else
        window->installEventFilter(this);
}

QPixmap WholePicture::drawn(const QString &window, qreal ratio)
{
    static QHash<QString, QPixmap> cache;
    // A screen's ratio may come as 1.2999878: the pictures are named to the
    // thousandth.
    const QString name = QStringLiteral(":/windows/%1@%2x.rgb32").arg(window).arg(qRound(ratio * 1000) / 1000.0);
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    const QResource file(name);
    const QSize device = (QSizeF(sizes().value(window)) * ratio).toSize();
    QPixmap picture;
    if (file.isValid() && !device.isEmpty() && file.size() == qint64(device.width()) * device.height() * 4
        && file.compressionAlgorithm() == QResource::NoCompression && quintptr(file.data()) % 4 == 0) {
        // RGB32, the form of an opaque pixmap: the pixmap keeps these bytes.
        picture = QPixmap::fromImage(
            QImage(file.data(), device.width(), device.height(), device.width() * 4, QImage::Format_RGB32));
        picture.setDevicePixelRatio(ratio);
    }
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
    const QPixmap picture = whole->pictureFor(control->devicePixelRatioF());
    if (picture.isNull())
        return false;
    // Drawn where the window lies: the control's offset and the picture's
    // cancel out in device pixels, so every pixel is copied as it is, also
    // where a control starts between two device pixels.
    QPainter(control).drawPixmap(-control->mapTo(window, QPoint()), picture);
    return true;
}

QPixmap WholePicture::pictureFor(qreal ratio)
{
    const QPixmap picture = drawn(m_window->objectName(), ratio);
    // Moved to a screen of a ratio without a picture before it settled: it
    // settles now and is drawn again.
    if (picture.isNull() && !m_settled)
        QTimer::singleShot(0, this, [this] { settle(); });
    return picture;
}

bool WholePicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { settle(); });
    }
    return false;
}

void WholePicture::settle()
{
    if (m_settled)
        return;
    m_settled = true;
    if (m_settle)
        m_settle();
    m_window->update();
}

} // namespace zavevu
