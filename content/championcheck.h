#pragma once
#include "content/sheetparser.h"

#include <QString>
#include <QStringList>
#include <vector>

// The champion sheet's figures against the matches the content gives the
// champion: played, won, drawn and lost, goals for and against. Each finding
// starts with the sheet file and the line of the figure an editor has to
// correct, as the other checks' (content/contentcheck.h).
namespace zavevu {

// What the figures of `champion` (sheet 100) say against the edition's own
// match sheets (`sheets`, the edition's records) and its first-round text
// (`firstRound`, empty for an edition whose groups are match sheets or that
// has none). Played is won + drawn + lost; each match sheet with the
// champion as a side counts, a replay as two matches, a shoot-out as a draw
// with its score after extra time; so does each result line of the first
// round that names it.
QStringList championFigureProblems(const SheetRecord &champion, const std::vector<const SheetRecord *> &sheets,
                                   const QString &firstRound);

// championFigureProblems for every edition that has a champion sheet.
QStringList championFigureFindings();

} // namespace zavevu
