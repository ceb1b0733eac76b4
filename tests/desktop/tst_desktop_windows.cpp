// On a real X server with a window manager: dragging the borderless windows
// with any mouse button moves them, a quick click or a press on a click area
// does not; the tool windows carry a title and a close box; a window
// minimised or destroyed behind the program's back opens again; closing the
// main window through the window manager ends the program.
#include "../support.h"

#include "core/twips.h"
#include "ui/start.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleHints>

using namespace testing;
using namespace zavevu;

class DesktopWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void dragMovesTheWindow_data();
    void dragMovesTheWindow();
    void pressOnAClickAreaDoesNotMove();
    void quickClickLeavesTheWindowAlone();
    void toolWindowsHaveTitleAndCloseOnly();
    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();
    void windowDestroyedOutsideOpensAgain();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
};

// Runs xdotool while the event loop keeps running, as a user's hand would.
static void xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QVERIFY(p.waitForStarted());
    while (p.state() != QProcess::NotRunning)
        QTest::qWait(10);
    QCOMPARE(p.exitCode(), 0);
}

static void drag(const QPoint &from, const QPoint &by, int button)
{
    // The pointer arrives from elsewhere, as a hand brings it.
    xdotool({"mousemove", QString::number(from.x() + 5), QString::number(from.y() + 5), "sleep", "0.2"});
    QStringList args{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2",
                     "mousedown", QString::number(button), "sleep", "0.2"};
    for (int step = 1; step <= 10; ++step) {
        const QPoint p = from + by * step / 10;
        args << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep" << "0.03";
    }
    args << "sleep" << "0.2" << "mouseup" << QString::number(button) << "sleep" << "0.2";
    xdotool(args);
}

// Where the X server has the window: Qt's own account can lag behind the
// window manager's for a window just mapped.
static QPoint placeOnScreen(QWidget *w)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {"getwindowgeometry", QString::number(w->winId())});
    p.waitForFinished();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Position: (-?\\d+),(-?\\d+)").match(out);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-9999, -9999);
}

static QString xprop(QWidget *w, const QString &property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {"-id", QString::number(w->winId()), property});
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Waits until the window manager has taken the window in (it then sets the
// frame extents); a press before that is lost.
static void settle(QWidget *w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY_WITH_TIMEOUT(xprop(w, "_NET_FRAME_EXTENTS").contains('='), 5000);
    QTest::qWait(200);
}

static QWidget *openWindow(const QString &name)
{
    QWidget *home = start();
    if (name == QLatin1String("frmHome"))
        return home;
    if (name == QLatin1String("frmSedes"))
        click(control(home, "imgSedes"));
    else
        click(control(home, "Label4"));
    return window(name);
}

void DesktopWindows::dragMovesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("surface"); // the control pressed, or "" for the background
    QTest::addColumn<QPoint>("at");       // where on it, in pixels
    QTest::addColumn<int>("button");
    QTest::newRow("main window, map, left") << "frmHome" << "Image1" << QPoint(290, 30) << 1;
    QTest::newRow("main window, map, middle") << "frmHome" << "Image1" << QPoint(290, 30) << 2;
    QTest::newRow("main window, map, right") << "frmHome" << "Image1" << QPoint(290, 30) << 3;
    QTest::newRow("main window, black margin, middle") << "frmHome" << "" << QPoint(300, 392) << 2;
    QTest::newRow("summary, title, right") << "frmFIFA" << "Label2" << QPoint(20, 8) << 3;
    QTest::newRow("summary, background, left") << "frmFIFA" << "" << QPoint(5, 200) << 1;
    QTest::newRow("later hosts, map, left") << "frmSedes" << "Image1" << QPoint(100, 30) << 1;
}

void DesktopWindows::dragMovesTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, surface);
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QWidget *w = openWindow(name);
    settle(w);
    const QPoint before = placeOnScreen(w);
    QWidget *target = surface.isEmpty() ? w : control(w, surface);
    QVERIFY(target);
    const QPoint global = target->mapToGlobal(at);
    drag(global, QPoint(60, 45), button);
    // The move starts at the drag distance; the window manager's own move
    // (left button) goes on from there, so the window trails the pointer by
    // up to that distance. Moved by hand, it follows exactly.
    const int slack = 4 + (button == 1 ? QGuiApplication::styleHints()->startDragDistance() : 0);
    QTRY_VERIFY2_WITH_TIMEOUT((placeOnScreen(w) - before - QPoint(60, 45)).manhattanLength() <= slack,
                              qPrintable(QStringLiteral("moved by %1,%2").arg(placeOnScreen(w).x() - before.x())
                                             .arg(placeOnScreen(w).y() - before.y())), 3000);
}

