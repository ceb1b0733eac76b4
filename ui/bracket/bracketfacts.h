#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The scores and the champion a bracket window writes against those of the
// match sheets its balls and globe open: the same fact is written twice
// (content/brackets/<year>.txt and content/sheets/<year>.sheets), and an
// editor who corrects one must not forget the other.
namespace zavevu {
struct BracketCaptions;
}

namespace zavevu::bracket {

// The captions that carry a ball's score: one match label ("BRASIL - 4 vs
// MEXICO - 0") or two team labels, upper first ("ARGENTINA - 3",
// "ALEMANIA - 2"). The layouts do not say which labels a ball answers for;
// each scored label is read as the nearest ball to its right, the side its
// text grows toward.
struct BallCaptions {
    int ball;
    std::vector<int> labels; // Label1 indices
};
std::vector<BallCaptions> scoredBallCaptions(int edition);
std::vector<BallCaptions> scoredBallCaptions(int edition, const BracketCaptions &captions);

// What the comparison of one edition found and how much it compared.
struct BracketFacts {
    QStringList findings;  // each "content/brackets/Y.txt:L: ... content/sheets/Y.sheets:L: ..."
    int matchesCompared = 0;
    bool championCompared = false;
};

// Every ball whose captions carry a score against its sheet's score line:
// the same two teams, each in a spelling of its row of content/teams.txt,
// and the same score (and the replay's, the shoot-out's or the 90-minute
// score where the caption gives them); and the standings' champion against
// sheet 100.
BracketFacts compareBracketWithSheets(int edition);

// The same comparison of the edition's sheets with these captions, as if its
// caption file held them: what an editor's mistake in the file would bring.
BracketFacts compareBracketWithSheets(int edition, const BracketCaptions &captions);

// Every edition's findings, in edition order.
QStringList bracketSheetFindings();

} // namespace zavevu::bracket
