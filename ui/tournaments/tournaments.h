#pragma once

// The group-stage and other-tournament windows: frmMundial, frmTorneos, frmLigas.
namespace zavevu {

struct Edition;

// The "1º RONDA" button: shows the first round of MundialActual.
void openFirstRound();

// Shows the first round of the edition, which must have one.
void showFirstRound(const Edition &edition);

// The globe and "OTROS TORNEOS" areas of the main window.
void openTournamentsMenu();

} // namespace zavevu
