#include "content/contentcheck.h"

#include "content/sheetcatalogue.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QRegularExpression>

namespace zavevu {

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString at(const QString &file, int line) { return QStringLiteral("%1:%2: ").arg(file).arg(line); }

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
        *out << at(file, r.lineOf(scoreField)) + quoted(scoreText) + QStringLiteral(" does not read as a score line");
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
            *out << at(file, n) + QStringLiteral("%1 names neither side of %2").arg(quoted(line), quoted(scoreText));
            continue;
        }
        if (lineOf[side])
            *out << at(file, n) + QStringLiteral("a second scorer line for %1").arg(score->side[side]);
        lineOf[side] = n;
        for (const QString &entry : line.section(QStringLiteral(": "), 1).trimmed().split(separator)) {
            const int goals = entryGoals(entry);
            if (goals < 0)
                *out << at(file, n) + QStringLiteral("unreadable scorer %1").arg(quoted(entry));
            credited[side] += qMax(goals, 0);
        }
    }
    const int scoreAt = r.lineOf(scoreField);
    for (int side = 0; side < 2; ++side) {
        const int goals = score->goals[side];
        if (goals == 0 && lineOf[side])
            *out << at(file, lineOf[side])
                    + QStringLiteral("%1 scored no goal in %2 (line %3)").arg(score->side[side], quoted(scoreText)).arg(scoreAt);
        else if (goals > 0 && !lineOf[side])
            *out << at(file, scoreAt)
                    + QStringLiteral("%1 scored %2 but has no scorer line").arg(score->side[side]).arg(goals);
        else if (goals > 0 && credited[side] != goals)
            *out << at(file, lineOf[side])
                    + QStringLiteral("the scorers of %1 add up to %2; %3 (line %4) gives %5")
                          .arg(score->side[side]).arg(credited[side]).arg(quoted(scoreText)).arg(scoreAt).arg(goals);
    }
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
    return QStringLiteral("content/sheets/%1.sheets").arg(e ? e->year : 0);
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
        const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        enum { BeforeGroups, Heading, Matches, Qualified } state = BeforeGroups;
        int groupLine = 0;
        int groups = 0;
        const auto unfinished = [&] {
            if (state == Heading || state == Matches)
                out << at(file, groupLine) + QStringLiteral("the group does not end with its \"CLASIFICADOS: \" line");
        };
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            const int n = i + 1;
            if (line.trimmed().isEmpty())
                continue;
            if (group.match(line).hasMatch()) {
                unfinished();
                state = Heading;
                groupLine = n;
                ++groups;
                if (!underline.match(lines.value(i + 1)).hasMatch())
                    out << at(file, n + 1) + QStringLiteral("the group heading is not underlined");
                else
                    ++i;
                continue;
            }
            if (state == BeforeGroups) {
                out << at(file, n) + QStringLiteral("%1 stands before the first group").arg(quoted(line));
                continue;
            }
            if (state == Qualified) {
                out << at(file, n) + QStringLiteral("%1 follows the group's qualifiers").arg(quoted(line));
                continue;
            }
            if (qualifiers.match(line).hasMatch()) {
                if (state == Heading)
                    out << at(file, n) + QStringLiteral("a group without results");
                state = Qualified;
                continue;
            }
            state = Matches;
            const bool reads = (played ? result : pairing).match(line).hasMatch() || aside.match(line).hasMatch();
            if (!reads)
                out << at(file, n)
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
