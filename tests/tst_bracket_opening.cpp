// The bracket opening: one bracket window at a time, the target picked by
// edition, the others closed, an open target refilled where the user left it.
#include "support.h"

#include "core/bracketopening.h"
#include "core/editions.h"
#include "ui/start.h"

using namespace testing;
using namespace zavevu;

class BracketOpening : public QObject {
    Q_OBJECT
private slots:
    void init() { registerWindows(); }
    void cleanup() { closeEverything(); }

    void sequence_data();
    void sequence();
    void refillKeepsThePlaceTheUserChose();
    void sameEditionTwice();
    void valuesOutsideTheEditionsOpenNothing_data();
    void valuesOutsideTheEditionsOpenNothing();
    void otherWindowsKeepTheirState();
    void flagClickOpensItsEdition_data();
    void flagClickOpensItsEdition();
};

static QStringList openBracketWindows()
{
    QStringList out;
    for (const char *name : kBracketWindows)
        if (windows::find(QLatin1String(name)))
            out << QLatin1String(name);
    return out;
}

void BracketOpening::sequence_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("first choice 1966") << QList<int>{8} << "frm545862" << "MUNDIAL INGLATERRA - 1966";
    QTest::newRow("1954 then 1958, same window") << QList<int>{5, 6} << "frm545862" << "MUNDIAL SUECIA - 1958";
    QTest::newRow("1958 then 1974 closes the other") << QList<int>{6, 10} << "frm1974" << "MUNDIAL ALEMANIA - 1974";
    QTest::newRow("1986 then 1930") << QList<int>{13, 1} << "frm1930" << "MUNDIAL URUGUAY - 1930";
    QTest::newRow("every window in turn, ending on 1982")
        << QList<int>{1, 4, 7, 11, 13, 12} << "frm1982" << "MUNDIAL ESPAÑA - 1982";
    QTest::newRow("1950") << QList<int>{4} << "frm1950" << "MUNDIAL BRASIL - 1950";
    QTest::newRow("first choice 1986") << QList<int>{13} << "frmFinales" << "MUNDIAL MEXICO - 1986";
    QTest::newRow("2002 then 1934, same window") << QList<int>{17, 2} << "frmFinales" << "MUNDIAL ITALIA - 1934";
    QTest::newRow("2006") << QList<int>{18} << "frmFinales" << "MUNDIAL ALEMANIA - 2006";
    QTest::newRow("1994 shows EE.UU.") << QList<int>{15} << "frmFinales" << "MUNDIAL EE.UU. - 1994";
}

void BracketOpening::sequence()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, window);
    QFETCH(QString, title);
    for (int edition : choices)
        openEdition(edition);
    QCOMPARE(openBracketWindows(), QStringList{window});
    QWidget *w = windows::find(window);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(openWindowsNamed(window).size(), 1);
}

void BracketOpening::refillKeepsThePlaceTheUserChose()
{
    QWidget *w = openEdition(16);
    w->move(321, 123);
    const QPoint moved = w->pos();
    QWidget *again = openEdition(14);
    QCOMPARE(again, w);
    QCOMPARE(again->pos(), moved);
    QCOMPARE(again->windowTitle(), QStringLiteral("MUNDIAL ITALIA - 1990"));
}

void BracketOpening::sameEditionTwice()
{
    QWidget *first = openEdition(13);
    auto *label = control<QLabel>(first, "Label1(0)");
    label->setText("stale");
    QWidget *second = openEdition(13);
    QCOMPARE(second, first);
    QCOMPARE(label->text(), QStringLiteral("ARGENTINA - 1"));
}

void BracketOpening::valuesOutsideTheEditionsOpenNothing_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("0, before any choice") << 0;
    QTest::newRow("the number after the last edition") << zavevu::kEditionCount + 1;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void BracketOpening::valuesOutsideTheEditionsOpenNothing()
{
    QFETCH(int, value);
    openEdition(13);
    Module1::MundialActual = static_cast<qint16>(value);
    openBracket();
    // The open window stays, unfilled by the value and not replaced.
    QCOMPARE(openBracketWindows(), QStringList{"frmFinales"});
    QCOMPARE(windows::find("frmFinales")->windowTitle(), QStringLiteral("MUNDIAL MEXICO - 1986"));
}

void BracketOpening::otherWindowsKeepTheirState()
{
    openEdition(13);
    auto *finalBall = control<QWidget>(windows::find("frmFinales"), "Image3(14)");
    click(finalBall);
    QWidget *sheet = windows::find("frmPartido");
    QVERIFY(sheet);
    const QString title = sheet->windowTitle();
    QCOMPARE(title, QStringLiteral("MUNDIAL DE ZAVEVU MEXICO 1986"));
    openEdition(2);
    QCOMPARE(windows::find("frmPartido"), sheet);
    QCOMPARE(sheet->windowTitle(), title);
}

void BracketOpening::flagClickOpensItsEdition_data()
{
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<QString>("title");
    QTest::newRow("ITALIA 1934") << 1 << "MUNDIAL ITALIA - 1934";
    QTest::newRow("COREA / JAPON 2002") << 16 << "MUNDIAL COREA/JAPON - 2002";
    QTest::newRow("ALEMANIA 2006") << 17 << "MUNDIAL ALEMANIA - 2006";
}

void BracketOpening::flagClickOpensItsEdition()
{
    QFETCH(int, hotspot);
    QFETCH(QString, title);
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    click(control(home, QStringLiteral("Label3(%1)").arg(hotspot)));
    QCOMPARE(Module1::MundialActual, hotspot + 1);
    QCOMPARE(windows::find("frmFinales")->windowTitle(), title);
}

QTEST_MAIN(BracketOpening)
#include "tst_bracket_opening.moc"
