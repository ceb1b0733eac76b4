#pragma once
// The two public records of the World Cups in tests/reference, read into one
// form so that a test can hold the content against both: the match record
// (worldcup/YYYY.txt, Football.TXT: scorers with minutes, shoot-out kicks)
// and the results record (international/*.csv: results, goals, shoot-out
// winners). Sides keep the record's own names; content/teams.txt turns them
// into the content's.
#include "content/teams.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace records {

// One goal as a record gives it. `side` is the side credited: an own goal
// stands under the side it helped, as the sheets write it.
struct Goal {
    int side = 0;
    QString player;  // as the record writes the name
    int minute = 0;  // the minute on the clock; 90 for "90+3'"
    int added = 0;   // the 3 of "90+3'"
    bool penalty = false;
    bool ownGoal = false;
};

struct Kick {
    QString player;
    bool scored = false;
    int side = -1; // the side whose tally a scored kick raised; -1 for a miss
};

struct Match {
    QString round;       // the record's heading: "Round of 16", "Final", "First stage"...
    QString side[2];     // the record's names, in its order
    int goals[2] = {0, 0};          // after extra time
    int shootOut[2] = {-1, -1};     // the shoot-out's goals; -1: none
    std::optional<bool> extraTime;  // played to 120 minutes (match record only)
    std::vector<Goal> scorers;      // in the record's order
    std::vector<Kick> kicks;        // in kicking order (match record only)
    QString firstToKick;            // the side that kicked first (results record only)
    QString source;                 // "worldcup/2010.txt:890", "results.csv:1700"
    bool hasShootOut() const { return shootOut[0] >= 0; }
};

inline QString referencePath(const QString &relative)
{
    return QStringLiteral(ZAVEVU_REFERENCE_DIR "/") + relative;
}

inline QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.remove(QLatin1Char('\r'));
    return lines;
}

// ---------------------------------------------------------------------------
// Names

// A name by its letters alone, lower case, without accents; `german` writes
// the umlauts out as the match record does ("Müller" and "MUELLER").
inline QString folded(QString name, bool german = false)
{
    using Letters = std::pair<const char *, const char *>;
    static const Letters umlauts[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}};
    // Letters that decomposing does not take apart ("Jørgensen").
    static const Letters plain[] = {{"ø", "o"}, {"Ø", "O"}, {"æ", "ae"}, {"Æ", "AE"}, {"ß", "ss"},
                                    {"đ", "d"}, {"Đ", "D"}, {"ł", "l"}, {"Ł", "L"}, {"ı", "i"}};
    if (german)
        for (const auto &[from, to] : umlauts)
            name.replace(QString::fromUtf8(from), QLatin1String(to));
    for (const auto &[from, to] : plain)
        name.replace(QString::fromUtf8(from), QLatin1String(to));
    QString out;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD))
        if (c.isLetter())
            out += c.toLower();
    return out;
}

// The surname in a match record's name: its words in capitals ("Miroslav
// KLOSE", "MUELLER Thomas", "Giovanni VAN BRONCKHORST"), else its last word
// ("Makoto Hasebe").
inline QStringList capitalWords(const QString &name)
{
    QStringList capitals;
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.size() > 1 && word == word.toUpper() && word != word.toLower())
            capitals << word;
    return capitals;
}

inline QString recordSurname(const QString &name)
{
    const QStringList capitals = capitalWords(name);
    return capitals.isEmpty() ? name.section(QLatin1Char(' '), -1) : capitals.join(QLatin1Char(' '));
}

