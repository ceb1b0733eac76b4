// On a real X server with a window manager (openbox, and KWin, which stacks
// a window group in the order it was opened): every window of the program
// is a window of its own, so a click or an activation brings it in front of
// the others; the main window cannot be lost by minimising it; the about box
// gives nothing to the clipboard or the selection; the main window opens
// wholly in the part of the screen a panel leaves, and on a screen too small
// for its design position; the keyboard focus is never left on no window,
// and F6 reaches a window behind the others.
#include "../support.h"
#include "x11.h"

#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"

#include <QProcess>

#include <memory>

using namespace testing;
using namespace zavevu;

class DesktopStacking : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void windowsBelongToNoGroup();
    void aClickOrAnActivationBringsAWindowInFront();
    void theMainWindowCannotBeMinimisedAway();
    void theAboutBoxGivesNothingAway();
    void theMapOpensWhollyInTheWorkArea_data();
    void theMapOpensWhollyInTheWorkArea();
    void closingAWindowLeavesTheFocusOnAWindow();
    void f6ReachesAWindowBehindTheMap();
};

namespace {

// The centre of the window's title bar, where the window manager takes a
// click for the window however the window lays out its controls.
QPoint titleBar(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    return {frame.center().x(), frame.top() + (w->geometry().top() - frame.top()) / 2};
}

void clickOnScreen(const QPoint &at)
{
    x11::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "1",
                  "sleep", "0.3"});
}

void clickOnScreen(QWidget *control) { clickOnScreen(control->mapToGlobal(control->rect().center())); }

// The window the window manager calls active, if it still exists (it may
// name one already destroyed).
QString activeWindow()
{
    const QString id =
        x11::run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"}).section(u'#', 1).section(u',', 0, 0).trimmed();
    // None (0x0) would have xwininfo wait for a window picked with the mouse.
    if (id.isEmpty() || id == QLatin1String("0x0"))
        return QString();
    return x11::run(QStringLiteral("xwininfo"), {"-id", id}).contains(QLatin1String("Map State")) ? id : QString();
}

// Where the keyboard goes, as the X server has it (-f: as it is, without
// the search up the tree for a managed window, which can go on for ever
// when the focus is on no window).
QString inputFocus()
{
    const QString id = x11::run(QStringLiteral("timeout"), {"5", "xdotool", "getwindowfocus", "-f"}).trimmed();
    return x11::id(id.toULong());
}

// The program in a process of its own, and its main window's X id.
struct Program {
    QProcess process;
    QString window;

    bool start(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZAVEVU_BINARY), {});
        if (!process.waitForStarted())
            return false;
        for (int i = 0; i < 200 && window.isEmpty(); ++i) {
            window = x11::run(QStringLiteral("xdotool"),
                              {"search", "--all", "--pid", QString::number(process.processId()), "--name", "VARNO'S SOCCER"})
                         .section(u'\n', 0, 0)
                         .trimmed();
            QTest::qWait(50);
        }
        return !window.isEmpty() && QTest::qWaitFor([this] { return x11::viewable(window); }, 5000);
    }

    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// The selections as another program sees them.
QString selection(const char *which)
{
    return x11::run(QStringLiteral("xclip"), {"-o", "-selection", which});
}

// xclip keeps serving what it was given from a process of its own.
void own(const char *which, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("xclip"), {"-selection", which});
    QVERIFY(p.waitForStarted());
    p.write(text.toUtf8());
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished());
    QTRY_COMPARE_WITH_TIMEOUT(selection(which), text, 3000);
}

} // namespace

