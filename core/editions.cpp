#include "core/editions.h"

namespace zavevu {

const Edition *edition(int number)
{
    if (number < 1 || number > kEditionCount)
        return nullptr;
    return &kEditions[number - 1];
}

const Edition *editionOfFirstRoundFrame(int frame)
{
    for (const Edition &e : kEditions)
        if (e.hasFirstRound() && e.firstRoundFrame == frame)
            return &e;
    return nullptr;
}

const char *bracketWindowFor(int number)
{
    const Edition *e = edition(number);
    return e ? e->bracketWindow : "frmFinales";
}

} // namespace zavevu
