#include "ui/registerwindows.h"

#include "core/windows.h"

namespace zavevu {

void registerWindows()
{
}

} // namespace zavevu
