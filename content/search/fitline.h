#pragma once
#include "content/search/searchindex.h"

#include <QString>

#include <vector>

namespace zavevu::search {

// A result line cut to a number of columns for its row (the window measures
// the row in columns of its fixed-pitch font), its marks moved
// with it. A line that does not fit keeps where it is and shows its line
// from a little before the first mark, so that a match far along a long
// line (a line-up, a list of scorers) is still seen; "…" stands for what
// is left out.
struct FittedLine {
    QString text;
    std::vector<Span> marks;
};

FittedLine fitLine(const QString &text, const std::vector<Span> &marks, int lineStart, int columns);

} // namespace zavevu::search
