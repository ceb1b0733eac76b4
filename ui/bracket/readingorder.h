#pragma once
#include "ui/bracket/layout.h"

#include <vector>

namespace zavevu::bracket {

// Something on a bracket window: where it reads, in twips, its rank within
// its row (a match label reads before the ball button of its row), and what
// it is.
struct Placed {
    int left, top;
    int rank;
    int id;
};

// The ids column by column from the left, each column from the top, within
// a row by rank: the order a person reads the bracket in, from the first
// round to the final.
std::vector<int> readingOrder(std::vector<Placed> items);

// The sheet keys of the layout's ball buttons in reading order.
std::vector<int> ballKeysInReadingOrder(const Layout &layout);

} // namespace zavevu::bracket
