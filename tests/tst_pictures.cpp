// The pictures: every number the program asks for exists and draws
// something, at 1x and 2x; and the maps (the main window's and the later
// hosts') have each edition's flag where a click on that flag lands, on the
// flag's own hotspot.
#include "support.h"

#include "core/editions.h"
#include "core/pictures.h"
#include "core/svgraster.h"
#include "ui/bracket/layout.h"
#include "ui/start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

using namespace testing;
using namespace zavevu;

class Pictures : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }
    void everyPictureDraws_data();
    void everyPictureDraws();
    void unknownNumbersDrawNothing();
    void sameDeviceSizeAtTwoRatios();
    void flagsLieUnderTheirHotspots_data();
    void flagsLieUnderTheirHotspots();
    void mapIsDarkUnderThe1970Patch();
    void shownSizesWereDrawnAtBuildTime_data();
    void shownSizesWereDrawnAtBuildTime();
    void picturesAreDrawnForTheirBoxShape_data();
    void picturesAreDrawnForTheirBoxShape();
};

void Pictures::everyPictureDraws_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    QSet<QString> listed;
    for (const Edition &e : editions()) {
        QTest::addRow("poster %d", e.poster) << pictures::bitmap(e.poster) << QSize(79, 71);
        listed << pictures::bitmap(e.poster);
        if (e.mascot) {
            QTest::addRow("mascot %d", e.mascot) << pictures::bitmap(e.mascot) << QSize(65, 59);
            listed << pictures::bitmap(e.mascot);
        }
    }
    // A picture drawn ahead of its edition's row in the catalogue ships all
    // the same, and must draw too.
    for (const auto &[family, size] : {std::pair{QStringLiteral("posters"), QSize(79, 71)},
                                       std::pair{QStringLiteral("mascots"), QSize(65, 59)}}) {
        const QDir folder(QStringLiteral(":/resources/") + family);
        for (const QString &file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
            const QString id = pictures::bitmap(QFileInfo(file).baseName().toInt());
            if (!listed.contains(id))
                QTest::addRow("%s %s, in no edition yet", qPrintable(family), qPrintable(file)) << id << size;
        }
    }
    QTest::newRow("ball icon") << pictures::icon(1) << QSize(24, 24);
    QTest::newRow("globe icon") << pictures::icon(2) << QSize(37, 31);
    QTest::newRow("lens") << pictures::lens() << QSize(24, 24);
    QTest::newRow("map") << pictures::map() << QSize(575, 387);
    QTest::newRow("later hosts' map") << pictures::sedes() << QSize(420, 240);
    QTest::newRow("later hosts' button") << pictures::sedesButton() << QSize(105, 23);
}

static int paintedPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

void Pictures::everyPictureDraws()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    QVERIFY2(!pictures::sourcePath(id).isEmpty(), qPrintable(id));
    for (qreal dpr : {1.0, 2.0}) {
        const QPixmap pm = pictures::render(id, size, dpr);
        QVERIFY(!pm.isNull());
        const QImage img = pm.toImage();
        QCOMPARE(img.size(), size * dpr);
        // Something real is drawn: a good share of the pixels, in more than one colour.
        QVERIFY2(paintedPixels(img) > img.width() * img.height() / 5, qPrintable(id));
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                colours.insert(img.pixel(x, y) & 0xF0F0F0);
        QVERIFY2(colours.size() > 8, qPrintable(id));
    }
}

void Pictures::unknownNumbersDrawNothing()
{
    for (const QString &id : {pictures::bitmap(1931), pictures::bitmap(3), pictures::icon(3), pictures::empty(),
                              QStringLiteral("bitmap:x")}) {
        QVERIFY(pictures::sourcePath(id).isEmpty());
        QVERIFY(pictures::render(id, QSize(10, 10), 1.0).isNull());
    }
}

