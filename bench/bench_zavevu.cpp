// What the program's own work costs, measured inside one process:
//   sheets      composing every match sheet of the catalogue
//   openings    each window, from the click that opens it to its first
//               painted frame (the main window's flags, trophy and globe; a
//               ball button; "1º RONDA"; a tournament of the menu)
//   pictures    the map, every poster and mascot at 1x and 2x, first drawn
//               and drawn again
//   search      the index made the first time and again; a query answered;
//               a letter typed into the search window to its list painted
//   bare        a plain Qt window of each opened window's size and kind, to
//               its first frame: what no program can open that window under
// Run offscreen. With ZAVEVU_BENCH_SAMPLES=FILE every timed run is appended to
// FILE as "test<TAB>row<TAB>nanoseconds", so that bench/openings.sh can give
// medians and 99th percentiles; Qt Test itself reports one figure per row.
// bench/openings.sh runs it as a person would: one test function per call,
// `-median N` for N timed runs of each row.
#include "content/sheets.h"
#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/pictures.h"
#include "core/svgraster.h"
#include "core/windows.h"
#include "tests/residentmemory.h"
#include "ui/bracket/layout.h"
#include "ui/search/programcatalogue.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/firstroundwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace zavevu;

namespace {

// Appends one timed run to the samples file, if one was asked for.
void record(qint64 nanoseconds)
{
    static QFile *out = [] {
        const QString path = qEnvironmentVariable("ZAVEVU_BENCH_SAMPLES");
        if (path.isEmpty())
            return static_cast<QFile *>(nullptr);
        auto *f = new QFile(path);
        return f->open(QIODevice::Append | QIODevice::Text) ? f : nullptr;
    }();
    if (!out)
        return;
    const QByteArray line = QByteArray(QTest::currentTestFunction()) + '\t'
                            + QByteArray(QTest::currentDataTag() ? QTest::currentDataTag() : "") + '\t'
                            + QByteArray::number(nanoseconds) + '\n';
    out->write(line);
    out->flush();
}

// Sees the first paint of any widget of one top-level window.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(const QString &window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == m_window)
            m_painted = true;
        return false;
    }

private:
    QString m_window;
    bool m_painted = false;
};

// Lets every queued event, paint and deferred deletion run.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The program left to its own event loop for a while, as it is while the
// person looks at the main window. QTest::qWait would nap 10 ms between
// batches of events, and the program's idle work, one small step per turn
// of the loop, would take ten times longer than it does.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A left click on the centre of a control, delivered through its window as
// the window system delivers a user's click; returns the nanoseconds until
// the window named `opens` has painted its frame and the frame is flushed.
qint64 clickToFrame(QWidget *control, const QString &opens)
{
    if (!control)
        qFatal("bench: no control to click for %s", qPrintable(opens));
    QWidget *top = control->window();
    const QPoint at = control->mapTo(top, control->rect().center());
    FrameWatch watch(opens);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    while (!watch.painted()) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 5000)
            qFatal("bench: %s painted no frame after the click", qPrintable(opens));
    }
    return timer.nsecsElapsed();
}

QWidget *home() { return windows::find(QStringLiteral("frmHome")); }

template<typename T = QWidget>
T *child(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}

// An edition's flag: on the main window's ring, or on the later hosts'
// window, opened (and drawn) before any timing.
QWidget *flagOf(QWidget *home, int edition)
{
    const QString name = QStringLiteral("Label3(%1)").arg(edition - 1);
    if (QWidget *flag = child(home, name))
        return flag;
    QWidget *later = windows::load(QStringLiteral("frmSedes"));
    windows::showInFront(later);
    QTest::qWaitForWindowExposed(later);
    return child(later, name);
}

// Destroys a window without its close handling, so that a partner window
// (the tournaments menu of a history table) stays open.
void destroyWindow(const QString &name)
{
    delete windows::find(name);
    settle();
}

void closeAllBut(const QStringList &keep)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("frm")) && !keep.contains(w->objectName()))
            delete w;
    settle();
}

