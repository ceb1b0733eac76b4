// The main window's captions drawn at build time (core/drawncaptions.h): the
// first frame opens no font, every caption is the very drawing the program
// makes with live text, at 1x and at 2x (CTest runs this at both), and a
// caption that this desktop draws otherwise makes the window draw live text.
#include <QtTest>

#include "core/drawncaptions.h"
#include "core/start.h"
#include "core/widgets/clicklabel.h"
#include "core/windows.h"
#include "ui/front/homecontrols.h"

#include <QFile>

using namespace zavevu;

namespace {

const QString kHome = QStringLiteral("frmHome");

QList<ClickLabel *> captioned(QWidget *home)
{
    QList<ClickLabel *> labels;
    for (ClickLabel *label : home->findChildren<ClickLabel *>())
        if (!label->text().isEmpty())
            labels << label;
    return labels;
}

// The font files this process has open.
QStringList fontFilesMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.endsWith(".ttf") || line.endsWith(".otf") || line.endsWith(".pfb"))
            files << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    return files;
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// The main window built and shown, returned once its first frame is painted,
// before anything runs on a timer.
QWidget *freshHome()
{
    // Destroyed, not closed: closing the main window ends the program.
    delete windows::find(kHome);
    PaintWatch watch;
    QWidget *home = start();
    home->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    home->removeEventFilter(&watch);
    return watch.painted ? home : nullptr;
}

} // namespace

class DrawnCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qApp->devicePixelRatio() != 1.0 && qApp->devicePixelRatio() != 2.0)
            QSKIP("the captions were drawn at build time for 1x and 2x only");
    }
    void firstFrameOpensNoFont();
    void everyCaptionAsDrawnLive();
    void anotherDrawingIsShownLive();
};

void DrawnCaptionsTest::firstFrameOpensNoFont()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc/self/maps to see the open font files in");
    QWidget *home = freshHome();
    QVERIFY(home);
    QCOMPARE(fontFilesMapped(), QStringList());
    const QList<ClickLabel *> labels = captioned(home);
    // The labels that show words: a host caption per edition, the web
    // address and the version, as the window's table of controls has them.
    int withWords = 0;
    for (const HomeControl &c : kHomeControls)
        withWords += c.kind == HomeControl::Kind::Caption || c.kind == HomeControl::Kind::Web
                  || c.kind == HomeControl::Kind::Version;
    QCOMPARE(labels.size(), withWords);
    for (ClickLabel *label : labels)
        QVERIFY2(!drawncaptions::picture(label).isNull(), qPrintable(label->objectName()));
}

// Each caption, measured and drawn live over what lies under it, is the
// label's size and pixels of build time.
void DrawnCaptionsTest::everyCaptionAsDrawnLive()
{
    QWidget *home = freshHome();
    QVERIFY(home);
    int checked = 0;
    while (drawncaptions::checkNext(home))
        ++checked;
    QVERIFY(drawncaptions::trusted());
    QCOMPARE(checked + 1, captioned(home).size());
}

// A caption this desktop draws otherwise (here: in another colour) is found
// at the check: every label is then fitted and drawn live.
void DrawnCaptionsTest::anotherDrawingIsShownLive()
{
    QWidget *home = freshHome();
    QVERIFY(home);
    auto *version = home->findChild<ClickLabel *>(QStringLiteral("Label8"));
    QVERIFY(version);
    version->setTextColor(Qt::yellow);
    QVERIFY(!drawncaptions::picture(version).isNull());
    while (drawncaptions::checkNext(home)) {
    }
    QVERIFY(!drawncaptions::trusted());
    for (ClickLabel *label : captioned(home)) {
        QVERIFY(drawncaptions::picture(label).isNull());
        if (label->anchor() != ClickLabel::Anchor::Fixed)
            QCOMPARE(label->size(), label->fontMetrics().size(Qt::TextSingleLine, label->text()));
    }
    const QImage shown = home->grab(version->geometry()).toImage();
    bool yellow = false;
    for (int y = 0; y < shown.height() && !yellow; ++y)
        for (int x = 0; x < shown.width() && !yellow; ++x)
            yellow = shown.pixelColor(x, y).red() > 200 && shown.pixelColor(x, y).green() > 200
                     && shown.pixelColor(x, y).blue() < 80;
    QVERIFY(yellow);
}

QTEST_MAIN(DrawnCaptionsTest)
#include "tst_drawn_captions.moc"