// A 48 px window icon at 1x and a 24 px ball button at 2x share a device
// size; each must come back at its own ratio, whole.
void Pictures::sameDeviceSizeAtTwoRatios()
{
    const QPixmap icon = pictures::render(pictures::icon(1), QSize(48, 48), 1.0);
    const QPixmap ball = pictures::render(pictures::icon(1), QSize(24, 24), 2.0);
    QCOMPARE(icon.devicePixelRatio(), 1.0);
    QCOMPARE(ball.devicePixelRatio(), 2.0);
    QCOMPARE(ball.deviceIndependentSize(), QSizeF(24, 24));
}

enum Colour { Red, Green, Blue, LightBlue, Yellow, White, Black, Maroon };

static bool isColour(QRgb rgb, Colour c)
{
    const QColor q = QColor::fromRgb(rgb);
    const int h = q.hsvHue(), s = q.hsvSaturation(), v = q.value();
    switch (c) {
    case Red: return s > 110 && v > 90 && (h <= 15 || h >= 340);
    case Green: return s > 90 && v > 60 && h >= 85 && h <= 170;
    case Blue: return s > 110 && v > 50 && h >= 200 && h <= 250;
    case LightBlue: return s > 40 && s < 200 && v > 150 && h >= 185 && h <= 215;
    case Yellow: return s > 110 && v > 150 && h >= 38 && h <= 65;
    case White: return s < 40 && v > 200;
    case Black: return v < 50;
    case Maroon: return s > 110 && v > 60 && v < 190 && h >= 320 && h < 345;
    }
    return false;
}

void Pictures::flagsLieUnderTheirHotspots_data()
{
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<QList<int>>("colours");
    // The colours of each host's flag, by the year of its World Cup. An
    // edition missing here gets no colours, and its row fails.
    const QHash<int, QList<int>> flags = {
        {1930, {White, Blue}},        // Uruguay
        {1934, {Green, White, Red}},  // Italy
        {1938, {Blue, White, Red}},   // France
        {1950, {Green, Yellow}},      // Brazil
        {1954, {Red, White}},         // Switzerland
        {1958, {Blue, Yellow}},       // Sweden
        {1962, {Red, White, Blue}},   // Chile
        {1966, {White, Red}},         // England
        {1970, {Green, White, Red}},  // Mexico
        {1974, {Black, Red, Yellow}}, // West Germany
        {1978, {LightBlue, White}},   // Argentina
        {1982, {Red, Yellow}},        // Spain
        {1986, {Green, White, Red}},  // Mexico
        {1990, {Green, White, Red}},  // Italy
        {1994, {Red, White, Blue}},   // USA
        {1998, {Blue, White, Red}},   // France
        {2002, {White, Red, Blue}},   // Korea and Japan
        {2006, {Black, Red, Yellow}}, // Germany
        {2010, {Green, Red, Blue}},   // South Africa
        {2014, {Green, Yellow}},      // Brazil
        {2018, {White, Blue, Red}},   // Russia
        {2022, {Maroon, White}},      // Qatar
    };
    // Label3(i) is the hotspot of the edition numbered i + 1.
    for (const Edition &e : editions())
        QTest::addRow("%d", int(e.year)) << e.number - 1 << flags.value(e.year);
}

// The part of a hotspot that a click reaches and that no caption covers is
// where the flag must be; its pixels must show the flag's colours.
void Pictures::flagsLieUnderTheirHotspots()
{
    QFETCH(int, hotspot);
    QFETCH(QList<int>, colours);
    QVERIFY2(!colours.isEmpty(), "the test knows no colours of this host's flag");
    QWidget *home = flagWindowOf(hotspot + 1);
    QWidget *spot = control(home, QStringLiteral("Label3(%1)").arg(hotspot));
    QWidget *map = control(home, "Image1");
    QVERIFY(spot && map);
    QList<QWidget *> captions;
    for (QWidget *w : home->findChildren<QWidget *>())
        if (w->objectName().startsWith(QLatin1String("Label5")))
            captions << w;
    const QImage img = pictures::render(map->property("picture").toString(), map->size(), 1.0).toImage();
    QList<QRgb> flag;
    const QRect area = spot->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (home->childAt(p) != spot)
                continue;
            if (std::any_of(captions.begin(), captions.end(), [&](QWidget *c) { return c->geometry().contains(p); }))
                continue;
            flag << img.pixel(p - map->pos());
        }
    }
    QVERIFY2(flag.size() > 100, "too little of the hotspot is reachable");
    for (int c : colours) {
        const auto count = std::count_if(flag.begin(), flag.end(), [c](QRgb rgb) { return isColour(rgb, Colour(c)); });
        QVERIFY2(count * 25 >= flag.size(),
                 qPrintable(QStringLiteral("colour %1 covers %2 of %3 pixels").arg(c).arg(count).arg(flag.size())));
    }
}

