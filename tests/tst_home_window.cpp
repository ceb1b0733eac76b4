// The main window as a user meets it: what lies where, what a click reaches
// through the stacking order, the about box and the web link; and the later
// hosts' window it opens, built from a table as it is.
#include "support.h"

#include "core/editions.h"
#include "core/version.h"
#include "core/twips.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/windowkinds.h"
#include "ui/front/about.h"
#include "ui/front/homecontrols.h"
#include "ui/start.h"

#include <QDesktopServices>
#include <QPointer>
#include <QStyleHints>
#include <QUrl>

using namespace testing;
using namespace zavevu;

// The desktop's browser, as QDesktopServices hands it an address.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class HomeWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void designOfTheWindow();
    void opensWithItsFirstControlFocused();
    void placedWhollyOnScreen_data();
    void placedWhollyOnScreen();
    void controlsInStackingOrder_data();
    void controlsInStackingOrder();
    void tableReads();
    void unreadableTable_data();
    void unreadableTable();
    void twoTablesTogether_data();
    void twoTablesTogether();
    void laterHostsButtonLiesOverNoDesignedControl();
    void laterHostsButtonOpensTheWindowOnce();
    void laterFlagOpensItsEdition_data();
    void laterFlagOpensItsEdition();
    void laterHostsCloseMarkClosesOnlyThatWindow();
    void captionsAndFonts();
    void clickReachesTheRightControl_data();
    void clickReachesTheRightControl();
    void onlyThePictureAndMarginDrag_data();
    void onlyThePictureAndMarginDrag();
    void trophyOpensTheSummaryOnce();
    void globeTooltipAppearsOnMovement();
    void aboutBoxThenEnd();
    void closingEndsTheProgramWithoutTheBox();
    void moveStartsBeyondTheDragDistance_data();
    void moveStartsBeyondTheDragDistance();
    void webLinkHandsItsAddressToTheBrowser();
    void webLinkWithoutABrowserChangesNothing();

private:
    void useBrowser(Browser *browser);

    QWidget *m_home = nullptr;
    Browser m_browser;
    int m_quits = 0;
};

void HomeWindow::init()
{
    m_browser.opened.clear();
    m_quits = 0;
    useBrowser(&m_browser);
    about::setQuitter([this] { ++m_quits; });
    m_home = start();
    QVERIFY(QTest::qWaitForWindowExposed(m_home));
}

void HomeWindow::cleanup()
{
    useBrowser(nullptr);
    about::setQuitter(nullptr);
    about::setPresenter(nullptr);
    closeEverything();
}

