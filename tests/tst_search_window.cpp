// The search window: what typing shows, the keyboard walk, what a result
// opens (the same window, text, scroll position and selection values as
// the program's own controls give), Ctrl+F from every kind of window, the
// main window's lens, and that no result can be copied out.
#include "support.h"

#include "content/sheets.h"
#include "content/texts.h"
#include "core/fontwarmup.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/wholepicture.h"
#include "ui/search/programcatalogue.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace testing;
using namespace zavevu;

namespace {

// How many places of the content a query finds: the window must list and
// count them all (for "pele" nine sheets, for "pele 1970" three, as
// tst_search_index checks against the content).
qsizetype resultsInContent(const QString &query)
{
    return search::programCatalogue().index().find(query, 1).total;
}

const QString kDash = QStringLiteral(" — ");

QWidget *searchWindow() { return window(QStringLiteral("frmBuscar")); }
QLineEdit *field() { return control<QLineEdit>(searchWindow(), QStringLiteral("txtBuscar")); }
QAbstractItemView *results() { return control<QAbstractItemView>(searchWindow(), QStringLiteral("lstResultados")); }
QString status() { return caption(searchWindow(), QStringLiteral("lblEstado")); }

QStringList shownResults()
{
    QStringList out;
    QAbstractItemModel *model = results()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data(Qt::DisplayRole).toString();
    return out;
}

// Keys as the window system delivers them, to the active window's focus.
void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w->windowHandle(), k, modifiers);
    QApplication::processEvents();
}

void type(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ';
        QTest::sendKeyEvent(QTest::Click, searchWindow()->windowHandle(), plain ? Qt::Key(u) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

QWidget *openSearchWindow()
{
    registerWindows();
    openSearch();
    QApplication::processEvents();
    return searchWindow();
}

int currentRow() { return results()->currentIndex().row(); }

// The top and bottom of a line of a text view, in its viewport.
QPair<int, int> lineInView(QTextEdit *view, int line)
{
    const QTextBlock block = view->document()->findBlockByNumber(line);
    const QRectF r = view->document()->documentLayout()->blockBoundingRect(block);
    const int scrolled = view->verticalScrollBar()->value();
    return {int(r.top()) - scrolled, int(r.bottom()) - scrolled};
}

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { closeEverything(); }

    void startUpMakesNoIndex();
    void opensEmptyWithAHint();
    void typingSearches();
    void keyboardWalk();
    void escapeClearsThenCloses();
    void openingAgainSelectsTheText();
    void typingInTheListGoesToTheField();
    void nothingIsCopiedOut();
    void resultsAreReadAsTheirLines();

    void sheetResultIsWhatItsBallShows();
    void sheetResultBringsAnOpenBracketAlong();
    void groupLineIsScrolledIntoView();
    void tableRowIsScrolledTo();

    void ctrlFFromEveryWindow_data();
    void ctrlFFromEveryWindow();
    void lensOpensTheSearch_data();
    void lensOpensTheSearch();
    void lensStandsOnBareMap();
};

void SearchWindowTest::init()
{
    QApplication::clipboard()->setText(QStringLiteral("copiado en otro programa"));
}

// Run first: the program starts and idles without making the index.
void SearchWindowTest::startUpMakesNoIndex()
{
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    // Idle: all the start-up's work after the first frame is done.
    auto *whole = home->findChild<WholePicture *>();
    QVERIFY(whole);
    QTRY_VERIFY(whole->isSettled() && !fontsWarmingUp(home));
    QVERIFY(!search::programCatalogueMade());
    // Opening the window does not wait for it either; it is made just after.
    openSearch();
    QVERIFY(!search::programCatalogueMade());
    QVERIFY(QTest::qWaitForWindowExposed(searchWindow()));
    QTRY_VERIFY(search::programCatalogueMade());
}

void SearchWindowTest::opensEmptyWithAHint()
{
    QWidget *w = openSearchWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("BUSCAR"));
    QVERIFY(field()->hasFocus());
    QCOMPARE(results()->model()->rowCount(), 0);
    QCOMPARE(status(), QStringLiteral("Escriba un jugador, un equipo, un técnico, un estadio o un año"));
}

