// Two screens of different ratios on one X server (the left at 1, the right
// at 2, as KDE sets QT_SCREEN_SCALE_FACTORS for mixed monitors; CTest runs
// this under run-under-xvfb.sh --two-screens): a window moved across by the
// window manager keeps its logical size, and the X server shows all of it,
// drawn for the screen it is on.
#include "../support.h"
#include "x11.h"

#include "core/widgets/wholepicture.h"

#include <QScreen>

using namespace testing;
using namespace zavevu;

class DesktopScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeEverything(); }

    void aWindowMovedAcrossKeepsItsSize_data();
    void aWindowMovedAcrossKeepsItsSize();
};

namespace {

// What the X server shows of the window, in device pixels.
QImage shownByTheServer(QWidget *w, QScreen *screen)
{
    return screen->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window paints at its present ratio, in device pixels.
QImage painted(QWidget *w)
{
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

void DesktopScreens::initTestCase()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
}

void DesktopScreens::aWindowMovedAcrossKeepsItsSize_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("main window (borderless, drawn at build time)") << kHome;
    QTest::newRow("bracket of 1986 (tool window)") << 13;
    QTest::newRow("summary table (borderless)") << kSummary;
}

// There and back: on the right screen a window that kept its device size
// would be a quarter of itself (Qt would lay it out at half its width and
// height), and back on the left it would hang beside black bands.
void DesktopScreens::aWindowMovedAcrossKeepsItsSize()
{
    QFETCH(int, which);
    QWidget *home = openWindow(kHome);
    QWidget *w = which == kHome ? home : openWindow(which);
    QVERIFY(w);
    QVERIFY(x11::settled(w));
    const QSize logical = w->size();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : {screens[1], screens[0]}) {
        const qreal ratio = screen->devicePixelRatio();
        // The window manager moves it well inside the screen (Qt keeps a
        // screen's origin in device pixels).
        const QPoint to = screen->geometry().topLeft() + QPoint(40, 40);
        x11::xdotool({"windowmove", x11::id(w), QString::number(to.x()), QString::number(to.y())});
        const QString where = QStringLiteral("on %1 at %2x").arg(screen->name()).arg(ratio);
        QTRY_VERIFY2_WITH_TIMEOUT(w->screen() == screen, qPrintable(where), 5000);
        const QSize device = (QSizeF(logical) * ratio).toSize();
        QTRY_VERIFY2_WITH_TIMEOUT(w->size() == logical && x11::geometry(x11::id(w)).size() == device,
                                  qPrintable(QStringLiteral("%1: %2 logical, the server has %3")
                                                 .arg(where, describe(QRect(w->pos(), w->size())),
                                                      describe(x11::geometry(x11::id(w))))),
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(w->devicePixelRatioF(), ratio, 5000);
        // Whole and drawn for the ratio: what the server shows is what the
        // window paints at this ratio, for the main window the picture drawn
        // at build time for it (not the 1x one stretched).
        const QImage expected = which == kHome
            ? WholePicture::drawn(w->objectName(), ratio).convertToFormat(QImage::Format_RGB32)
            : painted(w);
        QCOMPARE(expected.size(), device);
        QTRY_VERIFY2_WITH_TIMEOUT(shownByTheServer(w, screen) == expected, qPrintable(where), 5000);
    }
}

QTEST_MAIN(DesktopScreens)
#include "tst_desktop_screens.moc"
