#pragma once
#include <QKeyEvent>
#include <QMouseEvent>

namespace zavevu {

// The click of the program's clickable controls (labels and pictures): a
// left press and a left release inside the control. The second press of a
// double click arms nothing, so a double click is one click. The control
// takes every mouse event in its rectangle, whether or not it reacts to it,
// so that a press on it never falls through to the window behind. Enter and
// Space click a control that takes the keyboard focus.
template<typename Control>
class Clickable : public Control {
public:
    using Control::Control;

    // Does what a click does; the mouse, the keyboard and a screen reader's
    // press all come here.
    virtual void click() = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton)
            m_armed = true;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return;
        const bool inside = this->rect().contains(event->position().toPoint());
        const bool clicked = m_armed && inside;
        m_armed = false;
        if (clicked)
            click();
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (this->focusPolicy() != Qt::NoFocus && isActivationKey(event)) {
            event->accept();
            click();
            return;
        }
        Control::keyPressEvent(event);
    }

private:
    static bool isActivationKey(const QKeyEvent *event)
    {
        return !event->isAutoRepeat()
               && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                   || event->key() == Qt::Key_Space);
    }

    bool m_armed = false;
};

} // namespace zavevu
