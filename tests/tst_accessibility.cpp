// What a screen reader is shown, through Qt's accessible interfaces: every
// control that does something on a click is a push button whose Press does
// what the click does, names tell controls apart, windows are frames named by
// their titles, decoration stays out of the way, and a text view reads line
// by line but gives nothing to copy. (tests/desktop/atspi_check.py sees the
// same through AT-SPI.)
#include "support.h"

#include "core/editions.h"
#include "core/widgets/readonlytextview.h"
#include "ui/sheets/matchsheetwindow.h"

#include <QAccessible>
#include <QClipboard>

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
    QCOMPARE(shown.filter(QStringLiteral("Label3(")).size(), kEditionCount);
    for (int i = 0; i < home->childCount(); ++i) {
        QCOMPARE(home->child(i)->parent(), home);
        QCOMPARE(home->indexOfChild(home->child(i)), i);
    }
    QAccessibleInterface *version = iface(control(window("frmHome"), "Label8"));
    QCOMPARE(version->role(), QAccessible::StaticText);
    QCOMPARE(version->text(QAccessible::Name), QStringLiteral("Version 1.05"));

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
    QTest::newRow("bracket") << 13 << "" << -1 << "frmFinales" << "MUNDIAL MEXICO - 1986";
    QTest::newRow("sheet") << 13 << "" << 14 << "frmPartido" << "MUNDIAL DE ZAVEVU MEXICO 1986";
    QTest::newRow("sheet without a title") << 18 << "" << 3 << "frmPartido" << "Ficha del partido";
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
    else if (opens == QLatin1String("first round"))
        openFirstRound();
    else if (opens == QLatin1String("tournaments"))
        openTournamentsMenu();
    QAccessibleInterface *w = iface(window(windowName));
    QVERIFY(w);
    QCOMPARE(w->role(), QAccessible::Window);
    QCOMPARE(w->text(QAccessible::Name), name);
}

// The final of 1986 read line by line as a reader reads it: the lines of the
// sheet, each ending where the sheet's line ends however the view wraps it.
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
    QCOMPARE(lines.size(), sheet.size());
    QCOMPARE(lines.value(1), QStringLiteral("ARGENTINA 3 - ALEMANIA FED 2\n"));
    QCOMPARE(lines.join(QString()), sheet.join(QLatin1Char('\n')));

    text->setSelection(0, 0, 20);
    text->addSelection(5, 30);
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copiado en otro programa"));
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
