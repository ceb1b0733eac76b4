// What a screen reader is shown, through Qt's accessible interfaces: every
// control that does something on a click is a push button whose Press does
// what the click does, names tell controls apart, windows are frames named by
// their titles, decoration stays out of the way, and a text view reads line
// by line but gives nothing to copy. (tests/desktop/atspi_check.py sees the
// same through AT-SPI.)
#include "support.h"

#include "content/sheetcatalogue.h"
#include "content/tournaments/list.h"
#include "core/version.h"
#include "core/editions.h"
#include "core/widgets/readonlytextview.h"
#include "ui/front/summarywindow.h"
#include "ui/bracket/layout.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>

using namespace testing;
using namespace zavevu;

namespace {

QAccessibleInterface *iface(QWidget *w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

// The interfaces a reader walks down from a window.
QList<QAccessibleInterface *> descendants(QAccessibleInterface *top)
{
    QList<QAccessibleInterface *> out;
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface *c = top->child(i);
        out << c << descendants(c);
    }
    return out;
}

QStringList objectNames(const QList<QAccessibleInterface *> &list)
{
    QStringList names;
    for (QAccessibleInterface *i : list)
        names << i->object()->objectName();
    return names;
}

// What is wrong with a window's clickable controls for a reader: each must be
// a button (or a link) whose first action is Press, reached from the window,
// and no two may share a name, except labels read by their captions: those
// say what the window shows (Brazil won two matches of 1958 by 5 goals).
// Empty if all is well.
QString pressableProblem(QWidget *w)
{
    const QList<QAccessibleInterface *> reached = descendants(iface(w));
    QHash<QString, QString> named; // spoken name -> control
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const QString where = w->objectName() + QLatin1Char('/') + c->objectName();
        QAccessibleInterface *i = iface(c);
        const QStringList actions = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
        const bool press = actions.value(0) == QAccessibleActionInterface::pressAction();
        if (!clickable(c)) {
            if (press || i->role() == QAccessible::Button)
                return where + QStringLiteral(" does nothing but is a button");
            continue;
        }
        if (i->role() != QAccessible::Button && i->role() != QAccessible::Link)
            return where + QStringLiteral(" is no button");
        if (!press)
            return where + QStringLiteral(" has no Press action first");
        if (!reached.contains(i))
            return where + QStringLiteral(" is not in the window's tree");
        const QString name = i->text(QAccessible::Name);
        auto *label = qobject_cast<QLabel *>(c);
        if (label && label->text() == name)
            continue;
        if (named.contains(name))
            return where + QStringLiteral(" and ") + named.value(name) + QStringLiteral(" are both \"") + name + '"';
        named.insert(name, c->objectName());
    }
    return {};
}

// The names a reader hears in a window, itself included.
QStringList spokenNames(QAccessibleInterface *top)
{
    QStringList names{top->text(QAccessible::Name)};
    for (QAccessibleInterface *i : descendants(top))
        names << i->text(QAccessible::Name);
    return names;
}

} // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void clickableControlsAreButtons();
    void pressDoesWhatAClickDoes_data();
    void pressDoesWhatAClickDoes();
    void decorationStaysOutOfTheWay();
    void windowsAreFramesNamedByTitle_data();
    void windowsAreFramesNamedByTitle();
    void textViewReadsByLinesAndCopiesNothing();
    void navigationKeysMoveTheReadersCaret_data();
    void navigationKeysMoveTheReadersCaret();
    void ballsNameTheirRounds_data();
    void ballsNameTheirRounds();
    void everyBallHasTheRoundItsSheetSays();
    void textViewsSayWhatTheyHold_data();
    void textViewsSayWhatTheyHold();
    void firstRoundTitleIsReadOnce();
    void summaryCellsSayTheirColumn();
    void mainWindowNamesSayNoPlaces();
    void tournamentsAreasReadInOrder();
    void hiddenFieldTextIsNotRead();
    void searchKeepsTheReaderInTheFieldAndSaysTheCount();
    void downFromTheSearchReadsTheFirstResult_data();
    void downFromTheSearchReadsTheFirstResult();
};

