#pragma once
#include "content/search/catalogue.h"

#include <vector>

// The catalogue the search window looks through: the content's, its sheets
// in the order of the bracket windows.
namespace zavevu::search {

// The sheet keys of the ball buttons of the edition's bracket window, as a
// person reads the window; none for an edition without one.
std::vector<int> bracketReadingOrder(const Edition &edition);

// Made the first time it is asked for, never at start-up.
const Catalogue &programCatalogue();

// Whether programCatalogue() has made it yet: start-up must not.
bool programCatalogueMade();

} // namespace zavevu::search
