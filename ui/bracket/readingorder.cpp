#include "ui/bracket/readingorder.h"

#include <algorithm>
#include <tuple>

namespace zavevu::bracket {

namespace {
// Lefts within this many twips of a column's first belong to that column:
// the ball buttons of one round stand a few twips apart, the next round far
// to the right.
constexpr int kColumnSlack = 240;
} // namespace

std::vector<int> readingOrder(std::vector<Placed> items)
{
    std::sort(items.begin(), items.end(), [](const Placed &a, const Placed &b) { return a.left < b.left; });
    std::vector<std::pair<int, const Placed *>> columned;
    int columnStart = 0, column = -1;
    for (const Placed &item : items) {
        if (column < 0 || item.left - columnStart > kColumnSlack) {
            ++column;
            columnStart = item.left;
        }
        columned.emplace_back(column, &item);
    }
    std::stable_sort(columned.begin(), columned.end(), [](const auto &a, const auto &b) {
        return std::tie(a.first, a.second->top, a.second->rank) < std::tie(b.first, b.second->top, b.second->rank);
    });
    std::vector<int> order;
    for (const auto &entry : columned)
        order.push_back(entry.second->id);
    return order;
}

std::vector<int> ballKeysInReadingOrder(const Layout &layout)
{
    std::vector<Placed> balls;
    for (const BallSlot &b : layout.balls)
        balls.push_back({b.left, b.top, 0, b.index});
    return readingOrder(std::move(balls));
}

} // namespace zavevu::bracket
