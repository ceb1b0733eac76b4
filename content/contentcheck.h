#pragma once
#include "content/sheetparser.h"

#include <QString>
#include <QStringList>
#include <optional>

// Checks of what the content means, beyond whether it reads: the sheets'
// scorers against their score lines, the first-round texts as results and
// qualifiers, the catalogue's rows against their years and the content. Each finding is one line that starts with the file and line an
// editor has to open ("content/sheets/1986.sheets:12: ..."), so that
// `sheetdump --check` and the tests print the same thing.
namespace zavevu {

struct BracketCaptions;
struct EditionRow;

// A score line of a sheet: two sides with their goals, each perhaps followed
// by a second tally in parentheses (shoot-out goals, or the score after
// extra time or after 90 minutes, by the sheet's kind).
struct ScoreLine {
    QString side[2];
    int goals[2] = {0, 0};
    int second[2] = {-1, -1}; // -1: none
    bool hasSecond() const { return second[0] >= 0; }
};

// Blanks around the dash vary ("CUBA 3 -RUMANIA 3", "ALEMANIA 1 (4)- INGLATERRA
// 1 (3)"), as the sheets quote each score line as it was printed.
std::optional<ScoreLine> readScoreLine(const QString &line);

// Goals one scorer entry credits: "(2)", "(4) (1P)" and "(2P)" that many; a
// bare name, "(P)" and "(gol en contra)" (an opponent's own goal) one. -1 for
// an entry in no known form.
int entryGoals(const QString &entry);

// The file a sheet record was read from, as an editor finds it in the tree.
QString sheetFileOf(const SheetRecord &record);

// Every match sheet's scorer lines against its score line (and a replay's
// against the replay's): one line for each side that scored, adding up to its
// goals.
QStringList scorerFindings();

// A final's goals line, and its extra-time line, against its score line: goals
// by minute ("12' Dorado (Uru)") up to 1982, by name from 1986 ("Brown (Arg)
// 23'"), in time order, a scorer's own minutes too ("67' y 79'"), each for a
// side of the match, adding up to the score (to the 90 minutes' where the
// score after extra time stands in parentheses); no minute past 90 in the
// goals line but stoppage time ("90+3'"): extra time's goals have their own
// line; a goals line with no goal only before an extra-time line; a final
// without goals ends goalless, on penalties, with its shoot-out line; one
// decided on penalties after goals is drawn, and its shoot-out line follows
// its goals lines. One line a problem, without file and line.
QStringList finalGoalsProblems(const SheetRecord &final);

// finalGoalsProblems for every final, each with its file and line.
QStringList finalGoalsFindings();

// Every first-round text: each line inside a group reads as a result (an
// unplayed edition's as a pairing), and each group ends with its
// "CLASIFICADOS: ..." line.
QStringList firstRoundFindings();

// Whether two names are one side as the content writes them: by their
// letters, upper case, without accents, one the start of the other
// ("ALEMANIA FED." and "Alemania"), or with the same first word; the brackets'
// "R.CHECA" is "CHECOSLOVAQUIA".
bool sameSide(const QString &a, const QString &b);

// The edition's champion sheet, or null when it has none.
const SheetRecord *championSheetOf(int edition);

// The champion the champion sheet (sheet 100) names in its "CAMPEON X:"
// line, or nothing when that line is missing or reads otherwise.
std::optional<QString> sheetChampion(const SheetRecord &championSheet);

// What a row of core/editions.h writes that is written elsewhere too: the
// year inside its bracketTitle, sheetTitle and firstRoundCaption against its
// year; its summary's champion against the standings' champion and the
// champion sheet's, its runner-up against the standings'. Each problem
// starts with core/editions.h and the row's line, and names the twin's file
// and line. `captions` and `championSheet` are the edition's, or null when it
// has none.
QStringList editionRowProblems(const EditionRow &row, const BracketCaptions *captions,
                               const SheetRecord *championSheet);

// editionRowProblems for every row of the catalogue.
QStringList editionFindings();

} // namespace zavevu