void HomeWindow::designOfTheWindow()
{
    QCOMPARE(m_home->objectName(), QStringLiteral("frmHome"));
    QCOMPARE(m_home->size(), twipsSize(8685, 5985));
    QCOMPARE(m_home->pos(), twipsPoint(1845, 1275));
    QVERIFY(m_home->windowFlags() & Qt::FramelessWindowHint);
    // A window of its own, in no group: window managers stack it by clicks
    // alone (its task-bar and stacking hints are checked on real desktops).
    QCOMPARE(m_home->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!m_home->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(m_home->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!m_home->windowIcon().isNull());
    auto *map = control<PictureBox>(m_home, "Image1");
    QCOMPARE(map->geometry(), twipsRect(30, -30, 8625, 5805));
    QCOMPARE(map->picture(), QStringLiteral("map"));
}

// As a dialog opens: the focus on the first control in Tab order (the flag
// of 1930), which Enter then presses; no ring shows until Tab moves it.
void HomeWindow::opensWithItsFirstControlFocused()
{
    QVERIFY(QTest::qWaitForWindowActive(m_home));
    QWidget *first = control<QWidget>(m_home, "Label3(0)");
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(!showsFocusRing(first));
    QTest::keyClick(m_home->windowHandle(), Qt::Key_Tab);
    QVERIFY(showsFocusRing(QApplication::focusWidget()));
    QTest::keyClick(m_home->windowHandle(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(m_home->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(window(QStringLiteral("frm1930")) && window(QStringLiteral("frm1930"))->isVisible());
}

// The main window opens where its design puts it whenever it fits there;
// on a screen too small it moves in just enough to be wholly seen.
void HomeWindow::placedWhollyOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QPoint design = twipsPoint(1845, 1275);
    QTest::newRow("room enough") << QRect(0, 0, 1280, 1024) << design;
    QTest::newRow("just enough") << QRect(0, 0, 123 + 579, 85 + 399) << design;
    QTest::newRow("1024x600 at 1.5") << QRect(0, 0, 683, 400) << QPoint(104, 1);
    QTest::newRow("panel at the top") << QRect(0, 100, 1280, 924) << QPoint(123, 100);
    QTest::newRow("second screen on the right") << QRect(1280, 0, 1024, 768) << QPoint(1280, 85);
    QTest::newRow("smaller than the window") << QRect(0, 0, 500, 300) << QPoint(0, 0);
}

void HomeWindow::placedWhollyOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(twipsSize(8685, 5985), QSize(579, 399));
    QCOMPARE(zavevu::placedWhollyOnScreen(twipsPoint(1845, 1275), QSize(579, 399), available), expected);
}

// The window is its table: its controls lie in the table's order, top
// first, each where its row puts it (a caption from its row's left and top).
void HomeWindow::controlsInStackingOrder_data()
{
    QTest::addColumn<bool>("later"); // the later hosts' window, else the main one
    QTest::newRow("frmHome") << false;
    QTest::newRow("frmSedes") << true;
}

void HomeWindow::controlsInStackingOrder()
{
    QFETCH(bool, later);
    const std::vector<HomeControl> &controls = later ? sedesControls() : homeControls();
    QWidget *const window = later ? openWindow(kSedes) : m_home;
    QVERIFY(window);
    QStringList topFirst;
    for (const HomeControl &c : controls)
        topFirst << (c.element < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.element));
    QStringList actual;
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (qobject_cast<QWidget *>(*it))
            actual << (*it)->objectName();
    QCOMPARE(actual, topFirst);
    for (const HomeControl &c : controls) {
        const QWidget *w = control(window, topFirst[&c - controls.data()]);
        if (c.kind == HomeControl::Kind::Caption)
            QCOMPARE(w->pos(), twipsPoint(c.rect.left, c.rect.top));
        else
            QCOMPARE(w->geometry(), c.rect.toPixels());
    }
}

// The table has one hotspot and one caption for every edition of the
// catalogue, and every row reads.
void HomeWindow::tableReads()
{
    const QStringList findings = homeControlFindings();
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    QCOMPARE(homeCaption(15), QStringLiteral("E.E.U.U. 1994"));
}

// A main window's table of two editions: the fixture the table's faults are
// planted in.
static QString twoEditions()
{
    return QStringLiteral("Label3(1)  hotspot  4860  990 2085 495\n"
                          "Label3(0)  hotspot  3660  630 1275 855\n"
                          "Label5(2)  caption  5535 1080 1095 195  2 ITALIA 1934\n"
                          "Label5(1)  caption  3720  720 1335 195  1 URUGUAY 1930\n"
                          "Label8     version  3390 1650 1935  270\n"
                          "lblWWW     web      3300 4440 2445  210\n"
                          "Label4     trophy   3420 2190 2145 2145\n"
                          "Label2     globe       0    0  645  495\n"
                          "Label1     close    8160    0  435  345\n"
                          "Image1     map        30  -30 8625 5805\n");
}

// What an editor can get wrong in the table, named with the file and line;
// a small table of two editions around each fault.
void HomeWindow::unreadableTable_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("finding");
    const QString two = QStringLiteral("# the table\n") + twoEditions();
    const QString file = QStringLiteral("t.txt");
    QTest::newRow("sound") << two << QString();
    QTest::newRow("unknown kind") << two + "Label9  button 0 0 10 10\n"
                                  << file + ":12: no control is of kind \"button\"";
    QTest::newRow("bad name") << two + "Label9(x)  map 0 0 10 10\n" << file + ":12: not a control name";
    QTest::newRow("a size missing") << two + "Image1  map 30 -30 8625\n"
                                    << file + ":12: a control's left, top, width and height";
    QTest::newRow("a negative width") << two + "Image1  map 30 -30 -8625 5805\n"
                                      << file + ":12: a control's left, top, width and height";
    QTest::newRow("caption without words") << two + "Label5(3)  caption 0 0 10 10  3\n"
                                           << file + ":12: a caption's edition and words expected";
    QTest::newRow("edition beyond the catalogue") << two + "Label5(3)  caption 0 0 10 10  3 CHILE 1962\n"
                                                  << file + ":12: Label5 is for edition 3; the catalogue has 2";
    QTest::newRow("hotspot beyond the catalogue") << two + "Label3(2)  hotspot 0 0 10 10\n"
                                                  << file + ":12: Label3 is for edition 3; the catalogue has 2";
    QTest::newRow("a second map") << two + "Image2  map 0 0 10 10\n" << file + ": 2 \"map\" rows; the window needs one";
    QTest::newRow("no map") << QString(two).remove(QStringLiteral("Image1     map        30  -30 8625 5805\n"))
                            << file + ": 0 \"map\" rows; the window needs one";
    QTest::newRow("a second caption") << two + "Label5(3)  caption 0 0 10 10  2 ROMA 1934\n"
                                      << file + ": edition 2 has 2 captions";
    QTest::newRow("no hotspot") << QString(two).remove(QStringLiteral("Label3(0)  hotspot  3660  630 1275 855\n"))
                                << file + ": edition 1 has 0 hotspots";
}