// The bracket window of an edition, opened as a flag click opens it.
QWidget *openEditionBracket(int edition)
{
    Module1::MundialActual = static_cast<qint16>(edition);
    openBracket();
    settle();
    return windows::find(QLatin1String(bracketWindowFor(edition)));
}

// A running count per data row, so that consecutive runs of a row can take
// turns (another ball, another edition).
int turn()
{
    static QHash<QByteArray, int> turns;
    return turns[QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag()]++;
}

} // namespace

class BenchZavevu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void composeAllSheets();

    void flagToBracket_data();
    void flagToBracket();
    void flagRefillsBracket_data();
    void flagRefillsBracket();
    void ballToSheet_data();
    void ballToSheet();
    void ballRefillsSheet();
    void firstRoundButton_data();
    void firstRoundButton();
    void trophyToSummary();
    void buttonToLaterHosts();
    void globeToMenu();
    void menuToHistory_data();
    void menuToHistory();
    void menuRefillsHistory();

    void renderPicture_data();
    void renderPicture();

    void idleMemory();

    void lensToSearch();
    void bareWindow_data();
    void bareWindow();
    void searchIndexFirst();
    void searchIndexAgain();
    void searchQuery_data();
    void searchQuery();
    void searchTyping_data();
    void searchTyping();
};

// The program is left idle for half a second after start-up, as long as a
// person takes at the very least to find a flag and click it; what the
// program does meanwhile (it loads the other windows' fonts) is done by then.
// ZAVEVU_BENCH_AT_ONCE=1 clicks as soon as the main window has shown instead.
// ZAVEVU_BENCH_IDLE_MS waits that long instead of half a second: under
// callgrind the program runs some fifty times slower, and its idle work
// needs as much longer to be done by the first click.
void BenchZavevu::initTestCase()
{
    QVERIFY(start());
    QVERIFY(QTest::qWaitForWindowExposed(home()));
    settle();
    if (qgetenv("ZAVEVU_BENCH_AT_ONCE") != "1")
        idle(qEnvironmentVariableIsSet("ZAVEVU_BENCH_IDLE_MS") ? qEnvironmentVariableIntValue("ZAVEVU_BENCH_IDLE_MS") : 500);
}

// Every run starts from the main window alone, idle.
void BenchZavevu::init()
{
    closeAllBut({QStringLiteral("frmHome")});
    Module1::MundialActual = 0;
    Module1::PartidoActual = 0;
}

void BenchZavevu::composeAllSheets()
{
    const std::vector<const SheetRecord *> sheets = allSheets();
    // The whole catalogue is read: every edition whose row says it has
    // sheets has some, and no other.
    QSet<int> read;
    for (const SheetRecord *r : sheets)
        read << r->edition;
    for (const Edition &e : editions())
        QVERIFY2(read.contains(e.number) == e.hasSheets(), qPrintable(QString::number(e.year)));
    qsizetype chars = 0;
    QBENCHMARK {
        QElapsedTimer timer;
        timer.start();
        for (const SheetRecord *r : sheets)
            chars += composeSheet(*r).size();
        record(timer.nsecsElapsed());
    }
    QVERIFY(chars > 0);
}

static void addEditionRows()
{
    QTest::addColumn<int>("edition");
    for (const Edition &e : editions())
        QTest::addRow("%d", e.year) << e.number;
}

void BenchZavevu::flagToBracket_data() { addEditionRows(); }

// The first opening: no bracket window is open before the click.
void BenchZavevu::flagToBracket()
{
    QFETCH(int, edition);
    QWidget *flag = flagOf(home(), edition);
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(flag, QLatin1String(bracketWindowFor(edition))); }
    record(ns);
}

void BenchZavevu::flagRefillsBracket_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("other");
    // Two editions that share one bracket window; the click fills it anew.
    QTest::newRow("frmFinales 1986-1990") << 13 << 14;
    QTest::newRow("frmFinales 1934-2006") << 2 << 18;
    QTest::newRow("frm545862 1954-1970") << 5 << 9;
    QTest::newRow("frm1974 1974-1978") << 10 << 11;
}