void SearchWindowTest::typingSearches()
{
    openSearchWindow();
    type(QStringLiteral("maracana"));
    QCOMPARE(shownResults(), (QStringList{"1950 URUGUAY 2 - BRASIL 1" + kDash
                                              + "16 de Julio de 1950, Estadio Maracaná, Rio de Janeiro",
                                          "2014 ALEMANIA 1 - ARGENTINA 0" + kDash
                                              + "Partido Final 13 de julio de 2014, Estadio Maracaná, Río de Janeiro, Brasil"}));
    QCOMPARE(status(), QStringLiteral("2 resultados"));
    type(QStringLiteral(" xyz"));
    QCOMPARE(shownResults(), QStringList{});
    QCOMPARE(status(), QStringLiteral("Sin resultados para «maracana xyz»"));
    for (int i = 0; i < 4; ++i)
        key(searchWindow(), Qt::Key_Backspace);
    QCOMPARE(shownResults().size(), 2);
    field()->selectAll();
    type(QStringLiteral("pele"));
    QCOMPARE(status(), QStringLiteral("%1 resultados").arg(resultsInContent(QStringLiteral("pele"))));
    QCOMPARE(currentRow(), 0);
}

void SearchWindowTest::keyboardWalk()
{
    QWidget *w = openSearchWindow();
    type(QStringLiteral("brasil"));
    const int rows = results()->model()->rowCount();
    QVERIFY(rows > 40);
    QCOMPARE(currentRow(), 0);
    // The first key takes the focus into the list, on the first result,
    // where a screen reader reads it; the next move through the results.
    key(w, Qt::Key_Down);
    QVERIFY(results()->hasFocus());
    QCOMPARE(currentRow(), 0);
    key(w, Qt::Key_Down);
    key(w, Qt::Key_Down);
    QCOMPARE(currentRow(), 2);
    key(w, Qt::Key_Up);
    QCOMPARE(currentRow(), 1);
    key(w, Qt::Key_PageDown);
    QVERIFY(currentRow() > 10);
    key(w, Qt::Key_PageUp);
    QCOMPARE(currentRow(), 1);
    // Whichever key takes the focus in, it lands on the current result.
    field()->setFocus();
    key(w, Qt::Key_PageDown);
    QVERIFY(results()->hasFocus());
    QCOMPARE(currentRow(), 1);
    // The field keeps its text.
    QCOMPARE(field()->text(), QStringLiteral("brasil"));
    key(w, Qt::Key_Down);
    const QString chosen = shownResults().at(1);
    key(w, Qt::Key_Return);
    QWidget *sheet = window(QStringLiteral("frmPartido"));
    QVERIFY(sheet && sheet->isVisible());
    QVERIFY(chosen.startsWith(QString::number(edition(Module1::MundialActual)->year) + QLatin1Char(' ')));
    QCOMPARE(sheet->findChild<QTextEdit *>("Text1")->property("rawText").toString(),
             composeSheet(Module1::MundialActual, Module1::PartidoActual));
    QVERIFY(searchWindow() && searchWindow()->isVisible());
}

void SearchWindowTest::escapeClearsThenCloses()
{
    QWidget *w = openSearchWindow();
    type(QStringLiteral("pele"));
    key(w, Qt::Key_Escape);
    QCOMPARE(field()->text(), QString());
    QCOMPARE(results()->model()->rowCount(), 0);
    QVERIFY(searchWindow() == w && w->isVisible());
    // From the list too.
    type(QStringLiteral("pele"));
    results()->setFocus();
    key(w, Qt::Key_Escape);
    QCOMPARE(field()->text(), QString());
    key(w, Qt::Key_Escape);
    QVERIFY(!searchWindow());
}

