// The knockout sheets from 2006 on, and every first-round result, held
// against both public records (tests/reference): the sides, the score, every
// scorer with his goals, penalties and own goals, the shoot-out kick by kick,
// and each minute of a final's goals. The older sheets quote texts that
// differ from the records on purpose and are compared line by line
// elsewhere (tst_sheets_*).
//
// Where the two records disagree with each other, a sheet may follow either
// until the editor decides; recordDisagreements() lists every undecided
// one, and kDecisions holds the decisions.
#include "match_records.h"

#include "content/contentcheck.h"
#include "content/sheetcatalogue.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace zavevu;

namespace {

constexpr int kFirstYearChecked = 2006;
constexpr int kLastMatchKey = 15; // frmFinales: 0-7, 8-11, 12-13, final 14, third place 15
constexpr int kFinalKey = 14;

// Which record a fact follows where the two disagree, by the fact as
// recordDisagreements() names it.
struct Decision {
    const char *fact;
    const char *follows; // "worldcup" or "results"
};
const std::vector<Decision> kDecisions = {
    // The reports of the final (Wikinews, MLS, SB Nation) give 116'.
    {"2010 ESPAÑA-HOLANDA: minute of goal 1", "results"},
    // The reports of the final (Fox Sports, The Daily Texan, Malta Today) give 113'.
    {"2014 ALEMANIA-ARGENTINA: minute of goal 1", "results"},
    // The match record of 2018 marks no penalty; these three were (Gazzetta di
    // Parma and Sputnik for Griezmann's, the Daily Mail for Dzyuba's, Newsday
    // and NBC Sports for Kane's).
    {"2018 FRANCIA-ARGENTINA: scorers of FRANCIA", "results"},
    {"2018 RUSIA-ESPAÑA: scorers of RUSIA", "results"},
    {"2018 INGLATERRA-COLOMBIA: scorers of INGLATERRA", "results"},
    // The reports of the final (Kenyan Post, news9live) give Messi's second
    // goal at 108'.
    {"2022 ARGENTINA-FRANCIA: minute of goal 5", "worldcup"},
};

// The decisions the judge goes by: kDecisions, but for a test that shows
// what an undecided fact does.
const std::vector<Decision> *gDecisions = &kDecisions;

// Names a sheet gives a player that a record does not spell: a first name
// or a nickname, by the sheet's name and the record's whole name (compared
// by letters).
const std::pair<const char *, const char *> kNameExceptions[] = {
    {"Xavi", "Xavi HERNANDEZ"},
    {"Vinicius Jr", "Vinícius Júnior"}, // the match record's "VINICIUS JR"
};

bool samePlayer(const QString &sheetName, const QString &recordName)
{
    for (const auto &[sheet, record] : kNameExceptions)
        if (records::folded(sheetName) == records::folded(QString::fromUtf8(sheet))
            && records::folded(recordName) == records::folded(QString::fromUtf8(record)))
            return true;
    return records::sameName(sheetName, recordName);
}

QString roundOfKey(int key)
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
            const char *follows = nullptr;
            for (const Decision &d : *gDecisions)
                if (key == QString::fromUtf8(d.fact))
                    follows = d.follows;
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

Scorer readScorer(const QString &entry)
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
QString written(const Scorer &s)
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
QString nameFor(const QString &recordName, const QStringList &known)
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
QString recordScorers(const records::Match &m, int side, const QStringList &known)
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

QString sheetScorers(const QList<Scorer> &sheet)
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

std::optional<std::vector<SheetKick>> readSheetKicks(const QString &line)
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
QString kicksWritten(const std::vector<std::pair<QString, bool>> &kicks)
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

std::vector<FinalGoal> readFinalGoals(const QString &line, const QString &start)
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
int fieldLine(const SheetRecord &r, const QString &name, int n = 0)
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

Found findMatch(const std::vector<records::Match> &matches, const ScoreLine &s, const QString &round)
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

QString scoreWritten(int a, int b) { return QStringLiteral("%1-%2").arg(a).arg(b); }

void judgeScore(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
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

void judgeScorers(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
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

void judgeKicks(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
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
void judgeFinalGoals(const Judge &judge, const SheetRecord &r, const ScoreLine &s, const Found (&f)[2])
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
Findings checkSheet(const SheetRecord &r, int year, const QString &file)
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
// The first-round texts against both records

int yearOf(int edition) { return zavevu::edition(edition)->year; }

bool isCheckedSheet(const SheetRecord &r) { return yearOf(r.edition) >= kFirstYearChecked && r.key <= kLastMatchKey; }

Findings checkFirstRound(int year)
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

bool hasResults(const Edition &e)
{
    // An edition still to be played lists its fixtures without scores.
    return e.hasFirstRound() && e.hasSheets();
}

// ---------------------------------------------------------------------------
// A fixture: four 2006 sheets as the records give them, for the planted faults.

const char kFixture[] = R"fixture(year 2006

sheet 1 extra-time
  score "ARGENTINA 2 - MEXICO 1"
  scorers "ARGENTINA: Crespo, Rodríguez"
  scorers "MEXICO: Márquez"
  note "(por igualdad en el marcador se jugaron 30 minutos adicionales)"

sheet 4 plain
  score "ITALIA 1 - AUSTRALIA 0"
  scorers "ITALIA: Totti (P)"

sheet 8 shoot-out
  score "ALEMANIA 1 (4) - ARGENTINA 1 (2)"
  scorers "ALEMANIA: Klose"
  scorers "ARGENTINA: Ayala"
  shootout "DEFINICION x PENALES: Neuville (A), 1-0; Cruz (A), 1-1; Ballack (A), 2-1; Ayala (A), 2-1; Podolski (A), 3-1; Rodríguez (A), 3-2; Borowski (A), 4-2; Cambiasso (A), 4-2"

sheet 14 final
  score "ITALIA 1 (5) - FRANCIA 1 (3)"
  match "Partido Final"
  goals "GOLES: Zidane (Fra) 7', Materazzi (Ita) 19'"
  lineup1 "ITALIA: Buffon"
  coach1 "DT: Lippi"
  lineup2 "FRANCIA: Barthez"
  coach2 "DT: Domenech"

sheet 15 third-place
  score "ALEMANIA 3 - PORTUGAL 1"
  scorers "ALEMANIA: Schweinsteiger (2), Petit (gol en contra)"
  scorers "PORTUGAL: Nuno Gomes"
)fixture";

const QString kFixtureFile = QStringLiteral("fixture.sheets");

// The 2014 final as a sheet in the 2002 form: the records give its goal's
// minute two ways (112' and 113').
const char kDisputedFinal[] = R"fixture(year 2006
sheet 14 final
  score "ALEMANIA 1 - ARGENTINA 0"
  match "Partido Final"
  goals "GOLES: "
  extra-time "Definicion en tiempo suplementario: Götze (Ale) 113'"
  lineup1 "ALEMANIA: Neuer"
  coach1 "DT: Löw"
  lineup2 "ARGENTINA: Romero"
  coach2 "DT: Sabella"
)fixture";

// A fixture's sheets against the records of `year` (the file's own year
// line must name an edition of the catalogue).
Findings checkFixture(const QString &text, int year = 2006)
{
    QStringList errors;
    Findings all;
    for (const SheetRecord &r : parseSheets(text, kFixtureFile, &errors)) {
        const Findings f = checkSheet(r, year, kFixtureFile);
        all.faults << f.faults;
        all.disagreements << f.disagreements;
    }
    all.faults << errors;
    return all;
}

} // namespace

class SheetRecords : public QObject
{
    Q_OBJECT

private slots:
    void knockoutSheets_data();
    void knockoutSheets();
    void firstRoundResults_data();
    void firstRoundResults();
    void recordDisagreements();
    void fixtureAgrees();
    void plantedFaults_data();
    void plantedFaults();
    void disagreementsAreListed_data();
    void disagreementsAreListed();
    void decisionsAreFollowed_data();
    void decisionsAreFollowed();
    void namesFold_data();
    void namesFold();
};

void SheetRecords::knockoutSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    for (const SheetRecord *r : allSheets())
        if (isCheckedSheet(*r))
            QTest::addRow("%d key %d", yearOf(r->edition), r->key) << r->edition << r->key;
}

