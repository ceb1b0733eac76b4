// The monkey: a random user that starts the program and does, through the
// window system, anything a user can do to its windows, checking after every
// action what must always hold. A failure prints the seed and the last
// actions; the same seed repeats the run, but where the clock still decides
// (see homeSettled()).
//
//   ZAVEVU_MONKEY_SEED=N      the seed (default 1)
//   ZAVEVU_MONKEY_ACTIONS=N   how many actions (default 20000)
//   ZAVEVU_MONKEY_SOAK=1      a soak run of 500000 actions
//   ZAVEVU_MONKEY_CYCLES=N    open-and-close cycles of every window (default 3)
#include "monkey/monkey.h"
#include "residentmemory.h"
#include "support.h"

#include "core/widgets/wholepicture.h"
#include "ui/front/about.h"
#include "ui/start.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <malloc.h>

using namespace monkey;
using namespace zavevu;

namespace {

qint64 envNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Lets the program run what a return to the event loop would: posted events
// and the deletion of closed windows.
void settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Waits until the main window has settled: kFrameShownMs after its first
// frame, by the clock, its captions take the size of their words. Actions
// before that aim at captions of another size, and how many came before it
// (at the start and after each of the hundred restarts of a run) depended
// on how fast the machine ran: two runs of one seed parted within the first
// ten steps, and a failure met under load was not met again.
// FIXME: the clock still decides two things, and two runs of a seed part
// after a few thousand steps: the step at which a window gets the focus back
// once a context menu has closed, and how often a scroll bar repeats while
// a button is held on it (ZAVEVU_MONKEY_TRACE=file keeps a run's actions to
// compare).
bool homeSettled(QWidget *home)
{
    const auto *whole = home ? home->findChild<const WholePicture *>() : nullptr;
    if (!whole)
        return true;
    QDeadlineTimer deadline(60000);
    while (!whole->isSettled() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return whole->isSettled();
}

// The bytes malloc holds for the program: unlike the resident size, blind
// to how the allocator keeps freed pages. AddressSanitizer has an allocator
// of its own, which malloc's statistics do not see.
QByteArray heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return "not known under AddressSanitizer";
#else
    return QByteArray::number(qulonglong(mallinfo2().uordblks / 1024)) + " kB";
#endif
}

// Qt Test stops a test function after five minutes; a long run (a soak run
// above all) needs more: 50 ms an action, 20 minutes at least. A hang still
// ends the run, and the actions it reached are printed.
long actionsAsked()
{
    return long(envNumber("ZAVEVU_MONKEY_ACTIONS", qEnvironmentVariableIntValue("ZAVEVU_MONKEY_SOAK") ? 500000 : 20000));
}

[[maybe_unused]] const bool kLongerWatchdog = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(1200000LL, 50LL * actionsAsked())));
    return true;
}();

// The offscreen platform cannot raise a window or grab the mouse and says so
// each time; a run would drown in those two lines. Everything else passes on.
QtMessageHandler g_qtestHandler = nullptr;
void quietPlatformHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support raise()")
        || text == QLatin1String("This plugin does not support grabbing the mouse")
        || text == QLatin1String("This plugin does not support grabbing the keyboard"))
        return;
    g_qtestHandler(type, context, text);
}

// The browser: it counts the addresses it is handed.
class LinkCounter : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void randomActions();
    void openAndCloseEveryWindow();
    void focusedLabelsCopyNothing();

private:
    void restartIfEnded(Invariants *invariants = nullptr);
    void cycleOnce(int cycle);

    int m_aboutBoxes = 0;
    int m_ends = 0;
    LinkCounter m_links;
    bool m_ended = false;
};

// The about box and the web link reach the desktop through stand-ins: the
// box is only counted, the end of the program closes every window as the
// real end does but leaves the process alive, and the browser is never
// started (QDesktopServices hands its addresses to a counter).
void MonkeyTest::initTestCase()
{
    about::setPresenter([this](QWidget *, const QString &, const QString &) { ++m_aboutBoxes; });
    about::setQuitter([this] {
        ++m_ends;
        m_ended = true;
        for (QWidget *w : programWindows()) {
            w->hide();
            w->deleteLater();
        }
    });
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_links, "open");
    ActionLog::instance().installCrashReport();
    g_qtestHandler = qInstallMessageHandler(quietPlatformHandler);
}

void MonkeyTest::cleanup() { testing::closeEverything(); }

