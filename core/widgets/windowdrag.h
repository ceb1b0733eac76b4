#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace zavevu {

// The window drag of the borderless windows: a press of any mouse button on
// the window's own background, or on one of the surfaces given, moves the
// window as dragging a title bar does. The platform's own move is used where
// it exists; elsewhere the window follows the mouse until the button is up.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    static void attach(QWidget *window, std::initializer_list<QWidget *> surfaces = {});
    static void attach(QWidget *window, const QList<QWidget *> &surfaces);
    // Starts the move at once, as a press handler does; windowPos is where
    // the press fell in the window's own coordinates.
    static void start(QWidget *window, Qt::MouseButton button, const QPoint &windowPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowDrag(QWidget *window);
    void follow(const QPoint &globalPos);

    QWidget *m_window;
    QPoint m_grabOffset;
    QPoint m_frameOffset;
    Qt::MouseButton m_button = Qt::NoButton;
};

} // namespace zavevu
