#pragma once
#include <QGroupBox>

namespace zavevu {

// A frame with a caption, drawn as a classic desktop frame draws it: an
// etched border whose top line runs through the middle of the caption, the
// caption a little in from the left on the frame's own background.
//
// It paints itself rather than through the style: the style draws a group
// box from a picture file, and reading it (with every image-format plug-in
// loaded the first time) was a third of the first-round window's first frame.
class CaptionFrame : public QGroupBox {
public:
    CaptionFrame(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zavevu
