#include "content/contentcheck.h"

#include "content/brackets/captions.h"
#include "content/contentlines.h"
#include "content/sheetcatalogue.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QRegularExpression>

namespace zavevu {

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// One sheet drops the score line's last full stop in a scorer line
// ("U.R.S.S:" under "U.R.S.S. 2 - HUNGRIA 1"); that still names the side.
bool namesSide(const QString &line, const QString &side)
{
    const QString colon = QStringLiteral(": ");
    return line.startsWith(side + colon)
        || (side.endsWith(QLatin1Char('.')) && line.startsWith(side.chopped(1) + colon));
}

void checkScorers(const SheetRecord &r, const QString &scoreField, const QString &scorersField, QStringList *out)
{
    static const QRegularExpression separator(QStringLiteral("[,;] "));
    const QString file = sheetFileOf(r);
    const QString scoreText = r.field(scoreField);
    const std::optional<ScoreLine> score = readScoreLine(scoreText);
    if (!score) {
        *out << fileLine(file, r.lineOf(scoreField)) + quoted(scoreText) + QStringLiteral(" does not read as a score line");
        return;
    }
    int credited[2] = {0, 0};
    int lineOf[2] = {0, 0};
    for (size_t i = 0; i < r.fields.size(); ++i) {
        if (r.fields[i].first != scorersField)
            continue;
        const QString &line = r.fields[i].second;
        const int n = r.fieldLines.at(i);
        const int side = namesSide(line, score->side[0]) ? 0 : namesSide(line, score->side[1]) ? 1 : -1;
        if (side < 0) {
            *out << fileLine(file, n) + QStringLiteral("%1 names neither side of %2").arg(quoted(line), quoted(scoreText));
            continue;
        }
        if (lineOf[side])
            *out << fileLine(file, n) + QStringLiteral("a second scorer line for %1").arg(score->side[side]);
        lineOf[side] = n;
        for (const QString &entry : line.section(QStringLiteral(": "), 1).trimmed().split(separator)) {
            const int goals = entryGoals(entry);
            if (goals < 0)
                *out << fileLine(file, n) + QStringLiteral("unreadable scorer %1").arg(quoted(entry));
            credited[side] += qMax(goals, 0);
        }
    }
    const int scoreAt = r.lineOf(scoreField);
    for (int side = 0; side < 2; ++side) {
        const int goals = score->goals[side];
        if (goals == 0 && lineOf[side])
            *out << fileLine(file, lineOf[side])
                    + QStringLiteral("%1 scored no goal in %2 (line %3)").arg(score->side[side], quoted(scoreText)).arg(scoreAt);
        else if (goals > 0 && !lineOf[side])
            *out << fileLine(file, scoreAt)
                    + QStringLiteral("%1 scored %2 but has no scorer line").arg(score->side[side]).arg(goals);
        else if (goals > 0 && credited[side] != goals)
            *out << fileLine(file, lineOf[side])
                    + QStringLiteral("the scorers of %1 add up to %2; %3 (line %4) gives %5")
                          .arg(score->side[side]).arg(credited[side]).arg(quoted(scoreText)).arg(scoreAt).arg(goals);
    }
}

// The finals' lines of goals, after the score line.
const QString kGoalsStart = QStringLiteral("GOLES: ");
const QString kExtraTimeStart = QStringLiteral("Definicion en tiempo suplementario: ");

// The side a goal names by its first three letters ("Dorado (Uru)").
QString abbreviation(const QString &side) { return side.left(1) + side.mid(1, 2).toLower(); }

int sideByAbbreviation(const ScoreLine &s, const QString &abbr)
{
    return abbr == abbreviation(s.side[0]) ? 0 : abbr == abbreviation(s.side[1]) ? 1 : -1;
}

// A goal's minute as the finals write it, "67'" or, for stoppage time,
// "90+3'" (the apostrophe is left out in places: the 1998 "Petit Emmanuel
// (Fra) 90"), and its place in time: 45+2 falls before 46.
const QString kMinute = QStringLiteral(R"(\d+(?:\+\d+)?)");

int timeOf(const QRegularExpressionMatch &minute)
{
    return minute.captured(1).toInt() * 100 + minute.captured(2).toInt();
}

// Goals per side in a final's goals line or extra-time line, in time order:
// minute first up to 1982 ("12' Dorado (Uru)", "18' y 84' Rahn (Ale)",
// "1' Neeskens (p)(Hol)"), name first from 1986 ("Brown (Arg) 23'",
// "Ronaldo (Bra) 67' y 79'"). A word alone after a goal remarks on it (the
// 1990 "Brehme (Ale) 85', Penal"). The goals line tells the 90 minutes and
// their stoppage time: a minute past 90 there ("Iniesta (Esp) 116'") is a
// goal of extra time, which has a line of its own.
QStringList goalsLineProblems(const ScoreLine &s, const QString &line, const QString &start, bool minuteFirst,
                              bool regularTime, int goals[2])
{
    static const QRegularExpression minuteForm(
        QStringLiteral(R"(^(%1'(?: y %1')*) (\S.*?) ?(?:\(p\))?\((\w{3})\)$)").arg(kMinute));
    static const QRegularExpression nameForm(
        QStringLiteral(R"(^(\S.*?) \((\w{3})\) (%1'?(?: y %1'?)*)$)").arg(kMinute));
    static const QRegularExpression remark(QStringLiteral(R"(^[^\d()]+$)"));
    static const QRegularExpression minute(QStringLiteral(R"((\d+)(?:\+(\d+))?)"));
    if (!line.startsWith(start))
        return {quoted(line) + QStringLiteral(" does not begin ") + quoted(start)};
    QStringList problems;
    int lastTime = -1;
    for (const QString &entry : line.mid(start.size()).split(QStringLiteral(", "))) {
        if (lastTime >= 0 && remark.match(entry).hasMatch())
            continue;
        const QRegularExpressionMatch m = (minuteFirst ? minuteForm : nameForm).match(entry);
        if (!m.hasMatch()) {
            problems << quoted(entry) + (minuteFirst ? QStringLiteral(": not \"12' Name (Abc)\"")
                                                     : QStringLiteral(": not \"Name (Abc) 12'\""));
            continue;
        }
        const QString abbr = m.captured(minuteFirst ? 3 : 2);
        const int side = sideByAbbreviation(s, abbr);
        if (side < 0) {
            problems << quoted(entry) + QStringLiteral(": (%1) is neither (%2) nor (%3)")
                                            .arg(abbr, abbreviation(s.side[0]), abbreviation(s.side[1]));
            continue;
        }
        // The entries stand in the order of their first goals, and one
        // scorer's goals in their own order ("67' y 79'").
        int entryTime = -1;
        auto minutes = minute.globalMatch(m.captured(minuteFirst ? 1 : 3));
        while (minutes.hasNext()) {
            const QRegularExpressionMatch at = minutes.next();
            const int time = timeOf(at);
            if (entryTime < 0 && time < lastTime)
                problems << quoted(entry) + QStringLiteral(": out of time order");
            else if (entryTime >= 0 && time <= entryTime)
                problems << quoted(entry) + QStringLiteral(": its minutes are out of time order");
            if (regularTime && at.captured(2).isEmpty() && at.captured(1).toInt() > 90)
                problems << quoted(entry)
                        + QStringLiteral(": minute %1 is extra time's, whose goals go in the extra-time line (\"%2\")")
                              .arg(at.captured(1), kExtraTimeStart);
            if (entryTime < 0)
                lastTime = time;
            entryTime = time;
            ++goals[side];
        }
    }
    return problems;
}

// A final's goals line (with its extra-time line) against the score line.
// The 1966 and 1978 finals give the 90-minute score first and the score after
// extra time in parentheses; the goals line counts the first, both lines
// together the second. The 1994 final has its shoot-out line instead. A
// final drawn after extra time has its goals, then its shoot-out line, and
// the shoot-out's tally in parentheses.
// Each problem with the field whose line an editor opens for it.
struct FinalProblem {
    QString field;
    QString text;
};

std::vector<FinalProblem> finalProblems(const SheetRecord &r, const ScoreLine &s, const QString &scoreText)
{
    const QString score = QStringLiteral("score"), goalsField = QStringLiteral("goals"),
                  extraTimeField = QStringLiteral("extra-time"), shootOutField = QStringLiteral("shootout");
    const bool minuteFirst = edition(r.edition)->year <= 1982;
    const bool extraTime = r.has(QStringLiteral("extra-time"));
    const bool shootOut = r.has(QStringLiteral("shootout"));
    if (!r.has(QStringLiteral("goals"))) {
        if (!shootOut)
            return {{score, QStringLiteral("the final has neither a goals line nor a shoot-out line")}};
        if (s.goals[0] || s.goals[1] || !s.hasSecond() || extraTime)
            return {{score, quoted(scoreText) + QStringLiteral(": a final without goals line ends goalless, on penalties")}};
        return {};
    }
    std::vector<FinalProblem> problems;
    const auto add = [&](const QString &field, const QStringList &texts) {
        for (const QString &t : texts)
            problems.push_back({field, t});
    };
    const int shootOutLine = r.lineOf(QStringLiteral("shootout"));
    if (shootOut && (shootOutLine < r.lineOf(QStringLiteral("goals"))
                     || (extraTime && shootOutLine < r.lineOf(QStringLiteral("extra-time")))))
        add(shootOutField, {QStringLiteral("the shoot-out line comes after the goals line and the extra-time line")});
    int regular[2] = {0, 0};
    int extra[2] = {0, 0};
    // A final goalless after 90 minutes and won in extra time has nothing
    // after its goals line's opening words.
    const QString goals = r.field(goalsField);
    if (goals.trimmed() == kGoalsStart.trimmed()) {
        if (!extraTime)
            add(goalsField, {QStringLiteral("the goals line names no goal and there is no extra-time line")});
    } else {
        add(goalsField, goalsLineProblems(s, goals, kGoalsStart, minuteFirst, true, regular));
    }
    if (extraTime)
        add(extraTimeField, goalsLineProblems(s, r.field(extraTimeField), kExtraTimeStart, minuteFirst, false, extra));
    const int *result = s.goals;
    if (shootOut) {
        if (!s.hasSecond() || s.goals[0] != s.goals[1])
            add(score, {quoted(scoreText)
                            + QStringLiteral(": a final decided on penalties is drawn, the shoot-out's tally in parentheses")});
    } else if (s.hasSecond()) {
        result = s.second;
        if (!extraTime || s.goals[0] != s.goals[1])
            add(score, {quoted(scoreText) + QStringLiteral(": a score after extra time in parentheses "
                                                           "needs a drawn match and an extra-time line")});
        else if (regular[0] != s.goals[0] || regular[1] != s.goals[1])
            add(goalsField, {QStringLiteral("the goals line counts %1-%2; %3 stood %4-%5 after 90 minutes")
                                 .arg(regular[0]).arg(regular[1]).arg(quoted(scoreText)).arg(s.goals[0]).arg(s.goals[1])});
    }
    for (int side = 0; side < 2; ++side)
        if (regular[side] + extra[side] != result[side])
            add(goalsField, {QStringLiteral("the goals lines count %1 %2 for %3; %4 gives %5")
                                 .arg(regular[side] + extra[side]).arg(abbreviation(s.side[side]), s.side[side])
                                 .arg(quoted(scoreText)).arg(result[side])});
    return problems;
}

// Letters only, upper case, without accents: "ALEMANIA FED." and "Alemania
// Federal" compare by their letters.
QString letters(const QString &name)
{
    QString out;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetter())
            out += c.toUpper();
    return out;
}

