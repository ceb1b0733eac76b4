// The summary table: its grid, what a cell opens, the header cells that open
// nothing, and the close label that closes only the table.
#include "support.h"

#include "core/editions.h"
#include "core/twips.h"
#include "ui/front/summarywindow.h"
#include "ui/start.h"

using namespace testing;
using namespace zavevu;

namespace {
// The header and one row per edition that the catalogue gives a row.
constexpr int kRows = 1 + kSummaryRowCount;
constexpr int kColumns = 4;

QString cellName(int column, int row) { return QStringLiteral("Label1(%1)").arg(summaryCellElement(column, row)); }
} // namespace

class SummaryWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { closeEverything(); }

    void grid_data();
    void grid();
    void oneCellPerRowAndColumn();
    void cellNumbers_data();
    void cellNumbers();
    void cellNumbersStayDistinctAsRowsGrow();
    void cellOpensItsEdition_data();
    void cellOpensItsEdition();
    void headerCellsDoNothing();
    void twoRowsOfOneWindowRefillIt();
    void closeLabelClosesOnlyTheTable();

private:
    QWidget *m_table = nullptr;
};

void SummaryWindow::init()
{
    QWidget *home = start();
    click(control(home, "Label4"));
    m_table = window("frmFIFA");
    QVERIFY(m_table);
}

void SummaryWindow::grid_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bold");
    const QColor green(192, 255, 192), yellow(255, 255, 192), cyan(192, 255, 255);
    QTest::newRow("AÑO") << 0 << 0 << "AÑO" << QRect(300, 510, 855, 225) << green << true;
    QTest::newRow("SEGUNDO") << 3 << 0 << "SEGUNDO" << QRect(3870, 510, 1245, 225) << green << true;
    QTest::newRow("1930") << 0 << 1 << "1930" << QRect(300, 870, 855, 225) << yellow << true;
    QTest::newRow("Italia 1934 host") << 1 << 2 << "Italia" << QRect(1290, 1140, 1200, 225) << cyan << false;
    QTest::newRow("Hungría 1938") << 3 << 3 << "Hungría" << QRect(3870, 1410, 1245, 225) << yellow << false;
    QTest::newRow("U.S.A. 1994") << 1 << 15 << "U.S.A." << QRect(1290, 870 + 270 * 14, 1200, 225) << yellow << false;
    QTest::newRow("Japón 2002") << 1 << 17 << "Japón" << QRect(1290, 870 + 270 * 16, 1200, 225) << yellow << false;
    QTest::newRow("Brasil 2002 champion") << 2 << 17 << "Brasil" << QRect(2580, 870 + 270 * 16, 1200, 225) << yellow
                                          << true;
}

void SummaryWindow::grid()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(QColor, background);
    QFETCH(bool, bold);
    auto *cell = control<QLabel>(m_table, cellName(column, row));
    QVERIFY(cell);
    QCOMPARE(cell->text(), text);
    QCOMPARE(cell->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(cell->palette().color(QPalette::Window), background);
    QVERIFY(cell->autoFillBackground());
    QCOMPARE(cell->font().bold(), bold);
}

// The cells are Label1(0) onwards with no gap, four to a row; the window ends
// 150 twips below the last row.
void SummaryWindow::oneCellPerRowAndColumn()
{
    QStringList names;
    for (const QLabel *label : m_table->findChildren<QLabel *>())
        if (label->objectName().startsWith(QLatin1String("Label1(")))
            names << label->objectName();
    QCOMPARE(names.size(), kColumns * kRows);
    for (int element = 0; element < kColumns * kRows; ++element)
        QVERIFY2(names.contains(QStringLiteral("Label1(%1)").arg(element)), qPrintable(QString::number(element)));
    const QWidget *last = control(m_table, cellName(0, kRows - 1));
    QCOMPARE(m_table->height() - last->geometry().bottom() - 1, px(150));
}

