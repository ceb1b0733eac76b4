#include "core/widgets/clicklabel.h"

#include "core/widgets/keyboardfocus.h"
#include "core/widgets/wholepicture.h"

#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

#include <unordered_map>

namespace zavevu {

ClickLabel::ClickLabel(const QString &name, QWidget *parent)
    : Clickable(parent)
{
    setObjectName(name);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    // A label that takes the focus would otherwise select its caption with
    // Ctrl+A and copy it with Ctrl+C: a caption never reaches the clipboard.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void ClickLabel::setDesignRect(const TwipsRect &rect)
{
    m_design = rect;
    setGeometry(rect.toPixels());
    fitToCaption();
}

void ClickLabel::setAnchor(Anchor anchor)
{
    m_anchor = anchor;
    fitToCaption();
}

// QLabel gives a label that takes the focus a rich-text document
// (QWidgetTextControl) to lay out and paint its caption, whatever the label's
// text format; it needs it only for selectable text and links, which a
// ClickLabel never has (no text interaction). A ClickLabel keeps QLabel from
// making it (at polish time, when the focus comes in, and when the text is
// set on a focusable label: the three places below) and paints its caption
// where the document would: a window then lays out no document per
// focusable label (one a row in the summary table), and the main window's web
// address no longer loads the application's default font for a document at
// start-up.
void ClickLabel::setText(const QString &text)
{
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    setFocusPolicy(policy);
}

bool ClickLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void ClickLabel::focusInEvent(QFocusEvent *event) { QFrame::focusInEvent(event); }
void ClickLabel::focusOutEvent(QFocusEvent *event) { QFrame::focusOutEvent(event); }

void ClickLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToCaption();
}

void ClickLabel::setOpaque(const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
}

void ClickLabel::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

// Auto-size: the label takes the size of its caption and keeps its anchored
// edge (or its centre) where the design put it.
void ClickLabel::fitToCaption()
{
    if (m_anchor == Anchor::Fixed)
        return;
    const QRect design = m_design.toPixels();
    const QSize fit = captionSize();
    int w = fit.width();
    const int h = fit.height();
    int left = design.left();
    if (m_anchor == Anchor::Right)
        left = design.left() + design.width() - w;
    else if (m_anchor == Anchor::Centre)
        left = design.left() + (design.width() - w) / 2;
    // Between whole ratios a letter's last column of pixels can fall past
    // the whole pixels the caption measures: the label takes one more, on
    // the side its words do not start from, so that they stay where they are.
    const qreal ratio = devicePixelRatioF();
    if (!text().isEmpty() && ratio != std::floor(ratio)) {
        if (alignment() & Qt::AlignRight)
            --left;
        ++w;
    }
    setGeometry(left, design.top(), w, h);
}

// The size of the caption on one line. Measuring lays the text out, and a
// window measures the same captions over and over: every label is fitted
// once for its design place and once for its anchor, most of them first with
// the placeholder "Label1", and a bracket window's fill measures the same team
// names edition after edition. The sizes are kept per font, screen density,
// pixel ratio and text: a measure depends on nothing else.
QSize ClickLabel::captionSize() const
{
    struct Key {
        QFont font;
        int dpi;
        qreal ratio;
        QString text;
        bool operator==(const Key &o) const
        {
            return dpi == o.dpi && ratio == o.ratio && text == o.text && font == o.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key &k) const { return qHashMulti(0, k.font, k.dpi, k.ratio, k.text); }
    };
    static std::unordered_map<Key, QSize, KeyHash> measured;
    Key key{font(), logicalDpiY(), devicePixelRatioF(), text()};
    const auto it = measured.find(key);
    if (it != measured.end())
        return it->second;
    const QFontMetrics metrics = fontMetrics();
    const QSize size = key.text.isEmpty() ? QSize(0, metrics.height())
                                          : metrics.size(Qt::TextSingleLine, key.text);
    measured.emplace(std::move(key), size);
    return size;
}

bool ClickLabel::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked));
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // Part of a window drawn whole at build time.
    if (WholePicture::paintPart(this)) {
        if (showsFocusRing(this))
            paintFocusRing(this);
        return;
    }
    // A label that takes the focus is painted where QLabel's document would
    // have put its caption; at the top, that is where plain painting puts it.
    // A label without a caption (the main window's flags) has nothing to
    // place: laying out its empty line would load its font for nothing.
    if (focusPolicy() != Qt::NoFocus && (alignment() & (Qt::AlignVCenter | Qt::AlignBottom))
        && !text().isEmpty())
        paintLoweredCaption();
    else
        QLabel::paintEvent(event);
    if (showsFocusRing(this))
        paintFocusRing(this);
}

// A focusable label's caption centred or at the bottom, placed as QLabel's
// document places it: the document is as high as its line with the font's
// leading, and it is moved down by whole pixels (plain painting centres the
// text on a fractional pixel, and the web address would come out a pixel
// lower than it always was). Then it paints as a caption at the top does.
void ClickLabel::paintLoweredCaption()
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = contentsRect();
    QTextLayout layout(text(), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    const qreal free = qMax(box.height() - line.height(), qreal(0));
    const qreal down = (alignment() & Qt::AlignVCenter) ? free / 2 : free;
    const QRect placed = box.adjusted(0, int(std::floor(down)), 0, 0);
    const int flags = int(alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    style()->drawItemText(&painter, placed, flags, palette(), isEnabled(), text(), foregroundRole());
}

void ClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

} // namespace zavevu
