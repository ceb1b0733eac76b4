#include "core/start.h"

#include "core/windows.h"
#include "ui/commandline.h"
#include "ui/front/homewindow.h"
#include "ui/registerwindows.h"

#include <QWidget>

namespace zavevu {

QWidget *start()
{
    if (answerCommandLine() == RunMode::Done)
        return nullptr;
    registerWindows();
    windows::registerWindow(QStringLiteral("frmHome"), [] { return new HomeWindow; });
    QWidget *home = windows::load(QStringLiteral("frmHome"));
    armStartupProbe(home);
    windows::showInFront(home);
    return home;
}

} // namespace zavevu