// Whether a sheet's name for a player is the record's: by letters, with or
// without the umlauts written out, against the whole name, its capitals, or
// its last words ("Villa" for "David VILLA", "Di María" for "Angel DI
// MARIA", "Suárez" for the results record's "Luis Suárez"). A name with no
// surname in capitals may put the family name first ("Lee" for the results
// record's "Lee Chung-yong"): any of its words is a candidate.
inline bool sameName(const QString &sheetName, const QString &recordName)
{
    QStringList candidates{recordName, recordSurname(recordName)};
    const QStringList words = recordName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 1; i < words.size(); ++i)
        candidates << words.mid(i).join(QLatin1Char(' '));
    if (capitalWords(recordName).isEmpty())
        candidates << words;
    for (bool german : {false, true}) {
        const QString wanted = folded(sheetName, german);
        for (const QString &c : candidates)
            if (!wanted.isEmpty() && (folded(c, false) == wanted || folded(c, true) == wanted))
                return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The match record (Football.TXT)

namespace detail {

// "Luis SUAREZ 7', 79'" or "PARK Chuyoung 16'(og)" within a side's list;
// each entry is a name with one or more minutes, split at ", ".
inline std::vector<Goal> readScorerList(const QString &list, int side)
{
    static const QRegularExpression named(QStringLiteral(R"(^(\D.*?) (\d.*)$)"));
    static const QRegularExpression minute(QStringLiteral(R"(^(\d+)(?:\+(\d+))?'(?:\((p|og)\))?$)"));
    std::vector<Goal> out;
    QString player;
    for (QString entry : list.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        const QRegularExpressionMatch n = named.match(entry);
        if (n.hasMatch()) {
            player = n.captured(1);
            entry = n.captured(2);
        }
        const QRegularExpressionMatch m = minute.match(entry);
        Goal g;
        g.side = side;
        g.player = player;
        g.minute = m.captured(1).toInt();
        g.added = m.captured(2).toInt();
        g.penalty = m.captured(3) == QLatin1String("p");
        g.ownGoal = m.captured(3) == QLatin1String("og");
        if (!m.hasMatch())
            g.player = QStringLiteral("(unreadable \"%1\")").arg(entry);
        out.push_back(g);
    }
    return out;
}

// "1-0 Diego FORLAN, ... John MENSAH (missed), ..." in kicking order.
inline std::vector<Kick> readKicks(const QString &text)
{
    static const QRegularExpression kick(QStringLiteral(R"(\s*(?:(\d+)-(\d+) )?([^,]+?)( \(missed\))?(?:,|$))"));
    std::vector<Kick> out;
    int tally[2] = {0, 0};
    auto it = kick.globalMatch(text.simplified());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3).trimmed().isEmpty())
            continue;
        Kick k{m.captured(3).trimmed(), m.captured(4).isEmpty()};
        if (k.scored && !m.captured(1).isEmpty()) {
            k.side = m.captured(1).toInt() > tally[0] ? 0 : 1;
            tally[0] = m.captured(1).toInt();
            tally[1] = m.captured(2).toInt();
        }
        out.push_back(k);
    }
    return out;
}

} // namespace detail

// Every match of a year's match record, in its order.
inline std::vector<Match> matchRecord(int year)
{
    static const QRegularExpression matchLine(QStringLiteral(
        R"(^  (\S.*?) v (\S.*?)  (\d+)-(\d+)(?: a\.e\.t\.)?(?:, (\d+)-(\d+) pen\.)?)"));
    const QString file = QStringLiteral("worldcup/%1.txt").arg(year);
    const QStringList lines = fileLines(referencePath(file));
    std::vector<Match> out;
    QString round;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QStringLiteral("\u25aa ")))
            round = line.mid(2).trimmed();
        const QRegularExpressionMatch m = matchLine.match(line);
        if (!m.hasMatch())
            continue;
        Match match;
        match.round = round;
        match.source = QStringLiteral("%1:%2").arg(file).arg(i + 1);
        match.extraTime = line.contains(QStringLiteral(" a.e.t."));
        for (int s = 0; s < 2; ++s) {
            match.side[s] = m.captured(1 + s);
            match.goals[s] = m.captured(3 + s).toInt();
            if (m.hasCaptured(5) && !m.captured(5).isEmpty())
                match.shootOut[s] = m.captured(5 + s).toInt();
        }
        // The scorers: "(first side's; second side's)" over one or more lines.
        int at = i + 1;
        if (at < lines.size() && lines.at(at).trimmed().startsWith(QLatin1Char('('))) {
            QString list;
            for (; at < lines.size(); ++at) {
                list += QLatin1Char(' ') + lines.at(at).trimmed();
                if (lines.at(at).trimmed().endsWith(QLatin1Char(')')))
                    break;
            }
            list = list.trimmed().mid(1).chopped(1);
            const QStringList sides = list.split(QLatin1Char(';'));
            // A list without ';' is the one side that scored.
            const int only = match.goals[0] > 0 ? 0 : 1;
            for (int s = 0; s < sides.size() && s < 2; ++s)
                for (const Goal &g : detail::readScorerList(sides.at(s), sides.size() == 1 ? only : s))
                    match.scorers.push_back(g);
        }
        // The kicks: "Penalties:" and the indented lines after it.
        for (int k = at + 1; k < lines.size() && k < at + 4; ++k) {
            if (!lines.at(k).startsWith(QStringLiteral("Penalties:")))
                continue;
            QString kicks = lines.at(k).mid(10);
            for (++k; k < lines.size() && lines.at(k).startsWith(QLatin1Char(' ')); ++k)
                kicks += QLatin1Char(' ') + lines.at(k);
            match.kicks = detail::readKicks(kicks);
            break;
        }
        out.push_back(match);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The results record (CSV)

