// Drives the six bracket windows as a user does: opened from the edition
// choice, clicked control by control, refilled by background clicks and by
// another edition of the same window. Checks what each click stores as the
// sheet key, that nothing of a previous edition stays behind, and that grown
// labels keep their edge.
#include "support.h"

#include "core/twips.h"

#include <QPointer>
#include <QTextEdit>

using namespace testing;
using namespace zavevu;

namespace {

const QString kSheetWindow = QStringLiteral("frmPartido");
constexpr qint16 kUntouched = 77; // a key no click of these windows stores

enum class Sheet {
    None,  // the click does nothing: no key stored, no sheet window
    Empty, // a key under which the edition has no sheet: the window, no text
    Text,  // a sheet of the edition
};

QString pictureOf(QWidget *window, const QString &name)
{
    QWidget *w = control(window, name);
    return w ? w->property("picture").toString() : QStringLiteral("<missing %1>").arg(name);
}

// Everything the fill can write, one line per control: title, every label's
// caption and place, every picture, whether the button shows. Two windows
// that agree here look alike.
QStringList describe(QWidget *window)
{
    QStringList lines{QStringLiteral("title|") + window->windowTitle()};
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QRect g = w->geometry();
        const QString place = QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        if (auto *label = qobject_cast<QLabel *>(w))
            lines << QStringLiteral("%1|%2|%3").arg(w->objectName(), label->text(), place);
        else if (w->property("picture").isValid())
            lines << QStringLiteral("%1|%2|%3").arg(w->objectName(), w->property("picture").toString(), place);
        else if (qobject_cast<QAbstractButton *>(w))
            lines << QStringLiteral("%1|%2|%3").arg(w->objectName(), w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), place);
    }
    lines.sort();
    return lines;
}

QString sheetText()
{
    QWidget *sheet = windows::find(kSheetWindow);
    auto *text = sheet ? sheet->findChild<QTextEdit *>() : nullptr;
    return text ? text->property("rawText").toString() : QString();
}

} // namespace

Q_DECLARE_METATYPE(Sheet)

class BracketLayouts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controls_data();
    void controls();
    void clicks_data();
    void clicks();
    void editionSwitch_data();
    void editionSwitch();
    void refill_data();
    void refill();
    void anchoredEdges_data();
    void anchoredEdges();
    void labelsClear_data();
    void labelsClear();
};

void BracketLayouts::initTestCase()
{
    registerWindows();
}

void BracketLayouts::cleanup()
{
    for (const char *name : kBracketWindows)
        windows::unload(QLatin1String(name));
    windows::unload(kSheetWindow);
}

// ---------------------------------------------------------------------------
// What each window has, and what it lacks.

void BracketLayouts::controls_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("balls");
    QTest::addColumn<QString>("champion");
    QTest::addColumn<int>("standings");
    QTest::addColumn<QStringList>("absent");

    const QStringList common{QStringLiteral("Label1(35)"), QStringLiteral("Image3(22)")};
    QTest::newRow("1930") << 1 << 18 << "Image2" << 2
                          << common + QStringList{"Label1(33)", "Label1(15)", "Label1(23)", "Label1(31)",
                                                  "Image4", "Command1", "Image3(18)"};
    QTest::newRow("1950") << 4 << 22 << "Image2" << 3
                          << common + QStringList{"Label1(26)", "Label1(29)", "Label1(31)", "Image4", "Command1"};
    QTest::newRow("1954") << 5 << 8 << "Image4" << 3
                          << common + QStringList{"Label1(0)", "Label1(15)", "Image3(8)"};
    QTest::newRow("1974") << 10 << 14 << "Image4" << 3
                          << common + QStringList{"Label1(12)", "Label1(13)", "Label1(18)", "Label1(23)",
                                                  "Label1(28)", "Label1(29)", "Label1(31)", "Image3(14)"};
    QTest::newRow("1982") << 12 << 16 << "Image4" << 3
                          << common + QStringList{"Label1(12)", "Label1(23)", "Image3(16)"};
}