// No window is transient for another or for the program's group, each is
// a utility window with no task-bar entry.
void DesktopStacking::windowsBelongToNoGroup()
{
    QWidget *home = start();
    QWidget *bracket = openEdition(13);
    Module1::PartidoActual = 14;
    click(control(bracket, "Image3(14)"));
    openSearch();
    for (const char *name : {"frmHome", "frmFinales", "frmPartido", "frmBuscar"}) {
        QWidget *w = window(name);
        QVERIFY2(w, name);
        QTRY_VERIFY_WITH_TIMEOUT(x11::settled(w), 5000);
        QVERIFY2(x11::xprop(w, "WM_TRANSIENT_FOR").contains(QLatin1String("not found")), name);
        QVERIFY2(x11::xprop(w, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_UTILITY")), name);
        QVERIFY2(x11::xprop(w, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), name);
    }
    QVERIFY(home->isVisible());
}

void DesktopStacking::aClickOrAnActivationBringsAWindowInFront()
{
    QWidget *home = start();
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(home), 5000);
    QWidget *bracket = openEdition(1);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(bracket), 5000);
    // Over the map's lower right, as a window manager may place it.
    bracket->move(home->geometry().topLeft() + QPoint(300, 200));
    QTRY_VERIFY_WITH_TIMEOUT(x11::above(bracket->winId(), home->winId()), 3000);
    // Moved on the X server as the program sees it: the window manager has
    // done with the move.
    QTRY_VERIFY_WITH_TIMEOUT(x11::geometry(x11::id(bracket)) == bracket->geometry(), 3000);

    // The map's title, which the bracket leaves bare.
    clickOnScreen(control(home, "Image1")->mapToGlobal(QPoint(290, 30)));
    QTRY_VERIFY2_WITH_TIMEOUT(x11::above(home->winId(), bracket->winId()), "the map stays under the bracket", 3000);

    clickOnScreen(titleBar(bracket));
    QTRY_VERIFY2_WITH_TIMEOUT(x11::above(bracket->winId(), home->winId()), "the bracket stays under the map", 3000);

    x11::run(QStringLiteral("wmctrl"), {"-i", "-a", x11::id(home)});
    QTRY_VERIFY2_WITH_TIMEOUT(x11::above(home->winId(), bracket->winId()), "activated, the map stays under", 3000);
    QTRY_VERIFY_WITH_TIMEOUT(home->isActiveWindow(), 3000);

    // Ctrl+F over a sheet brings the search, open behind it, in front.
    openSearch();
    QWidget *search = window("frmBuscar");
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(search), 5000);
    Module1::PartidoActual = 0;
    click(control(bracket, "Image3(0)"));
    QWidget *sheet = window("frmPartido");
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(sheet), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(sheet->isActiveWindow(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(x11::above(sheet->winId(), search->winId()), 3000);
    x11::xdotool({"key", "ctrl+f"});
    QTRY_VERIFY2_WITH_TIMEOUT(x11::above(search->winId(), sheet->winId()), "the search stays under the sheet", 3000);
    QTRY_VERIFY_WITH_TIMEOUT(search->isActiveWindow(), 3000);
}

// Asked to minimise the main window, the window manager either refuses (it
// is not among the allowed actions where the manager reads the hints) or
// the window comes back at once; the other windows stay where they are.
void DesktopStacking::theMainWindowCannotBeMinimisedAway()
{
    QWidget *home = start();
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(home), 5000);
    QWidget *bracket = openEdition(13);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(bracket), 5000);
    if (x11::isKWin())
        QVERIFY(!x11::xprop(home, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("MINIMIZE")));
    x11::xdotool({"windowminimize", x11::id(home), "sleep", "0.5"});
    QTRY_VERIFY_WITH_TIMEOUT(x11::viewable(home), 3000);
    QVERIFY(x11::viewable(bracket));
    // And it still takes clicks: the trophy opens the summary table.
    clickOnScreen(control(home, "Label4")->mapToGlobal(control(home, "Label4")->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(window("frmFIFA") && window("frmFIFA")->isVisible(), 3000);
}

// The program's own process: the about box ends it. A drag over the box's
// text and the copy keys leave the selection and the clipboard to whoever
// had them, before the box closes and after the program has ended.
void DesktopStacking::theAboutBoxGivesNothingAway()
{
    own("primary", QStringLiteral("primary sentinel"));
    own("clipboard", QStringLiteral("clipboard sentinel"));
    Program program;
    QVERIFY(program.start());
    const QRect map = x11::geometry(program.window);
    // The "X" in the top right corner.
    clickOnScreen(map.topLeft() + QPoint(558, 11));
    QString box;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(box = x11::run(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid",
                                                     QString::number(program.process.processId()), "--name", "^Zivazo$"})
                    .section(u'\n', 0, 0)
                    .trimmed())
             .isEmpty(),
        5000);
    QTRY_VERIFY_WITH_TIMEOUT(x11::viewable(box), 5000);
    const QRect r = x11::geometry(box);
    QStringList drag{"mousemove", QString::number(r.left() + 70), QString::number(r.top() + 15), "sleep", "0.2",
                     "mousedown", "1"};
    for (int step = 1; step <= 10; ++step)
        drag << "mousemove" << QString::number(r.left() + 70 + step * (r.width() - 90) / 10)
             << QString::number(r.top() + 15 + step * (r.height() - 70) / 10) << "sleep" << "0.03";
    drag << "mouseup" << "1" << "sleep" << "0.2";
    x11::xdotool(drag);
    // Typed as a keyboard types, to the box that has the focus.
    QTRY_COMPARE_WITH_TIMEOUT(x11::run(QStringLiteral("xdotool"), {"getactivewindow"}).trimmed(), box, 3000);
    x11::xdotool({"key", "ctrl+c", "ctrl+Insert", "sleep", "0.3"});
    QCOMPARE(selection("primary"), QStringLiteral("primary sentinel"));
    QCOMPARE(selection("clipboard"), QStringLiteral("clipboard sentinel"));
    x11::xdotool({"key", "Return"});
    QTRY_VERIFY2_WITH_TIMEOUT(program.process.state() == QProcess::NotRunning,
                              qPrintable(QStringLiteral("the about box did not end the program; box %1, active %2")
                                             .arg(x11::viewable(box) ? "shown" : "gone",
                                                  x11::run(QStringLiteral("xdotool"), {"getactivewindow"}))),
                              5000);
    QCOMPARE(program.process.exitCode(), 0);
    QCOMPARE(selection("primary"), QStringLiteral("primary sentinel"));
    QCOMPARE(selection("clipboard"), QStringLiteral("clipboard sentinel"));
}

