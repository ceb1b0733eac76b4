#include "content/search/searchindex.h"

#include "content/search/words.h"

#include <algorithm>

namespace zavevu::search {

namespace {

using Bits = std::vector<quint64>;

Bits noBits(int count) { return Bits(size_t(count + 63) / 64, 0); }
void setBit(Bits &bits, int i) { bits[size_t(i) / 64] |= quint64(1) << (i % 64); }
bool hasBit(const Bits &bits, int i) { return bits[size_t(i) / 64] >> (i % 64) & 1; }

void setRange(Bits &bits, int from, int to)
{
    for (int i = from; i < to; ++i)
        setBit(bits, i);
}

// Calls f with every set bit, lowest first.
template<typename F>
void forEachBit(const Bits &bits, F f)
{
    for (size_t w = 0; w < bits.size(); ++w)
        for (quint64 rest = bits[w]; rest; rest &= rest - 1)
            f(int(w * 64) + __builtin_ctzll(rest));
}

const QString kBetween = QStringLiteral(" — ");

} // namespace

// The lines of a group or a table share their place's name: it is read
// once for all of them.
void Index::addPlace(const QString &where)
{
    const bool asBefore = !m_places.empty() && m_places.back().where == where;
    Place place;
    place.where = asBefore ? m_places.back().where : where;
    place.firstLine = lineCount();
    m_places.push_back(place);
    if (!asBefore) {
        m_whereKeys.clear();
        for (const Word &w : wordsOf(where))
            m_whereKeys.push_back(w.key);
    }
    for (const QString &key : m_whereKeys)
        note(key, false);
}

void Index::addLine(const QString &text, bool heading)
{
    Place &place = m_places.back();
    if (heading)
        place.heading = lineCount();
    ++place.lineCount;
    m_lines.push_back({text, placeCount() - 1});
    for (const Word &w : wordsOf(text))
        note(w.key, true);
}

// Lines and places are added in order, so each list grows sorted and a
// word twice on one line is noted once.
void Index::note(const QString &key, bool inLine)
{
    auto it = m_ids.constFind(key);
    if (it == m_ids.constEnd()) {
        it = m_ids.insert(key, int(m_occurrences.size()));
        m_occurrences.emplace_back();
    }
    std::vector<int> &list = inLine ? m_occurrences[size_t(*it)].first : m_occurrences[size_t(*it)].second;
    const int at = inLine ? lineCount() - 1 : placeCount() - 1;
    if (list.empty() || list.back() != at)
        list.push_back(at);
}

void Index::finish()
{
    m_entries.reserve(size_t(m_ids.size()));
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it) {
        const auto &[lines, places] = m_occurrences[size_t(*it)];
        Entry e;
        e.key = it.key();
        e.lines = int(m_postings.size());
        m_postings.insert(m_postings.end(), lines.begin(), lines.end());
        e.linesEnd = e.places = int(m_postings.size());
        m_postings.insert(m_postings.end(), places.begin(), places.end());
        e.placesEnd = int(m_postings.size());
        m_entries.push_back(std::move(e));
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });
    m_ids.clear();
    m_occurrences.clear();
    m_occurrences.shrink_to_fit();
    m_whereKeys.clear();
}

// The lines that hold a word beginning with `word` (`own`), and those
// lines together with every line of a place whose description holds one
// (`anywhere`). False when no word of the content matches.
bool Index::matchWord(const QString &word, Bits &own, Bits &anywhere) const
{
    own = noBits(lineCount());
    Bits places = noBits(placeCount());
    // The words a query word matches lie together in sorted order, from the
    // first not below it (an exact number is the first of them).
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), word,
                               [](const Entry &e, const QString &w) { return e.key < w; });
    bool any = false;
    for (; it != m_entries.end() && matches(word, it->key); ++it) {
        any = true;
        for (int i = it->lines; i < it->linesEnd; ++i)
            setBit(own, m_postings[size_t(i)]);
        for (int i = it->places; i < it->placesEnd; ++i)
            setBit(places, m_postings[size_t(i)]);
    }
    anywhere = own;
    forEachBit(places, [&](int p) {
        const Place &place = m_places[size_t(p)];
        setRange(anywhere, place.firstLine, place.firstLine + place.lineCount);
    });
    return any;
}

Index::Answer Index::find(QStringView query, qsizetype atMost) const
{
    Answer answer;
    answer.words = queryWords(query);
    if (answer.words.empty())
        return answer;
    Bits all;
    std::vector<Bits> own(answer.words.size());
    Bits anywhere;
    for (size_t i = 0; i < answer.words.size(); ++i) {
        if (!matchWord(answer.words[i], own[i], anywhere))
            return answer;
        if (i == 0)
            all = anywhere;
        else
            for (size_t w = 0; w < all.size(); ++w)
                all[w] &= anywhere[w];
        if (std::all_of(all.begin(), all.end(), [](quint64 w) { return w == 0; }))
            return answer;
    }
    // The best line of a place: the most query words on the line itself;
    // on a tie its heading, else the first.
    const auto score = [&](int line) {
        int n = 0;
        for (const Bits &bits : own)
            n += hasBit(bits, line);
        return n;
    };
    int place = -1, best = -1, bestScore = -1;
    const auto flush = [&] {
        if (place < 0)
            return;
        ++answer.total;
        if (qsizetype(answer.hits.size()) < atMost)
            answer.hits.push_back({place, best});
    };
    forEachBit(all, [&](int line) {
        const int p = m_lines[size_t(line)].place;
        const int s = score(line);
        if (p != place) {
            flush();
            place = p;
            best = line;
            bestScore = s;
        } else if (s > bestScore || (s == bestScore && line == m_places[size_t(p)].heading)) {
            best = line;
            bestScore = s;
        }
    });
    flush();
    return answer;
}

QString Index::resultText(const Hit &hit) const
{
    const Place &place = m_places[size_t(hit.place)];
    if (hit.line == place.heading)
        return place.where;
    return place.where + kBetween + line(hit.line);
}

int Index::lineStart(const Hit &hit) const
{
    const Place &place = m_places[size_t(hit.place)];
    return int(place.where.size()) + (hit.line == place.heading ? 0 : int(kBetween.size()));
}

std::vector<Span> Index::marks(QStringView text, const std::vector<QString> &words)
{
    std::vector<Span> out;
    for (const Word &w : wordsOf(text)) {
        int longest = 0;
        for (const QString &q : words)
            if (matches(q, w.key))
                longest = std::max(longest, int(q.size()));
        if (!longest)
            continue;
        const int end = endOfFoldedPrefix(text, w, longest);
        out.push_back({w.start, end - w.start});
    }
    std::sort(out.begin(), out.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
    // A dotted run and its parts may overlap: one mark for both.
    std::vector<Span> merged;
    for (const Span &s : out) {
        if (!merged.empty() && s.start <= merged.back().start + merged.back().length) {
            Span &last = merged.back();
            last.length = std::max(last.length, s.start + s.length - last.start);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

} // namespace zavevu::search