void SearchWindowTest::openingAgainSelectsTheText()
{
    QWidget *first = openSearchWindow();
    type(QStringLiteral("zagallo"));
    results()->setFocus();
    openEdition(13);
    QWidget *again = openSearchWindow();
    QCOMPARE(again, first);
    QCOMPARE(openWindowsNamed(QStringLiteral("frmBuscar")).size(), 1);
    QVERIFY(field()->hasFocus());
    QCOMPARE(field()->selectedText(), QStringLiteral("zagallo"));
    // A letter typed now starts a new search.
    type(QStringLiteral("w"));
    QCOMPARE(field()->text(), QStringLiteral("w"));
}

void SearchWindowTest::typingInTheListGoesToTheField()
{
    QWidget *w = openSearchWindow();
    type(QStringLiteral("pel"));
    results()->setFocus();
    key(w, Qt::Key_E);
    QVERIFY(field()->hasFocus());
    QCOMPARE(field()->text(), QStringLiteral("pele"));
    QCOMPARE(status(), QStringLiteral("%1 resultados").arg(resultsInContent(QStringLiteral("pele"))));
}

// Neither a result nor the field gives anything to the clipboard, by key,
// menu or drag.
void SearchWindowTest::nothingIsCopiedOut()
{
    QWidget *w = openSearchWindow();
    type(QStringLiteral("pele"));
    const QString outside = QApplication::clipboard()->text();
    for (QWidget *focus : {static_cast<QWidget *>(results()), static_cast<QWidget *>(field())}) {
        focus->setFocus();
        key(w, Qt::Key_A, Qt::ControlModifier);
        key(w, Qt::Key_C, Qt::ControlModifier);
        key(w, Qt::Key_Insert, Qt::ControlModifier);
        key(w, Qt::Key_X, Qt::ControlModifier);
        key(w, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), outside);
        QCOMPARE(focus->contextMenuPolicy(), Qt::NoContextMenu);
    }
    QCOMPARE(field()->text(), QStringLiteral("pele"));
    QVERIFY(!results()->dragEnabled());
    QVERIFY(!field()->dragEnabled());
    QAbstractItemModel *model = results()->model();
    QVERIFY(!model->mimeData({model->index(0, 0)}));
    QVERIFY(!(model->flags(model->index(0, 0)) & (Qt::ItemIsDragEnabled | Qt::ItemIsEditable)));
}

void SearchWindowTest::resultsAreReadAsTheirLines()
{
    openSearchWindow();
    type(QStringLiteral("pele 1970"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(results());
    QVERIFY(list);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *item = list->child(i))
            read << item->text(QAccessible::Name);
    const QStringList shown = shownResults();
    QCOMPARE(shown.size(), resultsInContent(QStringLiteral("pele 1970")));
    for (const QString &line : shown)
        QVERIFY2(read.contains(line), qPrintable(line));
}

// The final of 1950 through the search and through its ball button: the
// same window, title, text and selection values.
void SearchWindowTest::sheetResultIsWhatItsBallShows()
{
    QWidget *bracket = openEdition(4);
    click(control(bracket, QStringLiteral("Image3(21)")));
    QWidget *sheet = window(QStringLiteral("frmPartido"));
    QVERIFY(sheet);
    const QString title = sheet->windowTitle();
    const QString text = sheet->findChild<QTextEdit *>("Text1")->property("rawText").toString();
    const int mundial = Module1::MundialActual, partido = Module1::PartidoActual;
    closeEverything();

    QWidget *w = openSearchWindow();
    type(QStringLiteral("maracana"));
    key(w, Qt::Key_Return);
    sheet = window(QStringLiteral("frmPartido"));
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), title);
    QCOMPARE(sheet->findChild<QTextEdit *>("Text1")->property("rawText").toString(), text);
    QCOMPARE(int(Module1::MundialActual), mundial);
    QCOMPARE(int(Module1::PartidoActual), partido);
    QVERIFY(searchWindow()->isVisible());
    // No bracket window was open: none is opened.
    for (const char *name : kBracketWindows)
        QVERIFY(!window(QLatin1String(name)));
}

