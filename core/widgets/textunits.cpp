/*
 * Answers a screen reader's questions about a text's units by binary search in sorted lists of
 * unit starts, each of which begins at 0. The constructor keeps the given line starts as one such
 * list, and startsOf builds the other lists on first use and caches them in m_starts. spanAt turns
 * an offset into the unit that runs from the last start at or before it to the next start, or to
 * the end of the text. at, before and after step from that span to its neighbours, and answer
 * writes out the span's ends, or -1 for both when there is none.
 */
#include "core/widgets/textunits.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace zavevu {

namespace {

// Where the items of a boundary finder begin, from the first to the last: a
// finder moved forwards only, which always comes to the end of its text.
QList<int> itemStarts(QTextBoundaryFinder::BoundaryType type, const QString &text, bool wordsOnly)
{
    QList<int> starts{0};
    QTextBoundaryFinder finder(type, text);
    finder.toStart();
    // The loop stops at the first boundary at or past the end, or on -1 once none is left, so the
    // last item always runs to the end of the text.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        // For words, only boundaries where an item begins count, so a boundary that only ends an
        // item is skipped and what follows a word stays in that word's unit.
        if (!wordsOnly || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            starts << int(at);
    }
    return starts;
}

QList<int> paragraphStarts(const QString &text)
{
    QList<int> starts{0};
    for (int at = 0; at < text.size(); ++at) {
        // A text that ends in a line break gets its size as a last start, which is an empty
        // paragraph after the break.
        if (text.at(at) == QLatin1Char('\n'))
            starts << at + 1;
    }
    return starts;
}

} // namespace

TextUnits::TextUnits(QString text, QList<int> lineStarts)
    : m_text(std::move(text))
    , m_lineStarts(std::move(lineStarts))
{
    // Sound whatever the layout said: from 0, rising, inside the text.
    m_lineStarts.erase(std::remove_if(m_lineStarts.begin(), m_lineStarts.end(),
                                      [this](int at) { return at <= 0 || at > m_text.size(); }),
                       m_lineStarts.end());
    // spanAt reads the start just before upper_bound's result, so every list must begin with 0.
    // The sort must come before std::unique, which drops only adjacent repeats.
    m_lineStarts.prepend(0);
    std::sort(m_lineStarts.begin(), m_lineStarts.end());
    m_lineStarts.erase(std::unique(m_lineStarts.begin(), m_lineStarts.end()), m_lineStarts.end());
}

const QList<int> &TextUnits::startsOf(QAccessible::TextBoundaryType type) const
{
    switch (type) {
    case QAccessible::SentenceBoundary:
    case QAccessible::LineBoundary:
        return m_lineStarts;
    case QAccessible::CharBoundary:
        if (!m_starts[0]) {
            // The end is a unit of its own: the empty character after the last.
            m_starts[0] = itemStarts(QTextBoundaryFinder::Grapheme, m_text, false);
            // For "ab" the starts are {0, 1, 2}, so offset 2 gives the empty span [2, 2]. An empty
            // text keeps just {0}.
            if (!m_text.isEmpty())
                m_starts[0]->append(int(m_text.size()));
        }
        return *m_starts[0];
    case QAccessible::WordBoundary:
        if (!m_starts[1])
            m_starts[1] = itemStarts(QTextBoundaryFinder::Word, m_text, true);
        return *m_starts[1];
    case QAccessible::ParagraphBoundary:
        if (!m_starts[2])
            m_starts[2] = paragraphStarts(m_text);
        return *m_starts[2];
    case QAccessible::NoBoundary:
    default:
        if (!m_starts[3])
            m_starts[3] = QList<int>{0};
        return *m_starts[3];
    }
}

std::optional<TextUnits::Span> TextUnits::spanAt(int offset, QAccessible::TextBoundaryType type) const
{
    const int size = int(m_text.size());
    if (offset == -1)
        offset = size;
    if (offset < 0 || offset > size)
        return std::nullopt;
    const QList<int> &starts = startsOf(type);
    // With starts {0, 4, 9} in a text of 12, offset 4 makes upper_bound point at 9, giving [4, 9],
    // and offset 10 gives [9, 12]. next - 1 is always valid because the first start is 0 and the
    // offset is at least 0.
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    const int start = *(next - 1);
    return Span{start, next == starts.end() ? size : *next};
}

QString TextUnits::answer(std::optional<Span> span, int *start, int *end) const
{
    if (!span) {
        *start = *end = -1;
        return {};
    }
    *start = span->start;
    *end = span->end;
    return m_text.mid(span->start, span->end - span->start);
}

QString TextUnits::at(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    return answer(spanAt(offset, type), start, end);
}

QString TextUnits::before(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    const std::optional<Span> here = spanAt(offset, type);
    // A unit that begins at offset 0 has nothing before it.
    return answer(here && here->start > 0 ? spanAt(here->start - 1, type) : std::nullopt, start, end);
}

QString TextUnits::after(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    const std::optional<Span> here = spanAt(offset, type);
    // Neither the empty unit at the end nor a unit that reaches the end has anything after it.
    const bool more = here && here->end > here->start && here->end < m_text.size();
    return answer(more ? spanAt(here->end, type) : std::nullopt, start, end);
}

} // namespace zavevu
