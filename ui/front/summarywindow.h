#pragma once

class QWidget;

namespace zavevu {

// frmFIFA: the borderless summary table of the World Cups 1930 to 2002.
// A click on any cell of an edition's row opens that edition's bracket.
QWidget *createSummaryWindow();

} // namespace zavevu
