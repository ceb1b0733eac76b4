// The match sheet window: one window for every request, titled by edition,
// and a text view whose text nothing the user does can change or take out.
#include "support.h"

#include "core/widgets/readonlytextview.h"
#include "ui/sheets/matchsheetwindow.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>

using namespace testing;
using namespace zavevu;

class MatchSheetWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { registerWindows(); }
    void cleanup() { closeEverything(); }

    void request_data();
    void request();
    void oneWindowServesEveryRequest();
    void reopensAfterClose();
    void designOfTheWindow();
    void keysNeitherChangeNorCopy_data();
    void keysNeitherChangeNorCopy();
    void mouseLeavesTheClipboardAlone();
    void navigationKeysScroll();
};

static QWidget *ask(int edition, int key)
{
    Module1::MundialActual = static_cast<qint16>(edition);
    Module1::PartidoActual = static_cast<qint16>(key);
    Partidos();
    QApplication::processEvents();
    return window("frmPartido");
}

static QString shownText(QWidget *w)
{
    return control<ReadOnlyTextView>(w, "Text1")->rawText();
}

// What another program put on the clipboard and, where the platform has one
// (X11), on the selection. Any copy, whole or partial, replaces it.
const QString kOutside = QStringLiteral("copiado en otro programa");
const QString kOutsideSelection = QStringLiteral("marcado en otro programa");

static void fillClipboardElsewhere()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(kOutside, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(kOutsideSelection, QClipboard::Selection);
}

static void verifyClipboardUntouched()
{
    QClipboard *clipboard = QApplication::clipboard();
    QCOMPARE(clipboard->text(QClipboard::Clipboard), kOutside);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), kOutsideSelection);
}

void MatchSheetWindow::request_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("1930 key 0") << 1 << 0 << "MUNDIAL DE ZAVEVU URUGUAY 1930"
                                << "\r\nRUMANIA 3 - PERU 1\r\n\r\nRUMANIA: Stanciu (2), Barbu\r\n\r\nPERU: Souza";
    QTest::newRow("key the edition lacks") << 5 << 16 << "MUNDIAL DE ZAVEVU SUIZA 1954" << "";
    QTest::newRow("1930 key 24") << 1 << 24 << "MUNDIAL DE ZAVEVU URUGUAY 1930" << "";
    QTest::newRow("2006 key 0") << 18 << 0 << "MUNDIAL DE ZAVEVU ALEMANIA 2006"
                                << "\r\nALEMANIA 2 - SUECIA 0\r\n\r\nALEMANIA: Podolski (2)";
    QTest::newRow("no edition yet") << 0 << 0 << "" << "";
    QTest::newRow("2002 title") << 17 << 99 << "MUNDIAL DE ZAVEVU COREA JAPON 2002" << "";
}

void MatchSheetWindow::request()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget *w = ask(edition, key);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(shownText(w), text);
}

void MatchSheetWindow::oneWindowServesEveryRequest()
{
    QWidget *first = ask(1, 15);
    QVERIFY(shownText(first).startsWith(QLatin1String("URUGUAY 4 - ARGENTINA 2")));
    first->move(200, 150);
    const QPoint place = first->pos();
    QWidget *second = ask(14, 14);
    QCOMPARE(second, first);
    QCOMPARE(second->pos(), place);
    QCOMPARE(second->windowTitle(), QStringLiteral("MUNDIAL DE ZAVEVU ITALIA 1990"));
    QVERIFY(shownText(second).startsWith(QLatin1String("\r\nALEMANIA 1 - ARGENTINA 0")));
    QCOMPARE(openWindowsNamed("frmPartido").size(), 1);
    // Shown from its first line after a long sheet was scrolled.
    auto *view = control<ReadOnlyTextView>(second, "Text1");
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    ask(12, 98);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void MatchSheetWindow::reopensAfterClose()
{
    QWidget *w = ask(2, 14);
    w->close();
    QApplication::processEvents();
    QVERIFY(!window("frmPartido"));
    QWidget *again = ask(3, 7);
    QVERIFY(again && again->isVisible());
    QCOMPARE(again->windowTitle(), QStringLiteral("MUNDIAL DE ZAVEVU FRANCIA 1938"));
    QVERIFY(shownText(again).contains(QLatin1String("SUECIA - AUSTRIA")));
}

void MatchSheetWindow::designOfTheWindow()
{
    QWidget *w = ask(4, 21);
    QCOMPARE(w->size(), QSize(350, 175));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto *view = control<ReadOnlyTextView>(w, "Text1");
    QCOMPARE(view->geometry(), QRect(6, 6, 337, 163));
    QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(view->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
}

void MatchSheetWindow::keysNeitherChangeNorCopy_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
}

void MatchSheetWindow::keysNeitherChangeNorCopy()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fillClipboardElsewhere();
    QWidget *w = ask(13, 9);
    auto *view = control<ReadOnlyTextView>(w, "Text1");
    const QString before = view->rawText();
    const QString shown = view->toPlainText();
    view->setFocus();
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view->rawText(), before);
    QCOMPARE(view->toPlainText(), shown);
    verifyClipboardUntouched();
    QVERIFY(!view->textCursor().hasSelection());
}

void MatchSheetWindow::mouseLeavesTheClipboardAlone()
{
    fillClipboardElsewhere();
    QWidget *w = ask(16, 14);
    auto *view = control<ReadOnlyTextView>(w, "Text1");
    QWidget *port = view->viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(port, QPoint(200, 100));
    QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::mouseDClick(port, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseClick(port, Qt::MiddleButton, {}, QPoint(50, 20));
    verifyClipboardUntouched();
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
}

void MatchSheetWindow::navigationKeysScroll()
{
    QWidget *w = ask(16, 14); // the 1998 final runs longer than the box
    auto *view = control<ReadOnlyTextView>(w, "Text1");
    QScrollBar *bar = view->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(view, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(view, Qt::Key_Up);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

QTEST_MAIN(MatchSheetWindow)
#include "tst_match_sheet_window.moc"
