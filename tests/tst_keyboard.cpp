// The program without a mouse: Tab and Shift+Tab walk the clickable controls
// of a window in reading order, a focus ring shows where the focus is, Enter
// and Space do what a left click does, and every clickable control has a name
// that a screen reader can say.
#include "support.h"

#include "core/editions.h"
#include "ui/front/summarywindow.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/picturebox.h"
#include "ui/front/homecontrols.h"
#include "ui/front/summarywindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/historywindow.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QPointer>
#include <QtMath>
#include <algorithm>

using namespace testing;
using namespace zavevu;

namespace {

QString nameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// A key as the window system delivers it: to the window's focus widget.
void press(QWidget *window, Qt::Key key)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

// Tab until the control has the focus, at least once (a window opens with
// the focus on its first control, unmarked until a key moves it); false if
// Tab never reaches it.
bool tabTo(QWidget *window, QWidget *target)
{
    for (int i = 0; i < 100; ++i) {
        press(window, Qt::Key_Tab);
        if (window->focusWidget() == target)
            return true;
    }
    return false;
}

// The list turned to begin at `first`.
QStringList turnedTo(const QStringList &list, qsizetype first)
{
    return list.mid(first) + list.mid(0, first);
}

// The flags of the main window's ring; the editions after them are on the
// later hosts' window.
int ringFlags()
{
    const std::vector<HomeControl> &controls = homeControls();
    return int(std::count_if(controls.begin(), controls.end(),
                             [](const HomeControl &c) { return c.kind == HomeControl::Kind::Hotspot; }));
}

QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QStringList names(const QString &pattern, std::initializer_list<int> indexes)
{
    QStringList out;
    for (int i : indexes)
        out << pattern.arg(i);
    return out;
}

QStringList range(const QString &pattern, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << pattern.arg(i);
    return out;
}

// The pixels of a control's rectangle as its window shows them.
QImage shown(QWidget *control)
{
    QWidget *top = control->window();
    return top->grab(QRect(control->mapTo(top, QPoint()), control->size())).toImage();
}

} // namespace

class Keyboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void bracketTabOrder_data();
    void bracketTabOrder();
    void homeTabFollowsTheRingOfFlags();
    void summaryTabReadsRowByRow();
    void sedesTabGoesRoundItsFlagsInEditionOrder();
    void menuTabReadsRowByRow();
    void keyDoesWhatAClickDoes_data();
    void keyDoesWhatAClickDoes();
    void focusRingShowsOnTheControl_data();
    void focusRingShowsOnTheControl();
    void picturesAreNamedForTheEdition_data();
    void picturesAreNamedForTheEdition();
    void everyClickableControlIsNamedAndReachable();
};

void Keyboard::bracketTabOrder_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QStringList>("order");

    // Round of 16 top to bottom, the quarter-finals, the semi-finals with
    // the third place below them, the final; then pictures and standings.
    const QStringList finalesBracket = range(QStringLiteral("Image3(%1)"), 0, 11)
                                       + names(QStringLiteral("Image3(%1)"), {12, 13, 15, 14});
    const QStringList finalesRest = QStringList{"Image1", "Image2", "Image4"}
                                    + names(QStringLiteral("Label1(%1)"), {30, 34, 33});
    QTest::newRow("1986") << 13 << "frmFinales" << finalesBracket + finalesRest + QStringList{"Command1"};
    // 1934 has no first-round text: the hidden button is no stop.
    QTest::newRow("1934, no 1º RONDA") << 2 << "frmFinales" << finalesBracket + finalesRest;

    // Each first-round match label before the ball button of its row.
    QStringList of1930;
    for (int i = 0; i <= 14; ++i)
        of1930 << QStringLiteral("Label1(%1)").arg(i) << QStringLiteral("Image3(%1)").arg(i);
    of1930 << range(QStringLiteral("Label1(%1)"), 24, 27) << names(QStringLiteral("Image3(%1)"), {17, 16})
           << names(QStringLiteral("Label1(%1)"), {28, 29}) << QStringLiteral("Image3(15)")
           << QStringList{"Image1", "Image2"} << names(QStringLiteral("Label1(%1)"), {30, 34});
    QTest::newRow("1930") << 1 << "frm1930" << of1930;
}

