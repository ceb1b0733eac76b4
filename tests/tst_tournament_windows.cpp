// The tournaments menu and its history window, and the read-only text views
// of the three windows of the group stages and other tournaments.
#define QTEST_QPA_MOUSE_HANDLING // mouse events go through the window, as a user's do
#include <QtTest>

#include "content/texts.h"
#include "content/tournaments/list.h"
#include "core/module1.h"
#include "core/windows.h"
#include "ui/registerwindows.h"
#include "ui/tournaments/tournaments.h"

#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QWindow>

using namespace zavevu;

namespace {

const QString kMenu = QStringLiteral("frmTorneos");
const QString kHistory = QStringLiteral("frmLigas");

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QLabel *menuLabel(const QString &name)
{
    QWidget *menu = windows::find(kMenu);
    return menu ? menu->findChild<QLabel *>(name) : nullptr;
}

QTextEdit *historyText()
{
    QWidget *history = windows::find(kHistory);
    return history ? history->findChild<QTextEdit *>(QStringLiteral("Text1")) : nullptr;
}

QString rawText(const QTextEdit *view) { return view->property("rawText").toString(); }

// Counts the close events a window receives.
class CloseCounter : public QObject {
public:
    using QObject::QObject;
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

} // namespace

class TournamentWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void cleanup()
    {
        for (const QString &name : {kHistory, kMenu, QStringLiteral("frmMundial")})
            windows::unload(name);
        flushDeletes();
        Module1::MundialActual = 0;
    }

    void historyOpening_data();
    void historyOpening();
    void secondLabelReplacesTable();
    void everyLabelHasItsOwnTable();
    void closingOneClosesThePair_data();
    void closingOneClosesThePair();
    void textViewsGiveNothingAway_data();
    void textViewsGiveNothingAway();
};

void TournamentWindowsTest::historyOpening_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key"); // 0 for a mouse click
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("title");
    QTest::newRow("Libertadores, click") << "Label3" << 0 << 184 << "COPA LIBERTADORES DE AMERICA";
    QTest::newRow("Champions League, click")
        << "Label2" << 0 << 185 << "UEFA CHAMPIONS LEAGUE (Liga de Campeones de Clubes de Europa)";
    QTest::newRow("Copa America, space key")
        << "Label6" << int(Qt::Key_Space) << 189 << "COPA AMERICA (Copa Sudamericana de Naciones)";
    QTest::newRow("Eurocopa, enter key")
        << "Label7" << int(Qt::Key_Return) << 188 << "EUROCOPA (Copa de Naciones Europeas)";
}

// A menu label opens its own table, with CR LF line ends, under its title;
// the menu stays open beside it.
void TournamentWindowsTest::historyOpening()
{
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(int, table);
    QFETCH(QString, title);

    openTournamentsMenu();
    QWidget *menu = windows::find(kMenu);
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(menu->windowTitle(), QStringLiteral("TORNEOS INTERNACIONALES"));
    QVERIFY(!windows::find(kHistory));

    QLabel *entry = menuLabel(label);
    QVERIFY(entry);
    if (key)
        QTest::keyClick(entry, Qt::Key(key));
    else
        QTest::mouseClick(entry, Qt::LeftButton);

    QWidget *history = windows::find(kHistory);
    QVERIFY(history && history->isVisible());
    QCOMPARE(history->windowTitle(), title);
    const QString shown = rawText(historyText());
    QCOMPARE(shown, historyTable(table));
    QVERIFY(shown.startsWith(QStringLiteral(" \r\n")));
    QCOMPARE(shown.count(QLatin1Char('\n')), shown.count(QStringLiteral("\r\n")));
    QCOMPARE(windows::find(kMenu), menu);
}

// A second label reuses the one history window and replaces both its
// caption and its table; opening the menu again reuses the menu.
void TournamentWindowsTest::secondLabelReplacesTable()
{
    openTournamentsMenu();
    QPointer<QWidget> menu = windows::find(kMenu);
    QTest::mouseClick(menuLabel(QStringLiteral("Label3")), Qt::LeftButton);
    QPointer<QWidget> history = windows::find(kHistory);
    QVERIFY(history);
    QCOMPARE(rawText(historyText()), historyTable(184));

    QTest::mouseClick(menuLabel(QStringLiteral("Label5")), Qt::LeftButton);
    QCOMPARE(windows::find(kHistory), history.data());
    QCOMPARE(history->windowTitle(), QStringLiteral("RECOPA SUDAMERICANA (de Clubes)"));
    QCOMPARE(rawText(historyText()), historyTable(187));
    QCOMPARE(historyText()->toPlainText().split(QLatin1Char('\n')).value(4),
             QStringLiteral("1989    NACIONAL (Uruguay)      Racing Club (ARG)       1-0 y 0-0  "));

    openTournamentsMenu();
    QCOMPARE(windows::find(kMenu), menu.data());
    QCOMPARE(windows::find(kHistory), history.data());
}