// The brackets' names that share no letters' start with the sheets' and the
// summary's.
QString fullLetters(const QString &name)
{
    const QString l = letters(name);
    return l == QLatin1String("RCHECA") ? QStringLiteral("CHECOSLOVAQUIA") : l;
}

const QString kEditionsFile = QStringLiteral("core/editions.h");

// Every four-digit number of a title or caption is its row's year, and it
// has one.
void checkYearIn(const EditionRow &row, const char *field, const char *text, QStringList *out)
{
    static const QRegularExpression number(QStringLiteral(R"(\d{4,})"));
    const QString t = QString::fromUtf8(text);
    if (t.isEmpty())
        return;
    QStringList years;
    for (auto it = number.globalMatch(t); it.hasNext();)
        years << it.next().captured();
    const QString year = QString::number(row.year);
    if (years.isEmpty() || years.count(year) != years.size())
        *out << fileLine(kEditionsFile, row.year.line)
                + QStringLiteral("%1 %2 does not give the row's year %3").arg(QLatin1String(field), quoted(t), year);
}

QString captionAt(const BracketCaptions &captions, const Standing &s)
{
    return fileLine(captions.file, s.caption->line) + QStringLiteral("Label1(%1) %2").arg(s.caption->label).arg(quoted(s.caption->text));
}

