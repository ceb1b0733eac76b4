// The search on a real X server with a window manager: Ctrl+F typed on the
// keyboard reaches the program from its borderless windows and its text
// views, and the search field never hands its text to the X11 selection or
// the clipboard, whatever selects it.
#include "../support.h"

#include "ui/search/searchwindow.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

using namespace testing;
using namespace zavevu;

namespace {

// Sees the right Shift key come up in any of the program's windows (the keys
// the tests type take the left one).
class ShiftReleased : public QObject {
public:
    ShiftReleased() { qApp->installEventFilter(this); }
    ~ShiftReleased() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        constexpr quint32 kRightShift = 0xffe2; // its X keysym
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->nativeVirtualKey() == kRightShift)
            seen = true;
        return false;
    }
};

// Keys typed through the X server, as a keyboard types them, to whatever
// window has the focus. The server hands the program its keys in order: once
// the right Shift typed after them has come, every one of them has.
void xdotoolKeys(const QStringList &keys)
{
    ShiftReleased last;
    QProcess p;
    p.start(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys + QStringList{"Shift_R"});
    QVERIFY(p.waitForStarted());
    while (p.state() != QProcess::NotRunning)
        QTest::qWait(10);
    QCOMPARE(p.exitCode(), 0);
    QTRY_VERIFY(last.seen);
}

QWidget *searchWindow() { return window(QStringLiteral("frmBuscar")); }
QLineEdit *field() { return control<QLineEdit>(searchWindow(), QStringLiteral("txtBuscar")); }

void activate(QWidget *w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class DesktopSearch : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }

    void ctrlFReachesEveryKindOfWindow_data();
    void ctrlFReachesEveryKindOfWindow();
    void fieldKeepsItsTextToItself();
};

void DesktopSearch::ctrlFReachesEveryKindOfWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main window, borderless") << "frmHome";
    QTest::newRow("first round, borderless, its text focused") << "frmMundial";
    QTest::newRow("tournaments menu, a tool window") << "frmTorneos";
}

void DesktopSearch::ctrlFReachesEveryKindOfWindow()
{
    QFETCH(QString, name);
    start();
    Module1::MundialActual = 13;
    if (name == QLatin1String("frmMundial"))
        openFirstRound();
    else if (name == QLatin1String("frmTorneos"))
        openTournamentsMenu();
    QWidget *from = window(name);
    QVERIFY(from);
    activate(from);
    if (auto *text = from->findChild<QTextEdit *>(); text && text->isVisible())
        QVERIFY(text->hasFocus());
    xdotoolKeys({"ctrl+f"});
    QTRY_VERIFY(searchWindow() && searchWindow()->isActiveWindow());
    QVERIFY(field()->hasFocus());
    xdotoolKeys({"p", "e", "l", "e"});
    QCOMPARE(field()->text(), QStringLiteral("pele"));
}

// Selecting the field's text by keys (select all, shift and arrows) or by
// the mouse (a drag, a double click) and the keys that copy, cut or delete
// a line leave the desktop's selection and clipboard as they were.
void DesktopSearch::fieldKeepsItsTextToItself()
{
    QClipboard *clipboard = QApplication::clipboard();
    QVERIFY(clipboard->supportsSelection());
    clipboard->setText(QStringLiteral("copiado en otro programa"), QClipboard::Clipboard);
    clipboard->setText(QStringLiteral("marcado en otro programa"), QClipboard::Selection);
    start();
    registerWindows();
    openSearch();
    activate(searchWindow());
    xdotoolKeys({"m", "u", "l", "l", "e", "r", "space", "1", "9", "7", "0"});
    QCOMPARE(field()->text(), QStringLiteral("muller 1970"));
    xdotoolKeys({"ctrl+a", "shift+Left", "ctrl+c", "ctrl+Insert", "Home", "shift+End", "ctrl+x", "shift+Delete"});
    QVERIFY(field()->hasSelectedText());
    QWindow *handle = searchWindow()->windowHandle();
    const QPoint left = field()->mapTo(searchWindow(), QPoint(6, field()->height() / 2));
    const QPoint right = field()->mapTo(searchWindow(), QPoint(60, field()->height() / 2));
    QTest::mousePress(handle, Qt::LeftButton, {}, left);
    QTest::mouseMove(handle, right);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, right);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, left);
    xdotoolKeys({"End", "ctrl+u", "ctrl+k"});
    QTest::qWait(300);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("marcado en otro programa"));
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("copiado en otro programa"));
    // A paste still works: the field reads the clipboard.
    field()->clear();
    xdotoolKeys({"ctrl+v"});
    QCOMPARE(field()->text(), QStringLiteral("copiado en otro programa"));
}

QTEST_MAIN(DesktopSearch)
#include "tst_desktop_search.moc"