// Each caption opens a table and a title of its own, those the tournaments
// list gives it, and each caption can be reached and named without a mouse.
void TournamentWindowsTest::everyLabelHasItsOwnTable()
{
    openTournamentsMenu();
    QSet<QString> tables, titles;
    for (int i = 1; i <= int(kTournaments.size()); ++i) {
        QLabel *entry = menuLabel(QStringLiteral("Label%1").arg(i));
        QVERIFY(entry);
        QCOMPARE(entry->accessibleName(), entry->text());
        QVERIFY(entry->focusPolicy() & Qt::TabFocus);
        QCOMPARE(entry->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(entry, Qt::LeftButton);
        const QString shown = rawText(historyText());
        QVERIFY2(!shown.isEmpty(), qPrintable(entry->objectName()));
        tables << shown;
        titles << windows::find(kHistory)->windowTitle();
    }
    QCOMPARE(tables.size(), qsizetype(kTournaments.size()));
    QCOMPARE(titles.size(), qsizetype(kTournaments.size()));
    for (const Tournament &t : kTournaments) {
        QVERIFY2(tables.contains(historyTable(t.table)), qPrintable(QString::number(t.table)));
        QVERIFY2(titles.contains(QString::fromUtf8(t.title)), t.title);
    }
}

void TournamentWindowsTest::closingOneClosesThePair_data()
{
    QTest::addColumn<QString>("closed");
    QTest::addColumn<bool>("withHistory");
    QTest::newRow("menu closed, history open") << kMenu << true;
    QTest::newRow("history closed") << kHistory << true;
    QTest::newRow("menu closed alone") << kMenu << false;
}

// Closing either window by its close box closes the other exactly once, and
// nothing else: the first-round window stays open.
void TournamentWindowsTest::closingOneClosesThePair()
{
    QFETCH(QString, closed);
    QFETCH(bool, withHistory);

    Module1::MundialActual = 5;
    openFirstRound();
    openTournamentsMenu();
    if (withHistory)
        QTest::mouseClick(menuLabel(QStringLiteral("Label1")), Qt::LeftButton);

    QPointer<QWidget> menu = windows::find(kMenu);
    QPointer<QWidget> history = windows::find(kHistory);
    QCOMPARE(bool(history), withHistory);
    CloseCounter menuCloses, historyCloses;
    menu->installEventFilter(&menuCloses);
    if (history)
        history->installEventFilter(&historyCloses);

    windows::find(closed)->windowHandle()->close(); // as the title-bar close box does

    QVERIFY(!windows::find(kMenu));
    QVERIFY(!windows::find(kHistory));
    flushDeletes();
    QVERIFY(menu.isNull());
    QVERIFY(history.isNull());
    QCOMPARE(menuCloses.count, 1);
    QCOMPARE(historyCloses.count, withHistory ? 1 : 0);
    QWidget *firstRound = windows::find(QStringLiteral("frmMundial"));
    QVERIFY(firstRound && firstRound->isVisible());
}

void TournamentWindowsTest::textViewsGiveNothingAway_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("view");
    QTest::newRow("first round 1954") << "frmMundial" << "txtMundial(3)";
    QTest::newRow("first round 2006") << "frmMundial" << "txtMundial(16)";
    QTest::newRow("history table") << "frmLigas" << "Text1";
}

// Typing, editing shortcuts and mouse selection change nothing in a text
// view, and the desktop clipboard keeps what another program put there.
void TournamentWindowsTest::textViewsGiveNothingAway()
{
    QFETCH(QString, window);
    QFETCH(QString, view);

    Module1::MundialActual = view == QLatin1String("txtMundial(16)") ? 18 : 5;
    openFirstRound();
    openTournamentsMenu();
    QTest::mouseClick(menuLabel(QStringLiteral("Label8")), Qt::LeftButton);
    QTextEdit *text = windows::find(window)->findChild<QTextEdit *>(view);
    QVERIFY(text && text->isVisible());

    const QString outside = QStringLiteral("texto de otro programa");
    QGuiApplication::clipboard()->setText(outside);
    const QString raw = rawText(text);
    const QString plain = text->toPlainText();
    QVERIFY(!raw.isEmpty());

    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClicks(text, QStringLiteral("abc "));
    QTest::sendKeyEvent(QTest::Click, text, Qt::Key_Ntilde, QString::fromUtf8("ñ"), Qt::NoModifier);
    for (int key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(text, Qt::Key(key));
    for (int key : {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Insert})
        QTest::keyClick(text, Qt::Key(key), Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
    const QPoint from(5, 5), to = text->viewport()->rect().bottomRight() - QPoint(5, 5);
    QTest::mousePress(text->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(text->viewport(), to);
    QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, to);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(rawText(text), raw);
    QCOMPARE(text->toPlainText(), plain);
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(QGuiApplication::clipboard()->text(), outside);
}

QTEST_MAIN(TournamentWindowsTest)
#include "tst_tournament_windows.moc"
