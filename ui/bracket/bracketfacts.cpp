#include "ui/bracket/bracketfacts.h"

#include "content/brackets/captions.h"
#include "content/contentcheck.h"
#include "content/contentlines.h"
#include "content/sheetcatalogue.h"
#include "content/teams.h"
#include "core/editions.h"
#include "ui/bracket/layout.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace zavevu::bracket {

namespace {

// One side as a caption writes it: "HUNGRIA - 2 (4)", "ITALIA - 1 [1]".
struct CaptionSide {
    QString name;
    int goals = 0;
    int paren = -1;   // a second tally in parentheses: shoot-out, or after 120 minutes
    int replay = -1;  // the replay's goals, in square brackets
};

std::optional<CaptionSide> readSide(const QString &text)
{
    // The blanks round the dash vary ("ALEMANIA FED- 1", "FRANCIA -0").
    static const QRegularExpression form(
        QStringLiteral(R"(^(\S.*?) ?- ?(\d+)(?: \((\d+)\))?(?: \[(\d+)\])?$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    CaptionSide s;
    s.name = m.captured(1);
    s.goals = m.captured(2).toInt();
    s.paren = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
    s.replay = m.captured(4).isEmpty() ? -1 : m.captured(4).toInt();
    return s;
}

// Both sides of a match label ("ESPAÑA - 2 vS  CHILE - 0"), or one team label's side.
std::vector<CaptionSide> readCaption(const QString &text)
{
    static const QRegularExpression vs(QStringLiteral(R"( +v[sS] +)"));
    const QStringList parts = text.split(vs);
    std::vector<CaptionSide> out;
    for (const QString &part : parts) {
        const std::optional<CaptionSide> side = readSide(part);
        if (!side)
            return {};
        out.push_back(*side);
    }
    return parts.size() <= 2 ? out : std::vector<CaptionSide>{};
}

const BracketCaption *captionOf(const BracketCaptions &captions, int label)
{
    for (const BracketCaption &c : captions.captions)
        if (c.label == label)
            return &c;
    return nullptr;
}

const LabelSlot *slotOf(const Layout &layout, int label)
{
    for (const LabelSlot &s : layout.labels)
        if (s.index == label)
            return &s;
    return nullptr;
}

// The ball a scored label answers for: the nearest one whose left edge lies
// right of the label's anchor.
int ballOf(const Layout &layout, const LabelSlot &label)
{
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const BallSlot &b : layout.balls) {
        if (b.left <= label.left)
            continue;
        const long long dx = b.left - label.left, dy = b.top - label.top;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = b.index;
        }
    }
    return best;
}

QString tallies(const CaptionSide &s)
{
    QString t = QString::number(s.goals);
    if (s.paren >= 0)
        t += QStringLiteral(" (%1)").arg(s.paren);
    if (s.replay >= 0)
        t += QStringLiteral(" [%1]").arg(s.replay);
    return t;
}

// Whether a caption side says what its sheet side says, by the sheet's kind:
// the replay's goals stand in square brackets; a number in parentheses is
// the shoot-out's, except that after extra time the caption writes the
// 90-minute score first and the 120-minute one in parentheses, which the
// extra-time sheet turns round (final result first, 90 minutes in
// parentheses), or the result alone. Only what both sides write is compared.
bool agrees(const CaptionSide &c, const SheetRecord &r, const ScoreLine &s, const std::optional<ScoreLine> &replay,
            int side)
{
    if (c.replay >= 0 && (!replay || replay->goals[side] != c.replay))
        return false;
    if (r.kind == SheetKind::ExtraTime && s.hasSecond() && c.paren >= 0)
        return c.goals == s.second[side] && c.paren == s.goals[side];
    // A final's sheet gives the 90-minute score and the score after extra
    // time in parentheses (unless penalties decided it: then the shoot-out's
    // tally); a caption with one number gives the result.
    if (r.kind == SheetKind::Final && r.has(QStringLiteral("extra-time")) && !r.has(QStringLiteral("shootout"))
        && s.hasSecond() && c.paren < 0)
        return c.goals == s.second[side];
    if (c.goals != s.goals[side])
        return false;
    return c.paren < 0 || c.paren == s.second[side];
}

} // namespace

std::vector<BallCaptions> scoredBallCaptions(int edition, const BracketCaptions &captions)
{
    const Edition *e = zavevu::edition(edition);
    const Layout *layout = e ? layoutNamed(e->bracketWindow) : nullptr;
    if (!layout)
        return {};
    std::map<int, BallCaptions> byBall;
    for (const LabelSlot &slot : layout->labels) {
        const BracketCaption *c = captionOf(captions, slot.index);
        if (slot.inBox || !c || readCaption(c->text).empty())
            continue;
        const int ball = ballOf(*layout, slot);
        byBall[ball].ball = ball;
        byBall[ball].labels.push_back(slot.index);
    }
    std::vector<BallCaptions> out;
    for (auto &[ball, entry] : byBall) {
        std::sort(entry.labels.begin(), entry.labels.end(), [&](int a, int b) {
            return slotOf(*layout, a)->top < slotOf(*layout, b)->top;
        });
        out.push_back(entry);
    }
    return out;
}

