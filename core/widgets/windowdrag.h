#pragma once
#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace zavevu {

// The window drag of the borderless windows: dragging with any mouse button
// on the window's own background, or on one of the surfaces given, moves the
// window as dragging a title bar does. A press alone moves nothing: the move
// starts once the pointer has gone the platform's drag distance with the
// button still down, so a click or a tap can never leave the window stuck to
// the pointer. The platform's own move takes over the left button where it
// exists (for every button on Wayland, where it is the only one); otherwise
// the window follows the mouse until the button is up.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    static void attach(QWidget *window, std::initializer_list<QWidget *> surfaces = {});
    static void attach(QWidget *window, const QList<QWidget *> &surfaces);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Pressed, Following, Refused };

    explicit WindowDrag(QWidget *window);
    bool press(QObject *watched, const QMouseEvent *event);
    bool motion(const QMouseEvent *event);
    bool release(const QMouseEvent *event);
    void startMove(const QPoint &globalPos);
    void follow(const QPoint &globalPos);

    QWidget *m_window;
    State m_state = State::Idle;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressGlobal;
    QPoint m_grabOffset;
};

} // namespace zavevu
