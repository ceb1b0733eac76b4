#pragma once
// The knockout sheets and the first-round texts held against both public
// records (match_records.h), fact by fact: what tst_sheet_records checks,
// and how it words what it finds. Each finding starts with the file and
// line to open ("content/sheets/2010.sheets:12: ..."); a fact the two
// records give two ways is listed apart, for the editor to decide.
#include "match_records.h"

#include "content/contentcheck.h"
#include "content/sheetparser.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace recordcheck {

using namespace zavevu;

constexpr int kFirstYearChecked = 2006;
constexpr int kLastMatchKey = 15; // frmFinales: 0-7, 8-11, 12-13, final 14, third place 15
constexpr int kFinalKey = 14;

// The editor's part, which the test gives: whether a sheet's name for a
// player is a record's (the names the records do not spell among them), and
// which record ("worldcup" or "results") a fact the two give two ways
// follows, by the fact as the disagreements name it; null when undecided.
bool samePlayer(const QString &sheetName, const QString &recordName);
const char *followedRecord(const QString &fact);

inline QString roundOfKey(int key)
{
    return key < 8 ? QStringLiteral("Round of 16") : key < 12 ? QStringLiteral("Quarter-final")
         : key < 14 ? QStringLiteral("Semi-final") : key == kFinalKey ? QStringLiteral("Final")
                    : QStringLiteral("third place");
}

// ---------------------------------------------------------------------------
// Judging one fact

// One fact as the sheet states it and as each record gives it; a record
// that does not tell the fact has no value.
struct Fact {
    QString what;
    int line = 0;
    QString sheet;
    std::optional<QString> worldcup, results;
};

struct Findings {
    QStringList faults;         // "file:line: ..." where the content is wrong
    QStringList disagreements;  // facts the records give two ways, undecided
};

// Judges facts of one match: `file` is where the sheet stands, `name` the
// match as the decisions call it ("2010 URUGUAY-GHANA").
struct Judge {
    QString file, name, worldcupSource, resultsSource;
    Findings *out;

    void operator()(const Fact &f) const
    {
        const QString key = name + QStringLiteral(": ") + f.what;
        const QString at = QStringLiteral("%1:%2: %3: ").arg(file).arg(f.line).arg(f.what);
        if (f.worldcup && f.results && *f.worldcup != *f.results) {
            const char *follows = followedRecord(key);
            const QString both = QStringLiteral("%1 has \"%2\", %3 \"%4\"")
                                     .arg(worldcupSource, *f.worldcup, resultsSource, *f.results);
            if (!follows) {
                out->disagreements << QStringLiteral("%1 -- %2; the sheet \"%3\" (%4:%5)")
                                          .arg(key, both, f.sheet, file).arg(f.line);
                if (f.sheet != *f.worldcup && f.sheet != *f.results)
                    out->faults << at + QStringLiteral("the sheet has \"%1\"; ").arg(f.sheet) + both;
                return;
            }
            const bool worldcup = qstrcmp(follows, "worldcup") == 0;
            const QString &wanted = worldcup ? *f.worldcup : *f.results;
            if (f.sheet != wanted)
                out->faults << at + QStringLiteral("the sheet has \"%1\"; the decision follows %2: \"%3\"")
                                        .arg(f.sheet, worldcup ? worldcupSource : resultsSource, wanted);
            return;
        }
        const std::optional<QString> &known = f.worldcup ? f.worldcup : f.results;
        if (known && f.sheet != *known)
            out->faults << at + QStringLiteral("the sheet has \"%1\", %2 \"%3\"")
                                    .arg(f.sheet, f.worldcup && f.results ? QStringLiteral("both records")
                                                  : f.worldcup ? worldcupSource : resultsSource, *known);
    }
};

// ---------------------------------------------------------------------------
// What a sheet states

// A scorer entry: "Villa", "Villa (2)", "Villa (P)", "Villa (2P)",
// "Müller (4) (1P)", "Petit (gol en contra)".
struct Scorer {
    QString name;
    int goals = 1, penalties = 0;
    bool ownGoal = false;
};