void BenchZavevu::flagRefillsBracket()
{
    QFETCH(int, edition);
    QFETCH(int, other);
    const bool odd = turn() % 2;
    openEditionBracket(odd ? other : edition);
    const int next = odd ? edition : other;
    QWidget *flag = flagOf(home(), next);
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(flag, QLatin1String(bracketWindowFor(next))); }
    record(ns);
}

void BenchZavevu::ballToSheet_data() { addEditionRows(); }

// The sheet window is closed before the click; each run takes the next ball.
void BenchZavevu::ballToSheet()
{
    QFETCH(int, edition);
    QWidget *bracketWindow = openEditionBracket(edition);
    const bracket::Layout *layout = bracket::layoutNamed(bracketWindowFor(edition));
    QVERIFY(layout && !layout->balls.empty());
    const int ball = layout->balls[turn() % layout->balls.size()].index;
    QWidget *button = child(bracketWindow, QStringLiteral("Image3(%1)").arg(ball));
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(button, QStringLiteral("frmPartido")); }
    record(ns);
}

// The sheet window is open; another ball replaces its text.
void BenchZavevu::ballRefillsSheet()
{
    QWidget *bracketWindow = openEditionBracket(16);
    const bracket::Layout *layout = bracket::layoutNamed(bracketWindowFor(16));
    const int n = turn();
    Module1::PartidoActual = static_cast<qint16>(layout->balls[n % layout->balls.size()].index);
    Partidos();
    settle();
    const int ball = layout->balls[(n + 1) % layout->balls.size()].index;
    QWidget *button = child(bracketWindow, QStringLiteral("Image3(%1)").arg(ball));
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(button, QStringLiteral("frmPartido")); }
    record(ns);
}

void BenchZavevu::firstRoundButton_data()
{
    QTest::addColumn<int>("edition");
    for (const Edition &e : editions())
        if (e.firstRoundFrame)
            QTest::addRow("%d", e.year) << e.number;
}

void BenchZavevu::firstRoundButton()
{
    QFETCH(int, edition);
    QWidget *bracketWindow = openEditionBracket(edition);
    QWidget *button = child(bracketWindow, QStringLiteral("Command1"));
    QVERIFY(button && button->isVisible());
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(button, QStringLiteral("frmMundial")); }
    record(ns);
}

void BenchZavevu::trophyToSummary()
{
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(child(home(), QStringLiteral("Label4")), QStringLiteral("frmFIFA")); }
    record(ns);
}

// The main window's "2010 - 2026" to the later hosts' window.
void BenchZavevu::buttonToLaterHosts()
{
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(child(home(), QStringLiteral("imgSedes")), QStringLiteral("frmSedes")); }
    record(ns);
}

void BenchZavevu::globeToMenu()
{
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(child(home(), QStringLiteral("Label2")), QStringLiteral("frmTorneos")); }
    record(ns);
}

void BenchZavevu::menuToHistory_data()
{
    QTest::addColumn<int>("label");
    for (int i = 1; i <= 9; ++i)
        QTest::addRow("Label%d", i) << i;
}

// The menu is open, the history window is not.
void BenchZavevu::menuToHistory()
{
    QFETCH(int, label);
    openTournamentsMenu();
    settle();
    QWidget *menu = windows::find(QStringLiteral("frmTorneos"));
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(child(menu, QStringLiteral("Label%1").arg(label)), QStringLiteral("frmLigas")); }
    record(ns);
}

// Both are open; another tournament replaces the table.
void BenchZavevu::menuRefillsHistory()
{
    openTournamentsMenu();
    settle();
    QWidget *menu = windows::find(QStringLiteral("frmTorneos"));
    const int n = turn();
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      child(menu, QStringLiteral("Label%1").arg(1 + n % 9))->geometry().center());
    settle();
    QWidget *next = child(menu, QStringLiteral("Label%1").arg(1 + (n + 1) % 9));
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(next, QStringLiteral("frmLigas")); }
    record(ns);
}

