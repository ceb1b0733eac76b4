#pragma once
// Small helpers for the window tests: find controls by their object names,
// click them through the window system as a user's click arrives, and start
// every test from a program with no window open.
#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/picturebox.h"
#include "core/windows.h"
#include "ui/registerwindows.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing {

inline QWidget *window(const QString &name) { return zavevu::windows::find(name); }

template<typename T = QWidget>
T *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}

inline QString caption(QWidget *window, const QString &name)
{
    auto *label = control<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// A click at a point of a window, delivered to whatever lies there.
inline void clickAt(QWidget *window, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *handle = window->windowHandle();
    QTest::mouseClick(handle, button, {}, pos);
    QApplication::processEvents();
}

// A click on the centre of a control, as the window system delivers it.
inline void click(QWidget *control, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *top = control->window();
    clickAt(top, control->mapTo(top, control->rect().center()), button);
}

inline QList<QWidget *> openWindowsNamed(const QString &name)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            out << w;
    return out;
}

// Closes and destroys every window of the program, and clears the selection.
inline void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith(QLatin1String("frm"))) {
            w->close();
            delete w;
        }
    }
    QApplication::processEvents();
    zavevu::Module1::MundialActual = 0;
    zavevu::Module1::PartidoActual = 0;
}

inline QWidget *openEdition(int edition)
{
    zavevu::registerWindows();
    zavevu::Module1::MundialActual = static_cast<qint16>(edition);
    zavevu::openBracket();
    QApplication::processEvents();
    return zavevu::windows::find(QLatin1String(zavevu::bracketWindowFor(edition)));
}

// The windows a user reaches from the main window, for openWindow.
constexpr int kHome = 0, kSummary = -1, kTournaments = -2, kSedes = -3;

// Opens a window as a user would reach it: kHome, kSummary, kTournaments,
// kSedes (the later hosts, from the main window's button) or the bracket
// window of an edition.
inline QWidget *openWindow(int which)
{
    zavevu::registerWindows();
    QWidget *w = nullptr;
    if (which == kHome) {
        w = zavevu::start();
    } else if (which == kSummary) {
        w = zavevu::windows::load(QStringLiteral("frmFIFA"));
        zavevu::windows::showInFront(w);
    } else if (which == kSedes) {
        QMetaObject::invokeMethod(control(zavevu::start(), QStringLiteral("imgSedes")), "clicked");
        w = window(QStringLiteral("frmSedes"));
    } else if (which == kTournaments) {
        zavevu::openTournamentsMenu();
        w = window(QStringLiteral("frmTorneos"));
    } else {
        w = openEdition(which);
    }
    QApplication::processEvents();
    return w;
}

// The window that shows an edition's flag, Label3(edition - 1): the main
// window, or for the editions its ring has no room for, the later hosts'
// window, opened from it.
inline QWidget *flagWindowOf(int edition)
{
    QWidget *home = openWindow(kHome);
    const QString flag = QStringLiteral("Label3(%1)").arg(edition - 1);
    return home->findChild<QWidget *>(flag, Qt::FindDirectChildrenOnly) ? home : openWindow(kSedes);
}

// Whether a click on the control does something.
inline bool clickable(const QWidget *w)
{
    if (auto *label = qobject_cast<const zavevu::ClickLabel *>(w))
        return label->isClickable();
    if (auto *picture = qobject_cast<const zavevu::PictureBox *>(w))
        return picture->isClickable();
    return qobject_cast<const QAbstractButton *>(w);
}

} // namespace testing
