/*
 * Paints a QGroupBox itself: an etched rectangle whose top edge lies at half the font height, and
 * over it the title on the window colour, starting 7 pixels from the left.
 */
#include "core/widgets/captionframe.h"

#include <QPainter>
#include <qdrawutil.h>

namespace zavevu {

namespace {
constexpr int kCaptionLeft = 7; // where the caption's gap in the top line starts
constexpr int kCaptionPad = 2;  // blank either side of the caption
} // namespace

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // With a font 16 high the top line sits at y 8, through the caption's middle.
    const int lineY = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineY, width(), height() - lineY), palette(), true, 1);
    // An untitled frame draws only its border.
    if (title().isEmpty())
        return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPad,
                        metrics.height());
    // The window colour hides the line behind the text, with 2 pixels of blank on each side.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace zavevu