// The main window, the summary table and every bracket window for each of
// its editions.
void Accessibility::clickableControlsAreButtons()
{
    QString problem;
    QVERIFY2((problem = pressableProblem(openWindow(kHome))).isEmpty(), qPrintable(problem));
    QVERIFY2((problem = pressableProblem(openWindow(kSummary))).isEmpty(), qPrintable(problem));
    for (const Edition &e : editions()) {
        QWidget *bracket = openWindow(e.number);
        QVERIFY2((problem = pressableProblem(bracket)).isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(e.year).arg(problem)));
    }
    QCOMPARE(iface(control(window("frmHome"), "lblWWW"))->role(), QAccessible::Link);
}

void Accessibility::pressDoesWhatAClickDoes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("edition");  // MundialActual afterwards
    QTest::addColumn<int>("sheetKey"); // PartidoActual afterwards

    QTest::newRow("1986 flag") << kHome << "Label3(12)" << "frmFinales" << 13 << 0;
    QTest::newRow("1930 flag") << kHome << "Label3(0)" << "frm1930" << 1 << 0;
    QTest::newRow("trophy") << kHome << "Label4" << "frmFIFA" << 0 << 0;
    QTest::newRow("OTROS TORNEOS") << kHome << "Label7" << "frmTorneos" << 0 << 0;
    QTest::newRow("summary 1954 champion") << kSummary << "Label1(41)" << "frm545862" << 5 << 0;
    QTest::newRow("1986 final ball") << 13 << "Image3(14)" << "frmPartido" << 13 << 14;
    QTest::newRow("1986 mascot") << 13 << "Image2" << "frmPartido" << 13 << 98;
    QTest::newRow("1986 runner-up") << 13 << "Label1(34)" << "frmPartido" << 13 << 100;
    QTest::newRow("1986 1º RONDA") << 13 << "Command1" << "frmMundial" << 13 << 0;
    QTest::newRow("1950 pool label") << 4 << "Label1(23)" << "frmPartido" << 4 << 21;
}

void Accessibility::pressDoesWhatAClickDoes()
{
    QFETCH(int, from);
    QFETCH(QString, controlName);
    QFETCH(QString, opens);
    QFETCH(int, edition);
    QFETCH(int, sheetKey);

    QWidget *target = control(openWindow(from), controlName);
    QVERIFY(target);
    QVERIFY(openWindowsNamed(opens).isEmpty());
    iface(target)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(openWindowsNamed(opens).size(), 1);
    QCOMPARE(int(Module1::MundialActual), edition);
    QCOMPARE(int(Module1::PartidoActual), sheetKey);
}

// The map, the host captions that repeat the flags' names, the patch, the
// connector lines and the outline of a close box are not shown to a reader;
// the texts a reader needs are, as labels.
void Accessibility::decorationStaysOutOfTheWay()
{
    QAccessibleInterface *home = iface(openWindow(kHome));
    const QStringList shown = objectNames(descendants(home));
    QCOMPARE(shown.filter(QStringLiteral("Label5(")), QStringList());
    QVERIFY(!shown.contains(QStringLiteral("Image1")));
    // Every flag is shown, on the main window or the later hosts'.
    QAccessibleInterface *sedes = iface(openWindow(kSedes));
    QCOMPARE(shown.filter(QStringLiteral("Label3(")).size()
                 + objectNames(descendants(sedes)).filter(QStringLiteral("Label3(")).size(),
             kEditionCount);
    for (int i = 0; i < home->childCount(); ++i) {
        QCOMPARE(home->child(i)->parent(), home);
        QCOMPARE(home->indexOfChild(home->child(i)), i);
    }
    QAccessibleInterface *version = iface(control(window("frmHome"), "Label8"));
    QCOMPARE(version->role(), QAccessible::StaticText);
    QCOMPARE(version->text(QAccessible::Name), QLatin1String(zavevu::version::kShown));

    const QList<QAccessibleInterface *> bracket = descendants(iface(openWindow(13)));
    QCOMPARE(objectNames(bracket).filter(QStringLiteral("Line")), QStringList());
    QAccessibleInterface *team = iface(control(window("frmFinales"), "Label1(0)"));
    QVERIFY(bracket.contains(team));
    QCOMPARE(team->role(), QAccessible::StaticText);
    QCOMPARE(team->text(QAccessible::Name), QStringLiteral("ARGENTINA - 1"));

    QVERIFY(!objectNames(descendants(iface(openWindow(kSummary)))).contains(QStringLiteral("Shape1")));
}

