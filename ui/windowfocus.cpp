#include "ui/windowfocus.h"

#include "core/widgets/keyboardfocus.h"
#include "core/windows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace zavevu {

namespace {

const QLatin1String kMainWindow("frmHome");
// Answers Escape itself: the first clears its field, the second closes it.
const QLatin1String kSearchWindow("frmBuscar");

// Where the focus was when the program last opened a window or brought it
// forward: the window then active and its focused control. Kept by the
// opened window as a child object, so that it goes with it.
class OpenedFrom : public QObject {
public:
    OpenedFrom(QWidget *window, QWidget *opener)
        : QObject(window)
    {
        record(opener);
    }

    void record(QWidget *opener)
    {
        m_opener = opener;
        m_control = opener ? opener->focusWidget() : nullptr;
    }

    static OpenedFrom *of(const QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *from = dynamic_cast<OpenedFrom *>(child))
                return from;
        return nullptr;
    }

    QWidget *opener() const { return m_opener; }
    QWidget *control() const { return m_control; }

private:
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_control;
};

bool stillOpen(const QWidget *window)
{
    return window && window->isVisible() && !window->isMinimized();
}

// Gives the focus back to where it was before `closing` opened. The window
// it was opened from may be closing with it (a history table takes its menu
// along): then to where that one was opened from, and so on; and when none
// of them is open any more, to the main window, so that the next key still
// reaches the program.
void returnFocus(QWidget *closing)
{
    QList<QPointer<QWidget>> openers, controls;
    QList<const QWidget *> seen{closing};
    for (const OpenedFrom *from = OpenedFrom::of(closing); from && from->opener(); from = OpenedFrom::of(from->opener())) {
        if (seen.contains(from->opener()))
            break;
        seen << from->opener();
        openers << from->opener();
        controls << from->control();
    }
    openers << windows::find(kMainWindow);
    controls << nullptr;
    // Once the closing window is gone: before that, the window system would
    // hand its focus to whatever it picks.
    QTimer::singleShot(0, qApp, [openers, controls] {
        for (qsizetype i = 0; i < openers.size(); ++i) {
            QWidget *window = openers[i];
            if (!stillOpen(window))
                continue;
            QWidget *control = controls[i];
            if (control && control != window && control->window() == window && control->isVisibleTo(window)
                && control->isEnabled())
                control->setFocus(Qt::OtherFocusReason);
            window->activateWindow();
            return;
        }
    });
}

class WindowFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!m_shown) {
                m_shown = true;
                focusWhereAPersonStarts(window);
            }
            break;
        case QEvent::Close:
            // Only the window that had the focus hands it back: one closed
            // behind the others (a bracket replaced by another) leaves it be.
            if (window->isActiveWindow())
                returnFocus(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window that placed the focus itself (the first round on its text)
    // keeps it there.
    static void focusWhereAPersonStarts(QWidget *window)
    {
        QWidget *focus = window->focusWidget();
        if (focus && focus != window)
            return;
        if (QWidget *first = firstTabStop(window))
            first->setFocus(Qt::OtherFocusReason);
    }

    bool m_shown = false;
};

} // namespace

void recordOpener(QWidget *window)
{
    // A window brought forward while it has the focus, or while none of
    // the program's has it, keeps the opener it had.
    QWidget *active = QApplication::activeWindow();
    if (!active || active == window)
        return;
    if (OpenedFrom *from = OpenedFrom::of(window))
        from->record(active);
}

void finishWindowFocus(QWidget *window)
{
    if (window->objectName() == kMainWindow)
        return;
    new OpenedFrom(window, QApplication::activeWindow());
    window->installEventFilter(new WindowFocus(window));
    if (window->objectName() == kSearchWindow)
        return;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace zavevu