// A bracket window of another edition follows, as a flag would make it.
void SearchWindowTest::sheetResultBringsAnOpenBracketAlong()
{
    openEdition(13);
    QWidget *w = openSearchWindow();
    type(QStringLiteral("maracana"));
    key(w, Qt::Key_Return);
    QVERIFY(!window(QStringLiteral("frmFinales")));
    QWidget *bracket = window(QStringLiteral("frm1950"));
    QVERIFY(bracket && bracket->isVisible());
    QCOMPARE(bracket->windowTitle(), QStringLiteral("MUNDIAL BRASIL - 1950"));
    QCOMPARE(int(Module1::MundialActual), 4);
    QCOMPARE(int(Module1::PartidoActual), 21);
}

void SearchWindowTest::groupLineIsScrolledIntoView()
{
    QWidget *w = openSearchWindow();
    // The year keeps the answer to this one line whatever other editions hold.
    type(QStringLiteral("espana honduras 1982"));
    QCOMPARE(shownResults(), QStringList{"1º RONDA 1982 GRUPO 5" + kDash + "España 1 - Honduras 1"});
    const int mundial = Module1::MundialActual;
    key(w, Qt::Key_Return);
    QWidget *groups = window(QStringLiteral("frmMundial"));
    QVERIFY(groups && groups->isVisible());
    auto *view = groups->findChild<QTextEdit *>(QStringLiteral("txtMundial(10)"));
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->property("rawText").toString(), firstRoundText(10));
    const QStringList lines = firstRoundText(10).split(QStringLiteral("\r\n"));
    const int line = int(lines.indexOf(QStringLiteral("España 1 - Honduras 1 ")));
    const int heading = int(lines.indexOf(QStringLiteral("GRUPO 5")));
    QVERIFY(line > 40 && heading > 40);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // The group's heading at the top, the line below it in sight.
    QCOMPARE(lineInView(view, heading).first, 0);
    QVERIFY(lineInView(view, line).second <= view->viewport()->height());
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(int(Module1::MundialActual), mundial);
    QVERIFY(searchWindow()->isVisible());
}

void SearchWindowTest::tableRowIsScrolledTo()
{
    QWidget *w = openSearchWindow();
    type(QStringLiteral("porto bayern"));
    const QString row = QStringLiteral("1987 FC PORTO (Portugal) Bayern Múnich (ALE) 2-1");
    QCOMPARE(shownResults(), QStringList{"COPA UEFA CHAMPIONS LEAGUE CAMPEONES EUROPEOS DE CLUBES" + kDash + row});
    key(w, Qt::Key_Return);
    QWidget *history = window(QStringLiteral("frmLigas"));
    QVERIFY(history && history->isVisible());
    QCOMPARE(history->windowTitle(), QStringLiteral("UEFA CHAMPIONS LEAGUE (Liga de Campeones de Clubes de Europa)"));
    auto *view = history->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QCOMPARE(view->property("rawText").toString(), historyTable(185));
    int line = 0;
    const QStringList lines = historyTable(185).split(QStringLiteral("\r\n"));
    while (line < lines.size() && lines[line].simplified() != row)
        ++line;
    QVERIFY(line > 30 && line < lines.size());
    QCOMPARE(lineInView(view, line).first, 0);
    QVERIFY(searchWindow()->isVisible());
}

void SearchWindowTest::ctrlFFromEveryWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << "frmHome";
    QTest::newRow("summary table, borderless") << "frmFIFA";
    QTest::newRow("later hosts, borderless") << "frmSedes";
    QTest::newRow("bracket window") << "frmFinales";
    QTest::newRow("match sheet, its text focused") << "frmPartido";
    QTest::newRow("first round, borderless, its text focused") << "frmMundial";
    QTest::newRow("tournaments menu") << "frmTorneos";
    QTest::newRow("history table") << "frmLigas";
    QTest::newRow("the search window itself") << "frmBuscar";
}

