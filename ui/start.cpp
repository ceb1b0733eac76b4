#include "ui/start.h"

#include "core/fontwarmup.h"
#include "core/windows.h"
#include "ui/commandline.h"
#include "ui/front/homewindow.h"
#include "ui/registerwindows.h"

#include <QPixmapCache>
#include <QWidget>

namespace zavevu {

QWidget *start()
{
    // Every window built anew brings palettes with new cache keys, and the
    // style would keep the pictures it draws for each (scroll bars, buttons,
    // frames) for good: opening and closing windows would grow without end.
    // Those pictures are cheap to draw again.
    QPixmapCache::setCacheLimit(0);
    registerWindows();
    windows::registerWindow(QStringLiteral("frmHome"), [] { return new HomeWindow; });
    QWidget *home = windows::load(QStringLiteral("frmHome"));
    armStartupProbe(home);
    warmUpFontsAfterFirstFrame(home);
    windows::showInFront(home);
    return home;
}

} // namespace zavevu
