// Where the keyboard focus goes as windows open and close, as a dialog's
// does: a window opens with the focus where a person starts (a bracket on
// its first match, a text on its text view at the top, the search on its
// field, the summary and the menu on their first control) without drawing
// anything new; Escape closes any window but the main one, and the focus goes
// back to the window and control it was last opened from, or to the main
// window when that one is gone; F6 and Shift+F6 go round the open windows.
#include "support.h"

#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/historywindow.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

using namespace testing;
using namespace zavevu;

namespace {

QString nameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// A key as the window system delivers it, to the window's focus widget.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

bool active(QWidget *window)
{
    if (!window)
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The window in front with the focus: the one a person types into.
QWidget *typedInto() { return QApplication::activeWindow(); }

// How each kind of window is opened for these tests: as the program's own
// controls open them, with the main window in front first.
QWidget *openKind(const QString &kind)
{
    QWidget *home = openWindow(kHome);
    if (!active(home))
        return nullptr;
    if (kind == QLatin1String("home")) {
        return home;
    } else if (kind.startsWith(QLatin1String("bracket "))) {
        return openWindow(kind.mid(8).toInt());
    } else if (kind == QLatin1String("sheet")) {
        Module1::MundialActual = 13;
        Module1::PartidoActual = 14;
        Partidos();
        QApplication::processEvents();
        return window(QStringLiteral("frmPartido"));
    } else if (kind == QLatin1String("first round")) {
        Module1::MundialActual = 13;
        openFirstRound();
        QApplication::processEvents();
        return window(QStringLiteral("frmMundial"));
    } else if (kind == QLatin1String("history")) {
        openHistory(183);
        QApplication::processEvents();
        return window(QStringLiteral("frmLigas"));
    } else if (kind == QLatin1String("summary")) {
        return openWindow(kSummary);
    } else if (kind == QLatin1String("later hosts")) {
        return openWindow(kSedes);
    } else if (kind == QLatin1String("menu")) {
        return openWindow(kTournaments);
    } else if (kind == QLatin1String("search")) {
        openSearch();
        QApplication::processEvents();
        return window(QStringLiteral("frmBuscar"));
    }
    return nullptr;
}

// One step of a person's way through the windows: "WINDOW CONTROL KEYS"
// brings WINDOW forward (a click on it, as the window manager hands it the
// focus), puts the focus on CONTROL and presses KEYS there; "WINDOW KEYS"
// presses them on whatever WINDOW has focused; "KEYS" alone goes to the window
// that has the focus, and "type TEXT" types into it.
void takeStep(const QString &step)
{
    const QStringList words = step.split(u' ');
    if (words.first() == QLatin1String("type")) {
        QVERIFY2(typedInto(), qPrintable(step + QStringLiteral(": no window has the focus")));
        for (const char c : words.mid(1).join(u' ').toLatin1())
            QTest::keyClick(typedInto()->windowHandle(), c);
        QApplication::processEvents();
        return;
    }
    QWidget *target = typedInto();
    if (words.size() > 1) {
        target = window(words.first());
        QVERIFY2(target && active(target), qPrintable(step + QStringLiteral(": the window is not open")));
    }
    QVERIFY2(target, qPrintable(step + QStringLiteral(": no window has the focus")));
    if (words.size() > 2) {
        QWidget *focus = control(target, words[1]);
        QVERIFY2(focus, qPrintable(step + QStringLiteral(": no such control")));
        focus->setFocus(Qt::TabFocusReason);
    }
    const QKeyCombination key = QKeySequence::fromString(words.last())[0];
    press(target, key.key(), key.keyboardModifiers());
}

// The pixels of a control as its window shows them.
QImage shown(QWidget *control)
{
    QWidget *top = control->window();
    return top->grab(QRect(control->mapTo(top, QPoint()), control->size())).toImage();
}

} // namespace

class WindowFocus : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void opensWithTheFocusWhereAPersonStarts_data();
    void opensWithTheFocusWhereAPersonStarts();
    void escapeClosesAndGivesTheFocusBack_data();
    void escapeClosesAndGivesTheFocusBack();
    void escapeLeavesTheMainWindowOpen();
    void escapeInTheSearchClearsFirst();
    void focusGoesBackWhateverTheOrder_data();
    void focusGoesBackWhateverTheOrder();
    void f6GoesRoundTheOpenWindows_data();
    void f6GoesRoundTheOpenWindows();
};