// The opaque black patch under the 1970 flag lies on a dark plate of the
// map, not on the sky or on letters: every pixel under it is near black, as
// the map is drawn at 1x and at 2x.
void Pictures::mapIsDarkUnderThe1970Patch()
{
    QWidget *home = start();
    QWidget *patch = control(home, QStringLiteral("Label5(17)"));
    QWidget *map = control(home, QStringLiteral("Image1"));
    QVERIFY(patch && map);
    for (qreal ratio : {1.0, 2.0}) {
        const QImage img = pictures::render(pictures::map(), map->size(), ratio).toImage();
        const QRect under = patch->geometry().translated(-map->pos());
        const QRect device(under.topLeft() * ratio, under.size() * ratio);
        QVERIFY(img.rect().contains(device));
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                QVERIFY2(QColor(img.pixel(x, y)).value() < 16,
                         qPrintable(QStringLiteral("at %1x, pixel %2,%3 of the map is %4")
                                        .arg(ratio).arg(x).arg(y).arg(QColor(img.pixel(x, y)).name())));
    }
}

void Pictures::shownSizesWereDrawnAtBuildTime_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    // The window icon is asked for at 1x only.
    for (int size : {16, 32, 48, 64})
        QTest::addRow("window icon %d", size) << pictures::icon(1) << QSize(size, size) << 1.0;
    // The map is drawn with the whole main window at build time
    // (tst_whole_picture); the lens and the later World Cups' button too,
    // but they are drawn alone when the window is drawn live.
    QWidget *home = start();
    QList<std::pair<QString, QSize>> shown;
    shown << std::pair{pictures::icon(1), QSize(24, 24)}; // the ball buttons
    shown << std::pair{pictures::lens(), control(home, QStringLiteral("imgBuscar"))->size()};
    shown << std::pair{pictures::sedesButton(), control(home, QStringLiteral("imgSedes"))->size()};
    shown << std::pair{pictures::sedes(), control(openWindow(kSedes), QStringLiteral("Image1"))->size()};
    for (const Edition &e : editions()) {
        const bracket::Layout *layout = bracket::layoutNamed(e.bracketWindow);
        QVERIFY(layout);
        shown << std::pair{pictures::bitmap(e.poster), layout->poster.toPixels().size()};
        if (e.mascot && layout->hasMascot)
            shown << std::pair{pictures::bitmap(e.mascot), layout->mascot.toPixels().size()};
        shown << std::pair{pictures::icon(2), layout->champion.toPixels().size()};
    }
    for (const auto &[id, size] : shown)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s %dx%d %gx", qPrintable(id), size.width(), size.height(), ratio)
                << id << size << ratio;
}

// Every picture a window shows, at 1x and 2x, was drawn at build time (the
// list of sizes in cmake/prerendered.cmake follows the windows), and those
// are the very pixels the SVG gives at run time: taking them changes nothing
// on the screen.
void Pictures::shownSizesWereDrawnAtBuildTime()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QSize device = (QSizeF(size) * ratio).toSize();
    const QString stored = QStringLiteral(":/prerendered/");
    QVERIFY2(QFile::exists(stored + pictures::prerenderedName(id, device)),
             qPrintable(QStringLiteral("%1 is shown at %2x%3 (%4x%5 at %6x) and was not drawn at that size at build "
                                       "time: cmake/prerendered.cmake lists another size for it, or none")
                            .arg(id).arg(size.width()).arg(size.height())
                            .arg(device.width()).arg(device.height()).arg(ratio)));
    pictures::dropCache();
    const QPixmap shown = pictures::render(id, size, ratio);
    QImage drawn = pictures::rasterizeSvg(pictures::sourcePath(id), device);
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(shown.hasAlphaChannel(), QPixmap::fromImage(drawn).hasAlphaChannel());
}