void Accessibility::windowsAreFramesNamedByTitle_data()
{
    QTest::addColumn<int>("edition"); // of the bracket opened first, or 0
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("sheetKey"); // a sheet opened from the bracket, or -1
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");

    QTest::newRow("main window") << 0 << "" << -1 << "frmHome" << "VARNO'S SOCCER";
    QTest::newRow("summary table") << 0 << "frmFIFA" << -1 << "frmFIFA" << "MUNDIALES DE ZAVEVU";
    QTest::newRow("later hosts") << 0 << "frmSedes" << -1 << "frmSedes" << "MUNDIALES 2010 - 2026";
    QTest::newRow("bracket") << 13 << "" << -1 << "frmFinales" << "MUNDIAL MEXICO - 1986";
    QTest::newRow("sheet") << 13 << "" << 14 << "frmPartido" << "MUNDIAL DE ZAVEVU MEXICO 1986";
    QTest::newRow("sheet without a title") << 0 << "" << 3 << "frmPartido" << "Ficha del partido";
    QTest::newRow("first round, untitled") << 13 << "first round" << -1 << "frmMundial"
                                           << "MUNDIAL 1986 - MEXICO - 1º RONDA";
    QTest::newRow("tournaments") << 0 << "tournaments" << -1 << "frmTorneos" << "TORNEOS INTERNACIONALES";
}

void Accessibility::windowsAreFramesNamedByTitle()
{
    QFETCH(int, edition);
    QFETCH(QString, opens);
    QFETCH(int, sheetKey);
    QFETCH(QString, windowName);
    QFETCH(QString, name);

    openWindow(kHome);
    if (edition)
        openWindow(edition);
    if (sheetKey >= 0) {
        Module1::PartidoActual = qint16(sheetKey);
        Partidos();
    }
    if (opens == QLatin1String("frmFIFA"))
        openWindow(kSummary);
    else if (opens == QLatin1String("frmSedes"))
        openWindow(kSedes);
    else if (opens == QLatin1String("first round"))
        openFirstRound();
    else if (opens == QLatin1String("tournaments"))
        openTournamentsMenu();
    QAccessibleInterface *w = iface(window(windowName));
    QVERIFY(w);
    QCOMPARE(w->role(), QAccessible::Window);
    QCOMPARE(w->text(QAccessible::Name), name);
}

// The final of 1986 read line by line as a reader reads it: the lines the
// view shows, its wrapped lines as it wraps them, which make up the sheet.
// Selecting through the reader selects nothing, and the clipboard keeps what
// another program put there.
void Accessibility::textViewReadsByLinesAndCopiesNothing()
{
    openWindow(13);
    Module1::PartidoActual = 14;
    Partidos();
    auto *view = control<ReadOnlyTextView>(window("frmPartido"), "Text1");
    QVERIFY(view);
    QGuiApplication::clipboard()->setText(QStringLiteral("copiado en otro programa"));

    QAccessibleInterface *i = iface(view);
    QCOMPARE(i->role(), QAccessible::EditableText);
    QVERIFY(i->state().readOnly);
    QVERIFY(!i->state().editable);
    QVERIFY(!i->editableTextInterface());
    QAccessibleTextInterface *text = i->textInterface();
    QVERIFY(text);

    QStringList lines;
    for (int at = 0, start = 0, end = 0; at < text->characterCount(); at = end) {
        lines << text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, at);
        QVERIFY(end > at);
    }
    const QStringList sheet = view->rawText().split(QStringLiteral("\r\n"));
    QStringList shown; // the lines the view lays out, from its layout
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (int l = 0; l < block.layout()->lineCount(); ++l) {
            const QTextLine line = block.layout()->lineAt(l);
            const bool last = l + 1 == block.layout()->lineCount();
            shown << block.text().mid(line.textStart(), last ? -1 : line.textLength()) + (last ? "\n" : "");
        }
    }
    shown.last().chop(1); // the sheet's last line has no line break after it
    if (shown.last().isEmpty())
        shown.removeLast();
    QVERIFY2(shown.size() > sheet.size(), "the view was meant to wrap a line of the line-ups");
    QCOMPARE(lines, shown);
    QCOMPARE(lines.value(1), QStringLiteral("ARGENTINA 3 - ALEMANIA FED 2\n"));
    QCOMPARE(lines.join(QString()), sheet.join(QLatin1Char('\n')));

    text->setSelection(0, 0, 20);
    text->addSelection(5, 30);
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copiado en otro programa"));
}