void WindowFocus::opensWithTheFocusWhereAPersonStarts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("focused");

    // Each bracket window on its first ball in reading order: the leftmost
    // column's top match (in 1930 and 1950 the ball, not the match label
    // that reads before it).
    QTest::newRow("1930 bracket") << "bracket 1" << "frm1930" << "Image3(0)";
    QTest::newRow("1950 final pool") << "bracket 4" << "frm1950" << "Image3(0)";
    QTest::newRow("1954 bracket") << "bracket 5" << "frm545862" << "Image3(0)";
    QTest::newRow("1974 second round") << "bracket 10" << "frm1974" << "Image3(0)";
    QTest::newRow("1982 second round") << "bracket 12" << "frm1982" << "Image3(0)";
    QTest::newRow("1986 bracket") << "bracket 13" << "frmFinales" << "Image3(0)";
    QTest::newRow("sheet") << "sheet" << "frmPartido" << "Text1";
    QTest::newRow("first round") << "first round" << "frmMundial" << "txtMundial(11)";
    QTest::newRow("history table") << "history" << "frmLigas" << "Text1";
    QTest::newRow("summary, 1930's year") << "summary" << "frmFIFA" << "Label1(1)";
    QTest::newRow("later hosts, 2010's flag") << "later hosts" << "frmSedes" << "Label3(18)";
    QTest::newRow("menu, its first entry") << "menu" << "frmTorneos" << "Label1";
    QTest::newRow("search") << "search" << "frmBuscar" << "txtBuscar";
}

void WindowFocus::opensWithTheFocusWhereAPersonStarts()
{
    QFETCH(QString, kind);
    QFETCH(QString, windowName);
    QFETCH(QString, focused);

    QWidget *w = openKind(kind);
    QCOMPARE(nameOf(w), windowName);
    QVERIFY(active(w));
    QCOMPARE(nameOf(QApplication::focusWidget()), focused);

    // A text shows from its top, the view scrolled nowhere.
    if (auto *text = qobject_cast<QTextEdit *>(QApplication::focusWidget())) {
        QCOMPARE(text->textCursor().position(), 0);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
    }

    // Nothing shows where the focus is until a key moves it: the window
    // looks as it does with no control focused. (The search field shows its
    // text cursor, as it always did.)
    QWidget *target = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(target))
        return;
    const QImage withFocus = shown(target);
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QVERIFY(!target->hasFocus());
    QCOMPARE(shown(target), withFocus);
}

void WindowFocus::escapeClosesAndGivesTheFocusBack_data()
{
    // From `opener` (a window opened as openKind does), Tab to `from`, Enter
    // or Ctrl+F opens `opens`; Escape there closes `closes` and the focus is
    // back on `from`, in `backIn`.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QStringList>("closes");
    QTest::addColumn<QString>("backIn");

    const int enter = Qt::Key_Return, find = Qt::Key_F;
    QTest::newRow("bracket, from its flag") << "home" << "Label3(12)" << enter << "frmFinales"
                                            << QStringList{"frmFinales"} << "frmHome";
    QTest::newRow("1930 bracket, from its flag") << "home" << "Label3(0)" << enter << "frm1930"
                                                 << QStringList{"frm1930"} << "frmHome";
    QTest::newRow("summary, from the trophy") << "home" << "Label4" << enter << "frmFIFA"
                                              << QStringList{"frmFIFA"} << "frmHome";
    QTest::newRow("later hosts, from their button") << "home" << "imgSedes" << enter << "frmSedes"
                                                    << QStringList{"frmSedes"} << "frmHome";
    QTest::newRow("bracket, from a later flag") << "later hosts" << "Label3(19)" << enter << "frmFinales"
                                                << QStringList{"frmFinales"} << "frmSedes";
    QTest::newRow("menu, from the globe") << "home" << "Label2" << enter << "frmTorneos"
                                          << QStringList{"frmTorneos"} << "frmHome";
    QTest::newRow("sheet, from the final's ball") << "bracket 13" << "Image3(14)" << enter << "frmPartido"
                                                  << QStringList{"frmPartido"} << "frmFinales";
    QTest::newRow("first round, from 1º RONDA") << "bracket 13" << "Command1" << enter << "frmMundial"
                                                << QStringList{"frmMundial"} << "frmFinales";
    QTest::newRow("bracket, from the summary") << "summary" << "Label1(41)" << enter << "frm545862"
                                               << QStringList{"frm545862"} << "frmFIFA";
    // The menu goes with its table; the focus then goes where the menu was
    // opened from.
    QTest::newRow("history table, with its menu") << "menu" << "Label3" << enter << "frmLigas"
                                                  << QStringList{"frmLigas", "frmTorneos"} << "frmHome";
    QTest::newRow("search, from a ball") << "bracket 13" << "Image3(5)" << find << "frmBuscar"
                                         << QStringList{"frmBuscar"} << "frmFinales";
}

