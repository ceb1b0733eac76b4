#include "content/search/fitline.h"

#include <algorithm>

namespace zavevu::search {

namespace {

const QChar kEllipsis(0x2026);
// Characters of the line shown before its first mark when the line is cut.
constexpr int kContext = 12;

// The marks of `text.mid(from)` as they stand after `offset` characters.
void keepMarks(const std::vector<Span> &marks, int from, int to, int offset, std::vector<Span> &out)
{
    for (const Span &m : marks) {
        const int start = std::max(m.start, from), end = std::min(m.start + m.length, to);
        if (start < end)
            out.push_back({start - from + offset, end - start});
    }
}

// Where the shown part of the line begins: some context before the mark,
// more when the rest of the line would leave room unused, and at the start
// of a word.
int cutBefore(const QString &text, int mark, int lineStart, int room)
{
    int from = std::max(lineStart, std::min(mark - kContext, int(text.size()) - room + 1));
    const int space = int(text.indexOf(QLatin1Char(' '), from));
    if (from > lineStart && text.at(from - 1) != QLatin1Char(' ') && space >= 0 && space < mark)
        from = space + 1;
    return from;
}

} // namespace

FittedLine fitLine(const QString &text, const std::vector<Span> &marks, int lineStart, int columns)
{
    FittedLine out;
    columns = std::max(columns, 2);
    if (text.size() <= columns) {
        out.text = text;
        out.marks = marks;
        return out;
    }
    // The first mark of the line itself, else the first of all.
    const auto first = std::find_if(marks.begin(), marks.end(), [&](const Span &m) { return m.start >= lineStart; });
    const int mark = first != marks.end() ? first->start : marks.empty() ? 0 : marks.front().start;
    const int markEnd = first != marks.end() ? first->start + first->length : 0;
    QString head;
    int from = 0;
    if (markEnd > columns - 1 && mark > lineStart) {
        // Where it is stays when the mark and a little of its line fit
        // after it; else the line takes the whole row.
        const bool roomForWhere = lineStart + 1 + (markEnd - mark) + kContext / 2 <= columns;
        head = roomForWhere ? text.left(lineStart) : QString();
        head += kEllipsis;
        keepMarks(marks, 0, int(head.size()) - 1, 0, out.marks);
        from = cutBefore(text, mark, lineStart, columns - int(head.size()));
    }
    const int room = columns - int(head.size());
    const bool cut = text.size() - from > room;
    const int to = cut ? from + room - 1 : int(text.size());
    keepMarks(marks, from, to, int(head.size()), out.marks);
    out.text = head + text.mid(from, to - from) + (cut ? QString(kEllipsis) : QString());
    return out;
}

} // namespace zavevu::search
