// The real about box, and the main window going away while it waits: the
// box belongs to the main window alone, and the click that asked for it has
// long returned, so nothing is freed twice or used after it is gone. Run
// also in the sanitizer build. Its information sign is drawn for each
// screen it is on: CTest runs this also on two screens of other ratios.
#include "support.h"

#include "ui/front/about.h"
#include "ui/start.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace testing;
using namespace zavevu;

class AboutBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mainWindowGoesWhileTheBoxWaits_data();
    void mainWindowGoesWhileTheBoxWaits();
    void okEndsTheProgramOnce();
    void quickClicksShowOneBox();
    void theSignIsSharpOnEveryScreen();

private:
    int m_quits = 0;
};

namespace {

QList<QMessageBox *> boxes()
{
    QList<QMessageBox *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            out << box;
    return out;
}

// What a user does to the box once it is up, from inside its own loop.
void whenTheBoxIsUp(std::function<void(QMessageBox *)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        const QList<QMessageBox *> up = boxes();
        if (up.isEmpty() || !up.first()->isVisible())
            return;
        poll->deleteLater();
        act(up.first());
    });
    poll->start(10);
}

} // namespace

void AboutBox::init()
{
    m_quits = 0;
    about::setQuitter([this] { ++m_quits; });
    // A box nothing closes would hold the test inside its click for good.
    QTimer::singleShot(10000, this, [] {
        for (QMessageBox *box : boxes())
            box->reject();
    });
}

void AboutBox::cleanup()
{
    about::setQuitter(nullptr);
    closeEverything();
    qDeleteAll(boxes());
}

void AboutBox::mainWindowGoesWhileTheBoxWaits_data()
{
    QTest::addColumn<bool>("destroy"); // else closed, as the window manager closes it
    QTest::newRow("destroyed") << true;
    QTest::newRow("closed") << false;
}

void AboutBox::mainWindowGoesWhileTheBoxWaits()
{
    QFETCH(bool, destroy);
    QPointer<QWidget> home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    openEdition(13);
    whenTheBoxIsUp([home, destroy](QMessageBox *) {
        if (destroy)
            delete home.data();
        else
            home->close();
    });
    click(control(home, "Label1"));
    QTRY_VERIFY(!home);
    QTRY_VERIFY(boxes().isEmpty());
    QVERIFY(m_quits >= 1);
}

void AboutBox::okEndsTheProgramOnce()
{
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QString title;
    whenTheBoxIsUp([&title](QMessageBox *box) {
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    click(control(home, "Label1"));
    QTRY_COMPARE(m_quits, 1);
    QCOMPARE(title, QStringLiteral("Zivazo"));
    QVERIFY(boxes().isEmpty());
}

// A double click, or Enter pressed twice, before the box is up.
void AboutBox::quickClicksShowOneBox()
{
    int shown = 0;
    about::setPresenter([&shown](QWidget *, const QString &, const QString &) { ++shown; });
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QWidget *x = control(home, "Label1");
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Return);
    QTest::keyClick(x, Qt::Key_Return);
    QTRY_COMPARE(m_quits, 1);
    QApplication::processEvents();
    QCOMPARE(shown, 1);
    about::setPresenter(nullptr);
}

// A sign of the box's ratio, as many device pixels as it shows, on every
// screen the box is moved to: the style's 32-pixel bitmap, stretched, is
// soft at any ratio above 1.
void AboutBox::theSignIsSharpOnEveryScreen()
{
    QWidget *home = start();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QStringList faults;
    int screensSeen = 0;
    whenTheBoxIsUp([&](QMessageBox *box) {
        auto *sign = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        for (QScreen *screen : QGuiApplication::screens()) {
            box->windowHandle()->setScreen(screen);
            box->move(screen->geometry().topLeft() + QPoint(20, 20));
            const qreal ratio = screen->devicePixelRatio();
            if (!QTest::qWaitFor([&] { return box->devicePixelRatioF() == ratio; }, 3000))
                faults << QStringLiteral("the box never reached %1").arg(screen->name());
            QApplication::processEvents();
            const QPixmap shown = sign ? sign->pixmap() : QPixmap();
            const QSize device = (QSizeF(32, 32) * ratio).toSize();
            if (shown.devicePixelRatio() != ratio || shown.size() != device)
                faults << QStringLiteral("at %1x the sign is %2x%3 at %4x, not %5x%6")
                              .arg(ratio)
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(shown.devicePixelRatio())
                              .arg(device.width())
                              .arg(device.height());
            ++screensSeen;
        }
        box->reject();
    });
    click(control(home, "Label1"));
    QTRY_COMPARE(m_quits, 1);
    QCOMPARE(screensSeen, QGuiApplication::screens().size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(AboutBox)
#include "tst_about_box.moc"