// The view has no cursor to show; its keys scroll it, and a reader's caret
// follows them as in a read-only text edit: line by line (by word with Ctrl,
// by character with Left and Right), Home and End to the ends of the line,
// Ctrl+Home and Ctrl+End to those of the text, from the first line with
// words, whether or not the view could scroll.
void Accessibility::navigationKeysMoveTheReadersCaret_data()
{
    QTest::addColumn<QList<int>>("keys"); // with their modifiers
    QTest::addColumn<QString>("line");    // at the caret afterwards
    QTest::addColumn<bool>("atLineEnd");  // the caret at the line's end, else its start
    const QString score = QStringLiteral("ARGENTINA 3 - ALEMANIA FED 2\n");
    const int ctrlHome = QKeyCombination(Qt::ControlModifier, Qt::Key_Home).toCombined();
    const int ctrlEnd = QKeyCombination(Qt::ControlModifier, Qt::Key_End).toCombined();
    QTest::newRow("opened: the first line with words") << QList<int>{} << score << false;
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QStringLiteral("\n") << false;
    QTest::newRow("Down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << QStringLiteral("<third>") << false;
    QTest::newRow("Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << score << false;
    QTest::newRow("End: the line's end") << QList<int>{Qt::Key_End} << score << true;
    QTest::newRow("Right, Home: the line's start") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home} << score
                                                   << false;
    QTest::newRow("End, Down: the next line") << QList<int>{Qt::Key_End, Qt::Key_Down} << QStringLiteral("\n") << false;
    QTest::newRow("Ctrl+End: the text's end") << QList<int>{ctrlEnd} << QStringLiteral("<last>") << true;
    QTest::newRow("Ctrl+End, Ctrl+Home: the blank first line") << QList<int>{ctrlEnd, ctrlHome} << QStringLiteral("\n")
                                                              << false;
    QTest::newRow("Up from the first words") << QList<int>{Qt::Key_Up} << QStringLiteral("\n") << false;
}

void Accessibility::navigationKeysMoveTheReadersCaret()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, line);
    QFETCH(bool, atLineEnd);
    openWindow(13);
    Module1::PartidoActual = 14;
    Partidos();
    auto *view = control<ReadOnlyTextView>(window("frmPartido"), "Text1");
    QVERIFY(view);
    QAccessibleTextInterface *text = iface(view)->textInterface();
    for (int key : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(view, combination.key(), combination.keyboardModifiers());
    }
    int start = -1, end = -1;
    const int caret = text->cursorPosition();
    const QString at = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    if (line == QLatin1String("<last>"))
        QCOMPARE(end, text->characterCount());
    else if (line == QLatin1String("<third>"))
        QCOMPARE(start, view->document()->findBlockByNumber(3).position()); // a line the view wraps
    else
        QCOMPARE(at, line);
    // At the end: on the line's break, or at the end of the text.
    QCOMPARE(caret, atLineEnd ? (at.endsWith(QLatin1Char('\n')) ? end - 1 : end) : start);
    QVERIFY(!view->textCursor().hasSelection());
}

void Accessibility::ballsNameTheirRounds_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("name");

    QTest::newRow("1986 final") << 13 << "Image3(14)" << "Final: ARGENTINA 3 - ALEMANIA FED 2";
    QTest::newRow("1986 third place") << 13 << "Image3(15)" << "Tercer puesto: FRANCIA 4 - BELGICA 2";
    QTest::newRow("1986 semi-final") << 13 << "Image3(12)" << "Semifinal: ARGENTINA 2 - BELGICA 0";
    QTest::newRow("1986 quarter-final") << 13 << "Image3(8)" << "Cuartos de final: ARGENTINA 2 - INGLATERRA 1";
    QTest::newRow("1986 round of 16") << 13 << "Image3(0)" << "Octavos de final: ARGENTINA 1 - URUGUAY 0";
    QTest::newRow("1954 quarter-final") << 5 << "Image3(0)" << "Cuartos de final: ALEMANIA FED 2 - YUGOSLAVIA 0";
    QTest::newRow("1974 second stage") << 10 << "Image3(0)" << "Segunda fase: HOLANDA 4 - ARGENTINA 0";
    QTest::newRow("1982 second stage") << 12 << "Image3(0)" << "Segunda fase: POLONIA 3 - BELGICA 0";
    QTest::newRow("1950 final pool") << 4 << "Image3(21)" << "Cuadrangular final: URUGUAY 2 - BRASIL 1";
    QTest::newRow("1950 first round") << 4 << "Image3(0)" << "Primera fase: BRASIL 4 - MEXICO 0";
    QTest::newRow("1930 group match") << 1 << "Image3(0)" << "Primera fase: RUMANIA 3 - PERU 1";
    QTest::newRow("1930 final") << 1 << "Image3(15)" << "Final: URUGUAY 4 - ARGENTINA 2";
    QTest::newRow("2006 final, on penalties") << 18 << "Image3(14)" << "Final: ITALIA 1 (5) - FRANCIA 1 (3)";
}