void Keyboard::bracketTabOrder()
{
    QFETCH(int, edition);
    QFETCH(QString, windowName);
    QFETCH(QStringList, order);

    QWidget *w = openWindow(edition);
    QCOMPARE(nameOf(w), windowName);
    // The window opens on its first ball button in reading order (after the
    // match label of its row, where there is one); Tab goes on from there
    // round the whole ring and back to it.
    const qsizetype start = order.indexOf(nameOf(w->focusWidget()));
    QVERIFY2(start >= 0 && start <= 1, qPrintable(nameOf(w->focusWidget())));
    QVERIFY(nameOf(w->focusWidget()).startsWith(QLatin1String("Image3(")));

    QStringList forward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(w, Qt::Key_Tab);
        forward << nameOf(w->focusWidget());
    }
    QCOMPARE(forward, turnedTo(order, start + 1));
    QCOMPARE(nameOf(w->focusWidget()), order[start]);

    QStringList backward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(w, Qt::Key_Backtab);
        backward.prepend(nameOf(w->focusWidget()));
    }
    QCOMPARE(backward, turnedTo(order, start));
}

// The main window opens on its first flag, 1930, as a dialog on its first
// control; Tab goes on round the ring from there, and back to it.
void Keyboard::homeTabFollowsTheRingOfFlags()
{
    QWidget *home = openWindow(kHome);
    // The ring's flags, then the way to the later World Cups after the last.
    const int ring = ringFlags();
    const QStringList order = range(QStringLiteral("Label3(%1)"), 0, ring - 1)
                              + QStringList{"imgSedes", "Label4", "lblWWW", "Label2", "Label6", "Label7", "Label1", "imgBuscar"};
    QCOMPARE(nameOf(home->focusWidget()), order.first());
    QStringList visited{nameOf(home->focusWidget())};
    QList<QWidget *> flags{home->focusWidget()};
    for (qsizetype i = 1; i <= order.size(); ++i) {
        press(home, Qt::Key_Tab);
        visited << nameOf(home->focusWidget());
        if (i < ring)
            flags << home->focusWidget();
    }
    QCOMPARE(visited, order + QStringList{order.first()});

    // The flags go clockwise round the trophy in the middle of the ring,
    // starting with 1930 at the top.
    const QPointF middle = QRectF(control(home, "Label4")->geometry()).center();
    const auto bearing = [middle](QWidget *flag) { // clockwise from straight up
        const QPointF d = QRectF(flag->geometry()).center() - middle;
        return qAtan2(d.x(), -d.y());
    };
    qreal previous = -1;
    for (QWidget *flag : std::as_const(flags)) {
        qreal turned = bearing(flag) - bearing(flags.first());
        if (turned < 0)
            turned += 2 * M_PI;
        QVERIFY2(turned > previous, qPrintable(nameOf(flag)));
        previous = turned;
    }

    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        press(home, Qt::Key_Backtab);
        QCOMPARE(nameOf(home->focusWidget()), order[i]);
    }
}

void Keyboard::summaryTabReadsRowByRow()
{
    QWidget *summary = openWindow(kSummary);
    QStringList order;
    // Row r shows edition r; the header is row 0.
    const int rows = 1 + kSummaryRowCount;
    for (int row = 1; row < rows; ++row)
        for (int column = 0; column < 4; ++column)
            order << QStringLiteral("Label1(%1)").arg(summaryCellElement(column, row));
    order << QStringLiteral("Label3");
    // The table opens on its first cell; Tab goes on from there, round to it.
    QCOMPARE(nameOf(summary->focusWidget()), order.first());
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(summary, Qt::Key_Tab);
        visited << nameOf(summary->focusWidget());
    }
    QCOMPARE(visited, turnedTo(order, 1));
}

