#pragma once

// The group-stage and other-tournament windows: frmMundial, frmTorneos, frmLigas.
namespace zavevu {

// Registers the three windows with the window registry.
void registerTournamentWindows();

// The "1º RONDA" button: shows the first round of MundialActual.
void openFirstRound();

// The globe and "OTROS TORNEOS" areas of the main window.
void openTournamentsMenu();

} // namespace zavevu