void Accessibility::ballsNameTheirRounds()
{
    QFETCH(int, edition);
    QFETCH(QString, controlName);
    QFETCH(QString, name);
    QWidget *ball = control(openWindow(edition), controlName);
    QVERIFY(ball);
    QCOMPARE(iface(ball)->text(QAccessible::Name), name);
}

// The round a ball is named by is the layout's; where a sheet says its
// round (a final, a match for third place, a heading), the two agree, and
// every ball of every layout has one round.
void Accessibility::everyBallHasTheRoundItsSheetSays()
{
    using bracket::Round;
    for (const Edition &e : editions()) {
        const bracket::Layout *layout = bracket::layoutNamed(e.bracketWindow);
        QVERIFY(layout);
        int finals = 0;
        for (const bracket::BallSlot &ball : layout->balls) {
            const QString where = QStringLiteral("%1, ball %2").arg(e.year).arg(ball.index);
            int spans = 0;
            for (const bracket::RoundSpan &span : layout->rounds)
                spans += ball.index >= span.first && ball.index <= span.last;
            QVERIFY2(spans == 1, qPrintable(where + QStringLiteral(" lies in %1 rounds").arg(spans)));
            const Round round = *bracket::roundOfBall(*layout, ball.index);
            finals += round == Round::Final;
            const SheetRecord *sheet = findSheet(e.number, ball.index);
            if (!sheet)
                continue;
            const QString heading = sheet->field(QStringLiteral("heading"));
            if (sheet->kind == SheetKind::Final)
                QVERIFY2(round == Round::Final || round == Round::FinalPool, qPrintable(where));
            if (sheet->kind == SheetKind::ThirdPlace)
                QVERIFY2(round == Round::ThirdPlace, qPrintable(where));
            if (heading.startsWith(QLatin1String("SEMIFINAL")))
                QVERIFY2(round == Round::SemiFinal, qPrintable(where));
            if (heading.startsWith(QLatin1String("RONDA FINAL")))
                QVERIFY2(round == Round::FinalPool, qPrintable(where));
        }
        // One final, unless the title was played for in a pool (1950).
        const bool pool = std::any_of(layout->rounds.begin(), layout->rounds.end(),
                                      [](const bracket::RoundSpan &s) { return s.round == Round::FinalPool; });
        QCOMPARE(finals, pool ? 0 : 1);
    }
}

void Accessibility::textViewsSayWhatTheyHold_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("sheetKey");
    QTest::addColumn<QString>("name");

    QTest::newRow("a match") << 13 << 14 << "Final: ARGENTINA 3 - ALEMANIA FED 2";
    QTest::newRow("the summary") << 13 << 98 << "Resumen del Mundial 1986";
    QTest::newRow("the champion") << 13 << 100 << "Campeón del Mundial 1986: ARGENTINA";
    QTest::newRow("1954 champion") << 5 << 100 << "Campeón del Mundial 1954: ALEMANIA";
    QTest::newRow("no edition chosen") << 0 << 3 << "Ficha del partido";
}

