// Every caption of every window, for every edition it shows, fits where it
// is drawn: its letters lie inside its label (nothing is clipped), inside the
// box the label sits in (the standings box, the outline round a close mark)
// with a clear pixel between them and the box's line, and inside the window
// with a clear pixel before its edge. The letters are drawn as the label
// draws them, at the screen's pixel ratio and in the device pixels that show
// them: CTest runs this program at every common scale (QT_SCALE_FACTOR 1,
// 1.25, 1.5, 1.75 and 2), where the glyphs and their widths are not those of
// 1x, and with fonts and hinting other than the build machine's.
#include "support.h"

#include "core/widgets/clicklabel.h"
#include "core/widgets/wholepicture.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <cmath>

using namespace testing;
using namespace zavevu;

namespace {

// How the test reaches a window: what it opens, and for which edition.
enum class Opening { Home, Summary, Sedes, Bracket, FirstRound, Sheet, Menu, History };

QWidget *open(Opening opening, int edition)
{
    registerWindows();
    Module1::MundialActual = static_cast<qint16>(edition);
    switch (opening) {
    case Opening::Home: return start();
    case Opening::Summary: {
        QWidget *summary = windows::load(QStringLiteral("frmFIFA"));
        windows::showInFront(summary);
        return summary;
    }
    case Opening::Sedes: {
        QWidget *sedes = windows::load(QStringLiteral("frmSedes"));
        windows::showInFront(sedes);
        return sedes;
    }
    case Opening::Bracket: return openEdition(edition);
    case Opening::FirstRound: openFirstRound(); return window(QStringLiteral("frmMundial"));
    case Opening::Sheet:
        Module1::PartidoActual = 100;
        Partidos();
        return window(QStringLiteral("frmPartido"));
    case Opening::Menu: openTournamentsMenu(); return window(QStringLiteral("frmTorneos"));
    case Opening::History: {
        openTournamentsMenu();
        auto *entry = control<QLabel>(window(QStringLiteral("frmTorneos")), QStringLiteral("Label1"));
        if (entry)
            QMetaObject::invokeMethod(entry, "clicked");
        return window(QStringLiteral("frmLigas"));
    }
    }
    return nullptr;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

// A pixel counts as ink when it is more than faintly covered.
constexpr int kInkAlpha = 48;

// A rectangle of the window in the device pixels that show it: Qt rounds each
// edge to the nearest pixel edge. At 1x and 2x that is the rectangle itself.
QRect onDevice(const QRectF &r, qreal ratio)
{
    return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                 QPoint(qRound(r.right() * ratio) - 1, qRound(r.bottom() * ratio) - 1));
}

// The same, less a clear pixel at each edge: a logical pixel in whole device
// pixels, one at 1.25, 1.5 and 1.75, two at 2x.
QRect insideClear(const QRectF &r, qreal ratio)
{
    const int clear = qMax(1, int(std::floor(ratio)));
    return onDevice(r, ratio).adjusted(clear, clear, -clear, -clear);
}

QString describe(const QRect &device, qreal ratio)
{
    return describe(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio));
}

// Where a label's letters land in the window, in device pixels: drawn as
// QLabel draws plain text, at the given pixel ratio and at the label's own
// place between two device pixels, on a canvas larger than the label so that
// what the label would clip shows as well.
QRect inkOf(const QLabel *label, const QWidget *top, qreal ratio)
{
    constexpr int kPad = 8; // device pixels
    const QPointF at = QPointF(label->mapTo(top, QPoint())) * ratio;
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    QImage canvas(label->size() * ratio + QSize(2 * kPad + 2, 2 * kPad + 2), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.translate((QPointF(kPad, kPad) + at - whole) / ratio);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    label->style()->drawItemText(&painter, label->contentsRect(), flags, label->palette(), true, label->text());
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) > kInkAlpha)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(whole.toPoint() - QPoint(kPad, kPad));
}

// The inside of a frame, in window coordinates: within its border line.
QRect insideOf(const QFrame *frame, const QWidget *top)
{
    const int line = frame->frameWidth();
    return QRect(frame->mapTo(top, QPoint()), frame->size()) - QMargins(line, line, line, line);
}

// What a label sits in, in window coordinates, with a name for messages: the
// inside of a framed box that holds it (the standings box), else the inside
// of a Shape1 outline drawn round it (a close mark), else the window.
std::pair<QRect, QString> boxOf(const QLabel *label, const QWidget *top)
{
    const auto *parent = qobject_cast<const QFrame *>(label->parentWidget());
    if (parent && parent != top && parent->frameShape() != QFrame::NoFrame)
        return {insideOf(parent, top), QStringLiteral("the border of %1").arg(parent->objectName())};
    const auto *shape = label->parentWidget()->findChild<const QFrame *>(QStringLiteral("Shape1"),
                                                                         Qt::FindDirectChildrenOnly);
    if (shape && shape->isVisibleTo(top) && shape->geometry().intersects(label->geometry()))
        return {insideOf(shape, top), QStringLiteral("the outline Shape1")};
    return {top->rect(), QStringLiteral("the edge of the window")};
}