namespace detail {

inline QStringList csvFields(const QString &line)
{
    QStringList out;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            out << std::exchange(field, QString());
        else
            field += c;
    }
    out << field;
    return out;
}

struct CsvRow {
    QStringList fields;
    int line = 0;
};

// The rows of a CSV file of the results record whose date falls in the year.
inline std::vector<CsvRow> csvRows(const QString &name, int year)
{
    const QStringList lines = fileLines(referencePath(QStringLiteral("international/") + name));
    std::vector<CsvRow> out;
    const QString prefix = QString::number(year) + QLatin1Char('-');
    for (int i = 1; i < lines.size(); ++i)
        if (lines.at(i).startsWith(prefix))
            out.push_back({csvFields(lines.at(i)), i + 1});
    return out;
}

} // namespace detail

// Every World Cup match of a year in the results record, in date order, with
// its goals and its shoot-out's first kicker.
inline std::vector<Match> resultsRecord(int year)
{
    std::vector<Match> out;
    QHash<QString, int> byKey; // date, home, away
    for (const detail::CsvRow &row : detail::csvRows(QStringLiteral("results.csv"), year)) {
        const QStringList &f = row.fields;
        if (f.value(5) != QLatin1String("FIFA World Cup"))
            continue;
        Match m;
        m.side[0] = f.value(1);
        m.side[1] = f.value(2);
        m.goals[0] = f.value(3).toInt();
        m.goals[1] = f.value(4).toInt();
        m.source = QStringLiteral("results.csv:%1").arg(row.line);
        byKey.insert(f.mid(0, 3).join(QLatin1Char(',')), int(out.size()));
        out.push_back(m);
    }
    for (const detail::CsvRow &row : detail::csvRows(QStringLiteral("goalscorers.csv"), year)) {
        const QStringList &f = row.fields;
        const auto it = byKey.constFind(f.mid(0, 3).join(QLatin1Char(',')));
        if (it == byKey.cend())
            continue;
        Match &m = out[*it];
        Goal g;
        g.side = f.value(3) == m.side[0] ? 0 : 1;
        g.player = f.value(4);
        g.minute = f.value(5).toInt();
        g.ownGoal = f.value(6) == QLatin1String("TRUE");
        g.penalty = f.value(7) == QLatin1String("TRUE");
        m.scorers.push_back(g);
    }
    for (const detail::CsvRow &row : detail::csvRows(QStringLiteral("shootouts.csv"), year)) {
        const QStringList &f = row.fields;
        const auto it = byKey.constFind(f.mid(0, 3).join(QLatin1Char(',')));
        if (it == byKey.cend())
            continue;
        Match &m = out[*it];
        // The results record gives the winner, not the tally.
        const int winner = f.value(3) == m.side[0] ? 0 : 1;
        m.shootOut[winner] = 1;
        m.shootOut[1 - winner] = 0;
        m.firstToKick = f.value(4);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The sides (content/teams.txt, through zavevu::teams())

// The results record names some sides by the state that followed them; the
// table gives each side its own.
inline QString resultsSuccessor(const QString &resultsName)
{
    static const QHash<QString, QString> successors{{"Yugoslavia", "Serbia"}};
    return successors.value(resultsName);
}

// Whether a record's name is a team's: the match record's or the results
// record's (including a successor's name).
inline bool recordNames(const zavevu::Team &t, const QString &name)
{
    return t.record == name || t.results == name || resultsSuccessor(t.results) == name;
}

// Whether a record's side is the team a sheet writes in capitals
// ("ALEMANIA", "EE.UU.").
inline bool sameSide(const QString &recordName, const QString &capitals)
{
    for (const zavevu::Team &t : zavevu::teams())
        if (recordNames(t, recordName) && t.capitals.contains(capitals))
            return true;
    return false;
}

// Whether a record's side is the team a first-round text names.
inline bool sameFirstRoundSide(const QString &recordName, const QString &firstRoundName)
{
    for (const zavevu::Team &t : zavevu::teams())
        if (recordNames(t, recordName) && t.firstRound == firstRoundName)
            return true;
    return false;
}

// The three letters a final's goals line gives a record's side.
inline QString initialsOf(const QString &recordName)
{
    for (const zavevu::Team &t : zavevu::teams())
        if (recordNames(t, recordName))
            return t.initials;
    return QStringLiteral("?");
}

} // namespace records