void MonkeyTest::cleanupTestCase()
{
    qInstallMessageHandler(g_qtestHandler);
    about::setPresenter(nullptr);
    about::setQuitter(nullptr);
    for (const char *scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// After the about box has ended the program, a user starts it again: a new
// process, so the selection starts from 0.
void MonkeyTest::restartIfEnded(Invariants *invariants)
{
    if (!m_ended)
        return;
    m_ended = false;
    settle();
    Module1::MundialActual = 0;
    Module1::PartidoActual = 0;
    if (invariants)
        invariants->forgetWindows();
    QWidget *home = start();
    settle();
    QVERIFY2(homeSettled(home), "the main window did not settle within a minute");
}

void MonkeyTest::randomActions()
{
    const quint64 seed = quint64(envNumber("ZAVEVU_MONKEY_SEED", 1));
    const long actions = actionsAsked();
    ActionLog &log = ActionLog::instance();
    log.begin(seed, "random actions");
    qInfo("monkey: %ld actions, seed %llu", actions, static_cast<unsigned long long>(seed));

    Invariants invariants;
    invariants.prepare();
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QVERIFY2(homeSettled(home), "the main window did not settle within a minute");
    QStringList errors = invariants.check();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

    Monkey monkey(seed);
    QHash<QString, int> windowsSeen;
    for (long step = 1; step <= actions; ++step) {
        monkey.step(step);
        settle();
        restartIfEnded(&invariants);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(log.recent()));
        errors = invariants.check() + monkey.typedViewErrors();
        if (!errors.isEmpty()) {
            log.record(step, QStringLiteral("(checked here)"));
            QFAIL(qPrintable(errors.join(QLatin1Char('\n')) + QLatin1Char('\n') + log.recent()));
        }
        for (QWidget *w : visibleWindows())
            ++windowsSeen[w->objectName()];
    }
    monkey.releaseAll();

    // What the run reached, so that a reader can tell it went everywhere.
    QStringList seen;
    for (auto it = windowsSeen.cbegin(); it != windowsSeen.cend(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    seen.sort();
    qInfo("monkey: windows open after an action: %s", qPrintable(seen.join(QStringLiteral(", "))));
    qInfo("monkey: %lld different controls reached; %d actions on an open context menu; about box %d times, "
          "program ended %d times, web link %d times",
          qlonglong(monkey.reached().size()), monkey.popupsAnswered(), m_aboutBoxes, m_ends, m_links.opened);
    qInfo("monkey: the clipboard kept its text%s", QApplication::clipboard()->supportsSelection()
                                                       ? " and the X11 selection its own" : " (this platform has no selection)");
}

// Clicks a control through the window system and lets the program settle.
static void press(QWidget *control)
{
    QVERIFY(control);
    testing::click(control);
    settle();
}

static QWidget *openWindow(const char *name)
{
    QWidget *w = windows::find(QLatin1String(name));
    return w && w->isVisible() ? w : nullptr;
}

static void closeByBox(QWidget *window)
{
    QVERIFY(window);
    window->windowHandle()->close();
    settle();
}

// One cycle opens every window by the user's own clicks: each bracket window
// for every one of its editions (from the main window's flags or the later
// hosts' window), with a sheet and the first round, the summary table, the tournaments menu with each of its tables, the search
// with a sheet it finds; and closes
// each one again by its close box or close label. The about box ends it, and
// the program starts anew. After one cycle every picture and text the
// program has has been shown once, so later cycles must cost no memory.
void MonkeyTest::cycleOnce(int cycle)
{
    using testing::control;
    QWidget *home = openWindow("frmHome");
    QVERIFY(home);
    press(control(home, "Label4"));
    QWidget *table = openWindow("frmFIFA");
    QVERIFY(table);
    press(control(table, QStringLiteral("Label1(%1)").arg(cycle % 17 + 1)));

    for (const char *name : kBracketWindows) {
        for (const Edition &e : editions()) {
            if (QLatin1String(e.bracketWindow) != QLatin1String(name))
                continue;
            // The flags the ring has no room for are on the later hosts' window.
            const QString flag = QStringLiteral("Label3(%1)").arg(e.number - 1);
            QWidget *flags = home;
            if (!control(home, flag)) {
                press(control(home, "imgSedes"));
                flags = openWindow("frmSedes");
                QVERIFY(flags);
            }
            press(control(flags, flag));
            QWidget *bracket = openWindow(name);
            QVERIFY2(bracket, name);
            press(control(bracket, QStringLiteral("Image1")));
            QVERIFY(openWindow("frmPartido"));
            auto *firstRound = control<QAbstractButton>(bracket, "Command1");
            if (firstRound && firstRound->isVisible()) {
                press(firstRound);
                QWidget *groups = openWindow("frmMundial");
                QVERIFY(groups);
                press(control(groups, "Label1"));
                QVERIFY(!openWindow("frmMundial"));
            }
            closeByBox(openWindow("frmPartido"));
            closeByBox(bracket);
        }
    }

    if (QWidget *later = openWindow("frmSedes"))
        press(control(later, "Label1"));
    QVERIFY(!openWindow("frmSedes"));

    press(control(home, "Label2"));
    QWidget *menu = openWindow("frmTorneos");
    QVERIFY(menu);
    for (int label = 1; label <= 9; ++label)
        press(control(menu, QStringLiteral("Label%1").arg(label)));
    closeByBox(openWindow("frmLigas"));
    QVERIFY(!openWindow("frmTorneos"));

    press(control(home, "imgBuscar"));
    QWidget *search = openWindow("frmBuscar");
    QVERIFY(search);
    QTest::sendKeyEvent(QTest::Click, search->windowHandle(), Qt::Key_unknown, QStringLiteral("pele"), {});
    QTest::keyClick(search->windowHandle(), Qt::Key_Return);
    settle();
    closeByBox(openWindow("frmPartido"));
    closeByBox(search);

    press(control(table, "Label3"));
    QVERIFY(!openWindow("frmFIFA"));
    press(control(home, "Label1"));
    QVERIFY(m_ended);
    restartIfEnded();
}

// Every window opened and closed over and over: each cycle leaves the program
// as it found it, no window and no widget behind. The resident memory after
// the first and the last cycle is printed for bench/cycle_memory.sh.
void MonkeyTest::openAndCloseEveryWindow()
{
    const int cycles = int(envNumber("ZAVEVU_MONKEY_CYCLES", 3));
    ActionLog::instance().begin(0, "open and close every window");
    QVERIFY(QTest::qWaitForWindowExposed(start()));
    Invariants invariants;
    invariants.prepare();
    settle();
    qsizetype widgetsAfterFirst = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        cycleOnce(cycle);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("in cycle %1").arg(cycle + 1)));
        invariants.forgetWindows();
        const QStringList errors = invariants.check();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QStringList open;
        for (QWidget *w : programWindows())
            open << w->objectName();
        QCOMPARE(open, QStringList{QStringLiteral("frmHome")});
        const qsizetype widgets = QApplication::allWidgets().size();
        if (cycle == 0)
            widgetsAfterFirst = widgets;
        QCOMPARE(widgets, widgetsAfterFirst);
        if (cycle == 0 || (cycle + 1) % 100 == 0 || cycle + 1 == cycles)
            qInfo("cycle memory: after cycle %d: %ld kB resident, heap in use %s, %lld widgets",
                  cycle + 1, residentKb(), heapInUse().constData(), qlonglong(widgets));
    }
}

