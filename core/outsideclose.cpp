#include "core/outsideclose.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZAVEVU_HAS_XCB 1
#endif

namespace zavevu {

namespace {

#ifdef ZAVEVU_HAS_XCB
// Watches the X server's notices that a window is gone; every top-level
// window of the program asks for them (structure notification), so the
// notice for a window comes whoever destroyed it.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The toolkit's own windows are destroyed with their widgets,
            // so a widget still here lost its window to someone else.
            if (w->internalWinId() == destroyed->window)
                closeLater(w);
        }
        return false;
    }

private:
    // Not from inside the toolkit's handling of the X event.
    static void closeLater(QWidget *w)
    {
        QTimer::singleShot(0, w, [w] { w->close(); });
    }
};
#endif

} // namespace

void closeWhenDestroyedOutside()
{
#ifdef ZAVEVU_HAS_XCB
    static bool installed = false;
    if (installed || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    installed = true;
    static DestroyWatch watch;
    qApp->installNativeEventFilter(&watch);
#endif
}

} // namespace zavevu
