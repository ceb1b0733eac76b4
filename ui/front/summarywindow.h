#pragma once

class QWidget;

namespace zavevu {

// frmFIFA: the borderless summary table of the World Cups, one row for each
// edition that the catalogue gives a row. A click on any cell
// of an edition's row opens that edition's bracket.
QWidget *createSummaryWindow();

// The element of the control array Label1 that holds a cell. The design's
// 72 cells, the header (row 0) and 17 rows in four columns, are numbered
// 18 x column + row; a row below them (row 18 on, as the catalogue grows)
// numbers its four cells on from 72, row after row: 72 + 4 x (row - 18) +
// column. So the design's cells keep their numbers and no two cells share one.
constexpr int kDesignSummaryRows = 18;
constexpr int summaryCellElement(int column, int row)
{
    return row < kDesignSummaryRows ? kDesignSummaryRows * column + row
                                    : 4 * kDesignSummaryRows + 4 * (row - kDesignSummaryRows) + column;
}

} // namespace zavevu
