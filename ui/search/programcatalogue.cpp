#include "ui/search/programcatalogue.h"

#include "core/editions.h"
#include "ui/bracket/readingorder.h"

namespace zavevu::search {

namespace {
bool g_made = false;
}

std::vector<int> bracketReadingOrder(const Edition &edition)
{
    if (const bracket::Layout *layout = bracket::layoutNamed(edition.bracketWindow))
        return bracket::ballKeysInReadingOrder(*layout);
    return {};
}

const Catalogue &programCatalogue()
{
    static const Catalogue catalogue(bracketReadingOrder);
    g_made = true;
    return catalogue;
}

bool programCatalogueMade() { return g_made; }

} // namespace zavevu::search