void DesktopWindows::pressOnAClickAreaDoesNotMove()
{
    QWidget *home = openWindow("frmHome");
    QVERIFY(QTest::qWaitForWindowExposed(home));
    // Taken in by the window manager, which then sets its state (a window
    // without a frame gets no frame extents from KWin): a press before that
    // is lost.
    QTRY_VERIFY_WITH_TIMEOUT(xprop(home, "WM_STATE").contains("window state: Normal"), 5000);
    const QPoint before = placeOnScreen(home);
    // The globe's area: a press there is the globe's, not the window's.
    drag(control(home, "Label2")->mapToGlobal(QPoint(20, 15)), QPoint(60, 45), 3);
    QTest::qWait(300);
    QCOMPARE(placeOnScreen(home), before);
}

// A press and release with no time between them, as a touchpad tap gives,
// then the pointer moving on: nothing moves, now or later.
void DesktopWindows::quickClickLeavesTheWindowAlone()
{
    QWidget *home = openWindow("frmHome");
    settle(home);
    const QPoint before = placeOnScreen(home);
    const QPoint at = control(home, "Image1")->mapToGlobal(QPoint(290, 30));
    for (int tap = 0; tap < 3; ++tap) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1", "mouseup", "1"});
        for (int step = 1; step <= 5; ++step)
            xdotool({"mousemove", QString::number(at.x() + 30 * step), QString::number(at.y() + 20 * step),
                     "sleep", "0.05"});
    }
    QTest::qWait(300);
    QCOMPARE(placeOnScreen(home), before);
    // And the window still takes a real drag afterwards.
    drag(at, QPoint(40, 30), 2);
    QTRY_VERIFY_WITH_TIMEOUT((placeOnScreen(home) - before - QPoint(40, 30)).manhattanLength() <= 4, 3000);
}


// The decorations the window asks for (Motif hints: flags, functions,
// decorations) and what the window manager then lets the user do.
void DesktopWindows::toolWindowsHaveTitleAndCloseOnly()
{
    enum { FuncMinimize = 8, FuncMaximize = 16, DecorTitle = 8, DecorMinimize = 32, DecorMaximize = 64 };
    openEdition(13);
    Module1::PartidoActual = 14;
    click(control(window("frmFinales"), "Image3(14)"));
    for (const char *name : {"frmFinales", "frmPartido"}) {
        QWidget *w = window(name);
        settle(w);
        const QString motif = xprop(w, "_MOTIF_WM_HINTS");
        const QStringList fields = motif.section('=', 1).split(',', Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 3, qPrintable(motif));
        const uint functions = fields[1].trimmed().toUInt(nullptr, 16);
        const uint decorations = fields[2].trimmed().toUInt(nullptr, 16);
        QVERIFY2(decorations & DecorTitle, qPrintable(motif));
        QVERIFY2(!(decorations & (DecorMinimize | DecorMaximize)), qPrintable(motif));
        QVERIFY2(!(functions & (FuncMinimize | FuncMaximize)), qPrintable(motif));
        const QString actions = xprop(w, "_NET_WM_ALLOWED_ACTIONS");
        for (const char *allowed : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
            QVERIFY2(actions.contains(allowed), qPrintable(QString(name) + ": " + actions));
        for (const char *refused : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"})
            QVERIFY2(!actions.contains(refused), qPrintable(QString(name) + ": " + actions));
        // A title bar: the client area sits below the frame's top edge.
        QVERIFY2(w->geometry().top() > w->frameGeometry().top(), name);
    }
}

// Whether the X server shows the window: mapped, and not minimised.
static bool viewable(QWidget *w)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())});
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QLatin1String("IsViewable"))
           && !xprop(w, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

// Opens a window by the program's own path and returns it.
static QWidget *openByItsPath(const QString &name)
{
    QWidget *bracket = window("frmFinales");
    if (!bracket)
        bracket = openEdition(13);
    if (name == QLatin1String("frmPartido"))
        click(control(bracket, "Image3(14)"));
    else if (name == QLatin1String("frmMundial"))
        click(control(bracket, "Command1"));
    else
        openEdition(13);
    return window(name);
}

// Tool windows have no task-bar entry; opened again, a minimised one comes
// back in front.
void DesktopWindows::minimisedWindowComesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bracket") << "frmFinales";
    QTest::newRow("match sheet") << "frmPartido";
    QTest::newRow("first round") << "frmMundial";
}

