#include "content/championcheck.h"

#include "content/contentcheck.h"
#include "content/contentlines.h"
#include "content/sheetcatalogue.h"
#include "content/teams.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QRegularExpression>

namespace zavevu {

namespace {

// One match of the champion's: its goals and the other side's.
struct Played {
    int scored;
    int conceded;
};

struct Tally {
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    void add(Played m)
    {
        ++played;
        won += m.scored > m.conceded;
        drawn += m.scored == m.conceded;
        lost += m.scored < m.conceded;
        goalsFor += m.scored;
        goalsAgainst += m.conceded;
    }
};

// The goals a match sheet's score line gives as the match's result: after
// extra time where the sheet gives that score too (a final's second tally
// with its extra-time line, the extra-time sheet's first score), the drawn
// score where penalties decided it.
void addScore(const SheetRecord &r, const QString &field, const QString &champion, Tally *tally)
{
    const std::optional<ScoreLine> s = readScoreLine(r.field(field));
    if (!s)
        return;
    const bool afterExtraTime = r.kind == SheetKind::Final && s->hasSecond() && r.has(QStringLiteral("extra-time"))
        && !r.has(QStringLiteral("shootout"));
    const int *goals = afterExtraTime ? s->second : s->goals;
    for (int side = 0; side < 2; ++side)
        if (sameTeam(champion, s->side[side]))
            tally->add({goals[side], goals[1 - side]});
}

// The first-round texts' names of a team the sheets write in capitals
// ("ALEMANIA FEDERAL" is "Alemania Fed.").
QStringList firstRoundNames(const QString &capitals)
{
    QStringList names;
    for (const Team *t : teamsInCapitals(capitals))
        names << t->firstRound;
    return names;
}

void addFirstRound(const QString &text, const QString &champion, Tally *tally)
{
    // "Alemania Fed. 4 - Turquía 1 ", in 1998 " Brasil: 2 - Escocia: 1".
    static const QRegularExpression result(QStringLiteral(R"(^(\S[^:]*?):? (\d+) - (\S[^:]*?):? (\d+)$)"));
    const QStringList names = firstRoundNames(champion);
    for (const ContentLine &line : contentLines(text)) {
        const QRegularExpressionMatch m = result.match(line.text);
        if (!m.hasMatch())
            continue;
        for (int side = 0; side < 2; ++side)
            if (names.contains(m.captured(1 + 2 * side)))
                tally->add({m.captured(2 + 2 * side).toInt(), m.captured(4 - 2 * side).toInt()});
    }
}

} // namespace

QStringList championFigureProblems(const SheetRecord &champion, const std::vector<const SheetRecord *> &sheets,
                                   const QString &firstRound)
{
    const QString file = sheetFileOf(champion);
    const std::optional<QString> name = sheetChampion(champion);
    if (!name)
        return {}; // the champion's own check names the line
    const auto figure = [&](const char *field) { return champion.field(QLatin1String(field)).toInt(); };
    const auto at = [&](const char *field) { return fileLine(file, champion.lineOf(QLatin1String(field))); };
    QStringList problems;
    if (figure("won") + figure("drawn") + figure("lost") != figure("played"))
        problems << at("played")
                + QStringLiteral("played %1 is not won %2 + drawn %3 + lost %4")
                      .arg(figure("played")).arg(figure("won")).arg(figure("drawn")).arg(figure("lost"));
    if (teamsInCapitals(*name).empty()) {
        problems << at("champion") + QStringLiteral("%1 is no team of content/teams.txt").arg(*name);
        return problems;
    }
    Tally tally;
    addFirstRound(firstRound, *name, &tally);
    for (const SheetRecord *r : sheets) {
        if (r->kind == SheetKind::Summary || r->kind == SheetKind::Champion || r->kind == SheetKind::Walkover)
            continue;
        addScore(*r, QStringLiteral("score"), *name, &tally);
        if (r->kind == SheetKind::Replay)
            addScore(*r, QStringLiteral("replay"), *name, &tally);
    }
    const std::pair<const char *, int> counted[] = {
        {"played", tally.played}, {"won", tally.won},       {"drawn", tally.drawn},
        {"lost", tally.lost},     {"for", tally.goalsFor}, {"against", tally.goalsAgainst},
    };
    const QString whence = firstRound.isEmpty() ? QStringLiteral("its match sheets")
                                                : QStringLiteral("its first-round lines and match sheets");
    for (const auto &[field, count] : counted)
        if (figure(field) != count)
            problems << at(field)
                    + QStringLiteral("%1 %2: the matches of %3 give %4 (%5)")
                          .arg(QLatin1String(field)).arg(figure(field)).arg(*name).arg(count).arg(whence);
    return problems;
}

QStringList championFigureFindings()
{
    QStringList out;
    for (const Edition &e : editions()) {
        const SheetRecord *champion = championSheetOf(e.number);
        if (!champion)
            continue;
        std::vector<const SheetRecord *> sheets;
        for (const SheetRecord *r : allSheets())
            if (r->edition == e.number)
                sheets.push_back(r);
        out << championFigureProblems(*champion, sheets, e.hasFirstRound() ? firstRoundText(e.firstRoundFrame) : QString());
    }
    return out;
}

} // namespace zavevu
