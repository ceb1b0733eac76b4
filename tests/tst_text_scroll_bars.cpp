// The scroll bars of the three read-only text views (a match sheet, a first
// round, a history table) show on the views' dark colours: a light thumb on a
// dark track, arrows that stand out from their buttons; and they still scroll
// with the mouse as any scroll bar does.
#include "support.h"

#include "core/widgets/readonlytextview.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace testing;
using namespace zavevu;

namespace {

enum class View { Sheet, FirstRound, History };

// Opens a view whose text is longer than it, scrolled to the top.
ReadOnlyTextView *openView(View view)
{
    registerWindows();
    switch (view) {
    case View::Sheet:
        Module1::MundialActual = 16; // the 1998 final runs longer than the box
        Module1::PartidoActual = 14;
        Partidos();
        return control<ReadOnlyTextView>(window(QStringLiteral("frmPartido")), QStringLiteral("Text1"));
    case View::FirstRound:
        Module1::MundialActual = 13;
        openFirstRound();
        return control<ReadOnlyTextView>(window(QStringLiteral("frmMundial")), QStringLiteral("txtMundial(11)"));
    case View::History: {
        openTournamentsMenu();
        auto *entry = control<QLabel>(window(QStringLiteral("frmTorneos")), QStringLiteral("Label1"));
        if (entry)
            QMetaObject::invokeMethod(entry, "clicked");
        return control<ReadOnlyTextView>(window(QStringLiteral("frmLigas")), QStringLiteral("Text1"));
    }
    }
    return nullptr;
}

// Where a part of the bar lies, as the style that places it says.
QRect partOf(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

int lightness(QRgb rgb) { return QColor(rgb).lightness(); }

} // namespace

Q_DECLARE_METATYPE(View)

class TextScrollBars : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeEverything(); }
    void thumbAndArrowsStandOut_data() { views(); }
    void thumbAndArrowsStandOut();
    void mouseScrolls_data() { views(); }
    void mouseScrolls();

private:
    void views();
};

void TextScrollBars::views()
{
    QTest::addColumn<View>("view");
    QTest::newRow("frmPartido") << View::Sheet;
    QTest::newRow("frmMundial") << View::FirstRound;
    QTest::newRow("frmLigas") << View::History;
}

// The thumb is far lighter than the track it runs on, and each arrow far
// lighter than its button, on the bar as drawn.
void TextScrollBars::thumbAndArrowsStandOut()
{
    QFETCH(View, view);
    ReadOnlyTextView *text = openView(view);
    QVERIFY(text);
    QApplication::processEvents();
    QScrollBar *bar = text->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const QImage drawn = bar->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    auto at = [&](const QPoint &p) { return drawn.pixel((QPointF(p) * ratio).toPoint()); };

    const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
    const QRect track = partOf(bar, QStyle::SC_ScrollBarAddPage);
    QVERIFY(!thumb.isEmpty() && !track.isEmpty());
    const int thumbLight = lightness(at(thumb.center())), trackLight = lightness(at(track.center()));
    QVERIFY2(thumbLight - trackLight >= 100,
             qPrintable(QStringLiteral("thumb %1 on track %2").arg(thumbLight).arg(trackLight)));
    QVERIFY2(trackLight < 128, "the track is not dark");

    for (QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect button = partOf(bar, part);
        const int arrow = lightness(at(button.center())), ground = lightness(at(button.topLeft() + QPoint(1, 1)));
        QVERIFY2(arrow - ground >= 100, qPrintable(QStringLiteral("arrow %1 on button %2").arg(arrow).arg(ground)));
    }
}

// The arrow, the track and a drag of the thumb scroll the text.
void TextScrollBars::mouseScrolls()
{
    QFETCH(View, view);
    ReadOnlyTextView *text = openView(view);
    QVERIFY(text);
    QApplication::processEvents();
    QScrollBar *bar = text->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(bar->value(), bar->singleStep());
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubLine).center());
    QCOMPARE(bar->value(), 0);

    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddPage).center());
    QCOMPARE(bar->value(), qMin(bar->pageStep(), bar->maximum()));

    const QPoint grip = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint end = partOf(bar, QStyle::SC_ScrollBarAddLine).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, end);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TextScrollBars)
#include "tst_text_scroll_bars.moc"
