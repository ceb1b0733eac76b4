// On a real X server with a window manager: dragging the borderless windows
// with any mouse button moves them, a press on a click area does not, and
// the tool windows carry a title and a close box only.
#include "../support.h"

#include "core/start.h"
#include "core/twips.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

using namespace testing;
using namespace zavevu;

class DesktopWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void dragMovesTheWindow_data();
    void dragMovesTheWindow();
    void pressOnAClickAreaDoesNotMove();
    void toolWindowsHaveTitleAndCloseOnly();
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
    QTest::newRow("main window, map, right") << "frmHome" << "Image1" << QPoint(290, 30) << 3;
    QTest::newRow("main window, black margin, middle") << "frmHome" << "" << QPoint(300, 392) << 2;
    QTest::newRow("summary, title, right") << "frmFIFA" << "Label2" << QPoint(20, 8) << 3;
    QTest::newRow("summary, background, left") << "frmFIFA" << "" << QPoint(5, 200) << 1;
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
    QTRY_VERIFY2_WITH_TIMEOUT((placeOnScreen(w) - before - QPoint(60, 45)).manhattanLength() <= 4,
                              qPrintable(QStringLiteral("moved by %1,%2").arg(placeOnScreen(w).x() - before.x())
                                             .arg(placeOnScreen(w).y() - before.y())), 3000);
}

void DesktopWindows::pressOnAClickAreaDoesNotMove()
{
    QWidget *home = openWindow("frmHome");
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QTest::qWait(200);
    const QPoint before = placeOnScreen(home);
    // The globe's area: a press there is the globe's, not the window's.
    drag(control(home, "Label2")->mapToGlobal(QPoint(20, 15)), QPoint(60, 45), 3);
    QTest::qWait(300);
    QCOMPARE(placeOnScreen(home), before);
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

QTEST_MAIN(DesktopWindows)
#include "tst_desktop_windows.moc"