void Pictures::picturesAreDrawnForTheirBoxShape_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("box");
    // The posters and mascots with the box each is drawn at, at 1x, as the
    // build draws them: "later|bitmap:2006|posters/2006.svg|79x71 and 2x".
    QFile list(QStringLiteral(ZAVEVU_SOURCE_DIR "/cmake/prerendered.cmake"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    static const QRegularExpression entry(QStringLiteral(R"re("\w+\|bitmap:\d+\|([^|]+)\|(\d+)x(\d+))re"));
    auto it = entry.globalMatch(QString::fromUtf8(list.readAll()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QTest::newRow(qPrintable(m.captured(1))) << m.captured(1) << QSize(m.captured(2).toInt(), m.captured(3).toInt());
    }
}

// A picture is stretched into its box, as the design's bitmaps were, so it
// must be drawn for the box's shape: its viewBox, or, where the whole
// drawing is scaled from a design space of other proportions ("<g
// transform="scale(0.9 1.5)">", the posters), that space. A picture of
// another shape shows squeezed; one meant so says "stretched on purpose".
void Pictures::picturesAreDrawnForTheirBoxShape()
{
    QFETCH(QString, svg);
    QFETCH(QSize, box);
    QFile file(QStringLiteral(ZAVEVU_SOURCE_DIR "/resources/") + svg);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    if (text.contains(QLatin1String("stretched on purpose")))
        return;
    static const QRegularExpression viewBox(QStringLiteral(R"re(<svg[^>]*\sviewBox="[\d.]+[ ,]+[\d.]+[ ,]+([\d.]+)[ ,]+([\d.]+)")re"));
    static const QRegularExpression designSpace(QStringLiteral(R"re(^<g transform="scale\(([\d.]+)[ ,]+([\d.]+)\)">)re"),
                                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch vb = viewBox.match(text);
    QVERIFY2(vb.hasMatch(), qPrintable(svg + QStringLiteral(" has no viewBox")));
    QSizeF drawn(vb.captured(1).toDouble(), vb.captured(2).toDouble());
    QString what = QStringLiteral("its viewBox");
    if (const QRegularExpressionMatch scale = designSpace.match(text); scale.hasMatch()) {
        drawn = QSizeF(drawn.width() / scale.captured(1).toDouble(), drawn.height() / scale.captured(2).toDouble());
        what = QStringLiteral("the design space its drawing is scaled from");
    }
    // FIXME: these three posters were drawn in the 800x720 space of the
    // 79x71 box and show squeezed in their own boxes; redrawing each in its
    // box's shape (1930: 81x79, 1950: 87x81, 1982: 79x69) ends this.
    for (const char *squeezed : {"posters/1930.svg", "posters/1950.svg", "posters/1982.svg"})
        if (svg == QLatin1String(squeezed))
            QEXPECT_FAIL("", "drawn for the 79x71 box, shown in another", Continue);
    // How far the box is from the drawing's shape, in pixels at 1x, measured
    // along the side that strays further.
    const qreal heightOff = qAbs(box.width() * drawn.height() / drawn.width() - box.height());
    const qreal widthOff = qAbs(box.height() * drawn.width() / drawn.height() - box.width());
    QVERIFY2(qMax(heightOff, widthOff) <= 1.0,
             qPrintable(QStringLiteral("resources/%1 is drawn for %2x%3 (%4) and shown stretched into %5x%6, "
                                       "%7 pixels off its shape; draw it for the box or say it is stretched on purpose")
                            .arg(svg).arg(qRound(drawn.width())).arg(qRound(drawn.height())).arg(what).arg(box.width())
                            .arg(box.height()).arg(qMax(heightOff, widthOff), 0, 'f', 1)));
}

QTEST_MAIN(Pictures)
#include "tst_pictures.moc"
