#include "core/windows.h"

#include "core/editions.h"
#include "core/module1.h"
#include "core/outsideclose.h"
#include "core/showanew.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace zavevu::windows {

namespace {

struct Registry {
    QHash<QString, Factory> factories;
    QHash<QString, QPointer<QWidget>> open;
    std::function<void(QWidget *)> finish;
    std::function<void(QWidget *)> raise = [](QWidget *w) { w->raise(); };
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Forgets a window the moment it is closed, so that a window on its way to
// deletion is never found again.
class ForgetOnClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            auto &open = registry().open;
            const QString name = watched->objectName();
            if (open.value(name) == watched)
                open.remove(name);
        }
        return false;
    }
};

} // namespace

void registerWindow(const QString &name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

void setFinisher(std::function<void(QWidget *)> finish)
{
    registry().finish = std::move(finish);
}

void setRaiser(std::function<void(QWidget *)> raise)
{
    registry().raise = std::move(raise);
}

QWidget *find(const QString &name)
{
    return registry().open.value(name).data();
}

QWidget *load(const QString &name)
{
    if (QWidget *w = find(name))
        return w;
    const Factory factory = registry().factories.value(name);
    if (!factory)
        return nullptr;
    QWidget *w = factory();
    if (registry().finish)
        registry().finish(w);
    w->installEventFilter(new ForgetOnClose(w));
    closeWhenDestroyedOutside();
    registry().open.insert(name, w);
    return w;
}

void unload(const QString &name)
{
    QWidget *w = find(name);
    if (!w)
        return;
    registry().open.remove(name);
    w->close();
    delete w;
}

void showInFront(QWidget *window)
{
    if (!window)
        return;
    // A tool window has no task-bar entry: minimised, it could be found
    // again only here.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // A Wayland client cannot raise its own window, only ask the compositor
    // to activate it (with the serial of the click that asked): KWin does,
    // keeping the window where the user put it. Where the activation is not
    // honoured, the window is shown anew, which every compositor puts in
    // front.
    const bool behindOnWayland = window->isVisible() && !window->isActiveWindow()
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    window->show();
    registry().raise(window);
    window->activateWindow();
    if (behindOnWayland)
        showAnewUnlessActivated(window);
}

} // namespace zavevu::windows

namespace zavevu {

void openBracket()
{
    const int edition = Module1::MundialActual;
    if (!zavevu::edition(edition))
        return;
    const QString target = QString::fromLatin1(bracketWindowFor(edition));
    for (const char *name : kBracketWindows)
        if (target != QLatin1String(name))
            windows::unload(QString::fromLatin1(name));
    QWidget *w = windows::load(target);
    if (!w)
        return;
    windows::showInFront(w);
    if (auto *fillable = dynamic_cast<Fillable *>(w))
        fillable->labeles();
}

} // namespace zavevu
