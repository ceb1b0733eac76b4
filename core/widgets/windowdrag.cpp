#include "core/widgets/windowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zavevu {

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window), m_window(window)
{
}

static WindowDrag *dragOf(QWidget *window)
{
    return window->findChild<WindowDrag *>(QString(), Qt::FindDirectChildrenOnly);
}

void WindowDrag::attach(QWidget *window, std::initializer_list<QWidget *> surfaces)
{
    attach(window, QList<QWidget *>(surfaces));
}

void WindowDrag::attach(QWidget *window, const QList<QWidget *> &surfaces)
{
    WindowDrag *drag = dragOf(window);
    if (!drag)
        drag = new WindowDrag(window);
    window->installEventFilter(drag);
    for (QWidget *s : surfaces)
        s->installEventFilter(drag);
}

void WindowDrag::start(QWidget *window, Qt::MouseButton button, const QPoint &windowPos)
{
    WindowDrag *drag = dragOf(window);
    if (!drag) {
        drag = new WindowDrag(window);
        window->installEventFilter(drag);
    }
    QWindow *handle = window->windowHandle();
    // The platform's move honours the left button everywhere; other buttons
    // are moved by hand so that every button drags the same way.
    if (button == Qt::LeftButton && handle && handle->startSystemMove())
        return;
    drag->m_button = button;
    // Where in the window the press fell, as the event says: the window's
    // own idea of its position can lag behind the window manager's.
    drag->m_grabOffset = windowPos;
    drag->m_frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    window->grabMouse();
}

void WindowDrag::follow(const QPoint &globalPos)
{
    m_window->move(globalPos - m_grabOffset - m_frameOffset);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (m_button != Qt::NoButton)
            return true;
        // Presses on the window itself count only where no child control lies.
        if (watched == m_window && m_window->childAt(me->position().toPoint()))
            return false;
        start(m_window, me->button(), me->scenePosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (m_button != Qt::NoButton) {
            follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_button != Qt::NoButton && static_cast<QMouseEvent *>(event)->button() == m_button) {
            m_button = Qt::NoButton;
            m_window->releaseMouse();
            return true;
        }
        return m_button != Qt::NoButton;
    default:
        return false;
    }
}

} // namespace zavevu
