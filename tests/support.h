#pragma once
// Small helpers for the window tests: find controls by their object names,
// click them through the window system as a user's click arrives, and start
// every test from a program with no window open.
#include "core/editions.h"
#include "core/module1.h"
#include "core/windows.h"
#include "ui/registerwindows.h"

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

} // namespace testing