inline Scorer readScorer(const QString &entry)
{
    static const QRegularExpression mark(QStringLiteral(R"( \((\d*)(P?)\)| \((gol en contra)\))"));
    Scorer s;
    s.name = entry.section(QStringLiteral(" ("), 0, 0).trimmed();
    auto it = mark.globalMatch(entry);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(3).isEmpty())
            s.ownGoal = true;
        else if (m.captured(2).isEmpty())
            s.goals = m.captured(1).toInt();
        else
            s.penalties = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
    }
    // "(2P)" alone: two goals, both penalties.
    if (s.penalties > s.goals)
        s.goals = s.penalties;
    return s;
}

// In the sheets' notation: "Villa (P)", "Villa (2P)", "Müller (4) (1P)".
inline QString written(const Scorer &s)
{
    QString out = s.name;
    if (s.penalties == 1 && s.goals == 1)
        out += QStringLiteral(" (P)");
    else if (s.penalties && s.penalties == s.goals)
        out += QStringLiteral(" (%1P)").arg(s.penalties);
    else if (s.goals > 1)
        out += QStringLiteral(" (%1)").arg(s.goals) + (s.penalties ? QStringLiteral(" (%1P)").arg(s.penalties) : QString());
    if (s.ownGoal)
        out += QStringLiteral(" (gol en contra)");
    return out;
}

// A record's player by the first of `known` names that is his (the sheet's,
// or the other record's), else by his surname in the sheets' manner
// ("Klose" for "Miroslav KLOSE"): the records and the sheet then differ only
// where they name another player.
inline QString nameFor(const QString &recordName, const QStringList &known)
{
    for (const QString &k : known)
        if (samePlayer(k, recordName))
            return k;
    QStringList words = records::recordSurname(recordName).split(QLatin1Char(' '));
    for (QString &w : words)
        if (w == w.toUpper())
            w = w.left(1) + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

// A record's goals for one side as scorer entries, named by `known` names
// where they are the same player's.
inline QString recordScorers(const records::Match &m, int side, const QStringList &known)
{
    QList<Scorer> out;
    for (const records::Goal &g : m.scorers) {
        if (g.side != side)
            continue;
        const QString name = nameFor(g.player, known);
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const Scorer &s) { return s.name == name && s.ownGoal == g.ownGoal; });
        if (same == out.end()) {
            out << Scorer{name, 1, g.penalty ? 1 : 0, g.ownGoal};
        } else {
            ++same->goals;
            same->penalties += g.penalty;
        }
    }
    QStringList entries;
    for (const Scorer &s : out)
        entries << written(s);
    entries.sort();
    return entries.join(QStringLiteral(", "));
}

inline QString sheetScorers(const QList<Scorer> &sheet)
{
    QStringList entries;
    for (const Scorer &s : sheet)
        entries << written(s);
    entries.sort();
    return entries.join(QStringLiteral(", "));
}

// A shoot-out kick as a sheet writes it: "Neuville (A), 1-0".
struct SheetKick {
    QString name;
    int tally[2] = {0, 0};
};

inline std::optional<std::vector<SheetKick>> readSheetKicks(const QString &line)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\S.*?) \(\w+\),? (\d+)-(\d+)$)"));
    const QString start = QStringLiteral("DEFINICION x PENALES: ");
    if (!line.startsWith(start))
        return std::nullopt;
    std::vector<SheetKick> out;
    for (const QString &entry : line.mid(start.size()).split(QStringLiteral("; "))) {
        const QRegularExpressionMatch m = form.match(entry.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        out.push_back({m.captured(1), {m.captured(2).toInt(), m.captured(3).toInt()}});
    }
    return out;
}

// The kicks in order, "Neuville in, Ayala missed, ...", each named as the
// sheet names its kicker where the two agree.
inline QString kicksWritten(const std::vector<std::pair<QString, bool>> &kicks)
{
    QStringList out;
    for (const auto &[name, scored] : kicks)
        out << name + (scored ? QStringLiteral(" in") : QStringLiteral(" missed"));
    return out.join(QStringLiteral(", "));
}

// A final's goal: "Zidane (Fra) 7'", or an own goal "Mandžukić (gol en
// contra) (Fra) 18'", its name keeping the remark.
struct FinalGoal {
    QString name, side, minute;
};

