#pragma once
#include "core/twips.h"
#include "core/widgets/clickable.h"

#include <QLabel>

namespace zavevu {

// A label of the window designs: a caption over a transparent (or opaque)
// background, clicked as every clickable control is (clickable.h).
// Auto-sized labels keep the edge their design anchors as the caption
// changes.
class ClickLabel : public Clickable<QLabel> {
    Q_OBJECT
public:
    enum class Anchor { Fixed, Left, Right, Centre };

    ClickLabel(const QString &name, QWidget *parent);

    void setDesignRect(const TwipsRect &rect);
    void setAnchor(Anchor anchor);
    void setCaption(const QString &caption);
    // QLabel::setText, without the rich-text document QLabel would make for
    // a focusable label (see event()).
    void setText(const QString &text);
    void setOpaque(const QColor &background);
    void setTextColor(const QColor &color);

    Anchor anchor() const { return m_anchor; }

    // Whether a click does anything: something listens to clicked().
    bool isClickable() const;
    void click() override { emit clicked(); }

signals:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToCaption();
    QSize captionSize() const;
    void paintLoweredCaption();

    TwipsRect m_design;
    Anchor m_anchor = Anchor::Fixed;
};

} // namespace zavevu
