// The round-of-16 window as a user sees it: what each edition writes, what
// a refill leaves behind, where long labels end, and what a click asks for.
#include "support.h"

#include "core/twips.h"
#include "core/widgets/picturebox.h"
#include "ui/bracket/bracketwindow.h"

#include <QPushButton>

using namespace testing;
using namespace zavevu;

class FinalesWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { registerWindows(); }
    void cleanup() { closeEverything(); }

    void refillLeavesNothingOfTheEditionBefore();
    void firstLoadShowsIconsAndEdition();
    void longLabelsKeepTheirRightEdge_data();
    void longLabelsKeepTheirRightEdge();
    void standingsLabelsStayCentred();
    void clicksStoreTheirKeys_data();
    void clicksStoreTheirKeys();
    void teamLabelsDoNothing();
    void backgroundAndLineClicksRefill();
    void clickInsideTheBoxOutsideItsLabelsDoesNothing();
    void unservedEditionKeepsTheDesignCaptions();
};

static QStringList allLabelTexts(QWidget *w)
{
    QStringList out;
    for (int i = 0; i <= 34; ++i)
        out << caption(w, QStringLiteral("Label1(%1)").arg(i));
    return out;
}

// The captions of a window built afresh for the edition, as its first
// opening shows them.
static QStringList freshLabelTexts(int edition)
{
    Module1::MundialActual = static_cast<qint16>(edition);
    BracketWindow fresh(*bracket::layoutNamed("frmFinales"));
    return allLabelTexts(&fresh);
}

void FinalesWindow::refillLeavesNothingOfTheEditionBefore()
{
    QWidget *w = openEdition(17);
    auto *button = control<QPushButton>(w, "Command1");
    auto *mascot = control<PictureBox>(w, "Image2");
    QVERIFY(button->isVisible());
    QCOMPARE(mascot->picture(), QStringLiteral("bitmap:2"));
    const QStringList of2002 = allLabelTexts(w);

    QCOMPARE(openEdition(2), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("MUNDIAL ITALIA - 1934"));
    QVERIFY(!button->isVisible());
    QCOMPARE(mascot->picture(), QString());
    QCOMPARE(control<PictureBox>(w, "Image1")->picture(), QStringLiteral("bitmap:1934"));
    QCOMPARE(caption(w, "Label1(30)"), QStringLiteral("1º ITALIA"));
    QCOMPARE(caption(w, "Label1(34)"), QStringLiteral("2º R.CHECA"));
    QCOMPARE(caption(w, "Label1(33)"), QStringLiteral("3º ALEMANIA"));
    const QStringList of1934 = allLabelTexts(w);
    for (int i = 0; i <= 34; ++i)
        QVERIFY2(of1934[i] != QLatin1String("Label1"), qPrintable(QString::number(i)));
    // Every label is rewritten: the refilled window shows each of the 35
    // captions a fresh 1934 window shows, none that 2002 left behind.
    QCOMPARE(of1934, freshLabelTexts(2));
    int differing = 0;
    for (int i = 0; i <= 34; ++i)
        differing += of1934[i] != of2002[i];
    QVERIFY(differing >= 30); // so that a stale caption would show

    openEdition(13);
    QVERIFY(button->isVisible());
    QCOMPARE(mascot->picture(), QStringLiteral("bitmap:86"));
    QCOMPARE(caption(w, "Label1(0)"), QStringLiteral("ARGENTINA - 1"));
}

void FinalesWindow::firstLoadShowsIconsAndEdition()
{
    QWidget *w = openEdition(18);
    for (int i = 0; i <= 15; ++i)
        QCOMPARE(control<PictureBox>(w, QStringLiteral("Image3(%1)").arg(i))->picture(), QStringLiteral("icon:1"));
    QCOMPARE(control<PictureBox>(w, "Image4")->picture(), QStringLiteral("icon:2"));
    QCOMPARE(caption(w, "Label1(0)"), QStringLiteral("ALEMANIA - 2"));
    QCOMPARE(caption(w, "Label1(30)"), QStringLiteral("1º ITALIA"));
    QVERIFY(control<QPushButton>(w, "Command1")->isVisible());
}