void SheetRecords::knockoutSheets()
{
    if (!QTest::currentDataTag())
        QSKIP("no edition from 2006 on has knockout sheets");
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const Findings f = checkSheet(*r, yearOf(edition), sheetFileOf(*r));
    QVERIFY2(f.faults.isEmpty(), qPrintable(QLatin1Char('\n') + f.faults.join(QLatin1Char('\n'))));
}

void SheetRecords::firstRoundResults_data()
{
    QTest::addColumn<int>("year");
    for (const Edition &e : editions())
        if (hasResults(e))
            QTest::addRow("%d", int(e.year)) << int(e.year);
}

void SheetRecords::firstRoundResults()
{
    QFETCH(int, year);
    const Findings f = checkFirstRound(year);
    QVERIFY2(f.faults.isEmpty(), qPrintable(QLatin1Char('\n') + f.faults.join(QLatin1Char('\n'))));
}

// Every fact the two records give two ways with no decision in kDecisions,
// one a line, for the editor to decide and write down.
void SheetRecords::recordDisagreements()
{
    QStringList undecided;
    for (const SheetRecord *r : allSheets())
        if (isCheckedSheet(*r))
            undecided << checkSheet(*r, yearOf(r->edition), sheetFileOf(*r)).disagreements;
    for (const Edition &e : editions())
        if (hasResults(e))
            undecided << checkFirstRound(e.year).disagreements;
    QVERIFY2(undecided.isEmpty(),
             qPrintable(QStringLiteral("\nthe records disagree; decide each in kDecisions:\n")
                        + undecided.join(QLatin1Char('\n'))));
}