void HomeWindow::unreadableTable()
{
    QFETCH(QString, rows);
    QFETCH(QString, finding);
    const HomeControlTable table = readHomeControls(rows, QStringLiteral("t.txt"), 2);
    if (finding.isEmpty()) {
        QVERIFY2(table.findings.isEmpty(), qPrintable(table.findings.join(QLatin1Char('\n'))));
        QCOMPARE(int(table.controls.size()), 10);
        QCOMPARE(table.controls[2].caption, QStringLiteral("ITALIA 1934"));
        QCOMPARE(table.controls[2].line, 4);
        return;
    }
    QCOMPARE(table.findings.size(), 1);
    QVERIFY2(table.findings[0].startsWith(finding), qPrintable(table.findings[0]));
}

// The editions are shared out between the two windows: each has its one
// hotspot and caption on one of them, and each window has what it is built
// around. A main window of editions 1 and 2 and a later hosts' window of
// edition 3, around each fault.
void HomeWindow::twoTablesTogether_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("finding");
    const QString home = twoEditions();
    const QString later = QStringLiteral("Label1      close   5880    0  420  345\n"
                                         "Label3(2)   hotspot   75  600 1950 1350\n"
                                         "Label5(3)   caption  300 1680 1515  195  3 FRANCIA 1938\n"
                                         "Image1      map        0    0 6300 3600\n");
    const QString files = QStringLiteral("h.txt and s.txt");
    QTest::newRow("sound") << home << later << QString();
    QTest::newRow("an edition on neither") << home << QString(later).remove(QStringLiteral("Label3(2)   hotspot   75  600 1950 1350\n"))
                                           << files + ": edition 3 has 0 hotspots (Label3(2)); it needs one";
    QTest::newRow("an edition's caption on both") << home << later + "Label5(1)  caption 0 0 10 10  1 MONTEVIDEO 1930\n"
                                                  << files + ": edition 1 has 2 captions; it needs one";
    QTest::newRow("an edition's hotspot on both") << home + "Label3(2)  hotspot 0 0 10 10\n" << later
                                                  << files + ": edition 3 has 2 hotspots (Label3(2)); it needs one";
    QTest::newRow("later window without its close mark")
        << home << QString(later).remove(QStringLiteral("Label1      close   5880    0  420  345\n"))
        << "s.txt: 0 \"close\" rows; the window needs one";
    QTest::newRow("later window's flag beyond the catalogue") << home << later + "Label3(3)  hotspot 0 0 10 10\n"
                                                              << "s.txt:5: Label3 is for edition 4; the catalogue has 3";
}

