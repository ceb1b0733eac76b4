#include "ui/bracket/layout.h"

#include <cstring>

namespace zavevu::bracket {

const Layout *layoutNamed(const char *windowName)
{
    for (const Layout *layout : {&frmFinalesLayout(), &frm1930Layout(), &frm1950Layout(),
                                 &frm545862Layout(), &frm1974Layout(), &frm1982Layout()})
        if (std::strcmp(layout->windowName, windowName) == 0)
            return layout;
    return nullptr;
}

} // namespace zavevu::bracket