// Every label that takes the focus (the main window's areas, the summary
// table's years and "X", the tournaments menu, the first round's "X") keeps
// its caption to itself: selecting and copying keys select and copy nothing.
void MonkeyTest::focusedLabelsCopyNothing()
{
    using testing::control;
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    press(control(home, "Label4"));     // the summary table
    press(control(home, "Label3(12)")); // 1986
    press(control(openWindow("frmFinales"), "Command1"));
    press(control(home, "Label2"));     // the tournaments menu
    QVERIFY(openWindow("frmFIFA") && openWindow("frmMundial") && openWindow("frmTorneos"));

    const QString outside = QStringLiteral("copiado en otro programa");
    QApplication::clipboard()->setText(outside);
    const Key keys[] = {{Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), QStringLiteral("Ctrl+A")},
                        {Qt::Key_End, Qt::ShiftModifier, {}, QStringLiteral("Shift+End")},
                        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), QStringLiteral("Ctrl+C")},
                        {Qt::Key_Insert, Qt::ControlModifier, {}, QStringLiteral("Ctrl+Insert")}};
    int focusable = 0;
    for (QWidget *window : visibleWindows()) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->focusPolicy() == Qt::NoFocus || !label->isVisibleTo(window))
                continue;
            ++focusable;
            label->setFocus();
            for (const Key &k : keys)
                QTest::sendKeyEvent(QTest::Click, window->windowHandle(), k.key, k.text, k.modifiers);
            QVERIFY2(!label->hasSelectedText(), qPrintable(describe(label)));
            QVERIFY2(QApplication::clipboard()->text() == outside, qPrintable(describe(label)));
        }
    }
    QVERIFY(focusable >= 30);
}

// The program reads its own command line, so it is started here with none,
// as a user starts it; Qt Test reads the test's options (function names,
// output format) from the real one.
int main(int argc, char **argv)
{
    int programArgc = 1;
    QApplication app(programArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