void HomeWindow::twoTablesTogether()
{
    QFETCH(QString, home);
    QFETCH(QString, later);
    QFETCH(QString, finding);
    const QStringList findings = twoTableFindings(home, QStringLiteral("h.txt"), later, QStringLiteral("s.txt"), 3);
    if (finding.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(findings, QStringList{finding});
}

// The way to the later World Cups lies on the bare map: over none of the
// design's controls, inside the picture, so that everything the design
// has stays where it was and reacts as it did.
void HomeWindow::laterHostsButtonLiesOverNoDesignedControl()
{
    QWidget *button = control(m_home, "imgSedes");
    QVERIFY(button);
    const QRect at(button->mapTo(m_home, QPoint(0, 0)), button->size());
    for (const HomeControl &c : homeControls()) {
        if (c.kind == HomeControl::Kind::Map)
            QVERIFY(c.rect.toPixels().contains(at));
        else
            QVERIFY2(!c.rect.toPixels().intersects(at), qPrintable(c.name));
    }
    QCOMPARE(at, twipsRect(7005, 990, 1575, 345));
    QCOMPARE(button->property("picture").toString(), QStringLiteral("sedes-button"));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    QCOMPARE(button->accessibleName(), QStringLiteral("MUNDIALES 2010 - 2026"));
}

// As the trophy opens the summary table: a second click only brings the
// open window forward, where it was moved to.
void HomeWindow::laterHostsButtonOpensTheWindowOnce()
{
    click(control(m_home, "imgSedes"));
    QWidget *later = window("frmSedes");
    QVERIFY(later && later->isVisible());
    QVERIFY(later->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(later->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(later->size(), twipsSize(6300, 3600));
    later->move(40, 50);
    click(control(m_home, "imgSedes"));
    QCOMPARE(window("frmSedes"), later);
    QCOMPARE(later->pos(), QPoint(40, 50));
    QCOMPARE(openWindowsNamed("frmSedes").size(), 1);
    QCOMPARE(int(Module1::MundialActual), 0); // the window chooses no edition
}

// Every edition the ring has no room for is one click from the later
// hosts' window, by its flag or by its caption under the flag's hotspot.
void HomeWindow::laterFlagOpensItsEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("onCaption");
    int later = 0;
    for (const HomeControl &c : sedesControls())
        if (c.kind == HomeControl::Kind::Hotspot) {
            const Edition *e = edition(c.serves());
            QVERIFY(e);
            QTest::addRow("%d flag", int(e->year)) << e->number << false;
            QTest::addRow("%d caption", int(e->year)) << e->number << true;
            ++later;
        }
    QVERIFY(later > 0);
}

void HomeWindow::laterFlagOpensItsEdition()
{
    QFETCH(int, edition);
    QFETCH(bool, onCaption);
    QWidget *later = openWindow(kSedes);
    QVERIFY(later);
    const QString flag = QStringLiteral("Label3(%1)").arg(edition - 1);
    QWidget *target = control(later, flag);
    if (onCaption) {
        target = nullptr;
        for (QLabel *label : later->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->objectName().startsWith(QLatin1String("Label5(")) && label->text() == homeCaption(edition))
                target = label;
    }
    QVERIFY(target);
    click(target);
    QCOMPARE(int(Module1::MundialActual), edition);
    QWidget *bracket = window(QLatin1String(zavevu::edition(edition)->bracketWindow));
    QVERIFY(bracket && bracket->isVisible());
    QVERIFY(window("frmSedes")); // it stays open beside the bracket
}

void HomeWindow::laterHostsCloseMarkClosesOnlyThatWindow()
{
    QPointer<QWidget> later = openWindow(kSedes);
    QVERIFY(later);
    click(control(later, "Label1"));
    QTRY_VERIFY(!later);
    QVERIFY(m_home->isVisible());
    QCOMPARE(m_quits, 0);
}

void HomeWindow::captionsAndFonts()
{
    QCOMPARE(caption(m_home, "Label8"), QLatin1String(zavevu::version::kShown));
    QCOMPARE(caption(m_home, "Label5(0)"), QStringLiteral("COREA / JAPON 2002"));
    QCOMPARE(caption(m_home, "Label5(15)"), QStringLiteral("E.E.U.U. 1994"));
    QCOMPARE(caption(m_home, "Label5(18)"), QStringLiteral("ALEMANIA 2006"));
    QCOMPARE(caption(m_home, "Label5(17)"), QString());
    QVERIFY(caption(m_home, "lblWWW").endsWith(QLatin1String(".example")));
    QCOMPARE(control<QLabel>(m_home, "Label5(17)")->size(), twipsSize(1305, 195));
    // Host captions keep their left and top as they size to their text.
    auto *brasil = control<QLabel>(m_home, "Label5(4)");
    QCOMPARE(brasil->pos(), twipsPoint(7230, 1980));
    QCOMPARE(brasil->font().pixelSize(), 11);
    QCOMPARE(control<QLabel>(m_home, "Label8")->font().bold(), true);
}

void HomeWindow::clickReachesTheRightControl_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("edition");      // 0: no edition chosen
    QTest::newRow("caption BRASIL 1950 under hotspot 3") << QPoint(7400, 2050) << 4;
    QTest::newRow("left part of ALEMANIA 2006, outside hotspot 17") << QPoint(2200, 900) << 0;
    QTest::newRow("right part of ALEMANIA 2006") << QPoint(3300, 900) << 18;
    QTest::newRow("patch over hotspot 8") << QPoint(5500, 5350) << 0;
    QTest::newRow("higher in hotspot 8") << QPoint(5500, 4900) << 9;
    QTest::newRow("Version label over the map") << QPoint(4300, 1750) << 0;
    QTest::newRow("overlap of hotspots 16 and 15: the higher wins") << QPoint(1500, 1955) << 17;
}

void HomeWindow::clickReachesTheRightControl()
{
    QFETCH(QPoint, twips);
    QFETCH(int, edition);
    clickAt(m_home, twipsPoint(twips.x(), twips.y()));
    QCOMPARE(int(Module1::MundialActual), edition);
    QCOMPARE(m_home->pos(), twipsPoint(1845, 1275)); // a click is no drag
}

void HomeWindow::onlyThePictureAndMarginDrag_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bare map") << QPoint(4400, 300) << true;
    QTest::newRow("black margin at the bottom") << QPoint(4400, 5900) << true;
    QTest::newRow("caption part outside its hotspot") << QPoint(2100, 880) << false;
    QTest::newRow("caption BRASIL 1950") << QPoint(7900, 2050) << false;
    QTest::newRow("hotspot") << QPoint(4300, 1200) << false;
    QTest::newRow("version label") << QPoint(4300, 1750) << false;
    QTest::newRow("patch over hotspot 8") << QPoint(5500, 5350) << false;
    QTest::newRow("web address") << QPoint(4500, 4500) << false;
}