// The fixture as the records give it has no fault, so that each planted
// fault below is the one found.
void SheetRecords::fixtureAgrees()
{
    const Findings f = checkFixture(QString::fromUtf8(kFixture));
    QVERIFY2(f.faults.isEmpty(), qPrintable(f.faults.join(QLatin1Char('\n'))));
}

void SheetRecords::plantedFaults_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("found"); // the finding must contain this

    QTest::newRow("wrong scorer") << "ARGENTINA: Ayala" << "ARGENTINA: Crespo" << "scorers of ARGENTINA";
    QTest::newRow("penalty not marked") << "ITALIA: Totti (P)" << "ITALIA: Totti" << "scorers of ITALIA";
    QTest::newRow("own goal not marked") << "Petit (gol en contra)" << "Petit" << "scorers of ALEMANIA";
    QTest::newRow("goals of a scorer") << "Schweinsteiger (2)" << "Schweinsteiger" << "scorers of ALEMANIA";
    QTest::newRow("final minute off by one") << "Materazzi (Ita) 19'" << "Materazzi (Ita) 20'" << "minute of goal 2";
    QTest::newRow("final scorer") << "Zidane (Fra) 7'" << "Henry (Fra) 7'" << "goals line";
    QTest::newRow("swapped shoot-out kicks") << "Cruz (A), 1-1; Ballack (A), 2-1" << "Ballack (A), 1-1; Cruz (A), 2-1"
                                             << "shoot-out kicks";
    QTest::newRow("missed kick shown scored") << "Ayala (A), 2-1" << "Ayala (A), 2-2" << "shoot-out kicks";
    QTest::newRow("shoot-out goals") << "ALEMANIA 1 (4) - ARGENTINA 1 (2)" << "ALEMANIA 1 (4) - ARGENTINA 1 (3)"
                                     << "shoot-out goals";
    QTest::newRow("score") << "ITALIA 1 - AUSTRALIA 0" << "ITALIA 2 - AUSTRALIA 0" << "score";
    QTest::newRow("wrong side") << "ITALIA 1 - AUSTRALIA 0" << "ITALIA 1 - GHANA 0" << "has no ITALIA v GHANA";
    QTest::newRow("extra time not told") << "sheet 1 extra-time" << "sheet 1 plain" << "extra time";
}

// Each fault planted in the fixture is found, at the line it was planted on.
void SheetRecords::plantedFaults()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, found);
    const QString fixture = QString::fromUtf8(kFixture);
    QVERIFY2(fixture.count(from) == 1, qPrintable(from));
    const int line = fixture.left(fixture.indexOf(from)).count(QLatin1Char('\n')) + 1;
    const Findings f = checkFixture(QString(fixture).replace(from, to));
    const QString where = QStringLiteral("%1:%2: ").arg(kFixtureFile).arg(line);
    const bool named = std::any_of(f.faults.cbegin(), f.faults.cend(), [&](const QString &finding) {
        return finding.startsWith(where) && finding.contains(found);
    });
    QVERIFY2(named, qPrintable(QStringLiteral("no finding at %1 about %2 among:\n%3")
                                   .arg(where, found, f.faults.join(QLatin1Char('\n')))));
}

