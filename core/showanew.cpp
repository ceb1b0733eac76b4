#include "core/showanew.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zavevu::windows {

namespace {

// Activation goes through the compositor (a token asked for with the
// serial of the click, then handed back), a few round trips: KWin makes the
// window active 10 to 15 ms after the request on a loaded machine; a
// compositor that does not honour it never does.
constexpr int kActivationDeadlineMs = 400;

// Watches one window until it becomes active, or until the deadline.
class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(QWidget *window)
        : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &ActivationWatch::expired);
        restart();
    }

    void restart() { m_deadline.start(kActivationDeadlineMs); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide
                || event->type() == QEvent::Close))
            finish();
        return false;
    }

private:
    void finish()
    {
        m_deadline.stop();
        m_window->removeEventFilter(this);
        // No longer found among the window's children by a new request.
        setParent(nullptr);
        deleteLater();
    }

    void expired()
    {
        QWidget *window = m_window;
        finish();
        if (window->isActiveWindow() || !window->isVisible())
            return;
        window->hide();
        window->show();
        window->activateWindow();
    }

    QWidget *m_window;
    QTimer m_deadline;
};

} // namespace

void showAnewUnlessActivated(QWidget *window)
{
    if (!window || window->isActiveWindow())
        return;
    // One watch per window: asked again, it waits from the new request.
    for (QObject *child : window->children()) {
        if (auto *watch = dynamic_cast<ActivationWatch *>(child)) {
            watch->restart();
            return;
        }
    }
    new ActivationWatch(window);
}

} // namespace zavevu::windows
