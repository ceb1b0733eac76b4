#pragma once
#include "content/search/searchindex.h"

#include <functional>
#include <vector>

// What the search looks through, in the order its results are listed: the
// match sheets by edition and by their place in the bracket, the group-stage
// texts by edition and group, the history tables as the tournaments menu
// reads them (content/tournaments/list.h). Each place of the index knows what a result there opens.
namespace zavevu {
struct Edition;
}

namespace zavevu::search {

struct Target {
    enum class Kind { Sheet, FirstRound, History };
    Kind kind = Kind::Sheet;
    int edition = 0;  // a sheet or a group text: the edition number
    int key = 0;      // a sheet: its key, as its ball button stores it
    int table = 0;    // a history table: its id
    int line = 0;     // a group text or table: the line, from 0
    int groupLine = 0; // a group text: the line of its group's heading
};

class Catalogue {
public:
    // The sheet keys of an edition's ball buttons as a person reads its
    // bracket, from the first round to the final. That order is the bracket
    // window's geometry, which the windows know and content does not.
    using BracketOrder = std::function<std::vector<int>(const Edition &)>;

    explicit Catalogue(const BracketOrder &bracketOrder);

    const Index &index() const { return m_index; }
    const Target &target(int place) const { return m_targets[size_t(place)]; }

private:
    void addSheets(const BracketOrder &bracketOrder);
    void addGroupTexts();
    void addHistoryTables();

    Index m_index;
    std::vector<Target> m_targets; // by place
};

} // namespace zavevu::search
