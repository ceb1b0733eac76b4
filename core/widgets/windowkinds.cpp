#include "core/widgets/windowkinds.h"

#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/windowmanagerhints.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zavevu {

namespace {
// Every window is a top level of its own, independent of the others: a
// Qt::Tool window would be made transient for the program's group on X11,
// and some window managers (KWin) then keep the whole group stacked in the
// order it was opened. To the window manager each is still a utility window
// with no task-bar entry, as a tool window is.
void makeIndependent(QWidget *window, Qt::WindowFlags hints, bool borderless)
{
    window->setWindowFlags(Qt::Window | hints);
    // Closing one of them never ends the program: only the main window's
    // own close does.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    tellWindowManager(window, borderless);
}

// Moved to a screen of another ratio, a window keeps its size in device
// pixels on X11, and Qt then takes it for a window of another logical size:
// at twice the ratio it would show its top left quarter. Its fixed size is
// asked for again once the move has been taken in, which sends the window
// system the device size and the size hints for the new ratio.
class KeepsLogicalSize : public QObject {
public:
    explicit KeepsLogicalSize(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal) {
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] {
                if (QWindow *native = window->windowHandle())
                    native->resize(window->maximumSize());
            });
        }
        return false;
    }
};

// What both kinds share.
void setFixedSizeFontAndDeleteOnClose(QWidget *window, int widthTwips, int heightTwips)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(defaultDesignFont());
    window->setFixedSize(twipsSize(widthTwips, heightTwips));
    new KeepsLogicalSize(window);
}
} // namespace

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QPoint placedWhollyOnScreen(QPoint design, QSize size, const QRect &available)
{
    const auto within = [](int at, int extent, int first, int last) {
        return std::max(first, std::min(at, last + 1 - extent));
    };
    return {within(design.x(), size.width(), available.left(), available.right()),
            within(design.y(), size.height(), available.top(), available.bottom())};
}

QRect wholePixelsOf(const QScreen *screen)
{
    QRect available = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        available.adjust(0, 0, -1, -1);
    return available;
}

void makeBorderless(QWidget *window, int widthTwips, int heightTwips, const QColor &background)
{
    makeIndependent(window, Qt::FramelessWindowHint, true);
    setFixedSizeFontAndDeleteOnClose(window, widthTwips, heightTwips);
    setBackground(window, background);
}

void makeToolWindow(QWidget *window, int widthTwips, int heightTwips)
{
    makeIndependent(window, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false);
    setFixedSizeFontAndDeleteOnClose(window, widthTwips, heightTwips);
}

} // namespace zavevu
