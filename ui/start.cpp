#include "core/start.h"

#include "ui/registerwindows.h"

#include <QWidget>

namespace zavevu {

QWidget *start()
{
    registerWindows();
    return nullptr;
}

} // namespace zavevu