// How a picture is had: drawn from its SVG (what every size not drawn at
// build time costs, and what every picture cost before), taken the first
// time (the build-time pixels, or the SVG where there are none), or taken
// again from the program's cache.
enum class Draw { FromSvg, First, Cached };

void BenchZavevu::renderPicture_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("draw");
    struct Picture { QString id; QSize size; QString name; };
    QList<Picture> list;
    QWidget *map = child(home(), QStringLiteral("Image1"));
    list << Picture{pictures::map(), map->size(), QStringLiteral("map")};
    // Each poster and mascot at the size its own bracket window shows it.
    for (const Edition &e : editions()) {
        const bracket::Layout *layout = bracket::layoutNamed(e.bracketWindow);
        list << Picture{pictures::bitmap(e.poster), layout->poster.toPixels().size(),
                        QStringLiteral("poster %1").arg(e.poster)};
        if (e.mascot && layout->hasMascot)
            list << Picture{pictures::bitmap(e.mascot), layout->mascot.toPixels().size(),
                            QStringLiteral("mascot %1").arg(e.mascot)};
    }
    const std::pair<Draw, const char *> draws[] = {
        {Draw::FromSvg, "svg"}, {Draw::First, "cold"}, {Draw::Cached, "cached"}};
    for (const Picture &p : list)
        for (qreal ratio : {1.0, 2.0})
            for (const auto &[draw, name] : draws)
                QTest::addRow("%s %gx %s", qPrintable(p.name), ratio, name)
                    << p.id << p.size << ratio << int(draw);
}

void BenchZavevu::renderPicture()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, draw);
    pictures::dropCache();
    if (Draw(draw) == Draw::Cached)
        pictures::render(id, size, ratio);
    const QSize device = (QSizeF(size) * ratio).toSize();
    const QString source = pictures::sourcePath(id);
    QPixmap pm;
    qint64 ns = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        if (Draw(draw) == Draw::FromSvg) {
            pm = QPixmap::fromImage(pictures::rasterizeSvg(source, device));
            pm.setDevicePixelRatio(ratio);
        } else {
            pm = pictures::render(id, size, ratio);
        }
        ns = timer.nsecsElapsed();
    }
    QVERIFY(!pm.isNull());
    record(ns);
}

void BenchZavevu::bareWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"frmFinales", "frmPartido", "frmMundial", "frmFIFA", "frmSedes", "frmTorneos", "frmLigas", "frmBuscar"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// The least any Qt program pays for a window's first frame: a plain window
// of the same size and kind as the one named, black, from show() to its
// painted frame. Its size and kind are taken from the program's own window,
// made and thrown away unshown before the timing, so that it has no window
// system resources and leaves no picture memory behind for the bare one to
// take. Meant for a fresh process, as the first openings are.
void BenchZavevu::bareWindow()
{
    QFETCH(QString, window);
    QWidget *real = windows::load(window);
    QVERIFY(real && !real->isVisible());
    if (auto *groups = qobject_cast<FirstRoundWindow *>(real))
        groups->showFrame(editions().back().firstRoundFrame); // the size it opens at
    const QSize size = real->size();
    const Qt::WindowFlags kind = real->windowFlags();
    delete real;
    settle();
    qint64 ns = 0;
    QBENCHMARK_ONCE {
        const QString name = QStringLiteral("bare");
        FrameWatch watch(name);
        QElapsedTimer timer;
        timer.start();
        auto *bare = new QWidget(nullptr, kind);
        bare->setObjectName(name);
        bare->setAttribute(Qt::WA_DeleteOnClose);
        bare->setFixedSize(size);
        QPalette pal = bare->palette();
        pal.setColor(QPalette::Window, Qt::black);
        bare->setPalette(pal);
        bare->setAutoFillBackground(true);
        bare->show();
        while (!watch.painted())
            QCoreApplication::processEvents();
        ns = timer.nsecsElapsed();
    }
    record(ns);
}

// The search window's first frame from a click on the main window's lens.
void BenchZavevu::lensToSearch()
{
    qint64 ns = 0;
    QBENCHMARK_ONCE { ns = clickToFrame(child(home(), QStringLiteral("imgBuscar")), QStringLiteral("frmBuscar")); }
    record(ns);
}