// A sheet's text is named by what it holds, as is the control that opened
// it; a history table by its tournament.
void Accessibility::textViewsSayWhatTheyHold()
{
    QFETCH(int, edition);
    QFETCH(int, sheetKey);
    QFETCH(QString, name);

    QWidget *bracket = openWindow(edition);
    Module1::PartidoActual = qint16(sheetKey);
    Partidos();
    auto *view = control<ReadOnlyTextView>(window("frmPartido"), "Text1");
    QVERIFY(view);
    QCOMPARE(iface(view)->text(QAccessible::Name), name);
    if (sheetKey == 100)
        QCOMPARE(iface(control(bracket, QLatin1String(bracket::layoutNamed(zavevu::edition(edition)->bracketWindow)->championName)))
                     ->text(QAccessible::Name),
                 name);

    openTournamentsMenu();
    auto *entry = control<QLabel>(window("frmTorneos"), "Label1");
    QVERIFY(entry);
    QMetaObject::invokeMethod(entry, "clicked");
    QWidget *history = window("frmLigas");
    QVERIFY(history);
    QVERIFY(!history->windowTitle().isEmpty());
    QCOMPARE(iface(control(history, "Text1"))->text(QAccessible::Name), history->windowTitle());
}

// The first-round window has no title: a reader hears its frame's caption
// as the window's name, once, with the text straight under the window.
void Accessibility::firstRoundTitleIsReadOnce()
{
    openWindow(13);
    openFirstRound();
    QAccessibleInterface *w = iface(window("frmMundial"));
    QVERIFY(w);
    const QString title = QStringLiteral("MUNDIAL 1986 - MEXICO - 1º RONDA");
    QCOMPARE(w->text(QAccessible::Name), title);
    QCOMPARE(spokenNames(w).count(title), 1);
    QAccessibleInterface *text = iface(control(window("frmMundial"), "txtMundial(11)"));
    QVERIFY(descendants(w).contains(text));
    QCOMPARE(text->parent(), w);
}

// The table read cell by cell says which column each cell is: the year
// reads the whole row.
void Accessibility::summaryCellsSayTheirColumn()
{
    QWidget *w = openWindow(kSummary);
    const auto nameOf = [&](int column, int row) {
        return iface(control(w, QStringLiteral("Label1(%1)").arg(summaryCellElement(column, row))))
                ->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(0, 1), QStringLiteral("1930: sede Uruguay, campeón Uruguay, segundo Argentina"));
    QCOMPARE(nameOf(1, 1), QStringLiteral("Sede 1930: Uruguay"));
    QCOMPARE(nameOf(2, 1), QStringLiteral("Campeón 1930: Uruguay"));
    QCOMPARE(nameOf(3, 4), QStringLiteral("Segundo 1950: Brasil"));
    for (int row = 1; row <= kSummaryRowCount; ++row) {
        const Edition &e = editions()[row - 1];
        QCOMPARE(nameOf(0, row), QStringLiteral("%1: sede %2, campeón %3, segundo %4")
                                     .arg(e.year)
                                     .arg(QString::fromUtf8(e.summaryHost), QString::fromUtf8(e.summaryChampion),
                                          QString::fromUtf8(e.summaryRunnerUp)));
    }
}

// The globe and the two "OTROS TORNEOS" open one menu; their names do not
// send a reader looking for places on the screen.
void Accessibility::mainWindowNamesSayNoPlaces()
{
    const QStringList names = spokenNames(iface(openWindow(kHome)));
    static const QRegularExpression place(QStringLiteral("abajo|arriba|izquierda|derecha"));
    QCOMPARE(names.filter(place), QStringList());
    QCOMPARE(names.filter(QStringLiteral("OTROS TORNEOS")).size(), 3);
    QStringList tournaments = names.filter(QStringLiteral("OTROS TORNEOS"));
    QCOMPARE(int(tournaments.removeDuplicates()), 0);
}

// The two "OTROS TORNEOS" are numbered as they are read (the left one
// first) and Tab takes them in that order; all three ways to the menu tell
// what it holds, every tournament of it.
void Accessibility::tournamentsAreasReadInOrder()
{
    QWidget *home = openWindow(kHome);
    QWidget *left = control(home, "Label6");
    QWidget *right = control(home, "Label7");
    QVERIFY(left && right && left->x() < right->x());
    QCOMPARE(iface(left)->text(QAccessible::Name), QStringLiteral("OTROS TORNEOS (1 de 2)"));
    QCOMPARE(iface(right)->text(QAccessible::Name), QStringLiteral("OTROS TORNEOS (2 de 2)"));
    QCOMPARE(left->nextInFocusChain(), right);

    for (const char *name : {"Label2", "Label6", "Label7"}) {
        const QString description = iface(control(home, name))->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("Abre el menú")), qPrintable(description));
        for (const Tournament &t : zavevu::kTournaments)
            QVERIFY2(description.contains(QString::fromUtf8(t.caption).simplified()), qPrintable(description));
    }
}