namespace {

// The part of the screen the window manager leaves to windows.
QRect workArea()
{
    const QString out = x11::run(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"});
    const QStringList n = out.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    return n.size() < 4 ? QRect() : QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}

// A panel along the top of the screen, `height` device pixels tall, that
// the window manager keeps windows off (a dock with a strut).
std::unique_ptr<QWidget> topPanel(int height)
{
    auto panel = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    const int width = x11::geometry(QStringLiteral("root")).width();
    panel->setGeometry(0, 0, width, height);
    const QString id = x11::id(panel.get());
    x11::run(QStringLiteral("xprop"), {"-id", id, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL",
                                       QStringLiteral("0,0,%1,0,0,0,0,0,0,%2,0,0").arg(height).arg(width - 1)});
    x11::run(QStringLiteral("xprop"), {"-id", id, "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT",
                                       QStringLiteral("0,0,%1,0").arg(height)});
    panel->show();
    x11::run(QStringLiteral("xprop"), {"-id", id, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set", "_NET_WM_WINDOW_TYPE",
                                       "_NET_WM_WINDOW_TYPE_DOCK"});
    return panel;
}

} // namespace

void DesktopStacking::theMapOpensWhollyInTheWorkArea_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("panel"); // device pixels, 0 for none
    // At 2.2 the 1280x1024 screen is 581x465 logical pixels: the 579x399
    // map fits, but not at its design place (123, 85).
    QTest::newRow("small screen") << QStringLiteral("2.2") << 0;
    // The design place lies under a panel 120 pixels tall.
    QTest::newRow("under a panel") << QStringLiteral("1") << 120;
    // At 2 the screen is 640x512: the map is moved left to fit, and down
    // off a panel 100 logical pixels tall.
    QTest::newRow("small screen under a panel") << QStringLiteral("2") << 200;
}