std::vector<BallCaptions> scoredBallCaptions(int edition)
{
    const Edition *e = zavevu::edition(edition);
    const BracketCaptions *captions = e ? bracketCaptions(e->year) : nullptr;
    return captions ? scoredBallCaptions(edition, *captions) : std::vector<BallCaptions>{};
}

BracketFacts compareBracketWithSheets(int edition)
{
    const Edition *e = zavevu::edition(edition);
    const BracketCaptions *captions = e ? bracketCaptions(e->year) : nullptr;
    return captions ? compareBracketWithSheets(edition, *captions) : BracketFacts{};
}

BracketFacts compareBracketWithSheets(int edition, const BracketCaptions &captions)
{
    BracketFacts facts;
    const QString file = captions.file;

    for (const BallCaptions &ball : scoredBallCaptions(edition, captions)) {
        std::vector<CaptionSide> sides;
        QString captionText;
        int firstLine = 0;
        for (int label : ball.labels) {
            const BracketCaption *c = captionOf(captions, label);
            for (const CaptionSide &s : readCaption(c->text))
                sides.push_back(s);
            captionText += (captionText.isEmpty() ? QString() : QStringLiteral(" / "))
                + QStringLiteral("Label1(%1) \"%2\"").arg(label).arg(c->text);
            if (!firstLine)
                firstLine = c->line;
        }
        const QString where = fileLine(file, firstLine) + captionText;
        if (sides.size() != 2) {
            facts.findings << where + QStringLiteral(": ball %1 has %2 scored sides in its captions, not two")
                                          .arg(ball.ball).arg(sides.size());
            continue;
        }
        const SheetRecord *r = findSheet(edition, ball.ball);
        if (!r) {
            facts.findings << where + QStringLiteral(": ball %1 opens no sheet").arg(ball.ball);
            continue;
        }
        const QString sheetFile = sheetFileOf(*r);
        const QString scoreText = r->field(QStringLiteral("score"));
        const std::optional<ScoreLine> score = readScoreLine(scoreText);
        const QString other = QStringLiteral(" | ") + fileLine(sheetFile, r->lineOf(QStringLiteral("score")))
            + QStringLiteral("sheet %1 \"%2\"").arg(ball.ball).arg(scoreText);
        if (!score) {
            facts.findings << where + QStringLiteral(": the sheet's score line does not read") + other;
            continue;
        }
        std::optional<ScoreLine> replay;
        if (r->has(QStringLiteral("replay")))
            replay = readScoreLine(r->field(QStringLiteral("replay")));

        // The two teams of the captions are the sheet's two, in either
        // order, each written as content/teams.txt writes it: a team spelt
        // otherwise, or the sheet's wrong opponent, is one of the two files
        // written wrong.
        ++facts.matchesCompared;
        const auto teamsIn = [&](bool cross) {
            return sameTeam(sides[0].name, score->side[cross ? 1 : 0])
                && sameTeam(sides[1].name, score->side[cross ? 0 : 1]);
        };
        const bool straight = teamsIn(false);
        if (!straight && !teamsIn(true)) {
            facts.findings << where
                    + QStringLiteral(": the caption's teams %1 and %2 are not the sheet's %3 and %4 as "
                                     "content/teams.txt writes them")
                          .arg(sides[0].name, sides[1].name, score->side[0], score->side[1])
                    + other;
            continue;
        }
        const bool ok = agrees(sides[0], *r, *score, replay, straight ? 0 : 1)
            && agrees(sides[1], *r, *score, replay, straight ? 1 : 0);
        if (!ok)
            facts.findings << where
                    + QStringLiteral(": the caption gives %1 %2, %3 %4; the sheet does not agree")
                          .arg(sides[0].name, tallies(sides[0]), sides[1].name, tallies(sides[1]))
                    + other;
    }

    // The champion: first place of the standings against sheet 100.
    const Standing first = standing(captions, Place::Champion);
    const SheetRecord *sheet = findSheet(edition, kChampionSheet);
    if (!first.team.isEmpty() || sheet) {
        const QString standings = first.caption
            ? fileLine(file, first.caption->line) + QStringLiteral("\"%1\"").arg(first.caption->text)
            : file + QStringLiteral(": no champion in the standings");
        if (!sheet) {
            facts.findings << standings + QStringLiteral(": the edition has no champion sheet");
        } else {
            const QString line = sheet->field(QStringLiteral("champion"));
            const std::optional<QString> champion = sheetChampion(*sheet);
            const QString other = QStringLiteral(" | ") + fileLine(sheetFileOf(*sheet), sheet->lineOf(QStringLiteral("champion")))
                + QStringLiteral("sheet 100 \"%1\"").arg(line);
            facts.championCompared = true;
            if (!champion)
                facts.findings << standings + QStringLiteral(": the champion sheet names no champion") + other;
            else if (first.team.isEmpty() || !sameSide(first.team, *champion))
                facts.findings << standings + QStringLiteral(": the standings and the champion sheet name different champions")
                        + other;
        }
    }
    return facts;
}

QStringList bracketSheetFindings()
{
    QStringList out;
    for (const Edition &e : editions())
        out << compareBracketWithSheets(e.number).findings;
    return out;
}

} // namespace zavevu::bracket