// A drag by hand (the offscreen platform has no move of its own), with the
// right button: the button is not looked at.
void HomeWindow::onlyThePictureAndMarginDrag()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, moves);
    QWindow *handle = m_home->windowHandle();
    const QPoint at = twipsPoint(twips.x(), twips.y());
    const QPoint before = m_home->pos();
    QTest::mousePress(handle, Qt::RightButton, {}, at);
    QTest::mouseMove(handle, at + QPoint(30, 20));
    QTest::mouseRelease(handle, Qt::RightButton, {}, at + QPoint(30, 20));
    QApplication::processEvents();
    QCOMPARE(m_home->pos() != before, moves);
}

void HomeWindow::trophyOpensTheSummaryOnce()
{
    click(control(m_home, "Label4"));
    QWidget *summary = window("frmFIFA");
    QVERIFY(summary && summary->isVisible());
    summary->move(40, 50);
    click(control(m_home, "Label4"));
    QCOMPARE(window("frmFIFA"), summary);
    QCOMPARE(summary->pos(), QPoint(40, 50));
    QCOMPARE(openWindowsNamed("frmFIFA").size(), 1);
}

void HomeWindow::globeTooltipAppearsOnMovement()
{
    QWidget *globe = control(m_home, "Label2");
    QCOMPARE(globe->toolTip(), QString());
    QTest::mouseMove(m_home->windowHandle(), globe->geometry().center());
    QApplication::processEvents();
    QCOMPARE(globe->toolTip(),
             QStringLiteral("OTROS TORNEOS: COPA INTERCONTINENTAL, LIBERTADORES, UEFA CHAMPION LEAGUE"));
}

