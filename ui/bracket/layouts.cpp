#include "ui/bracket/layout.h"

#include <cstring>

namespace zavevu::bracket {

const Layout *layoutNamed(const char *windowName)
{
    for (const Layout *layout : {&finalesLayout()})
        if (std::strcmp(layout->windowName, windowName) == 0)
            return layout;
    return nullptr;
}

} // namespace zavevu::bracket
