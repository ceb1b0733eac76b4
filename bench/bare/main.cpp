// The yardstick of start-up: the least a Qt Widgets program does to show one
// frameless 579 x 399 window (the main window's size) and end right after its
// first frame, as `zavevu --startup-probe` does. It links only Qt Widgets.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Ends the run once the window's first paint has been delivered, queued the
// same way as the program's own probe so both stop at the same point.
class FirstFrame : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setFixedSize(579, 399);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.installEventFilter(new FirstFrame(&window));
    window.show();
    return app.exec();
}
