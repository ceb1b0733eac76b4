#include "core/widgets/textscrollbar.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zavevu {

namespace {

// `colour` moved `amount` (0..1) of the way to white.
QColor towardWhite(const QColor &colour, qreal amount)
{
    auto mix = [amount](int c) { return int(c + (255 - c) * amount + 0.5); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// The colours of a bar beside a text on `base`.
struct Colours {
    QColor track, button, buttonLit, arrow, thumb, thumbLit, thumbPressed;
};

Colours coloursBeside(const QColor &base, bool scrolls)
{
    return {
        towardWhite(base, 0.10),
        towardWhite(base, 0.20),
        towardWhite(base, 0.34),
        scrolls ? QColor(210, 210, 210) : towardWhite(base, 0.40),
        QColor(170, 170, 170),
        QColor(205, 205, 205),
        QColor(235, 235, 235),
    };
}

// A filled triangle pointing up or down, centred in `box`: whole pixels
// wide and high, its sides at 45 degrees, so that it stays sharp at 1x.
void drawArrow(QPainter &painter, const QRectF &box, bool up, const QColor &colour)
{
    const qreal half = qMax(3, qRound(box.width() * 0.28));
    const qreal rise = half / 2;
    const QPointF c = box.center();
    const qreal tip = up ? c.y() - rise : c.y() + rise;
    const qreal foot = up ? c.y() + rise : c.y() - rise;
    QPainterPath arrow;
    arrow.moveTo(c.x() - half, foot);
    arrow.lineTo(c.x() + half, foot);
    arrow.lineTo(c.x(), tip);
    arrow.closeSubpath();
    painter.fillPath(arrow, colour);
}

} // namespace

TextScrollBar::TextScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setAttribute(Qt::WA_Hover); // the part under the mouse lights up
}

void TextScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const bool scrolls = isEnabled() && maximum() > minimum();
    const Colours colours = coloursBeside(palette().color(QPalette::Base), scrolls);
    auto part = [&](QStyle::SubControl control) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    auto lit = [&](QStyle::SubControl control) {
        return scrolls && (option.activeSubControls & control)
            && (option.state & (QStyle::State_Sunken | QStyle::State_MouseOver));
    };
    auto pressed = [&](QStyle::SubControl control) {
        return lit(control) && (option.state & QStyle::State_Sunken);
    };

    QPainter painter(this);
    painter.fillRect(rect(), colours.track);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto &[control, up] : {std::pair{QStyle::SC_ScrollBarSubLine, true},
                                      std::pair{QStyle::SC_ScrollBarAddLine, false}}) {
        const QRect button = part(control);
        painter.fillRect(button, lit(control) ? colours.buttonLit : colours.button);
        drawArrow(painter, button, up, pressed(control) ? Qt::white : colours.arrow);
    }
    if (!scrolls)
        return;
    const QRectF thumb = QRectF(part(QStyle::SC_ScrollBarSlider)).adjusted(2, 1, -2, -1);
    const QColor shade = pressed(QStyle::SC_ScrollBarSlider) ? colours.thumbPressed
        : lit(QStyle::SC_ScrollBarSlider)                    ? colours.thumbLit
                                                             : colours.thumb;
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(thumb, 2, 2);
}

} // namespace zavevu