void SearchWindowTest::ctrlFFromEveryWindow()
{
    QFETCH(QString, name);
    start();
    Module1::MundialActual = 13;
    Module1::PartidoActual = 14;
    if (name == QLatin1String("frmFIFA") || name == QLatin1String("frmSedes")) {
        windows::showInFront(windows::load(name));
    } else if (name == QLatin1String("frmFinales")) {
        openEdition(13);
    } else if (name == QLatin1String("frmPartido")) {
        Partidos();
    } else if (name == QLatin1String("frmMundial")) {
        openFirstRound();
    } else if (name == QLatin1String("frmTorneos")) {
        openTournamentsMenu();
    } else if (name == QLatin1String("frmLigas")) {
        click(control(window(QStringLiteral("frmHome")), QStringLiteral("Label2")));
        click(control(window(QStringLiteral("frmTorneos")), QStringLiteral("Label3")));
    } else if (name == QLatin1String("frmBuscar")) {
        openSearch();
        type(QStringLiteral("pele"));
    }
    QApplication::processEvents();
    QWidget *from = window(name);
    QVERIFY(from && from->isVisible());
    from->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(from));
    if (auto *text = from->findChild<QTextEdit *>()) {
        if (text->isVisible()) {
            text->setFocus();
            QVERIFY(text->hasFocus());
        }
    }
    key(from, Qt::Key_F, Qt::ControlModifier);
    QWidget *w = searchWindow();
    QVERIFY(w && w->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(field()->hasFocus());
    QCOMPARE(field()->selectedText(), field()->text());
    QVERIFY(from->isVisible());
}

void SearchWindowTest::lensOpensTheSearch_data()
{
    QTest::addColumn<int>("how"); // 0 a click, else the key that clicks it
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void SearchWindowTest::lensOpensTheSearch()
{
    QFETCH(int, how);
    QWidget *home = start();
    auto *lens = control<PictureBox>(home, QStringLiteral("imgBuscar"));
    QVERIFY(lens && lens->isVisible());
    QCOMPARE(lens->picture(), QStringLiteral("lens"));
    QCOMPARE(lens->toolTip(), QStringLiteral("Buscar (Ctrl+F)"));
    QCOMPARE(lens->accessibleName(), QStringLiteral("Buscar"));
    if (how == 0) {
        click(lens);
    } else {
        // The lens is in the Tab chain, after the close area.
        for (int i = 0; i < 40 && home->focusWidget() != lens; ++i)
            key(home, Qt::Key_Tab);
        QCOMPARE(home->focusWidget(), lens);
        key(home, Qt::Key(how));
    }
    QVERIFY(searchWindow() && searchWindow()->isVisible());
    QVERIFY(field()->hasFocus());
}

// The lens covers no other control and none of the map's lettering, and
// stays off the bare strip along the bottom, which moves the window.
void SearchWindowTest::lensStandsOnBareMap()
{
    QWidget *home = start();
    QWidget *lens = control(home, QStringLiteral("imgBuscar"));
    QWidget *map = control(home, QStringLiteral("Image1"));
    QVERIFY(lens && map);
    const QRect onWindow(lens->mapTo(home, QPoint()), lens->size());
    QCOMPARE(onWindow, twipsRect(8190, 525, 360, 360));
    for (QWidget *other : home->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != map)
            QVERIFY2(!other->geometry().intersects(onWindow), qPrintable(other->objectName()));
    // On the picture, clear of the bare strip along the bottom.
    QVERIFY(map->geometry().contains(onWindow));
    QVERIFY(onWindow.bottom() < home->height() / 2);
}

QTEST_MAIN(SearchWindowTest)
#include "tst_search_window.moc"
