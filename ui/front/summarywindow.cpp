#include "ui/front/summarywindow.h"

#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/module1.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/outline.h"
#include "core/widgets/programwindow.h"
#include "core/widgets/windowdrag.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"

#include <QWidget>

namespace zavevu {

namespace {

// The header, then one row for each edition that has one: row r shows edition r.
constexpr int kRows = 1 + kSummaryRowCount;
constexpr int kCellHeight = 225;

struct Column {
    int left, width;
    const char *header;
    bool bold;
    const char *Edition::*field; // nullptr: the year
    const char *spoken;          // the column's word to a reader
};

const Column kColumns[4] = {
    {300, 855, "AÑO", true, nullptr, "año"},
    {1290, 1200, "SEDE", false, &Edition::summaryHost, "sede"},
    {2580, 1200, "CAMPEON", true, &Edition::summaryChampion, "campeón"},
    {3870, 1245, "SEGUNDO", false, &Edition::summaryRunnerUp, "segundo"},
};

const QColor kCyan(0, 255, 255);
const QColor kHeaderGreen(192, 255, 192);
const QColor kOddYellow(255, 255, 192);
const QColor kEvenCyan(192, 255, 255);

constexpr int rowTop(int row) { return row == 0 ? 510 : 870 + 270 * (row - 1); }

// The window ends 150 twips below its last row: it grows 270 twips a row
// beyond the design's 17 (with 23 editions, 485 pixels high: it still fits
// a 768-pixel screen).
constexpr int kWindowHeight = rowTop(kRows - 1) + kCellHeight + 150;

QString cellText(const Column &c, int row)
{
    if (row == 0)
        return QString::fromUtf8(c.header);
    const Edition &e = editions()[row - 1];
    return c.field ? QString::fromUtf8(e.*c.field) : QString::number(e.year);
}

// What a reader hears of a cell: the table's cells alone ("1930",
// "Uruguay", "Uruguay", "Argentina") would not say which is which. The year
// reads the row as a sentence, "1930: sede Uruguay, campeón Uruguay, segundo
// Argentina"; every other cell its column and year, "Campeón 1930: Uruguay".
QString spokenCell(int column, int row)
{
    const QString year = cellText(kColumns[0], row);
    if (column == 0) {
        QStringList parts;
        for (int c = 1; c < 4; ++c)
            parts << QString::fromUtf8(kColumns[c].spoken) + QLatin1Char(' ') + cellText(kColumns[c], row);
        return year + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    }
    QString word = QString::fromUtf8(kColumns[column].spoken);
    word[0] = word[0].toUpper();
    return word + QLatin1Char(' ') + year + QStringLiteral(": ") + cellText(kColumns[column], row);
}

ClickLabel *addCell(QWidget *window, int column, int row)
{
    const Column &c = kColumns[column];
    const int element = summaryCellElement(column, row);
    auto *cell = new ClickLabel(QStringLiteral("Label1(%1)").arg(element), window);
    cell->setDesignRect({c.left, rowTop(row), c.width, kCellHeight});
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // MS Sans Serif's letters stand a pixel lower in their line than
    // Liberation Sans's (an ascent of 11 pixels, not 10): without it the
    // tilde of "AÑO" would touch the top of its cell.
    cell->setContentsMargins(0, 1, 0, 0);
    cell->setFont(designFont(Face::SansSerif, 8.25, row == 0 || c.bold ? Bold : Regular));
    cell->setTextColor(Qt::black);
    cell->setOpaque(row == 0 ? kHeaderGreen : row % 2 ? kOddYellow : kEvenCyan);
    cell->setText(cellText(c, row));
    // Header cells belong to no edition and do nothing.
    if (row == 0)
        return cell;
    cell->setFocusPolicy(Qt::TabFocus);
    cell->setAccessibleName(spokenCell(column, row));
    cell->setAccessibleDescription(QStringLiteral("Abre el cuadro del Mundial %1").arg(editions()[row - 1].year));
    QObject::connect(cell, &ClickLabel::clicked, window, [row] {
        Module1::MundialActual = static_cast<qint16>(row);
        openBracket();
    });
    return cell;
}

} // namespace

int summaryCellElement(int column, int row)
{
    constexpr int designRows = 18;
    return row < designRows ? designRows * column + row : designRows * 4 + 4 * (row - designRows) + column;
}

QWidget *createSummaryWindow()
{
    auto *window = new ProgramWindow;
    window->setObjectName(QStringLiteral("frmFIFA"));
    makeBorderless(window, 5460, kWindowHeight, Qt::black);
    window->setWindowTitle(QStringLiteral("MUNDIALES DE ZAVEVU"));

    // Bottom first: the cells, the title, the close label, its outline.
    ClickLabel *cells[kRows][4];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < kRows; ++row)
            cells[row][column] = addCell(window, column, row);

    auto *title = new ClickLabel(QStringLiteral("Label2"), window);
    title->setDesignRect({180, 90, 4875, 285});
    title->setText(QStringLiteral("MUNDIALES DE ZAVEVU"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setTextColor(kCyan);
    title->setFont(designFont(Face::TimesNewRoman, 15.75, Italic));

    auto *close = new ClickLabel(QStringLiteral("Label3"), window);
    close->setDesignRect({5220, 60, 285, 315});
    close->setText(QStringLiteral("X"));
    close->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    close->setTextColor(kCyan);
    close->setOpaque(Qt::black);
    close->setFont(designFont(Face::SansSerif, 9.75, Bold));
    close->setFocusPolicy(Qt::TabFocus);
    close->setAccessibleName(QStringLiteral("Cerrar"));
    QObject::connect(close, &ClickLabel::clicked, window, &QWidget::close);

    // The cyan outline that frames the close label.
    addOutline(QStringLiteral("Shape1"), {5160, 60, 255, 225}, kCyan, window);

    // Tab reads the table row by row, then reaches the close label.
    QList<QWidget *> stops;
    for (int row = 1; row < kRows; ++row)
        for (ClickLabel *cell : cells[row])
            stops << cell;
    chainTabStops(stops << close);

    WindowDrag::attach(window, {title});
    return window;
}

} // namespace zavevu
