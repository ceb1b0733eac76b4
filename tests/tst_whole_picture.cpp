// The main window drawn whole at build time: what the screen shows from the
// first frame on, at every ratio a screen may have, on a desktop whose fonts
// and hinting are not the build machine's, and on a second screen of another
// ratio. CTest runs this program at each common scale, at one in between,
// under a foreign font configuration and on two screens (tests/CMakeLists.txt).
#include "support.h"

#include "core/fonts.h"
#include "core/fontwarmup.h"
#include "core/widgets/wholepicture.h"

#include <QFontInfo>
#include <QImage>
#include <QScreen>

using namespace testing;
using namespace zavevu;

namespace {

const QString kHomeName = QStringLiteral("frmHome");

// The window as it paints now, at its ratio.
QImage onScreen(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnAt(qreal ratio)
{
    return WholePicture::drawn(kHomeName, ratio).convertToFormat(QImage::Format_RGB32);
}

WholePicture *wholeOf(QWidget *window) { return window->findChild<WholePicture *>(); }

// The main window as the program starts it, with its first frame: what it
// paints before the program has been idle once.
std::pair<QWidget *, QImage> startedHome()
{
    QWidget *home = start();
    if (!home)
        return {};
    const QImage first = onScreen(home);
    if (!QTest::qWaitForWindowExposed(home))
        return {};
    QApplication::processEvents();
    return {home, first};
}

} // namespace

class WholePictureTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }
    void everyCommonRatioWasDrawn();
    void firstFrameIsWhatTheWindowKeeps();
    void carriedFacesWinOverTheDesktops();
    void followsItsScreensRatio();
};

// The first frame of any common scale is a copy, never a drawing from SVG
// and fonts: each was drawn at build time, at the window's size.
void WholePictureTest::everyCommonRatioWasDrawn()
{
    QWidget *home = startedHome().first;
    QVERIFY(home);
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        QCOMPARE(WholePicture::drawn(kHomeName, ratio).size(), (QSizeF(home->size()) * ratio).toSize());
}

// From the first frame to the one after the program has settled (fonts
// loaded, captions fitted, the font warm-up done) the window shows the same
// pixels: at a common ratio the picture drawn at build time, whatever fonts
// or hinting this desktop has; at any other, the live drawing from the
// first frame on.
void WholePictureTest::firstFrameIsWhatTheWindowKeeps()
{
    const auto [home, first] = startedHome();
    QVERIFY(home);
    const qreal ratio = home->devicePixelRatioF();
    QCOMPARE(first.size(), (QSizeF(home->size()) * ratio).toSize());
    const bool drawn = !WholePicture::drawn(kHomeName, ratio).isNull();
    QCOMPARE(drawn, ratio == 1 || ratio == 1.25 || ratio == 1.5 || ratio == 1.75 || ratio == 2);
    if (drawn)
        QVERIFY(first == drawnAt(ratio));
    // Settled: the window's own settling done and the other windows' fonts
    // warmed up, whenever that comes.
    QVERIFY(wholeOf(home));
    QTRY_VERIFY(wholeOf(home)->isSettled() && !fontsWarmingUp(home));
    QCOMPARE(wholeOf(home)->isLive(), !drawn);
    QVERIFY2(onScreen(home) == first, "the main window changed after its first frame");
}

// The design's faces are the program's own: a desktop without them, or
// whose font configuration names other faces for them, draws them all the
// same.
void WholePictureTest::carriedFacesWinOverTheDesktops()
{
    loadFonts();
    for (const auto &[face, family] : {std::pair{Face::SansSerif, "Liberation Sans"},
                                       std::pair{Face::TimesNewRoman, "Liberation Serif"},
                                       std::pair{Face::CourierNew, "Liberation Mono"},
                                       std::pair{Face::Verdana, "DejaVu Sans"}}) {
        for (FontStyles style : {FontStyles(Regular), FontStyles(Bold), FontStyles(Italic)}) {
            const QFontInfo info(designFont(face, 8.25, style));
            QCOMPARE(info.family(), QString::fromLatin1(family));
        }
    }
}

// Moved to a screen of another ratio, the window is drawn for that screen:
// the picture of its ratio, or live at its exact size.
void WholePictureTest::followsItsScreensRatio()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("one screen: CTest runs this case on two");
    QWidget *home = startedHome().first;
    QVERIFY(home);
    for (QScreen *screen : screens) {
        home->windowHandle()->setScreen(screen);
        home->move(screen->geometry().topLeft() + QPoint(10, 10));
        const qreal ratio = screen->devicePixelRatio();
        QTRY_VERIFY(qAbs(home->devicePixelRatioF() - ratio) < 0.001);
        // The window asks for its size again on a screen of another ratio
        // (the platform keeps its device size): it is drawn whole.
        QTRY_COMPARE(home->size(), QSize(579, 399));
        home->repaint();
        QApplication::processEvents();
        const QImage shown = onScreen(home);
        QCOMPARE(shown.size(), (QSizeF(home->size()) * ratio).toSize());
        const QString where = QStringLiteral("on %1 at %2x").arg(screen->name()).arg(ratio);
        if (!WholePicture::drawn(kHomeName, ratio).isNull())
            QVERIFY2(shown == drawnAt(ratio), qPrintable(where));
        else
            QVERIFY2(wholeOf(home)->isLive(), qPrintable(where));
    }
}

QTEST_MAIN(WholePictureTest)
#include "tst_whole_picture.moc"