void WindowFocus::escapeClosesAndGivesTheFocusBack()
{
    QFETCH(QString, opener);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(QStringList, closes);
    QFETCH(QString, backIn);

    QWidget *first = openKind(opener == QLatin1String("menu") ? QStringLiteral("home") : opener);
    // The menu is opened from the main window's globe, by the keyboard.
    if (opener == QLatin1String("menu")) {
        QVERIFY(first);
        for (int i = 0; i < 60 && nameOf(first->focusWidget()) != QLatin1String("Label2"); ++i)
            press(first, Qt::Key_Tab);
        press(first, Qt::Key_Return);
        first = window(QStringLiteral("frmTorneos"));
    }
    QVERIFY(first);
    QVERIFY(active(first));
    QWidget *control = testing::control(first, from);
    QVERIFY(control);
    for (int i = 0; i < 60 && first->focusWidget() != control; ++i)
        press(first, Qt::Key_Tab);
    QCOMPARE(nameOf(first->focusWidget()), from);

    press(first, Qt::Key(key), key == Qt::Key_F ? Qt::ControlModifier : Qt::NoModifier);
    QWidget *opened = window(opens);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(active(opened));

    press(opened, Qt::Key_Escape);
    for (const QString &name : closes)
        QVERIFY2(openWindowsNamed(name).isEmpty(), qPrintable(name + QStringLiteral(" is still open")));
    QWidget *back = window(backIn);
    QVERIFY(back);
    QVERIFY(QTest::qWaitForWindowActive(back));
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(typedInto()), backIn, 5000);
    const QString expected = backIn == QLatin1String("frmHome") && opener == QLatin1String("menu")
                                 ? QStringLiteral("Label2")
                                 : from;
    QCOMPARE(nameOf(QApplication::focusWidget()), expected);
}

void WindowFocus::escapeLeavesTheMainWindowOpen()
{
    QWidget *home = openWindow(kHome);
    QVERIFY(active(home));
    press(home, Qt::Key_Escape);
    press(home, Qt::Key_Tab);
    press(home, Qt::Key_Escape);
    QCOMPARE(openWindowsNamed(QStringLiteral("frmHome")).size(), 1);
}