// The menu's captions stand in two columns; Tab reads them row by row, left
// to right, and round to the first.
// The later hosts' window opens on its first flag; Tab goes round the flags
// in the order of their editions, then to the "X", and back round; Enter on
// a flag opens its edition, Escape closes the window.
void Keyboard::sedesTabGoesRoundItsFlagsInEditionOrder()
{
    QWidget *sedes = openWindow(kSedes);
    QVERIFY(sedes);
    QVERIFY(QTest::qWaitForWindowActive(sedes));
    QStringList order;
    for (const Edition &e : editions())
        if (e.number > ringFlags())
            order << QStringLiteral("Label3(%1)").arg(e.number - 1);
    QVERIFY(!order.isEmpty());
    order << QStringLiteral("Label1");
    QCOMPARE(nameOf(sedes->focusWidget()), order.first());
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(sedes, Qt::Key_Tab);
        visited << nameOf(sedes->focusWidget());
    }
    QCOMPARE(visited, turnedTo(order, 1));
    press(sedes, Qt::Key_Backtab);
    QCOMPARE(nameOf(sedes->focusWidget()), order.last());
    QVERIFY(tabTo(sedes, control(sedes, order[1])));
    press(sedes, Qt::Key_Return);
    QCOMPARE(int(Module1::MundialActual), order[1].mid(7).chopped(1).toInt() + 1);
    QVERIFY(window(QStringLiteral("frmFinales")));
    QPointer<QWidget> later = window(QStringLiteral("frmSedes"));
    QVERIFY(later);
    windows::showInFront(later);
    QVERIFY(QTest::qWaitForWindowActive(later));
    press(later, Qt::Key_Escape);
    QTRY_VERIFY(!later);
}

void Keyboard::menuTabReadsRowByRow()
{
    QWidget *menu = openWindow(kTournaments);
    const QStringList order{"Label1", "Label7", "Label3", "Label6", "Label2", "Label8", "Label4", "Label9", "Label5"};
    QCOMPARE(nameOf(menu->focusWidget()), order.first());
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(menu, Qt::Key_Tab);
        visited << nameOf(menu->focusWidget());
    }
    QCOMPARE(visited, turnedTo(order, 1));
    QStringList backward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(menu, Qt::Key_Backtab);
        backward.prepend(nameOf(menu->focusWidget()));
    }
    QCOMPARE(backward, order);
}

void Keyboard::keyDoesWhatAClickDoes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("edition");   // MundialActual afterwards
    QTest::addColumn<int>("sheetKey");  // PartidoActual afterwards

    const int ret = Qt::Key_Return, space = Qt::Key_Space, enter = Qt::Key_Enter;
    QTest::newRow("1930 flag, Space") << kHome << "Label3(0)" << space << "frm1930" << 1 << 0;
    QTest::newRow("1974 flag, keypad Enter") << kHome << "Label3(9)" << enter << "frm1974" << 10 << 0;
    QTest::newRow("1986 flag, Return") << kHome << "Label3(12)" << ret << "frmFinales" << 13 << 0;
    QTest::newRow("trophy, Space") << kHome << "Label4" << space << "frmFIFA" << 0 << 0;
    QTest::newRow("globe, Return") << kHome << "Label2" << ret << "frmTorneos" << 0 << 0;
    QTest::newRow("2010 - 2026, Return") << kHome << "imgSedes" << ret << "frmSedes" << 0 << 0;
    QTest::newRow("2014 flag, Space") << kSedes << "Label3(19)" << space << "frmFinales" << 20 << 0;
    QTest::newRow("summary 1954 champion, Return") << kSummary << "Label1(41)" << ret << "frm545862" << 5 << 0;
    QTest::newRow("1986 final ball, Return") << 13 << "Image3(14)" << ret << "frmPartido" << 13 << 14;
    QTest::newRow("1986 ball 3, Space") << 13 << "Image3(3)" << space << "frmPartido" << 13 << 3;
    QTest::newRow("1986 poster, keypad Enter") << 13 << "Image1" << enter << "frmPartido" << 13 << 98;
    QTest::newRow("1986 mascot, Space") << 13 << "Image2" << space << "frmPartido" << 13 << 98;
    QTest::newRow("1986 champion, Space") << 13 << "Image4" << space << "frmPartido" << 13 << 100;
    QTest::newRow("1986 runner-up, Return") << 13 << "Label1(34)" << ret << "frmPartido" << 13 << 100;
    QTest::newRow("1986 1º RONDA, Return") << 13 << "Command1" << ret << "frmMundial" << 13 << 0;
    QTest::newRow("1986 1º RONDA, Space") << 13 << "Command1" << space << "frmMundial" << 13 << 0;
    QTest::newRow("1986 1º RONDA, keypad Enter") << 13 << "Command1" << enter << "frmMundial" << 13 << 0;
    QTest::newRow("1930 match label, Space") << 1 << "Label1(7)" << space << "frmPartido" << 1 << 7;
    QTest::newRow("1950 pool label, Return") << 4 << "Label1(23)" << ret << "frmPartido" << 4 << 21;
}

