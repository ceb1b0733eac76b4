#include "core/start.h"

#include "core/windows.h"
#include "ui/front/homewindow.h"
#include "ui/registerwindows.h"

#include <QWidget>

namespace zavevu {

QWidget *start()
{
    registerWindows();
    windows::registerWindow(QStringLiteral("frmHome"), [] { return new HomeWindow; });
    QWidget *home = windows::load(QStringLiteral("frmHome"));
    windows::showInFront(home);
    return home;
}

} // namespace zavevu
