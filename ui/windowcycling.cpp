#include "ui/windowcycling.h"

#include "core/windows.h"

#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace zavevu {

namespace {

const QString kHint = QStringLiteral("F6: siguiente ventana; Mayús+F6: anterior");

// Every window of the program as it was made; a closed one drops out.
QList<QPointer<QWidget>> &made()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// A window still in the registry (a closing one is forgotten at once) and
// shown, minimised or not.
QList<QWidget *> openInOrder()
{
    made().removeAll(nullptr);
    QList<QWidget *> open;
    for (QWidget *w : std::as_const(made()))
        if (windows::find(w->objectName()) == w && w->isVisible())
            open << w;
    return open;
}

void bringForward(QWidget *from, int step)
{
    const QList<QWidget *> open = openInOrder();
    const qsizetype at = open.indexOf(from);
    if (at < 0 || open.size() < 2)
        return;
    windows::showInFront(open[(at + step + open.size()) % open.size()]);
}

void addKey(QWidget *window, const QKeySequence &key, int step)
{
    auto *shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, step] { bringForward(window, step); });
}

} // namespace

void addWindowCycling(QWidget *window)
{
    made() << window;
    addKey(window, QKeySequence(Qt::Key_F6), 1);
    addKey(window, QKeySequence(Qt::SHIFT | Qt::Key_F6), -1);
    const QString said = window->accessibleDescription();
    window->setAccessibleDescription(said.isEmpty() ? kHint : said + QStringLiteral(". ") + kHint);
}

} // namespace zavevu
