#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The national teams, one row of content/teams.txt each: how the public
// match records name a team and how the content writes it. The brackets and
// the sheets of the older editions write some teams two ways ("EEUU" and
// "EE.UU."); the table says which spellings are one team, so that a
// spelling it does not know is a mistake.
namespace zavevu {

struct Team {
    QString record;       // the match record's name (tests/reference/worldcup)
    QString results;      // the results record's name (tests/reference/international)
    QString firstRound;   // as the first-round texts write it ("Alemania Fed.")
    QStringList capitals; // as the brackets and sheets write it, the usual first
    QString initials;     // the three letters of a final's goals line ("Ale")
    int line = 0;         // its line in content/teams.txt
};

// Every row, in the file's order; what cannot be read is in teamTableErrors().
const std::vector<Team> &teams();
QStringList teamTableErrors();

// Reads the table's text; `file` names it in the errors.
std::vector<Team> parseTeams(const QString &text, const QString &file, QStringList *errors);

// The rows that write this name in capitals, exactly as the content does:
// "ALEMANIA" is both Germany's and West Germany's. Empty for a spelling the
// table does not know.
std::vector<const Team *> teamsInCapitals(const QString &name);

// Whether two names in capitals are one team by some row of the table.
bool sameTeam(const QString &a, const QString &b);

// The row of a name of the match record ("Netherlands"), or null.
const Team *teamOfRecord(const QString &name);

} // namespace zavevu