// The search keeps its own Escape: the first clears what was typed, the
// second closes it.
void WindowFocus::escapeInTheSearchClearsFirst()
{
    QWidget *bracket = openKind(QStringLiteral("bracket 13"));
    QVERIFY(active(bracket));
    press(bracket, Qt::Key_F, Qt::ControlModifier);
    QWidget *search = window(QStringLiteral("frmBuscar"));
    QVERIFY(search && active(search));
    for (const Qt::Key k : {Qt::Key_P, Qt::Key_E, Qt::Key_L, Qt::Key_E})
        QTest::keyClick(search->windowHandle(), k);
    QApplication::processEvents();
    auto *field = control<QLineEdit>(search, QStringLiteral("txtBuscar"));
    QCOMPARE(field->text(), QStringLiteral("pele"));
    press(search, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    QVERIFY(search->isVisible());
    press(search, Qt::Key_Escape);
    QVERIFY(openWindowsNamed(QStringLiteral("frmBuscar")).isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(bracket));
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Image3(0)"));
}

void WindowFocus::focusGoesBackWhateverTheOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("backIn");
    QTest::addColumn<QString>("focused");

    const QString flag = QStringLiteral("frmHome Label3(12) Return");
    QTest::newRow("the search brought forward from the map goes back to the map")
        << QStringList{flag, "frmFinales Image3(5) Ctrl+F", "frmHome Label3(12) Ctrl+F", "Escape"} << "frmHome"
        << "Label3(12)";
    // Its sheet comes forward from the search, which opened the bracket
    // that replaced the one the sheet was first opened from.
    QTest::newRow("a result replaces the bracket the sheet came from")
        << QStringList{flag, "frmFinales Image3(14) Return", "frmPartido Ctrl+F", "type maracana", "Return", "Escape"}
        << "frmBuscar" << "txtBuscar";
    // The same with the mouse: the sheet stays open behind a new bracket,
    // whose final brings it forward.
    QTest::newRow("the sheet brought forward by a new bracket goes back to it")
        << QStringList{flag, "frmFinales Image3(14) Return", "frmFinales Escape", flag, "frmFinales Image3(14) Return",
                       "Escape"}
        << "frmFinales" << "Image3(14)";
    QTest::newRow("the window it came from closed first: the main window")
        << QStringList{flag, "frmFinales Image3(14) Return", "frmFinales Escape", "frmPartido Escape"} << "frmHome"
        << "Label3(12)";
    QTest::newRow("none of the windows it came from is open: the main window")
        << QStringList{flag,        "frmFinales Image3(14) Return", "frmPartido Ctrl+F", "type maracana", "Return",
                       "Escape",    "Escape",                       "Escape"}
        << "frmHome" << "Label3(12)";
    // A bracket closed behind the others, replaced by another, leaves the
    // focus where it is.
    QTest::newRow("a bracket replaced from the summary")
        << QStringList{flag, "frmHome Label4 Return", "frmFIFA Label1(41) Return"} << "frm545862" << "Image3(0)";
}

// Whatever the order the windows were opened and brought forward in, a
// window that closes gives the focus back to the window and control that
// last opened it or brought it forward, and to the main window when that one
// is gone: no key ever finds the program with no window focused.
void WindowFocus::focusGoesBackWhateverTheOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, backIn);
    QFETCH(QString, focused);

    QVERIFY(active(openWindow(kHome)));
    for (const QString &step : std::as_const(steps)) {
        takeStep(step);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(typedInto(), qPrintable(step + QStringLiteral(": then no window has the focus")), 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(nameOf(typedInto()), backIn, 5000);
    QCOMPARE(nameOf(QApplication::focusWidget()), focused);
}

void WindowFocus::f6GoesRoundTheOpenWindows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("reached");

    QTest::newRow("F6") << "F6" << QStringList{"frmHome", "frmFinales", "frmPartido", "frmBuscar"};
    QTest::newRow("Shift+F6") << "Shift+F6" << QStringList{"frmPartido", "frmFinales", "frmHome", "frmBuscar"};
}

// The windows have no task-bar entry, so the window manager's switcher has
// the main window alone: F6 and Shift+F6 bring every open window forward in
// turn, in the order they were opened, each with the focus where it was, a
// minimised one restored; each window tells a reader so.
void WindowFocus::f6GoesRoundTheOpenWindows()
{
    QFETCH(QString, key);
    QFETCH(QStringList, reached);

    QVERIFY(active(openWindow(kHome)));
    for (const char *step : {"frmHome Label3(12) Return", "frmFinales Image3(14) Return", "frmPartido Ctrl+F"})
        takeStep(QLatin1String(step));
    QWidget *sheet = window(QStringLiteral("frmPartido"));
    QVERIFY(sheet);
    sheet->showMinimized();
    QTRY_COMPARE(nameOf(typedInto()), QStringLiteral("frmBuscar"));
    const QHash<QString, QString> focus{{"frmHome", "Label3(12)"},
                                        {"frmFinales", "Image3(14)"},
                                        {"frmPartido", "Text1"},
                                        {"frmBuscar", "txtBuscar"}};
    for (const QString &name : reached) {
        takeStep(key);
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(typedInto()), name, 5000);
        QVERIFY(!typedInto()->isMinimized());
        QCOMPARE(nameOf(QApplication::focusWidget()), focus.value(name));
        QVERIFY2(typedInto()->accessibleDescription().contains(QLatin1String("F6: siguiente ventana")),
                 qPrintable(name));
    }
}

QTEST_MAIN(WindowFocus)
#include "tst_window_focus.moc"
