// Linked into every program that runs the windows offscreen (the tests, the
// bench, the render tool): the offscreen platform has no stacking to change
// and complains on every raise, so a window shown in front is only shown
// there. On any other platform windows are raised as the program raises them.
#include "core/windows.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

[[maybe_unused]] const bool kRaiseWhereThereIsStacking = [] {
    zavevu::windows::setRaiser([](QWidget *window) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            window->raise();
    });
    return true;
}();

} // namespace