void BracketLayouts::controls()
{
    QFETCH(int, edition);
    QFETCH(int, balls);
    QFETCH(QString, champion);
    QFETCH(int, standings);
    QFETCH(QStringList, absent);

    QWidget *w = openEdition(edition);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString::fromUtf8(zavevu::edition(edition)->bracketTitle));
    for (const char *other : kBracketWindows)
        if (QLatin1String(other) != w->objectName())
            QVERIFY2(!windows::find(QLatin1String(other)), other);

    // Form_Load puts the ball on every button and the globe on the champion.
    for (int i = 0; i < balls; ++i)
        QCOMPARE(pictureOf(w, QStringLiteral("Image3(%1)").arg(i)), QStringLiteral("icon:1"));
    QCOMPARE(pictureOf(w, champion), QStringLiteral("icon:2"));
    QCOMPARE(pictureOf(w, QStringLiteral("Image1")), QStringLiteral("bitmap:%1").arg(zavevu::edition(edition)->year));

    QWidget *box = control(w, QStringLiteral("Frame1"));
    QVERIFY(box);
    QCOMPARE(box->findChildren<QLabel *>().size(), standings);

    const bool firstRound = edition >= 5;
    QCOMPARE(control(w, QStringLiteral("Command1")) != nullptr, firstRound);
    for (const QString &name : absent)
        QVERIFY2(!control(w, name), qPrintable(name));
}

// ---------------------------------------------------------------------------
// What a click stores in PartidoActual, and which sheet it shows.