void Keyboard::keyDoesWhatAClickDoes()
{
    QFETCH(int, from);
    QFETCH(QString, controlName);
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(int, edition);
    QFETCH(int, sheetKey);

    QWidget *w = openWindow(from);
    QWidget *target = control(w, controlName);
    QVERIFY(target);
    QVERIFY(tabTo(w, target));
    Module1::PartidoActual = 0;
    QVERIFY(openWindowsNamed(opens).isEmpty());
    press(w, Qt::Key(key));
    QCOMPARE(openWindowsNamed(opens).size(), 1);
    QCOMPARE(int(Module1::MundialActual), edition);
    QCOMPARE(int(Module1::PartidoActual), sheetKey);
}

void Keyboard::focusRingShowsOnTheControl_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("controlName");

    QTest::newRow("flag hotspot over the map") << kHome << "Label3(0)";
    QTest::newRow("web address on black") << kHome << "lblWWW";
    QTest::newRow("pale table cell") << kSummary << "Label1(19)";
    QTest::newRow("ball button") << 13 << "Image3(0)";
    QTest::newRow("standings label on white") << 13 << "Label1(30)";
    QTest::newRow("empty mascot place") << 2 << "Image2";
    QTest::newRow("menu entry on purple") << kTournaments << "Label1";
}

// The ring changes a good part of the control's edge and nothing inside.
void Keyboard::focusRingShowsOnTheControl()
{
    QFETCH(int, from);
    QFETCH(QString, controlName);

    QWidget *w = openWindow(from);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *target = control(w, controlName);
    QVERIFY(tabTo(w, target));
    QVERIFY(target->hasFocus());
    const QImage focused = shown(target);
    // Back to no control focused: a neighbour's ring could reach inside.
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QVERIFY(!target->hasFocus());
    const QImage plain = shown(target);
    QCOMPARE(focused.size(), plain.size());

    int edge = 0, changedEdge = 0, changedInside = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool onEdge = x == 0 || y == 0 || x == plain.width() - 1 || y == plain.height() - 1;
            const bool changed = focused.pixel(x, y) != plain.pixel(x, y);
            edge += onEdge;
            changedEdge += onEdge && changed;
            changedInside += !onEdge && changed;
        }
    }
    QVERIFY2(changedEdge * 3 >= edge, qPrintable(QStringLiteral("%1 of %2").arg(changedEdge).arg(edge)));
    QCOMPARE(changedInside, 0);
}

void Keyboard::picturesAreNamedForTheEdition_data()
{
    QTest::addColumn<int>("before"); // an edition of the same window shown first, or 0
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("name");

    QTest::newRow("1986 poster") << 0 << 13 << "Image1" << "Resumen del Mundial 1986 (cartel)";
    QTest::newRow("1986 mascot") << 0 << 13 << "Image2" << "Resumen del Mundial 1986 (mascota)";
    QTest::newRow("1986 champion") << 0 << 13 << "Image4" << "Campeón del Mundial 1986: ARGENTINA";
    QTest::newRow("1986 final ball") << 0 << 13 << "Image3(14)" << "Final: ARGENTINA 3 - ALEMANIA FED 2";
    QTest::newRow("1986 button") << 0 << 13 << "Command1" << "1º RONDA";
    QTest::newRow("1986 standings") << 0 << 13 << "Label1(30)" << "1º ARGENTINA";
    QTest::newRow("1934 empty mascot place") << 0 << 2 << "Image2" << "Resumen del Mundial 1934 (sin mascota)";
    QTest::newRow("1934 replayed match") << 0 << 2 << "Image3(8)"
                                          << "Cuartos de final: ITALIA 1 - ESPAÑA 1, desempate: ITALIA 1 - ESPAÑA 0";
    QTest::newRow("1938 dash without blanks") << 0 << 3 << "Image3(6)"
                                              << "Octavos de final: CUBA 3 - RUMANIA 3, desempate: CUBA 2 - RUMANIA 1";
    QTest::newRow("1938 walkover") << 0 << 3 << "Image3(7)" << "Octavos de final: SUECIA - AUSTRIA";
    QTest::newRow("2006 final") << 0 << 18 << "Image3(14)" << "Final: ITALIA 1 (5) - FRANCIA 1 (3)";
    QTest::newRow("1930 champion is Image2") << 0 << 1 << "Image2" << "Campeón del Mundial 1930: URUGUAY";
    QTest::newRow("1930 semi-final") << 0 << 1 << "Image3(16)" << "Semifinal: ARGENTINA 6 - EE.UU 1";
    QTest::newRow("1930 match label") << 0 << 1 << "Label1(0)" << "RUMANIA - 3 vs PERU - 1";
    QTest::newRow("1954 poster after 1970") << 9 << 5 << "Image1" << "Resumen del Mundial 1954 (cartel)";
    QTest::newRow("1954 mascot after 1970") << 9 << 5 << "Image2" << "Resumen del Mundial 1954 (sin mascota)";
    QTest::newRow("1954 ball after 1970") << 9 << 5 << "Image3(0)" << "Cuartos de final: ALEMANIA FED 2 - YUGOSLAVIA 0";
    QTest::newRow("1970 mascot after 1954") << 5 << 9 << "Image2" << "Resumen del Mundial 1970 (mascota)";
    QTest::newRow("1970 ball after 1954") << 5 << 9 << "Image3(0)" << "Cuartos de final: BRASIL 4 - PERU 2";
    QTest::newRow("1986 flag") << 0 << kHome << "Label3(12)" << "MEXICO 1986";
    QTest::newRow("2006 flag") << 0 << kHome << "Label3(17)" << "ALEMANIA 2006";
}