void HomeWindow::aboutBoxThenEnd()
{
    QString shownTitle, shownText;
    about::setPresenter([&](QWidget *, const QString &title, const QString &text) {
        shownTitle = title;
        shownText = text;
        QCOMPARE(m_quits, 0); // the program ends only after the box
    });
    openEdition(13);
    click(control(m_home, "Label1"));
    QCOMPARE(shownTitle, QStringLiteral("Zivazo"));
    const QStringList lines = shownText.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[0], QStringLiteral("VARNO'S SOCCER"));
    QCOMPARE(lines[1], QStringLiteral("IRVAL TESKEV"));
    QCOMPARE(lines[3], lines[3].toUpper());
    QVERIFY(lines[3].endsWith(QLatin1String(".EXAMPLE")));
    QCOMPARE(lines[4], QString());
    QCOMPARE(lines[13], QStringLiteral("VARNO'S SOCCER"));
    for (int i = 5; i < 15; ++i)
        QVERIFY(!lines[i].isEmpty() && lines[i] == lines[i].toUpper());
    QVERIFY(!shownText.endsWith(QLatin1String("\r\n")));
    QCOMPARE(m_quits, 1);
}

// Closed by the window manager (or any other way than its "X"), the main
// window ends the program at once.
void HomeWindow::closingEndsTheProgramWithoutTheBox()
{
    int boxes = 0;
    about::setPresenter([&boxes](QWidget *, const QString &, const QString &) { ++boxes; });
    openEdition(13);
    QVERIFY(m_home->close());
    QApplication::processEvents();
    QCOMPARE(m_quits, 1);
    QCOMPARE(boxes, 0);
}

// A press, and motion short of the platform's drag distance, leave the
// window where it is; from that distance on the point pressed follows the
// pointer.
void HomeWindow::moveStartsBeyondTheDragDistance_data()
{
    const int d = QGuiApplication::styleHints()->startDragDistance();
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("moves");
    QTest::newRow("no motion") << QPoint(0, 0) << false;
    QTest::newRow("just short") << QPoint(d - 1, 0) << false;
    QTest::newRow("the distance") << QPoint(0, d) << true;
    QTest::newRow("well beyond") << QPoint(40, -25) << true;
}

void HomeWindow::moveStartsBeyondTheDragDistance()
{
    QFETCH(QPoint, by);
    QFETCH(bool, moves);
    QWidget *map = control(m_home, "Image1");
    const QPoint at(290, 20); // bare map
    const QPoint before = m_home->pos();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        m_home->move(before);
        QTest::mousePress(map, button, {}, at);
        QTest::mouseMove(map, at + by);
        QTest::mouseRelease(m_home, button, {}, map->mapTo(m_home, at + by));
        QApplication::processEvents();
        QCOMPARE(m_home->pos(), moves ? before + by : before);
    }
}

// The browser every web address goes to; none: the platform's own opener.
void HomeWindow::useBrowser(Browser *browser)
{
    for (const QString scheme : {QStringLiteral("http"), QStringLiteral("https")}) {
        if (browser)
            QDesktopServices::setUrlHandler(scheme, browser, "open");
        else
            QDesktopServices::unsetUrlHandler(scheme);
    }
}

void HomeWindow::webLinkHandsItsAddressToTheBrowser()
{
    click(control(m_home, "lblWWW"));
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.irvalteskev.example"))});
    QVERIFY(m_home->isVisible());
    QCOMPARE(m_home->pos(), twipsPoint(1845, 1275));
}

// Where no browser takes the address (the offscreen platform opens none),
// the program says nothing, shows nothing and carries on as it was: all
// that is printed is the platform's own word that it opened nothing.
void HomeWindow::webLinkWithoutABrowserChangesNothing()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("only the offscreen platform is sure to start no browser");
    useBrowser(nullptr);
    static QStringList said;
    said.clear();
    const QWidgetList before = QApplication::topLevelWidgets();
    const QtMessageHandler qtest =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { said << text; });
    click(control(m_home, "lblWWW"));
    QApplication::processEvents();
    qInstallMessageHandler(qtest);
    QCOMPARE(said, QStringList{"This plugin does not support QPlatformServices::openUrl() for "
                               "'http://www.irvalteskev.example'."});
    QCOMPARE(QApplication::topLevelWidgets(), before);
    QVERIFY(m_home->isVisible());
    QCOMPARE(m_home->pos(), twipsPoint(1845, 1275));
    QCOMPARE(m_quits, 0);
    click(control(m_home, "Label4"));
    QVERIFY(window("frmFIFA") && window("frmFIFA")->isVisible());
}

QTEST_MAIN(HomeWindow)
#include "tst_home_window.moc"
