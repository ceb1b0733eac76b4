#pragma once

class QWidget;

namespace zavevu {

// Shows the sheet of (MundialActual, PartidoActual) in the one match sheet
// window, titled with the edition; opens the window when it is closed.
void Partidos();

// Builds frmPartido from its design (for the window registry).
QWidget *createMatchSheetWindow();

} // namespace zavevu
