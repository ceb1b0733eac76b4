#pragma once
// What a user can see and reach, found by walking the open windows: nothing
// here names a window's controls, so windows added later are covered too.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace monkey {

// The program's windows that exist now (visible or not), by name, so that
// a run does not depend on where the allocator put them.
inline QList<QWidget *> programWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("frm")))
            out << w;
    std::sort(out.begin(), out.end(), [](QWidget *a, QWidget *b) {
        return a->objectName() < b->objectName() || (a->objectName() == b->objectName() && a < b);
    });
    return out;
}

inline QList<QWidget *> visibleWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : programWindows())
        if (w->isVisible() && w->windowHandle())
            out << w;
    return out;
}

// A window the user can close by its title-bar close box.
inline bool hasCloseBox(const QWidget *window)
{
    const Qt::WindowFlags f = window->windowFlags();
    return (f & Qt::WindowCloseButtonHint) && !(f & Qt::FramelessWindowHint);
}

// The part of a widget that is inside all its ancestors, in window coordinates.
inline QRect reachableRect(const QWidget *w)
{
    const QWidget *top = w->window();
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget())
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return r & top->rect();
}

// Every control shown in the window, scroll bars and viewports included.
inline QList<QWidget *> visibleControls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->isWindow() && w->isVisibleTo(window) && !reachableRect(w).isEmpty())
            out << w;
    return out;
}

// The program's read-only text views: text edits that say what was set.
inline QList<QTextEdit *> textViews(QWidget *window)
{
    QList<QTextEdit *> out;
    for (QTextEdit *t : window->findChildren<QTextEdit *>())
        if (t->property("rawText").isValid())
            out << t;
    return out;
}

inline QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("-");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (w->isWindow())
        return name;
    return w->window()->objectName() + QLatin1Char('/') + name;
}

// What a control shows and where: the state that a refill must set again.
// Tooltips, focus and scroll positions are left out; the children of a text
// view (its viewport and scroll bars) follow its text and are left out too.
inline QStringList snapshot(QWidget *window)
{
    QStringList out{QStringLiteral("title=") + window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        bool insideView = false;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            insideView = insideView || qobject_cast<QAbstractScrollArea *>(p);
        if (insideView)
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            text = box->title();
        const QRect g = w->geometry();
        out << QStringLiteral("%1 %2 [%3] %4,%5 %6x%7%8 picture=%9 raw=%10 name=%11")
                   .arg(w->objectName(), QLatin1String(w->metaObject()->className()), text)
                   .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                   .arg(w->isHidden() ? QStringLiteral(" hidden") : QString())
                   .arg(w->property("picture").toString(),
                        QString::number(qHash(w->property("rawText").toString())),
                        w->accessibleName());
    }
    return out;
}

// The first line where two snapshots differ, for a readable failure.
inline QString firstDifference(const QStringList &shown, const QStringList &expected)
{
    for (int i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        const QString a = shown.value(i, QStringLiteral("<none>"));
        const QString b = expected.value(i, QStringLiteral("<none>"));
        if (a != b)
            return QStringLiteral("shows \"%1\", a fresh one \"%2\"").arg(a, b);
    }
    return {};
}

} // namespace monkey