// A team of the summary's row against the place the standings give it.
void checkStanding(const EditionRow &row, const char *field, const char *team, const BracketCaptions *captions,
                   Place place, QStringList *out)
{
    const QString where = fileLine(kEditionsFile, row.year.line)
        + QStringLiteral("%1 %2").arg(QLatin1String(field), quoted(QString::fromUtf8(team)));
    const QString file = QStringLiteral("content/brackets/%1.txt").arg(row.year);
    const Standing s = captions ? standing(*captions, place) : Standing{};
    if (!s.caption)
        *out << where + QStringLiteral(": %1 gives no Label1(%2) in the standings").arg(file).arg(place == Place::Champion ? 30 : 34);
    else if (!sameSide(QString::fromUtf8(team), s.team))
        *out << where + QStringLiteral(": the standings name another team | ") + captionAt(*captions, s);
}

bool isMatchSheet(SheetKind kind)
{
    return kind != SheetKind::Final && kind != SheetKind::Summary && kind != SheetKind::Champion
        && kind != SheetKind::Walkover;
}

} // namespace

int entryGoals(const QString &entry)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^[^()]*[^() ](?: \((?:\d+|\d*P|gol en contra)\))*$)"));
    static const QRegularExpression count(QStringLiteral(R"(\((\d+)P?\))"));
    if (!form.match(entry).hasMatch())
        return -1;
    const QRegularExpressionMatch m = count.match(entry);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

