#pragma once
#include <QScrollBar>

namespace zavevu {

// The scroll bar of a read-only text view, drawn in the view's own colours:
// a track a shade lighter than the text's background, a light grey thumb,
// and arrow buttons whose arrows show. The desktop style's light bar next to
// a black or purple text read as a white block with no thumb. Only the
// drawing is its own: where each part lies, and what a click, a drag or the
// wheel does, is the style's and QScrollBar's as everywhere else.
class TextScrollBar : public QScrollBar {
public:
    explicit TextScrollBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zavevu