void BracketLayouts::clicks_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // of a label, to be sure of the slot
    QTest::addColumn<int>("key");
    QTest::addColumn<Sheet>("sheet");

    // 1930: every label stores its own index.
    QTest::newRow("1930 match label") << 1 << "Label1(10)" << "ARGENTINA - 6 vs MEXICO -3" << 10 << Sheet::Text;
    QTest::newRow("1930 its ball") << 1 << "Image3(10)" << "" << 10 << Sheet::Text;
    QTest::newRow("1930 final ball") << 1 << "Image3(15)" << "" << 15 << Sheet::Text;
    QTest::newRow("1930 upper semi ball") << 1 << "Image3(17)" << "" << 17 << Sheet::Text;
    QTest::newRow("1930 team label") << 1 << "Label1(28)" << "URUGUAY - 4" << 28 << Sheet::Empty;
    QTest::newRow("1930 champion") << 1 << "Label1(30)" << "1º URUGUAY" << 100 << Sheet::Text;
    QTest::newRow("1930 runner-up") << 1 << "Label1(34)" << "2º ARGENTINA" << 100 << Sheet::Text;
    QTest::newRow("1930 poster") << 1 << "Image1" << "" << 98 << Sheet::Text;
    QTest::newRow("1930 globe") << 1 << "Image2" << "" << 100 << Sheet::Text;

    // 1950: first-round labels their index, final-pool labels index - 2,
    // group winners nothing.
    QTest::newRow("1950 first round") << 4 << "Label1(8)" << "ESPAÑA - 2 vS  CHILE - 0" << 8 << Sheet::Text;
    QTest::newRow("1950 pool first") << 4 << "Label1(18)" << "BRASIL - 7 vs SUECIA - 1" << 16 << Sheet::Text;
    QTest::newRow("1950 pool first ball") << 4 << "Image3(16)" << "" << 16 << Sheet::Text;
    QTest::newRow("1950 pool last") << 4 << "Label1(23)" << "URUGUAY - 2 vs BRASIL - 1" << 21 << Sheet::Text;
    QTest::newRow("1950 pool last ball") << 4 << "Image3(21)" << "" << 21 << Sheet::Text;
    QTest::newRow("1950 winner group 1") << 4 << "Label1(25)" << "BRASIL" << -1 << Sheet::None;
    QTest::newRow("1950 winner group 2") << 4 << "Label1(24)" << "ESPAÑA" << -1 << Sheet::None;
    QTest::newRow("1950 winner group 3") << 4 << "Label1(17)" << "SUECIA" << -1 << Sheet::None;
    QTest::newRow("1950 winner group 4") << 4 << "Label1(16)" << "URUGUAY" << -1 << Sheet::None;
    QTest::newRow("1950 third") << 4 << "Label1(33)" << "3º SUECIA" << 100 << Sheet::Text;
    QTest::newRow("1950 poster") << 4 << "Image1" << "" << 98 << Sheet::Text;
    QTest::newRow("1950 globe") << 4 << "Image2" << "" << 100 << Sheet::Text;

    // 1954-1970: a team label stores its index, which has no sheet.
    QTest::newRow("1954 quarter-final 2") << 5 << "Image3(1)" << "" << 1 << Sheet::Text;
    QTest::newRow("1954 team label") << 5 << "Label1(16)" << "ALEMANIA - 2" << 16 << Sheet::Empty;
    QTest::newRow("1954 empty mascot place") << 5 << "Image2" << "" << 98 << Sheet::Text;
    QTest::newRow("1954 globe") << 5 << "Image4" << "" << 100 << Sheet::Text;
    QTest::newRow("1954 runner-up") << 5 << "Label1(34)" << "2º HUNGRIA" << 100 << Sheet::Text;
    QTest::newRow("1966 third-place team") << 8 << "Label1(31)" << "PORTUGAL - 2" << 31 << Sheet::Empty;
    QTest::newRow("1966 third-place ball") << 8 << "Image3(7)" << "" << 7 << Sheet::Text;
    QTest::newRow("1966 mascot") << 8 << "Image2" << "" << 98 << Sheet::Text;
    QTest::newRow("1970 third") << 9 << "Label1(33)" << "3º ALEMANIA FED." << 100 << Sheet::Text;

    // 1974-1978: every label its index; only the match labels have sheets.
    QTest::newRow("1974 match label") << 10 << "Label1(7)" << "POLONIA - 1 vs SUECIA - 0" << 7 << Sheet::Text;
    QTest::newRow("1974 its ball") << 10 << "Image3(7)" << "" << 7 << Sheet::Text;
    QTest::newRow("1974 group placing") << 10 << "Label1(14)" << "1º HOLANDA" << 14 << Sheet::Empty;
    QTest::newRow("1974 champion") << 10 << "Label1(30)" << "1º ALEMANIA FED." << 100 << Sheet::Text;
    QTest::newRow("1978 final ball") << 11 << "Image3(12)" << "" << 12 << Sheet::Text;
    QTest::newRow("1978 third-place ball") << 11 << "Image3(13)" << "" << 13 << Sheet::Text;
    QTest::newRow("1978 third-place team") << 11 << "Label1(27)" << "ITALIA - 1" << 27 << Sheet::Empty;
    QTest::newRow("1978 mascot") << 11 << "Image2" << "" << 98 << Sheet::Text;
    QTest::newRow("1978 champion") << 11 << "Label1(30)" << "1º ARGENTINA" << 100 << Sheet::Text;

    // 1982: only the standings labels of all labels do anything.
    QTest::newRow("1982 match label") << 12 << "Label1(5)" << "ITALIA - 3 vs BRASIL - 2" << -1 << Sheet::None;
    QTest::newRow("1982 its ball") << 12 << "Image3(5)" << "" << 5 << Sheet::Text;
    QTest::newRow("1982 semi-final team") << 12 << "Label1(26)" << "ALEMANIA FED. - 3 (5)" << -1 << Sheet::None;
    QTest::newRow("1982 final team") << 12 << "Label1(28)" << "ITALIA - 3" << -1 << Sheet::None;
    QTest::newRow("1982 shoot-out ball") << 12 << "Image3(13)" << "" << 13 << Sheet::Text;
    QTest::newRow("1982 third-place ball") << 12 << "Image3(15)" << "" << 15 << Sheet::Text;
    QTest::newRow("1982 third") << 12 << "Label1(33)" << "3º POLONIA" << 100 << Sheet::Text;
    QTest::newRow("1982 poster") << 12 << "Image1" << "" << 98 << Sheet::Text;
    QTest::newRow("1982 mascot") << 12 << "Image2" << "" << 98 << Sheet::Text;
    QTest::newRow("1982 globe") << 12 << "Image4" << "" << 100 << Sheet::Text;
}

void BracketLayouts::clicks()
{
    QFETCH(int, edition);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(Sheet, sheet);

    QWidget *w = openEdition(edition);
    QVERIFY(w);
    QWidget *target = control(w, name);
    QVERIFY2(target, qPrintable(name));
    if (!text.isEmpty())
        QCOMPARE(caption(w, name), text);

    windows::unload(kSheetWindow);
    Module1::PartidoActual = kUntouched;
    click(target);

    QPointer<QWidget> sheetWindow = windows::find(kSheetWindow);
    if (sheet == Sheet::None) {
        QCOMPARE(Module1::PartidoActual, kUntouched);
        QVERIFY(!sheetWindow);
        return;
    }
    QCOMPARE(int(Module1::PartidoActual), key);
    QVERIFY(sheetWindow && sheetWindow->isVisible());
    QCOMPARE(sheetWindow->windowTitle(), QString::fromUtf8(zavevu::edition(edition)->sheetTitle));
    QCOMPARE(sheetText().isEmpty(), sheet == Sheet::Empty);
    // The bracket window stays open behind the sheet.
    QCOMPARE(windows::find(w->objectName()), w);
}

