#include "content/brackets/captions.h"

namespace zavevu {

const BracketCaptions *bracketCaptions(int year)
{
    for (const BracketCaptions &edition : allBracketCaptions())
        if (edition.year == year)
            return &edition;
    return nullptr;
}

} // namespace zavevu