void DesktopStacking::theMapOpensWhollyInTheWorkArea()
{
    QFETCH(QString, scale);
    QFETCH(int, panel);
    std::unique_ptr<QWidget> dock;
    QRect allowed = x11::geometry(QStringLiteral("root"));
    if (panel) {
        dock = topPanel(panel);
        allowed.setTop(panel);
        QTRY_COMPARE_WITH_TIMEOUT(workArea(), allowed, 5000);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    Program program;
    QVERIFY(program.start(env));
    QTRY_VERIFY2_WITH_TIMEOUT(allowed.contains(x11::geometry(program.window)),
                              qPrintable(QStringLiteral("the map lies at %1,%2 %3x%4, outside %5,%6 %7x%8")
                                             .arg(x11::geometry(program.window).x())
                                             .arg(x11::geometry(program.window).y())
                                             .arg(x11::geometry(program.window).width())
                                             .arg(x11::geometry(program.window).height())
                                             .arg(allowed.x())
                                             .arg(allowed.y())
                                             .arg(allowed.width())
                                             .arg(allowed.height())),
                              3000);
}

// The mouse's way to a closed window named active: 1986's flag, the final's
// ball, Escape in the bracket (the sheet stays), the flag again, the final's
// ball (the sheet comes forward), Escape. The new bracket, which brought the
// sheet forward, has the keyboard then, and the window manager knows it.
void DesktopStacking::closingAWindowLeavesTheFocusOnAWindow()
{
    QWidget *home = start();
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(home), 5000);
    clickOnScreen(control(home, "Label3(12)"));
    QWidget *bracket = window("frmFinales");
    QVERIFY(bracket);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(bracket), 5000);
    clickOnScreen(control(bracket, "Image3(14)"));
    QWidget *sheet = window("frmPartido");
    QVERIFY(sheet);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(sheet), 5000);
    // Off the map's flags and the bracket's final, whatever the placement.
    sheet->move(QPoint(1270, 1014) - QPoint(sheet->frameGeometry().width(), sheet->frameGeometry().height()));
    QTRY_VERIFY_WITH_TIMEOUT(sheet->isActiveWindow(), 3000);

    x11::run(QStringLiteral("wmctrl"), {"-i", "-a", x11::id(bracket)});
    QTRY_VERIFY_WITH_TIMEOUT(bracket->isActiveWindow(), 3000);
    x11::xdotool({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!window("frmFinales"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(home->isActiveWindow(), 3000);
    QVERIFY(sheet->isVisible());

    clickOnScreen(control(home, "Label3(12)"));
    bracket = window("frmFinales");
    QVERIFY(bracket);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(bracket), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(bracket->isActiveWindow(), 3000);
    clickOnScreen(control(bracket, "Image3(14)"));
    QCOMPARE(window("frmPartido"), sheet);
    QTRY_VERIFY_WITH_TIMEOUT(sheet->isActiveWindow(), 3000);
    x11::xdotool({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!window("frmPartido"), 3000);

    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), x11::id(bracket), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(bracket->isActiveWindow(), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), x11::id(bracket), 3000);
}

// The windows have no task-bar entry, so the window manager's Alt+Tab
// offers the map alone: F6 there brings forward a sheet it covers.
void DesktopStacking::f6ReachesAWindowBehindTheMap()
{
    QWidget *home = start();
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(home), 5000);
    openSearch();
    Module1::MundialActual = 6;
    Module1::PartidoActual = 0;
    Partidos();
    QWidget *sheet = window("frmPartido");
    QVERIFY(sheet);
    QTRY_VERIFY_WITH_TIMEOUT(x11::settled(sheet), 5000);
    sheet->move(home->geometry().topLeft() + QPoint(100, 100));
    x11::run(QStringLiteral("wmctrl"), {"-i", "-a", x11::id(home)});
    QTRY_VERIFY_WITH_TIMEOUT(home->isActiveWindow(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(x11::above(home->winId(), sheet->winId()), 3000);

    // Round the open windows in the order they were opened: the search,
    // then the sheet.
    QStringList reached;
    for (int i = 0; i < 3 && !sheet->isActiveWindow(); ++i) {
        QWidget *before = QApplication::activeWindow();
        x11::xdotool({"key", "F6"});
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() && QApplication::activeWindow() != before, 3000);
        reached << QApplication::activeWindow()->objectName();
    }
    QCOMPARE(reached, (QStringList{"frmBuscar", "frmPartido"}));
    QTRY_VERIFY_WITH_TIMEOUT(x11::above(sheet->winId(), home->winId()), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), x11::id(sheet), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), x11::id(sheet), 3000);
}

QTEST_MAIN(DesktopStacking)
#include "tst_desktop_stacking.moc"