// Every caption of the window that does not fit, one line each, named.
QStringList misfits(QWidget *top)
{
    QStringList out;
    const qreal ratio = top->devicePixelRatioF();
    const QString at = QStringLiteral(" at %1x").arg(ratio);
    for (const QLabel *label : top->findChildren<const QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(top))
            continue;
        const QString name = QStringLiteral("%1 \"%2\" (%3 %4px): ")
                                 .arg(label->objectName(), label->text(), label->font().family())
                                 .arg(label->font().pixelSize());
        const QRect ink = inkOf(label, top, ratio);
        if (ink.isEmpty()) {
            out << name + QStringLiteral("draws nothing") + at;
            continue;
        }
        // A label of fixed size on a colour of its own (a cell of the
        // summary table) is a box itself: its letters keep clear of its edge.
        const auto *designed = qobject_cast<const ClickLabel *>(label);
        const bool cell = designed && designed->anchor() == ClickLabel::Anchor::Fixed && label->autoFillBackground()
            && label->palette().color(QPalette::Window) != label->parentWidget()->palette().color(QPalette::Window);
        const QRectF placedLabel(label->mapTo(top, QPoint()), label->size());
        const QRect own = cell ? insideClear(placedLabel, ratio) : onDevice(placedLabel, ratio);
        if (!own.contains(ink))
            out << name + QStringLiteral("letters %1 run out of the label (%2)")
                              .arg(describe(ink, ratio), describe(own, ratio)) + at;
        if (!label->wordWrap()) {
            const qreal width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            if (width > label->contentsRect().width())
                out << name + QStringLiteral("is %1 wide in a label %2 wide").arg(width).arg(label->contentsRect().width()) + at;
        }
        const auto [box, what] = boxOf(label, top);
        // A clear pixel between the letters and the line or edge round them.
        const QRect room = insideClear(QRectF(box), ratio);
        if (!room.contains(ink))
            out << name + QStringLiteral("letters %1 touch or cross %2 (clear inside: %3)")
                              .arg(describe(ink, ratio), what, describe(room, ratio)) + at;
    }
    // A button or titled frame: the room the style says its caption needs.
    for (const QAbstractButton *button : top->findChildren<const QAbstractButton *>())
        if (button->isVisibleTo(top) && button->sizeHint().width() > button->width())
            out << QStringLiteral("%1 \"%2\": needs %3 pixels, has %4").arg(button->objectName(), button->text())
                       .arg(button->sizeHint().width()).arg(button->width()) + at;
    for (const QGroupBox *frame : top->findChildren<const QGroupBox *>())
        if (frame->isVisibleTo(top) && frame->minimumSizeHint().width() > frame->width())
            out << QStringLiteral("%1 \"%2\": needs %3 pixels, has %4").arg(frame->objectName(), frame->title())
                       .arg(frame->minimumSizeHint().width()).arg(frame->width()) + at;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Opening)

class CaptionFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeEverything(); }
    void everyCaptionFits_data();
    void everyCaptionFits();
};

// The run CTest made for 2x must draw at 2x, or it checks 1x twice.
void CaptionFit::initTestCase()
{
    const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(qApp->devicePixelRatio(), asked);
}

void CaptionFit::everyCaptionFits_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<int>("edition");
    QTest::newRow("frmHome") << Opening::Home << 0;
    QTest::newRow("frmFIFA") << Opening::Summary << 0;
    QTest::newRow("frmSedes") << Opening::Sedes << 0;
    for (const Edition &e : editions())
        QTest::addRow("%s %d", e.bracketWindow, e.year) << Opening::Bracket << e.number;
    for (const Edition &e : editions())
        if (e.firstRoundFrame)
            QTest::addRow("frmMundial %d", e.year) << Opening::FirstRound << e.number;
    QTest::newRow("frmPartido") << Opening::Sheet << 13;
    QTest::newRow("frmTorneos") << Opening::Menu << 0;
    QTest::newRow("frmLigas") << Opening::History << 0;
}

void CaptionFit::everyCaptionFits()
{
    QFETCH(Opening, opening);
    QFETCH(int, edition);
    QWidget *top = open(opening, edition);
    QVERIFY(top);
    QApplication::processEvents();
    // The main window shows its picture at the common ratios until it has
    // settled; its captions are fitted to the fonts it then draws with.
    if (const auto *whole = top->findChild<const WholePicture *>())
        QTRY_VERIFY(whole->isSettled());
    const QStringList faults = misfits(top);
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(CaptionFit)
#include "tst_caption_fit.moc"
