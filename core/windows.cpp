#include "core/windows.h"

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
    std::function<void(QWidget *)> beforeShowing;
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

void setBeforeShowing(std::function<void(QWidget *)> before)
{
    registry().beforeShowing = std::move(before);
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
    if (registry().beforeShowing)
        registry().beforeShowing(window);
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
