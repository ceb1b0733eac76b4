// The real about box, and the main window going away while it waits: the
// box belongs to the main window alone, and the click that asked for it has
// long returned, so nothing is freed twice or used after it is gone. Run
// also in the sanitizer build.
#include "support.h"

#include "ui/front/about.h"
#include "ui/start.h"

#include <QMessageBox>
#include <QPointer>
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

QTEST_MAIN(AboutBox)
#include "tst_about_box.moc"
