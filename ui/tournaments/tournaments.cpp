#include "ui/tournaments/tournaments.h"

// FIXME: the first-round window and the tournament windows are being built.
namespace zavevu {
void registerTournamentWindows() {}
void openFirstRound() {}
void openTournamentsMenu() {}
} // namespace zavevu