// ---------------------------------------------------------------------------
// Another edition of the open window, chosen on the main window.

void BracketLayouts::editionSwitch_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("mascot");
    QTest::addColumn<QStringList>("standings"); // Label1(30), (34), (33)

    QTest::newRow("1966 then 1962") << 8 << 7 << "" << QStringList{"1º BRASIL", "2º R.CHECA", "3º CHILE"};
    QTest::newRow("1970 then 1954") << 9 << 5 << "" << QStringList{"1º ALEMANIA", "2º HUNGRIA", "3º AUSTRIA"};
    QTest::newRow("1958 then 1966") << 6 << 8 << "bitmap:66"
                                    << QStringList{"1º INGLATERRA", "2º ALEMANIA FED.", "3º PORTUGAL"};
    QTest::newRow("1978 then 1974") << 11 << 10 << "bitmap:74"
                                    << QStringList{"1º ALEMANIA FED.", "2º HOLANDA", "3º POLONIA"};
    QTest::newRow("1974 then 1978") << 10 << 11 << "bitmap:78"
                                    << QStringList{"1º ARGENTINA", "2º HOLANDA", "3º BRASIL"};
    QTest::newRow("2002 then 1934") << 17 << 2 << "" << QStringList{"1º ITALIA", "2º R.CHECA", "3º ALEMANIA"};
    QTest::newRow("1938 then 1986") << 3 << 13 << "bitmap:86"
                                    << QStringList{"1º ARGENTINA", "2º ALEMANIA", "3º FRANCIA"};
    QTest::newRow("1998 then 2006") << 16 << 18 << "bitmap:6"
                                    << QStringList{"1º ITALIA", "2º FRANCIA", "3º ALEMANIA"};
}

void BracketLayouts::editionSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, mascot);
    QFETCH(QStringList, standings);

    // The window as a first opening of the target edition draws it.
    const QStringList fresh = describe(openEdition(to));
    cleanup();

    static QPointer<QWidget> home = start();
    QVERIFY(home);
    const auto chooseOnMainWindow = [](int number) {
        QWidget *spot = home->findChild<QWidget *>(QStringLiteral("Label3(%1)").arg(number - 1));
        QVERIFY(spot);
        click(spot);
    };
    chooseOnMainWindow(from);
    QCOMPARE(int(Module1::MundialActual), from);
    QPointer<QWidget> w = windows::find(QLatin1String(bracketWindowFor(from)));
    QVERIFY(w);
    const QStringList before = describe(w);

    chooseOnMainWindow(to);
    QCOMPARE(windows::find(QLatin1String(bracketWindowFor(to))), w.data()); // reused, not rebuilt
    QCOMPARE(describe(w), fresh);
    QVERIFY(describe(w) != before);
    QCOMPARE(pictureOf(w, QStringLiteral("Image2")), mascot);
    QCOMPARE((QStringList{caption(w, "Label1(30)"), caption(w, "Label1(34)"), caption(w, "Label1(33)")}), standings);
}

// ---------------------------------------------------------------------------
// A click on the background, or on a line, runs the fill again: whatever
// was disturbed comes back, and nothing else changes.

void BracketLayouts::refill_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("line"); // empty: a bare spot of the background
    QTest::addColumn<QString>("label"); // a label to disturb before the click

    QTest::newRow("1930 background") << 1 << "" << "Label1(7)";
    QTest::newRow("1930 line") << 1 << "Line4(2)" << "Label1(34)";
    QTest::newRow("1950 line") << 4 << "Line2(1)" << "Label1(25)";
    QTest::newRow("1962 background") << 7 << "" << "Label1(29)";
    QTest::newRow("1970 line") << 9 << "Line4(2)" << "Label1(33)";
    QTest::newRow("1978 line") << 11 << "Line2(1)" << "Label1(15)";
    QTest::newRow("1982 background") << 12 << "" << "Label1(26)";
    QTest::newRow("1982 line") << 12 << "Line4(1)" << "Label1(6)";
}