std::optional<ScoreLine> readScoreLine(const QString &line)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\S.*?) (\d+)(?: \((\d+)\))? *- *(\S.*?) (\d+)(?: \((\d+)\))?$)"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch() || m.captured(3).isEmpty() != m.captured(6).isEmpty())
        return std::nullopt;
    ScoreLine s;
    for (int i = 0; i < 2; ++i) {
        s.side[i] = m.captured(1 + 3 * i);
        s.goals[i] = m.captured(2 + 3 * i).toInt();
        const QString second = m.captured(3 + 3 * i);
        s.second[i] = second.isEmpty() ? -1 : second.toInt();
    }
    return s;
}

QString sheetFileOf(const SheetRecord &record)
{
    const Edition *e = edition(record.edition);
    return QStringLiteral("content/sheets/%1.sheets").arg(e ? e->year.value : 0);
}

QStringList scorerFindings()
{
    QStringList out;
    for (const SheetRecord *r : allSheets()) {
        if (!isMatchSheet(r->kind))
            continue;
        checkScorers(*r, QStringLiteral("score"), QStringLiteral("scorers"), &out);
        if (r->kind == SheetKind::Replay)
            checkScorers(*r, QStringLiteral("replay"), QStringLiteral("replay-scorers"), &out);
    }
    return out;
}

namespace {
std::vector<FinalProblem> finalProblems(const SheetRecord &final)
{
    const QString scoreText = final.field(QStringLiteral("score"));
    const std::optional<ScoreLine> score = readScoreLine(scoreText);
    if (!score)
        return {{QStringLiteral("score"), quoted(scoreText) + QStringLiteral(" does not read as a score line")}};
    return finalProblems(final, *score, scoreText);
}
} // namespace

QStringList finalGoalsProblems(const SheetRecord &final)
{
    QStringList out;
    for (const FinalProblem &p : finalProblems(final))
        out << p.text;
    return out;
}

QStringList finalGoalsFindings()
{
    QStringList out;
    for (const SheetRecord *r : allSheets())
        if (r->kind == SheetKind::Final)
            for (const FinalProblem &p : finalProblems(*r))
                out << fileLine(sheetFileOf(*r), r->lineOf(p.field)) + p.text;
    return out;
}

bool sameSide(const QString &a, const QString &b)
{
    const QString la = fullLetters(a), lb = fullLetters(b);
    if (la.isEmpty() || lb.isEmpty())
        return false;
    if (la.startsWith(lb) || lb.startsWith(la))
        return true;
    const QString wa = letters(a.section(QLatin1Char(' '), 0, 0));
    const QString wb = letters(b.section(QLatin1Char(' '), 0, 0));
    return wa.size() > 2 && wa == wb;
}

std::optional<QString> sheetChampion(const SheetRecord &championSheet)
{
    static const QRegularExpression form(QStringLiteral(R"(^CAMPEON (.+):$)"));
    const QRegularExpressionMatch m = form.match(championSheet.field(QStringLiteral("champion")));
    return m.hasMatch() ? std::optional<QString>(m.captured(1)) : std::nullopt;
}

QStringList editionRowProblems(const EditionRow &row, const BracketCaptions *captions,
                               const SheetRecord *championSheet)
{
    QStringList out;
    checkYearIn(row, "bracketTitle", row.bracketTitle, &out);
    checkYearIn(row, "sheetTitle", row.sheetTitle, &out);
    checkYearIn(row, "firstRoundCaption", row.firstRoundCaption, &out);
    if (!row.hasSummaryRow())
        return out;
    checkStanding(row, "summaryChampion", row.summaryChampion, captions, Place::Champion, &out);
    checkStanding(row, "summaryRunnerUp", row.summaryRunnerUp, captions, Place::RunnerUp, &out);
    const QString where = fileLine(kEditionsFile, row.year.line)
        + QStringLiteral("summaryChampion %1").arg(quoted(QString::fromUtf8(row.summaryChampion)));
    const QString sheetFile = QStringLiteral("content/sheets/%1.sheets").arg(row.year);
    if (!championSheet) {
        out << where + QStringLiteral(": %1 has no champion sheet (sheet 100)").arg(sheetFile);
        return out;
    }
    const QString line = championSheet->field(QStringLiteral("champion"));
    const std::optional<QString> champion = sheetChampion(*championSheet);
    if (!champion || !sameSide(QString::fromUtf8(row.summaryChampion), *champion))
        out << where + QStringLiteral(": the champion sheet names another champion | ")
                + fileLine(sheetFile, championSheet->lineOf(QStringLiteral("champion")))
                + QStringLiteral("sheet 100 %1").arg(quoted(line));
    return out;
}