void Keyboard::picturesAreNamedForTheEdition()
{
    QFETCH(int, before);
    QFETCH(int, edition);
    QFETCH(QString, controlName);
    QFETCH(QString, name);

    if (before)
        openWindow(before);
    QWidget *w = openWindow(edition);
    QWidget *target = control(w, controlName);
    QVERIFY(target);
    QCOMPARE(spokenName(target), name);
    // A ball's name is made when a reader asks; every other name is also the
    // control's own.
    if (!target->objectName().startsWith(QLatin1String("Image3(")))
        QCOMPARE(target->accessibleName(), name);
}

// What is wrong with a window's controls for a keyboard or a screen reader:
// what reacts to a click must take the Tab focus and have a name, and no
// label or picture that does nothing may take the focus. Empty if all is well.
static QString keyboardProblem(QWidget *w)
{
    if (!w)
        return QStringLiteral("the window did not open");
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const QString where = nameOf(w) + QLatin1Char('/') + nameOf(c);
        const bool takesTab = c->focusPolicy() & Qt::TabFocus;
        if (clickable(c)) {
            if (!takesTab)
                return where + QStringLiteral(" takes no Tab focus");
            if (spokenName(c).trimmed().isEmpty())
                return where + QStringLiteral(" has no name");
        } else if ((qobject_cast<ClickLabel *>(c) || qobject_cast<PictureBox *>(c)) && takesTab) {
            return where + QStringLiteral(" does nothing but takes the focus");
        }
    }
    return {};
}

// Every window as a user can open it, each bracket window for each edition.
void Keyboard::everyClickableControlIsNamedAndReachable()
{
    QStringList walked;
    const auto walk = [&walked](QWidget *w) {
        if (w && !walked.contains(w->objectName()))
            walked << w->objectName();
        return keyboardProblem(w);
    };
    QString problem;
    QVERIFY2((problem = walk(openWindow(kHome))).isEmpty(), qPrintable(problem));
    QVERIFY2((problem = walk(openWindow(kSummary))).isEmpty(), qPrintable(problem));
    for (const Edition &e : editions())
        QVERIFY2((problem = walk(openWindow(e.number))).isEmpty(), qPrintable(problem));
    Module1::MundialActual = 13;
    Module1::PartidoActual = 14;
    Partidos();
    QVERIFY2((problem = walk(window(QStringLiteral("frmPartido")))).isEmpty(), qPrintable(problem));
    openFirstRound();
    QVERIFY2((problem = walk(window(QStringLiteral("frmMundial")))).isEmpty(), qPrintable(problem));
    QVERIFY2((problem = walk(openWindow(kTournaments))).isEmpty(), qPrintable(problem));
    openHistory(183);
    QVERIFY2((problem = walk(window(QStringLiteral("frmLigas")))).isEmpty(), qPrintable(problem));

    // Every window of the program was walked.
    walked.sort();
    QCOMPARE(walked, (QStringList{"frm1930", "frm1950", "frm1974", "frm1982", "frm545862", "frmFIFA",
                                  "frmFinales", "frmHome", "frmLigas", "frmMundial", "frmPartido",
                                  "frmTorneos"}));
}

QTEST_MAIN(Keyboard)
#include "tst_keyboard.moc"