inline std::vector<FinalGoal> readFinalGoals(const QString &line, const QString &start)
{
    static const QRegularExpression entry(QStringLiteral(R"(^(\S.*?) \((\w{3})\) (.*)$)"));
    static const QRegularExpression minute(QStringLiteral(R"(\d+(?:\+\d+)?')"));
    std::vector<FinalGoal> out;
    const QString goals = line.mid(start.size()).trimmed();
    if (goals.isEmpty())
        return out;
    for (const QString &e : goals.split(QStringLiteral(", "))) {
        const QRegularExpressionMatch m = entry.match(e);
        if (!m.hasMatch())
            continue; // a remark ("Penal") or an entry sheetdump --check rejects
        auto minutes = minute.globalMatch(m.captured(3));
        while (minutes.hasNext())
            out.push_back({m.captured(1), m.captured(2), minutes.next().captured()});
    }
    return out;
}

// ---------------------------------------------------------------------------
// One knockout sheet against both records

// The line of the n-th value of a field, or the sheet's line.
inline int fieldLine(const SheetRecord &r, const QString &name, int n = 0)
{
    for (size_t i = 0; i < r.fields.size(); ++i)
        if (r.fields[i].first == name && n-- == 0)
            return r.fieldLines[i];
    return r.line;
}

// The record's match between the sheet's sides, and which record side is
// the sheet's first; in the match record only among the round the key is.
struct Found {
    const records::Match *match = nullptr;
    bool swapped = false;
};

inline Found findMatch(const std::vector<records::Match> &matches, const ScoreLine &s, const QString &round)
{
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        if (!round.isEmpty() && !it->round.contains(round))
            continue;
        for (bool swapped : {false, true})
            if (records::sameSide(it->side[swapped ? 1 : 0], s.side[0])
                && records::sameSide(it->side[swapped ? 0 : 1], s.side[1]))
                return {&*it, swapped};
    }
    return {};
}

inline QString scoreWritten(int a, int b) { return QStringLiteral("%1-%2").arg(a).arg(b); }

inline void judgeScore(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
{
    const int line = fieldLine(r, QStringLiteral("score"));
    Fact score{QStringLiteral("score"), line, scoreWritten(s.goals[0], s.goals[1]), {}, {}};
    Fact winner{QStringLiteral("shoot-out winner"), line, {}, {}, {}};
    Fact tally{QStringLiteral("shoot-out goals"), line, {}, {}, {}};
    if (s.hasSecond() && s.goals[0] == s.goals[1]) {
        winner.sheet = s.side[s.second[0] > s.second[1] ? 0 : 1];
        tally.sheet = scoreWritten(s.second[0], s.second[1]);
    }
    for (int i = 0; i < 2; ++i) {
        const records::Match *m = f[i].match;
        if (!m)
            continue;
        const int a = f[i].swapped ? 1 : 0;
        std::optional<QString> &scoreValue = i == 0 ? score.worldcup : score.results;
        scoreValue = scoreWritten(m->goals[a], m->goals[1 - a]);
        std::optional<QString> &winnerValue = i == 0 ? winner.worldcup : winner.results;
        winnerValue = m->hasShootOut() ? s.side[m->shootOut[a] > m->shootOut[1 - a] ? 0 : 1] : QString();
        if (i == 0)
            tally.worldcup = m->hasShootOut() ? scoreWritten(m->shootOut[a], m->shootOut[1 - a]) : QString();
    }
    judge(score);
    judge(winner);
    judge(tally);
    // A match sheet says so when the match went to extra time: its kind, or
    // the shoot-out after it. A final tells its extra time by its goals lines.
    if (r.kind != SheetKind::Final && f[0].match && f[0].match->extraTime) {
        const auto said = [](bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); };
        judge(Fact{QStringLiteral("extra time"), r.line,
                   said(r.kind == SheetKind::ExtraTime || r.kind == SheetKind::ShootOut),
                   said(*f[0].match->extraTime), {}});
    }
}