void BracketLayouts::refill()
{
    QFETCH(int, edition);
    QFETCH(QString, line);
    QFETCH(QString, label);

    QWidget *w = openEdition(edition);
    QVERIFY(w);
    const QStringList before = describe(w);

    QPoint spot(3, 3);
    if (!line.isEmpty()) {
        QWidget *l = control(w, line);
        QVERIFY2(l, qPrintable(line));
        spot = l->geometry().center();
    }
    QVERIFY2(!w->childAt(spot), "the spot must show the window behind the lines");

    // Disturb what the fill writes, so that only a fill can mend it.
    w->setWindowTitle(QStringLiteral("Form1"));
    qobject_cast<QLabel *>(control(w, label))->setText(QStringLiteral("Label1"));
    control(w, QStringLiteral("Image1"))->setProperty("picture", QString());
    QVERIFY(describe(w) != before);

    windows::unload(kSheetWindow);
    Module1::PartidoActual = kUntouched;
    clickAt(w, spot);

    QCOMPARE(describe(w), before);
    QCOMPARE(Module1::PartidoActual, kUntouched);
    QVERIFY(!windows::find(kSheetWindow));
}

// ---------------------------------------------------------------------------
// A grown label keeps its anchored edge and stays clear of its ball button.

void BracketLayouts::anchoredEdges_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightAnchored");
    QTest::addColumn<int>("edge"); // twips
    QTest::addColumn<QString>("ball");

    QTest::newRow("1930 group 2") << 1 << "Label1(4)" << "YUGOSLAVIA - 4 vs BOLIVIA - 0" << true << 3105 << "Image3(4)";
    QTest::newRow("1950 row moved left") << 4 << "Label1(3)" << "YUGOSLAVIA - 4 vs MEXICO - 1" << true << 2790
                                         << "Image3(3)";
    QTest::newRow("1950 final pool") << 4 << "Label1(19)" << "ESPAÑA - 2 vs URUGUAY - 2" << true << 8115 << "Image3(17)";
    QTest::newRow("1950 group winner") << 4 << "Label1(16)" << "URUGUAY" << false << 4050 << "";
    QTest::newRow("1966 final") << 8 << "Label1(29)" << "ALEMANIA FED. - 2 (2)" << true << 7740 << "Image3(6)";
    QTest::newRow("1974 match") << 10 << "Label1(6)" << "ALEMANIA FED. - 2 vs YUGOSLAVIA - 0" << true << 3165
                                << "Image3(6)";
    QTest::newRow("1982 match") << 12 << "Label1(6)" << "ALEMANIA FED. - 0 vs INGLATERRA - 0" << true << 3225
                                << "Image3(6)";
    QTest::newRow("1982 shoot-out") << 12 << "Label1(26)" << "ALEMANIA FED. - 3 (5)" << true << 6195 << "Image3(13)";
}

void BracketLayouts::anchoredEdges()
{
    QFETCH(int, edition);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, rightAnchored);
    QFETCH(int, edge);
    QFETCH(QString, ball);

    QWidget *w = openEdition(edition);
    QVERIFY(w);
    QCOMPARE(caption(w, name), text);
    const QRect g = control(w, name)->geometry();
    QVERIFY2(g.width() > px(480), "the caption is wider than the design box");
    QVERIFY(g.left() >= 0 && g.right() < w->width());
    QCOMPARE(rightAnchored ? g.x() + g.width() : g.x(), px(edge));
    if (!ball.isEmpty()) {
        const QRect b = control(w, ball)->geometry();
        QVERIFY(!g.intersects(b));
        QVERIFY(g.x() + g.width() <= b.x());
    }
}

// ---------------------------------------------------------------------------
// In every edition no team or match label outside the standings box covers a
// button, a picture or a line, or leaves the window.

void BracketLayouts::labelsClear_data()
{
    QTest::addColumn<int>("edition");
    for (const Edition &e : editions())
        QTest::newRow(qPrintable(QString::number(e.year))) << e.number;
}

void BracketLayouts::labelsClear()
{
    QFETCH(int, edition);

    QWidget *w = openEdition(edition);
    QVERIFY(w);
    QList<QWidget *> others;
    const auto children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *c : children)
        if (!qobject_cast<QLabel *>(c))
            others << c;
    for (QWidget *c : children) {
        auto *label = qobject_cast<QLabel *>(c);
        if (!label)
            continue;
        QVERIFY2(w->rect().contains(label->geometry()), qPrintable(label->objectName()));
        for (QWidget *o : std::as_const(others))
            QVERIFY2(!label->geometry().intersects(o->geometry()),
                     qPrintable(label->objectName() + QLatin1String(" covers ") + o->objectName()));
    }
}

QTEST_MAIN(BracketLayouts)
#include "tst_bracket_layouts.moc"
