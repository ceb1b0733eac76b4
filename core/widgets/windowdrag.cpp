#include "core/widgets/windowdrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace zavevu {

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window), m_window(window)
{
}

void WindowDrag::attach(QWidget *window, std::initializer_list<QWidget *> surfaces)
{
    attach(window, QList<QWidget *>(surfaces));
}

void WindowDrag::attach(QWidget *window, const QList<QWidget *> &surfaces)
{
    WindowDrag *drag = window->findChild<WindowDrag *>(QString(), Qt::FindDirectChildrenOnly);
    if (!drag)
        drag = new WindowDrag(window);
    window->installEventFilter(drag);
    for (QWidget *s : surfaces)
        s->installEventFilter(drag);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(watched, static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return motion(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

// Any button arms the drag; presses of other buttons while it is armed or
// under way are swallowed.
bool WindowDrag::press(QObject *watched, const QMouseEvent *event)
{
    // The same button pressed again: its release went elsewhere.
    if (m_state == State::Refused && event->button() == m_button)
        m_state = State::Idle;
    if (m_state != State::Idle)
        return true;
    // Presses on the window itself count only where no child control lies.
    if (watched == m_window && m_window->childAt(event->position().toPoint()))
        return false;
    m_state = State::Pressed;
    m_button = event->button();
    m_pressGlobal = event->globalPosition().toPoint();
    // Where in the window the press fell, from the surface's own point: the
    // window's idea of its position on the screen can lag behind the window
    // manager's.
    const QPoint local = event->position().toPoint();
    m_grabOffset = watched == m_window ? local : static_cast<QWidget *>(watched)->mapTo(m_window, local);
    return true;
}

bool WindowDrag::motion(const QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    switch (m_state) {
    case State::Idle:
        return false;
    case State::Pressed:
        // The button came up where we could not see it (another window took
        // the release): nothing to move.
        if (!(event->buttons() & m_button)) {
            m_state = State::Idle;
            return false;
        }
        if ((global - m_pressGlobal).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
            startMove(global);
        return true;
    case State::Following:
        follow(global);
        return true;
    case State::Refused:
        if (!(event->buttons() & m_button)) {
            m_state = State::Idle;
            return false;
        }
        return true;
    }
    return false;
}

bool WindowDrag::release(const QMouseEvent *event)
{
    if (m_state == State::Idle)
        return false;
    if (event->button() == m_button) {
        if (m_state == State::Following)
            m_window->releaseMouse();
        m_state = State::Idle;
    }
    return true;
}

// The platform's move honours the left button everywhere; other buttons are
// moved by hand so that every button drags the same way. The platform moves
// the window with the pointer from where the pointer is now (a window
// manager keeps its own account of where the window starts, so catching up
// first would be undone): the window trails the pointer by the drag
// distance, as a title bar dragged on most desktops does. By hand, the point
// pressed stays under the pointer.
//
// On Wayland a client can neither place its window nor grab the mouse (Qt
// warns and the window stays put): the compositor's move is the only one,
// and it takes any button. Where it is refused, the drag is over until the
// button comes up.
void WindowDrag::startMove(const QPoint &globalPos)
{
    QWindow *handle = m_window->windowHandle();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_state = handle && handle->startSystemMove() ? State::Idle : State::Refused;
        return;
    }
    if (m_button == Qt::LeftButton && handle && handle->startSystemMove()) {
        m_state = State::Idle;
        return;
    }
    m_state = State::Following;
    m_window->grabMouse();
    follow(globalPos);
}

void WindowDrag::follow(const QPoint &globalPos)
{
    const QPoint frameOffset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
    m_window->move(globalPos - m_grabOffset - frameOffset);
}

} // namespace zavevu