void FinalesWindow::longLabelsKeepTheirRightEdge_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rightTwips");
    QTest::newRow("1998 ARGENTINA - 2 (4)") << 16 << "Label1(14)" << "ARGENTINA - 2 (4)" << 1365 + 480;
    QTest::newRow("1986 ALEMANIA - 0 (4)") << 13 << "Label1(20)" << "ALEMANIA - 0 (4)" << 3765 + 480;
    QTest::newRow("1990 ALEMANIA - 1 (4) semi-final") << 14 << "Label1(24)" << "ALEMANIA - 1 (4)" << 6165 + 480;
    QTest::newRow("2006 SUIZA - 0 (0)") << 18 << "Label1(6)" << "SUIZA - 0 (0)" << 1365 + 480;
    QTest::newRow("1938 INDIAS HS. - 0") << 3 << "Label1(9)" << "INDIAS HS. - 0" << 1365 + 480;
}

void FinalesWindow::longLabelsKeepTheirRightEdge()
{
    QFETCH(int, edition);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, rightTwips);
    QWidget *w = openEdition(edition);
    auto *l = control<QLabel>(w, label);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->geometry().x() + l->geometry().width(), px(rightTwips));
    QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(text));
}

void FinalesWindow::standingsLabelsStayCentred()
{
    QWidget *w = openEdition(13);
    for (const char *name : {"Label1(30)", "Label1(34)", "Label1(33)"}) {
        auto *l = control<QLabel>(w, name);
        QVERIFY(qAbs(l->geometry().center().x() - px(720)) <= 1);
    }
}

void FinalesWindow::clicksStoreTheirKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("ball of the first match") << "Image3(0)" << 0;
    QTest::newRow("1938 walkover ball") << "Image3(7)" << 7;
    QTest::newRow("final ball") << "Image3(14)" << 14;
    QTest::newRow("third-place ball") << "Image3(15)" << 15;
    QTest::newRow("poster") << "Image1" << 98;
    QTest::newRow("mascot place, empty in 1938") << "Image2" << 98;
    QTest::newRow("champion button") << "Image4" << 100;
    QTest::newRow("champion") << "Label1(30)" << 100;
    QTest::newRow("runner-up") << "Label1(34)" << 100;
    QTest::newRow("third") << "Label1(33)" << 100;
}

void FinalesWindow::clicksStoreTheirKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QWidget *w = openEdition(3);
    Module1::PartidoActual = -7;
    click(control(w, name));
    QCOMPARE(int(Module1::PartidoActual), key);
    QWidget *sheet = windows::find("frmPartido");
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("MUNDIAL DE ZAVEVU FRANCIA 1938"));
}

void FinalesWindow::teamLabelsDoNothing()
{
    QWidget *w = openEdition(16);
    Module1::PartidoActual = 42;
    for (const char *name : {"Label1(0)", "Label1(8)", "Label1(28)", "Label1(31)"})
        click(control(w, name));
    QCOMPARE(int(Module1::PartidoActual), 42);
    QVERIFY(!windows::find("frmPartido"));
}

void FinalesWindow::backgroundAndLineClicksRefill()
{
    QWidget *w = openEdition(14);
    auto *label = control<QLabel>(w, "Label1(5)");
    label->setText("stale");
    clickAt(w, QPoint(px(3000), px(300))); // bare background
    QCOMPARE(label->text(), QStringLiteral("BELGICA - 0"));
    label->setText("stale");
    QWidget *line = control(w, "Line3(0)");
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    click(line);
    QCOMPARE(label->text(), QStringLiteral("BELGICA - 0"));
    QVERIFY(!windows::find("frmPartido"));
}

void FinalesWindow::clickInsideTheBoxOutsideItsLabelsDoesNothing()
{
    QWidget *w = openEdition(14);
    auto *label = control<QLabel>(w, "Label1(5)");
    label->setText("stale");
    QWidget *box = control(w, "Frame1");
    clickAt(w, box->mapTo(w, QPoint(4, box->height() - 4)));
    QCOMPARE(label->text(), QStringLiteral("stale"));
    QVERIFY(!windows::find("frmPartido"));
}

void FinalesWindow::unservedEditionKeepsTheDesignCaptions()
{
    // Only the catch-all of the opening can load this window for an edition
    // it does not serve; the fill then writes nothing.
    Module1::MundialActual = 5;
    QWidget *w = windows::load("frmFinales");
    QCOMPARE(w->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(caption(w, "Label1(0)"), QStringLiteral("Label1"));
    QCOMPARE(control<PictureBox>(w, "Image1")->picture(), QString());
    w->close();
}

QTEST_MAIN(FinalesWindow)
#include "tst_finales_window.moc"
