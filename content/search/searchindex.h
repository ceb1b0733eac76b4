#pragma once
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// The search's index: places (a match sheet, a line of a group text, a row
// of a table), each with the words that say where it is and its lines.
// Every word of a query must begin a word of a line or of its place; a
// place gives one result at most, its best line.
namespace zavevu::search {

struct Span {
    int start = 0;
    int length = 0;
    bool operator==(const Span &o) const { return start == o.start && length == o.length; }
};

class Index {
public:
    struct Hit {
        int place = 0;
        int line = 0; // among all lines of the index
    };

    struct Answer {
        qsizetype total = 0;    // every place that matches
        std::vector<Hit> hits;  // the first of them, in the order added
        std::vector<QString> words; // the query's words, folded
    };

    // A place, and the words that say where it is. Its lines follow.
    void addPlace(const QString &where);
    // A line of the last place. The heading is the line its place is named
    // by (a sheet's score line): a result there shows the place alone.
    void addLine(const QString &text, bool heading = false);
    // Sorts the words; nothing may be added afterwards.
    void finish();

    Answer find(QStringView query, qsizetype atMost) const;

    int placeCount() const { return int(m_places.size()); }
    int lineCount() const { return int(m_lines.size()); }
    const QString &where(int place) const { return m_places[size_t(place)].where; }
    const QString &line(int line) const { return m_lines[size_t(line)].text; }
    // The line's place among its place's lines, from 0.
    int lineInPlace(int line) const { return line - m_places[size_t(m_lines[size_t(line)].place)].firstLine; }

    // The result as a person reads it: where it is, then the line.
    QString resultText(const Hit &hit) const;
    // Where the line begins in the result's text; its length when the
    // result shows the place alone.
    int lineStart(const Hit &hit) const;

    // The parts of a text that the query's words match, in order, apart.
    static std::vector<Span> marks(QStringView text, const std::vector<QString> &words);

private:
    using Bits = std::vector<quint64>;

    struct Place {
        QString where;
        int firstLine = 0;
        int lineCount = 0;
        int heading = -1;
    };
    struct Line {
        QString text;
        int place = 0;
    };
    // A word of the content and where it occurs: ranges of m_postings.
    struct Entry {
        QString key;
        int lines = 0, linesEnd = 0;   // lines that hold it
        int places = 0, placesEnd = 0; // places whose description holds it
    };

    void note(const QString &key, bool inLine);
    bool matchWord(const QString &word, Bits &own, Bits &anywhere) const;
    int bestLine(const Place &place, const Bits &all, const std::vector<Bits> &own) const;

    std::vector<Place> m_places;
    std::vector<Line> m_lines;
    std::vector<Entry> m_entries; // sorted by key once finished
    std::vector<int> m_postings;
    // While adding: every word key, with the lines and places holding it.
    QHash<QString, int> m_ids;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> m_occurrences;
    std::vector<QString> m_whereKeys; // of the last place
};

} // namespace zavevu::search