// The 2014 final's minute as decided: a sheet that follows the decision
// passes, one that follows the other record or neither is a fault.
void SheetRecords::decisionsAreFollowed_data()
{
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("fault");
    QTest::newRow("as decided") << "113'" << false;
    QTest::newRow("as the other record") << "112'" << true;
    QTest::newRow("as neither") << "114'" << true;
}

void SheetRecords::decisionsAreFollowed()
{
    QFETCH(QString, minute);
    QFETCH(bool, fault);
    const Findings f = checkFixture(QString::fromUtf8(kDisputedFinal).replace(QStringLiteral("113'"), minute), 2014);
    QVERIFY(f.disagreements.isEmpty());
    QCOMPARE(f.faults.size(), fault ? 1 : 0);
    if (fault)
        QVERIFY2(f.faults.first().contains(QStringLiteral("the decision follows results.csv")),
                 qPrintable(f.faults.first()));
}

void SheetRecords::disagreementsAreListed_data()
{
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("fault");
    QTest::newRow("as the results record") << "113'" << false;
    QTest::newRow("as the match record") << "112'" << false;
    QTest::newRow("as neither") << "114'" << true;
}

// A fact the records give two ways, undecided, is listed with both,
// whichever the sheet follows; a sheet that follows neither is a fault
// besides.
void SheetRecords::disagreementsAreListed()
{
    QFETCH(QString, minute);
    QFETCH(bool, fault);
    const std::vector<Decision> none;
    gDecisions = &none;
    const Findings f = checkFixture(QString::fromUtf8(kDisputedFinal).replace(QStringLiteral("113'"), minute), 2014);
    gDecisions = &kDecisions;
    QCOMPARE(f.disagreements.size(), 1);
    const QString &listed = f.disagreements.first();
    QVERIFY2(listed.startsWith(QStringLiteral("2014 ALEMANIA-ARGENTINA: minute of goal 1 -- worldcup/2014.txt:"))
                 && listed.contains(QStringLiteral("\"112'\", results.csv:"))
                 && listed.contains(QStringLiteral("\"113'\"; the sheet \"%1\" (fixture.sheets:6)").arg(minute)),
             qPrintable(listed));
    QCOMPARE(f.faults.size(), fault ? 1 : 0);
}

void SheetRecords::namesFold_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("same");
    QTest::newRow("surname in capitals") << "Klose" << "Miroslav KLOSE" << true;
    QTest::newRow("surname first") << "Müller" << "MUELLER Thomas" << true;
    QTest::newRow("accents") << "Di María" << "Angel DI MARIA" << true;
    QTest::newRow("results record") << "Suárez" << "Luis Suárez" << true;
    QTest::newRow("no capitals") << "Hasebe" << "Makoto Hasebe" << true;
    QTest::newRow("one name") << "Ronaldo" << "RONALDO" << true;
    QTest::newRow("nickname of two words") << "Ronaldo" << "CRISTIANO RONALDO" << true;
    QTest::newRow("first name is not enough") << "David" << "David VILLA" << false;
    QTest::newRow("another player") << "Villa" << "David SILVA" << false;
    QTest::newRow("family name first") << "Lee" << "Lee Chung-yong" << true;
    QTest::newRow("a letter decomposing keeps") << "Jorgensen" << "Mathias Jørgensen" << true;
    QTest::newRow("exception") << "Xavi" << "Xavi HERNANDEZ" << true;
    QTest::newRow("exception, either spelling") << "Vinícius Jr." << "Vinícius Júnior" << true;
}

void SheetRecords::namesFold()
{
    QFETCH(QString, sheet);
    QFETCH(QString, record);
    QFETCH(bool, same);
    QCOMPARE(samePlayer(sheet, record), same);
}

QTEST_GUILESS_MAIN(SheetRecords)

#include "tst_sheet_records.moc"