// The design's 72 cells keep their numbers, 18 x column + row; the rows the
// catalogue adds below them number their cells on from 72, row by row.
void SummaryWindow::cellNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("element");
    QTest::newRow("AÑO") << 0 << 0 << 0;
    QTest::newRow("SEGUNDO") << 3 << 0 << 54;
    QTest::newRow("Holanda 1974") << 3 << 10 << 64;
    QTest::newRow("Alemania 2002") << 3 << 17 << 71;
    QTest::newRow("row 18's year") << 0 << 18 << 72;
    QTest::newRow("row 18's runner-up") << 3 << 18 << 75;
    QTest::newRow("row 19's host") << 1 << 19 << 77;
    QTest::newRow("row 23's runner-up") << 3 << 23 << 95;
}

void SummaryWindow::cellNumbers()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, element);
    QCOMPARE(summaryCellElement(column, row), element);
}

// However many rows the catalogue gives the table, its cells are Label1(0)
// to Label1(4 x rows - 1), each once.
void SummaryWindow::cellNumbersStayDistinctAsRowsGrow()
{
    for (int rows = 18; rows <= 30; ++rows) {
        QList<int> seen(4 * rows, 0);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < rows; ++row) {
                const int element = summaryCellElement(column, row);
                QVERIFY2(element >= 0 && element < 4 * rows, qPrintable(QStringLiteral("%1 rows").arg(rows)));
                QCOMPARE(++seen[element], 1);
            }
    }
}

void SummaryWindow::cellOpensItsEdition_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::newRow("1934 year") << 0 << 2 << "MUNDIAL ITALIA - 1934";
    QTest::newRow("Argentina 1986 champion") << 2 << 13 << "MUNDIAL MEXICO - 1986";
    QTest::newRow("Alemania 2002 runner-up") << 3 << 17 << "MUNDIAL COREA/JAPON - 2002";
    QTest::newRow("Italia 2006 champion") << 2 << 18 << "MUNDIAL ALEMANIA - 2006";
}

void SummaryWindow::cellOpensItsEdition()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, title);
    click(control(m_table, cellName(column, row)));
    QCOMPARE(int(Module1::MundialActual), row);
    QCOMPARE(window("frmFinales")->windowTitle(), title);
    QVERIFY(window("frmFIFA")); // the table stays open
}

void SummaryWindow::headerCellsDoNothing()
{
    openEdition(14);
    for (int column = 0; column < kColumns; ++column)
        click(control(m_table, cellName(column, 0)));
    QCOMPARE(int(Module1::MundialActual), 14);
    QCOMPARE(window("frmFinales")->windowTitle(), QStringLiteral("MUNDIAL ITALIA - 1990"));

    closeEverything();
    init();
    click(control(m_table, "Label1(0)"));
    QVERIFY(!window("frmFinales")); // nothing opens before a choice either
    QCOMPARE(int(Module1::MundialActual), 0);
}

void SummaryWindow::twoRowsOfOneWindowRefillIt()
{
    click(control(m_table, cellName(0, 16))); // 1998
    QWidget *w = window("frmFinales");
    click(control(m_table, cellName(1, 14))); // Italia, host of 1990
    QCOMPARE(window("frmFinales"), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("MUNDIAL ITALIA - 1990"));
}

void SummaryWindow::closeLabelClosesOnlyTheTable()
{
    click(control(m_table, cellName(0, 3))); // 1938
    QCOMPARE(caption(m_table, "Label3"), QStringLiteral("X"));
    click(control(m_table, "Label3"));
    QVERIFY(!window("frmFIFA"));
    QVERIFY(window("frmFinales"));
    QVERIFY(window("frmHome"));
    // Reopened, it is built again from its design.
    click(control(window("frmHome"), "Label4"));
    QVERIFY(window("frmFIFA"));
}

QTEST_MAIN(SummaryWindow)
#include "tst_summary_window.moc"
