#pragma once

class QWidget;

namespace zavevu {

// frmFIFA: the borderless summary table of the World Cups, one row for each
// edition that the catalogue gives a row. A click on any cell
// of an edition's row opens that edition's bracket.
QWidget *createSummaryWindow();

// The element of Label1 that shows a cell (row 0 is the header). The design
// numbers its eighteen rows 18 x column + row; the rows after them go on
// from 72, four to a row.
int summaryCellElement(int column, int row);

} // namespace zavevu