const SheetRecord *championSheetOf(int edition)
{
    for (const SheetRecord *r : allSheets())
        if (r->edition == edition && r->kind == SheetKind::Champion)
            return r;
    return nullptr;
}

QStringList editionFindings()
{
    QStringList out;
    for (const Edition &e : editions())
        out << editionRowProblems(e, bracketCaptions(e.year), championSheetOf(e.number));
    return out;
}

QStringList firstRoundFindings()
{
    // Results as the texts write them ("Alemania Fed. 4 - Turquía 1 ", in
    // 1998 " Brasil: 2 - Escocia: 1"); an edition still to be played pairs
    // the sides with nothing after the colons ("Ucrania: - Túnez:  ").
    static const QRegularExpression result(QStringLiteral(R"(^ ?\S[^:]*?:? \d+ - \S[^:]*?:? \d+ *$)"));
    static const QRegularExpression pairing(QStringLiteral(R"(^\S[^:]*: - \S[^:]*: *$)"));
    static const QRegularExpression group(QStringLiteral(R"(^(?:GRUPO|Grupo) \w+ *$)"));
    static const QRegularExpression underline(QStringLiteral(R"(^~+$)"));
    static const QRegularExpression qualifiers(QStringLiteral(R"(^CLASIFICADOS: \S.*$)"));
    // The lines a group may hold besides its results: a play-off after a tie
    // on points, or how a tie on points was broken.
    static const QRegularExpression aside(QStringLiteral(
        R"(^(?:DESEMPATE POR IGUALDAD DE PUNTOS|IGUALDAD DE PUNTOS : .+|\(clasificada .+\)) *$)"));

    QStringList out;
    for (const Edition &e : editions()) {
        if (!e.hasFirstRound())
            continue;
        const QString file = QStringLiteral("content/firstround/%1.txt").arg(e.year);
        const QString text = firstRoundText(e.firstRoundFrame);
        if (text.isEmpty()) {
            out << file + QStringLiteral(": no first-round text");
            continue;
        }
        const bool played = e.hasSheets();
        const std::vector<ContentLine> lines = contentLines(text);
        enum { BeforeGroups, Heading, Matches, Qualified } state = BeforeGroups;
        int groupLine = 0;
        int groups = 0;
        const auto unfinished = [&] {
            if (state == Heading || state == Matches)
                out << fileLine(file, groupLine) + QStringLiteral("the group does not end with its \"CLASIFICADOS: \" line");
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i].text;
            const int n = lines[i].number;
            if (group.match(line).hasMatch()) {
                unfinished();
                state = Heading;
                groupLine = n;
                ++groups;
                // The underline stands on the very next line.
                const bool underlined = i + 1 < lines.size() && lines[i + 1].number == n + 1
                    && underline.match(lines[i + 1].text).hasMatch();
                if (!underlined)
                    out << fileLine(file, n + 1) + QStringLiteral("the group heading is not underlined");
                else
                    ++i;
                continue;
            }
            if (state == BeforeGroups) {
                out << fileLine(file, n) + QStringLiteral("%1 stands before the first group").arg(quoted(line));
                continue;
            }
            if (state == Qualified) {
                out << fileLine(file, n) + QStringLiteral("%1 follows the group's qualifiers").arg(quoted(line));
                continue;
            }
            if (qualifiers.match(line).hasMatch()) {
                if (state == Heading)
                    out << fileLine(file, n) + QStringLiteral("a group without results");
                state = Qualified;
                continue;
            }
            state = Matches;
            const bool reads = (played ? result : pairing).match(line).hasMatch() || aside.match(line).hasMatch();
            if (!reads)
                out << fileLine(file, n)
                        + QStringLiteral("%1 does not read as %2").arg(quoted(line), played ? QStringLiteral("a result")
                                                                                      : QStringLiteral("a pairing"));
        }
        unfinished();
        if (!groups)
            out << file + QStringLiteral(": no group");
    }
    return out;
}

} // namespace zavevu