// A field that hides what is typed (a password's) is not read out: only a
// field that shows its text gets the program's reading of it.
void Accessibility::hiddenFieldTextIsNotRead()
{
    registerWindows();
    for (const auto mode : {QLineEdit::Password, QLineEdit::NoEcho, QLineEdit::PasswordEchoOnEdit}) {
        QLineEdit field;
        field.setEchoMode(mode);
        field.setText(QStringLiteral("secreto"));
        QAccessibleInterface *i = iface(&field);
        QVERIFY(i && i->textInterface());
        QVERIFY(!i->text(QAccessible::Value).contains(QStringLiteral("secreto")));
        QVERIFY(!i->textInterface()->text(0, int(field.text().size())).contains(QStringLiteral("secreto")));
    }
    QLineEdit shown;
    shown.setText(QStringLiteral("pele"));
    int start = 0, end = 0;
    QCOMPARE(iface(&shown)->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("pele"));
}

// Typing in the search keeps the focus in the field, whose description
// (which Orca speaks when it changes on the focused object) is the number of
// results; Down takes the focus into the list, on the first result. (The events a reader gets are
// checked through AT-SPI by tests/desktop/atspi_check.py: Qt sends none
// while no reader listens.)
void Accessibility::searchKeepsTheReaderInTheFieldAndSaysTheCount()
{
    registerWindows();
    openSearch();
    QWidget *w = window("frmBuscar");
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *field = control<QLineEdit>(w, "txtBuscar");
    auto *list = control<QAbstractItemView>(w, "lstResultados");
    QVERIFY(field && list);
    QVERIFY(field->hasFocus());
    QAccessibleInterface *i = iface(field);
    QCOMPARE(i->role(), QAccessible::EditableText);
    QVERIFY(i->editableTextInterface());

    QWidget *notice = w->findChild<QWidget *>(QStringLiteral("lblAviso"));
    QVERIFY(notice);
    QStringList counts;
    for (const char c : {'p', 'e', 'l', 'e'}) {
        QTest::keyClick(w->windowHandle(), c);
        QApplication::processEvents();
        QVERIFY(field->hasFocus());
        QCOMPARE(i->text(QAccessible::Description), caption(w, "lblEstado"));
        counts << i->text(QAccessible::Description);
        // Nothing is said while the typing goes on: each letter's count
        // would cut the last one's short.
        QVERIFY2(!notice->isVisible() && iface(notice)->text(QAccessible::Name).isEmpty(),
                 "the count was said before the typing stopped");
    }
    QCOMPARE(field->text(), QStringLiteral("pele"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("pele"));
    QVERIFY(list->currentIndex().isValid());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ resultados$")).match(counts.last()).hasMatch(),
             qPrintable(counts.last()));
    QCOMPARE(counts.last(), QStringLiteral("%1 resultados").arg(list->model()->rowCount()));

    // Said once the typing stops: a notification, for readers only, that
    // shows with the last count and takes no room on the screen.
    QCOMPARE(iface(notice)->role(), QAccessible::Notification);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(iface(notice)->text(QAccessible::Name), counts.last());
    QVERIFY(notice->size().isEmpty());

    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    QApplication::processEvents();
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(field->text(), QStringLiteral("pele"));
}

// Down from the field takes the focus to the result Enter would open (the
// first), where a reader reads it: even the only result, which no move of
// the current row would announce. (That the reader is told, after the list
// itself, is heard through Orca by tests/desktop/orca_walk.py: Qt sends no
// events here.)
void Accessibility::downFromTheSearchReadsTheFirstResult_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("one");
    QTest::newRow("many results") << "pele" << false;
    QTest::newRow("one result") << "burruchaga 83" << true;
}

void Accessibility::downFromTheSearchReadsTheFirstResult()
{
    QFETCH(QString, query);
    QFETCH(bool, one);
    registerWindows();
    openSearch();
    QWidget *w = window("frmBuscar");
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *field = control<QLineEdit>(w, "txtBuscar");
    auto *list = control<QAbstractItemView>(w, "lstResultados");
    field->setText(query);
    QCOMPARE(list->model()->rowCount() == 1, one);

    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    QApplication::processEvents();
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), 0);
    QAccessibleInterface *current = iface(list)->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), list->model()->index(0, 0).data().toString());
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
