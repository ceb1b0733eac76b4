#pragma once
#include <array>

// The other tournaments whose history tables the program carries, each table
// in content/tournaments/<table>.txt. They are listed as the tournaments menu
// reads its captions, row by row and left to right: the menu's Tab key and
// the search's results follow this order.
namespace zavevu {

struct Tournament {
    int table;           // the history table's id
    const char *caption; // what the tournaments menu writes for it
    const char *title;   // the title of its history window
};

inline constexpr auto kTournaments = std::to_array<Tournament>({
    {183, "COPA INTERCONTINENTAL DE CLUBES EUROPEA - SUDAMERICANA",
     "COPA INTERCONTINENTAL (Europea - Sudamericana de Clubes)"},
    {188, "  COPA DE NACIONES EUROPEAS EUROCOPA", "EUROCOPA (Copa de Naciones Europeas)"},
    {184, "COPA LIBERTADORES DE AMERICA", "COPA LIBERTADORES DE AMERICA"},
    {189, "COPA AMERICA DE PAISES", "COPA AMERICA (Copa Sudamericana de Naciones)"},
    {185, "COPA UEFA CHAMPIONS LEAGUE CAMPEONES EUROPEOS DE CLUBES",
     "UEFA CHAMPIONS LEAGUE (Liga de Campeones de Clubes de Europa)"},
    {190, "HISTORIAL DE MEDALLA JUEGOS OLIMPICOS", "OLIMPIADAS (Historial de Medallas)"},
    {186, "COPA SUDAMERICANA DE CLUBES", "COPA SUDAMERICANA (de Clubes)"},
    {191, "SUPERCOPA DE CLUBES DE AMERICA", "SUPERCOPA (De equipos Sudamericanos)"},
    {187, "RECOPA SUDAMERICANA DE CLUBES", "RECOPA SUDAMERICANA (de Clubes)"},
});

// The tournament whose history table has this id, or nullptr.
constexpr const Tournament *tournamentWithTable(int table)
{
    for (const Tournament &t : kTournaments)
        if (t.table == table)
            return &t;
    return nullptr;
}

namespace tournamentlist {
constexpr bool tablesDistinct()
{
    for (std::size_t i = 0; i < kTournaments.size(); ++i)
        if (tournamentWithTable(kTournaments[i].table) != &kTournaments[i])
            return false;
    return true;
}
} // namespace tournamentlist

static_assert(tournamentlist::tablesDistinct(), "each tournament has its own history table");

} // namespace zavevu
