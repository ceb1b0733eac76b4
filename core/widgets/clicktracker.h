#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

namespace zavevu {

// The click of the design's controls, shared by labels and pictures: a left
// press and a left release inside the control. The second press of a double
// click is a press, not a second click. Enter and Space click a control that
// has the keyboard focus.
class ClickTracker {
public:
    void press(const QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton)
            m_armed = true;
    }

    // True when this release completes a click.
    bool release(const QMouseEvent *event, const QRect &rect)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool click = m_armed && rect.contains(event->position().toPoint());
        m_armed = false;
        return click;
    }

    static bool isActivationKey(const QKeyEvent *event)
    {
        return !event->isAutoRepeat()
               && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                   || event->key() == Qt::Key_Space);
    }

private:
    bool m_armed = false;
};

} // namespace zavevu
