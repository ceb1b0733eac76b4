#include "core/widgets/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zavevu {

namespace {

// Lives with the timer: a window closed before its first frame leaves
// nothing behind.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *window, QTimer *timer, std::function<void()> atFirstFrame)
        : QObject(timer)
        , m_timer(timer)
        , m_atFirstFrame(std::move(atFirstFrame))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            m_timer->start(kFrameShownMs);
            if (m_atFirstFrame)
                m_atFirstFrame();
            deleteLater();
        }
        return false;
    }

private:
    QTimer *m_timer;
    std::function<void()> m_atFirstFrame;
    bool m_seen = false;
};

} // namespace

void startAfterFirstFrame(QWidget *window, QTimer *timer, std::function<void()> atFirstFrame)
{
    timer->setSingleShot(true);
    new FirstFrameWatch(window, timer, std::move(atFirstFrame));
}

} // namespace zavevu
