#pragma once

class QWidget;

namespace zavevu {

// frmFIFA: the borderless summary table of the World Cups, one row for each
// edition that the catalogue gives a row. A click on any cell
// of an edition's row opens that edition's bracket.
QWidget *createSummaryWindow();

} // namespace zavevu