// The index the first time in the process: the sheet files are read too.
// Meant for a fresh process (bench/openings.sh runs it so).
void BenchZavevu::searchIndexFirst()
{
    qint64 ns = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(search::programCatalogue().index().placeCount() > 0);
        ns = timer.nsecsElapsed();
    }
    record(ns);
}

void BenchZavevu::searchIndexAgain()
{
    search::programCatalogue();
    qint64 ns = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        const search::Catalogue fresh(search::bracketReadingOrder);
        ns = timer.nsecsElapsed();
        QVERIFY(fresh.index().placeCount() > 0);
    }
    record(ns);
}

// Real queries: one letter, a common name, three words, nothing found.
static void addQueryRows()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("one letter") << QStringLiteral("z");
    QTest::newRow("common name") << QStringLiteral("brasil");
    QTest::newRow("three words") << QStringLiteral("pele brasil 1970");
    QTest::newRow("no match") << QStringLiteral("zidanne");
}

void BenchZavevu::searchQuery_data() { addQueryRows(); }

// The index's answer alone, the first 500 results kept.
void BenchZavevu::searchQuery()
{
    QFETCH(QString, query);
    const search::Index &index = search::programCatalogue().index();
    qint64 ns = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        const search::Index::Answer answer = index.find(query, 500);
        ns = timer.nsecsElapsed();
        QVERIFY(answer.total >= 0);
    }
    record(ns);
}

void BenchZavevu::searchTyping_data() { addQueryRows(); }

// The query typed letter by letter into the open search window, from an
// empty field; each letter is one sample, from the key press to the frame
// with the new results painted.
void BenchZavevu::searchTyping()
{
    QFETCH(QString, query);
    openSearch();
    settle();
    QWidget *window = windows::find(QStringLiteral("frmBuscar"));
    QVERIFY(window && window->isVisible());
    search::programCatalogue();
    auto *field = child<QLineEdit>(window, QStringLiteral("txtBuscar"));
    QVERIFY(field && field->hasFocus());
    QBENCHMARK_ONCE {
        for (const QChar c : query) {
            FrameWatch watch(QStringLiteral("frmBuscar"));
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(window->windowHandle(), c.toLatin1());
            while (!watch.painted())
                QCoreApplication::processEvents();
            record(timer.nsecsElapsed());
        }
    }
    QCOMPARE(field->text(), query);
}

// Not timed: the resident memory once the program has settled after start-up
// (its idle work done), and once every window has been opened and closed
// again (each bracket window, a first round, a sheet, the summary table, the
// tournaments menu, each history table and the search), printed as one line.
void BenchZavevu::idleMemory()
{
    idle(1000);
    const long settled = residentKb();
    for (const Edition &e : editions()) {
        QWidget *bracketWindow = openEditionBracket(e.number);
        const bracket::Layout *layout = bracket::layoutNamed(bracketWindowFor(e.number));
        Module1::PartidoActual = static_cast<qint16>(layout->balls.front().index);
        Partidos();
        if (QWidget *button = child(bracketWindow, QStringLiteral("Command1")); button && button->isVisible())
            openFirstRound();
        settle();
    }
    windows::showInFront(windows::load(QStringLiteral("frmFIFA")));
    openTournamentsMenu();
    settle();
    QWidget *menu = windows::find(QStringLiteral("frmTorneos"));
    for (int i = 1; i <= 9; ++i) {
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          child(menu, QStringLiteral("Label%1").arg(i))->geometry().center());
        settle();
    }
    openSearch();
    settle();
    closeAllBut({QStringLiteral("frmHome")});
    idle(1000);
    qInfo("idle memory: %ld kB resident once settled, %ld kB after every window was opened and closed",
          settled, residentKb());
}

// The application is built without the test's own options, so that the
// program's command line answers as it does for a plain start.
int main(int argc, char **argv)
{
    int appArgc = 1;
    QApplication app(appArgc, argv);
    BenchZavevu bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_zavevu.moc"