inline void judgeScorers(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
{
    const QStringList lines = r.fieldList(QStringLiteral("scorers"));
    for (int side = 0; side < 2; ++side) {
        QList<Scorer> sheet;
        int line = fieldLine(r, QStringLiteral("score"));
        for (int n = 0; n < lines.size(); ++n) {
            if (!lines.at(n).startsWith(s.side[side] + QStringLiteral(": ")))
                continue;
            line = fieldLine(r, QStringLiteral("scorers"), n);
            for (const QString &e : lines.at(n).section(QStringLiteral(": "), 1).split(QStringLiteral(", ")))
                sheet << readScorer(e);
        }
        Fact fact{QStringLiteral("scorers of ") + s.side[side], line, sheetScorers(sheet), {}, {}};
        QStringList known;
        for (const Scorer &scorer : sheet)
            known << scorer.name;
        for (int i = 0; i < 2; ++i) {
            if (!f[i].match)
                continue;
            const int recordSide = f[i].swapped ? 1 - side : side;
            (i == 0 ? fact.worldcup : fact.results) = recordScorers(*f[i].match, recordSide, known);
            // The results record's names read as the match record's where they are one player's.
            for (const records::Goal &g : f[i].match->scorers)
                if (i == 0 && g.side == recordSide)
                    known << nameFor(g.player, {});
        }
        judge(fact);
    }
}

inline void judgeKicks(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
{
    if (!r.has(QStringLiteral("shootout")) || !f[0].match)
        return;
    const int line = fieldLine(r, QStringLiteral("shootout"));
    const std::optional<std::vector<SheetKick>> kicks = readSheetKicks(r.field(QStringLiteral("shootout")));
    if (!kicks) {
        judge.out->faults << QStringLiteral("%1:%2: the shoot-out line does not read as \"DEFINICION x PENALES: "
                                            "Name (X), 1-0; ...\"").arg(judge.file).arg(line);
        return;
    }
    std::vector<std::pair<QString, bool>> sheet, record;
    int tally[2] = {0, 0};
    int firstSide = -1;
    for (size_t i = 0; i < kicks->size(); ++i) {
        const SheetKick &k = kicks->at(i);
        const bool scored = k.tally[0] + k.tally[1] > tally[0] + tally[1];
        if (scored && firstSide < 0)
            firstSide = (k.tally[0] > tally[0] ? 0 : 1) ^ int(i % 2);
        tally[0] = k.tally[0];
        tally[1] = k.tally[1];
        sheet.emplace_back(k.name, scored);
    }
    const records::Match &m = *f[0].match;
    int recordFirst = -1;
    for (size_t i = 0; i < m.kicks.size(); ++i) {
        const records::Kick &k = m.kicks[i];
        const QString name = nameFor(k.player, i < sheet.size() ? QStringList{sheet[i].first} : QStringList{});
        record.emplace_back(name, k.scored);
        if (k.side >= 0 && recordFirst < 0)
            recordFirst = (k.side ^ int(f[0].swapped)) ^ int(i % 2);
    }
    judge(Fact{QStringLiteral("shoot-out kicks"), line, kicksWritten(sheet), kicksWritten(record), {}});
    Fact first{QStringLiteral("first to kick"), line, firstSide < 0 ? QString() : s.side[firstSide], {}, {}};
    if (recordFirst >= 0)
        first.worldcup = s.side[recordFirst];
    if (f[1].match && !f[1].match->firstToKick.isEmpty())
        first.results = s.side[records::sameSide(f[1].match->firstToKick, s.side[0]) ? 0 : 1];
    judge(first);
}

// A final's goals line and extra-time line: who scored, in time order, and
// each goal's minute. The match record puts a goal past the 90th minute
// ("90+3'" is not) in extra time; the results record writes "90+3'" as 90,
// and so its minutes past 90 are extra time too.
inline void judgeFinalGoals(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
{
    const QString goalsStart = QStringLiteral("GOLES: ");
    const QString extraStart = QStringLiteral("Definicion en tiempo suplementario: ");
    const std::vector<FinalGoal> regular = readFinalGoals(r.field(QStringLiteral("goals")), goalsStart);
    const std::vector<FinalGoal> extra = readFinalGoals(r.field(QStringLiteral("extra-time")), extraStart);
    std::vector<FinalGoal> sheet = regular;
    sheet.insert(sheet.end(), extra.begin(), extra.end());

    auto names = [](const std::vector<FinalGoal> &goals, size_t from, size_t to) {
        QStringList out;
        for (size_t i = from; i < to && i < goals.size(); ++i)
            out << QStringLiteral("%1 (%2)").arg(goals[i].name, goals[i].side);
        return out.join(QStringLiteral(", "));
    };
    Fact line{QStringLiteral("goals line"), fieldLine(r, QStringLiteral("goals")), names(sheet, 0, regular.size()), {}, {}};
    Fact extraLine{QStringLiteral("extra-time line"), fieldLine(r, QStringLiteral("extra-time")),
                   names(sheet, regular.size(), sheet.size()), {}, {}};
    std::vector<Fact> minutes;
    for (size_t i = 0; i < sheet.size(); ++i)
        minutes.push_back({QStringLiteral("minute of goal %1").arg(i + 1),
                           fieldLine(r, QString::fromLatin1(i < regular.size() ? "goals" : "extra-time")),
                           sheet[i].minute, {}, {}});
    std::vector<records::Goal> worldcupGoals;
    for (int i = 0; i < 2; ++i) {
        if (!f[i].match)
            continue;
        std::vector<records::Goal> goals = f[i].match->scorers;
        std::stable_sort(goals.begin(), goals.end(), [](const records::Goal &a, const records::Goal &b) {
            return a.minute * 100 + a.added < b.minute * 100 + b.added;
        });
        std::vector<FinalGoal> record;
        size_t inRegularTime = 0;
        for (size_t n = 0; n < goals.size(); ++n) {
            const records::Goal &g = goals[n];
            const QString side = records::initialsOf(f[i].match->side[g.side]);
            QStringList known;
            if (n < sheet.size())
                known << QString(sheet[n].name).remove(QStringLiteral(" (gol en contra)"));
            if (i == 1 && n < worldcupGoals.size())
                known << nameFor(worldcupGoals[n].player, {});
            const QString name = nameFor(g.player, known);
            QString minute = g.added ? QStringLiteral("%1+%2'").arg(g.minute).arg(g.added) : QStringLiteral("%1'").arg(g.minute);
            // The results record's 90 for "90+3'" is the same goal's minute.
            if (i == 1 && n < worldcupGoals.size() && worldcupGoals[n].minute == g.minute && worldcupGoals[n].added)
                minute = QStringLiteral("%1+%2'").arg(g.minute).arg(worldcupGoals[n].added);
            // An own goal is written under its scorer's name, for the side it
            // counts for: "Mandžukić (gol en contra) (Fra) 18'".
            record.push_back({g.ownGoal ? name + QStringLiteral(" (gol en contra)") : name, side, minute});
            inRegularTime += g.minute <= 90;
        }
        if (i == 0)
            worldcupGoals = goals;
        (i == 0 ? line.worldcup : line.results) = names(record, 0, inRegularTime);
        (i == 0 ? extraLine.worldcup : extraLine.results) = names(record, inRegularTime, record.size());
        for (size_t n = 0; n < minutes.size() && n < record.size(); ++n)
            (i == 0 ? minutes[n].worldcup : minutes[n].results) = record[n].minute;
    }
    Q_UNUSED(s);
    judge(line);
    judge(extraLine);
    for (const Fact &m : minutes)
        judge(m);
}

// Everything one knockout sheet states, against both records of its year.
// `file` names the sheet's file in the findings.
inline Findings checkSheet(const SheetRecord &r, int year, const QString &file)
{
    Findings out;
    const std::optional<ScoreLine> s = readScoreLine(r.field(QStringLiteral("score")));
    if (!s) {
        out.faults << QStringLiteral("%1:%2: the score line does not read").arg(file).arg(fieldLine(r, QStringLiteral("score")));
        return out;
    }
    static std::map<int, std::vector<records::Match>> worldcup, results;
    if (!worldcup.count(year)) {
        worldcup[year] = records::matchRecord(year);
        results[year] = records::resultsRecord(year);
    }
    const Found found[2] = {findMatch(worldcup[year], *s, roundOfKey(r.key)), findMatch(results[year], *s, {})};
    const QString pairing = QStringLiteral("%1 v %2").arg(s->side[0], s->side[1]);
    if (!found[0].match)
        out.faults << QStringLiteral("%1:%2: worldcup/%3.txt has no %4 in its %5 (key %6)")
                          .arg(file).arg(fieldLine(r, QStringLiteral("score"))).arg(year).arg(pairing, roundOfKey(r.key))
                          .arg(r.key);
    if (!found[1].match)
        out.faults << QStringLiteral("%1:%2: results.csv has no %3 in %4")
                          .arg(file).arg(fieldLine(r, QStringLiteral("score"))).arg(pairing).arg(year);
    const Judge judge{file, QStringLiteral("%1 %2-%3").arg(year).arg(s->side[0], s->side[1]),
                      found[0].match ? found[0].match->source : QString(),
                      found[1].match ? found[1].match->source : QString(), &out};
    judgeScore(judge, r, *s, found);
    if (r.kind == SheetKind::Final)
        judgeFinalGoals(judge, r, *s, found);
    else
        judgeScorers(judge, r, *s, found);
    judgeKicks(judge, r, *s, found);
    return out;
}

// ---------------------------------------------------------------------------
// The champion's scorers against both records

// The champion sheet's scorers ("GOLEADORES: Villa 5, Iniesta 2") against
// the goals each record gives the champion's players in all its matches,
// own goals left out as the sheets leave them.
inline Findings checkChampion(const SheetRecord &r, int year, const QString &file)
{
    Findings out;
    static const QRegularExpression champion(QStringLiteral(R"(^CAMPEON (.+):$)"));
    static const QRegularExpression entry(QStringLiteral(R"(^(.+) (\d+)$)"));
    const QString side = champion.match(r.field(QStringLiteral("champion"))).captured(1);
    QList<Scorer> sheet;
    QStringList known;
    for (const QString &e : r.field(QStringLiteral("scorers")).mid(QStringLiteral("GOLEADORES: ").size())
                                .split(QStringLiteral(", "))) {
        const QRegularExpressionMatch m = entry.match(e);
        if (m.hasMatch()) {
            sheet << Scorer{m.captured(1), m.captured(2).toInt(), 0, false};
            known << m.captured(1);
        }
    }
    auto listed = [](QList<Scorer> list) {
        std::sort(list.begin(), list.end(), [](const Scorer &a, const Scorer &b) { return a.name < b.name; });
        QStringList entries;
        for (const Scorer &s : list)
            entries << QStringLiteral("%1 %2").arg(s.name).arg(s.goals);
        return entries.join(QStringLiteral(", "));
    };
    auto counted = [&](const std::vector<records::Match> &matches) {
        QList<Scorer> list;
        for (const records::Match &m : matches)
            for (int i = 0; i < 2; ++i)
                if (records::sameSide(m.side[i], side))
                    for (const records::Goal &g : m.scorers) {
                        if (g.side != i || g.ownGoal)
                            continue;
                        const QString name = nameFor(g.player, known);
                        auto same = std::find_if(list.begin(), list.end(), [&](const Scorer &s) { return s.name == name; });
                        if (same == list.end())
                            list << Scorer{name, 1, 0, false};
                        else
                            ++same->goals;
                    }
        return listed(list);
    };
    const Judge judge{file, QStringLiteral("%1 %2").arg(year).arg(side), QStringLiteral("worldcup/%1.txt").arg(year),
                      QStringLiteral("results.csv"), &out};
    judge(Fact{QStringLiteral("champion's scorers"), fieldLine(r, QStringLiteral("scorers")), listed(sheet),
               counted(records::matchRecord(year)), counted(records::resultsRecord(year))});
    return out;
}

// The summary's top scorers ("GOLEADORES: Klose (Alemania) 5, ...": every
// player of three goals or more) against each record's players of three
// goals or more, own goals left out.
inline Findings checkTopScorers(const SheetRecord &r, int year, const QString &file)
{
    Findings out;
    static const QRegularExpression entry(QStringLiteral(R"(^(.+) \([^)]*\) (\d+)$)"));
    QStringList sheet, known;
    for (const QString &e : r.field(QStringLiteral("topscorers")).mid(QStringLiteral("GOLEADORES: ").size())
                                .split(QStringLiteral(", "))) {
        const QRegularExpressionMatch m = entry.match(e);
        sheet << (m.hasMatch() ? QStringLiteral("%1 %2").arg(m.captured(1), m.captured(2)) : e);
        known << m.captured(1);
    }
    sheet.sort();
    auto counted = [&](const std::vector<records::Match> &matches) {
        // By side and the record's whole name: two Lees of Korea, or Ronaldo
        // and Cristiano Ronaldo, are not one scorer.
        std::map<std::pair<QString, QString>, int> goals;
        for (const records::Match &m : matches)
            for (const records::Goal &g : m.scorers)
                if (!g.ownGoal)
                    ++goals[{m.side[g.side], g.player}];
        QStringList top;
        for (const auto &[player, n] : goals)
            if (n >= 3)
                top << QStringLiteral("%1 %2").arg(nameFor(player.second, known)).arg(n);
        top.sort();
        return top.join(QStringLiteral(", "));
    };
    const Judge judge{file, QStringLiteral("%1").arg(year), QStringLiteral("worldcup/%1.txt").arg(year),
                      QStringLiteral("results.csv"), &out};
    judge(Fact{QStringLiteral("top scorers"), fieldLine(r, QStringLiteral("topscorers")), sheet.join(QStringLiteral(", ")),
               counted(records::matchRecord(year)), counted(records::resultsRecord(year))});
    return out;
}

// ---------------------------------------------------------------------------
// The first-round texts against both records

inline int yearOf(int edition) { return zavevu::edition(edition)->year; }

inline bool isCheckedSheet(const SheetRecord &r) { return yearOf(r.edition) >= kFirstYearChecked && r.key <= kLastMatchKey; }

inline Findings checkFirstRound(int year)
{
    static const QRegularExpression result(QStringLiteral(R"(^ ?(\S[^:]*?):? (\d+) - (\S[^:]*?):? (\d+) *$)"));
    Findings out;
    const Edition *e = nullptr;
    for (const Edition &candidate : editions())
        if (candidate.year == year)
            e = &candidate;
    const QStringList lines = firstRoundText(e->firstRoundFrame).split(QStringLiteral("\r\n"));
    std::vector<records::Match> worldcup = records::matchRecord(year);
    const QString firstRound = worldcup.empty() ? QString() : worldcup.front().round;
    const std::vector<records::Match> results = records::resultsRecord(year);
    const QString file = QStringLiteral("content/firstround/%1.txt").arg(year);
    for (int n = 0; n < lines.size(); ++n) {
        const QRegularExpressionMatch m = result.match(lines.at(n));
        if (!m.hasMatch())
            continue;
        const QString side[2] = {m.captured(1), m.captured(3)};
        const QString score = scoreWritten(m.captured(2).toInt(), m.captured(4).toInt());
        Fact fact{QStringLiteral("result"), n + 1, score, {}, {}};
        QString sources[2];
        // A pairing met twice (a play-off) takes the meeting with the text's score.
        auto find = [&](const std::vector<records::Match> &matches, bool worldcupRecord) {
            std::optional<QString> found;
            for (const records::Match &rm : matches) {
                if (worldcupRecord && rm.round != firstRound)
                    continue;
                for (int a : {0, 1}) {
                    if (!records::sameFirstRoundSide(rm.side[a], side[0]) || !records::sameFirstRoundSide(rm.side[1 - a], side[1]))
                        continue;
                    const QString written = scoreWritten(rm.goals[a], rm.goals[1 - a]);
                    if (!found || written == score) {
                        found = written;
                        sources[worldcupRecord ? 0 : 1] = rm.source;
                    }
                }
            }
            if (!found)
                out.faults << QStringLiteral("%1:%2: %3 has no %4 v %5")
                                  .arg(file).arg(n + 1)
                                  .arg(worldcupRecord ? QStringLiteral("worldcup/%1.txt").arg(year) : QStringLiteral("results.csv"),
                                       side[0], side[1]);
            return found;
        };
        fact.worldcup = find(worldcup, true);
        fact.results = find(results, false);
        Judge{file, QStringLiteral("%1 %2-%3").arg(year).arg(side[0], side[1]), sources[0], sources[1], &out}(fact);
    }
    return out;
}

inline bool hasResults(const Edition &e)
{
    // An edition still to be played lists its fixtures without scores.
    return e.hasFirstRound() && e.hasSheets();
}

} // namespace recordcheck