void DesktopWindows::minimisedWindowComesBack()
{
    QFETCH(QString, name);
    start();
    QWidget *w = openByItsPath(name);
    QVERIFY(w);
    settle(w);
    xdotool({"windowminimize", QString::number(w->winId())});
    QTRY_VERIFY_WITH_TIMEOUT(!viewable(w), 3000);
    // The window manager unmaps the window before it writes its state, and
    // under load the program may not have read that yet: the test waits
    // until the window is minimised for the program too.
    QTRY_VERIFY_WITH_TIMEOUT(w->isMinimized(), 3000);
    QCOMPARE(openByItsPath(name), w);
    QTRY_VERIFY_WITH_TIMEOUT(viewable(w), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), 3000);
}

// The X window destroyed without a close request (xdotool windowclose): the
// next opening shows a working window.
void DesktopWindows::windowDestroyedOutsideOpensAgain()
{
    QWidget *home = start();
    settle(home);
    QWidget *lost = openEdition(13);
    settle(lost);
    xdotool({"windowclose", QString::number(lost->winId())});
    QTRY_VERIFY_WITH_TIMEOUT(!window("frmFinales"), 3000);
    click(control(home, "Label3(13)")); // 1990, the same bracket window
    QWidget *again = window("frmFinales");
    QVERIFY(again);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QTRY_VERIFY_WITH_TIMEOUT(viewable(again), 3000);
    QCOMPARE(again->windowTitle(), QStringLiteral("MUNDIAL ITALIA - 1990"));
}

// The program in its own process: with a bracket window and a match sheet
// open, the window manager's close of the main window ends it at once.
void DesktopWindows::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("close"); // %1 is the main window's id
    QTest::newRow("wmctrl -c") << QStringList{"wmctrl", "-i", "-c", "%1"};
    QTest::newRow("Alt+F4") << QStringList{"xdotool", "windowactivate", "--sync", "%1", "key", "alt+F4"};
}

void DesktopWindows::closingTheMainWindowEndsTheProgram()
{
    QFETCH(QStringList, close);
    QProcess program;
    program.start(QStringLiteral(ZAVEVU_BINARY), {});
    QVERIFY(program.waitForStarted());
    QString id;
    for (int i = 0; i < 100 && id.isEmpty(); ++i) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {"search", "--pid", QString::number(program.processId()),
                                                 "--name", "VARNO'S SOCCER"});
        search.waitForFinished();
        id = QString::fromLocal8Bit(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
        QTest::qWait(50);
    }
    QVERIFY2(!id.isEmpty(), "the main window never showed");
    // Taken in by the window manager: a click before that is lost.
    const auto xpropOf = [&](const QString &property) {
        QProcess p;
        p.start(QStringLiteral("xprop"), {"-id", id, property});
        p.waitForFinished();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    QTRY_VERIFY_WITH_TIMEOUT(xpropOf(QStringLiteral("WM_STATE")).contains(QLatin1String("window state: Normal")), 5000);
    // The 1986 flag, then the final's ball: the other windows are open.
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"), {"getwindowgeometry", id});
    geometry.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression("Position: (-?\\d+),(-?\\d+)")
                                          .match(QString::fromLocal8Bit(geometry.readAllStandardOutput()));
    QVERIFY(m.hasMatch());
    const QPoint flag = QPoint(m.captured(1).toInt(), m.captured(2).toInt()) + twipsPoint(1000, 4150);
    xdotool({"mousemove", QString::number(flag.x()), QString::number(flag.y()), "click", "1"});
    const auto bracketShown = [&] {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(program.processId()),
                                                 "--name", "MUNDIAL MEXICO - 1986"});
        search.waitForFinished();
        return !search.readAllStandardOutput().trimmed().isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(bracketShown(), 5000);
    QStringList args = close;
    const QString command = args.takeFirst();
    args.replaceInStrings(QStringLiteral("%1"), id);
    QProcess::execute(command, args);
    QVERIFY2(program.waitForFinished(2000), "still running two seconds after the close");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(DesktopWindows)
#include "tst_desktop_windows.moc"
