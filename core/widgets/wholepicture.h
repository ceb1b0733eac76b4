#pragma once
#include "core/widgets/firstframe.h"

#include <QObject>
#include <QImage>
#include <QTimer>

#include <functional>

class QWidget;

namespace zavevu {

// A window whose whole look was drawn at build time, by tools/windowpicture
// with the program's own code, at the common pixel ratios (1, 1.25, 1.5,
// 1.75 and 2; cmake/windowpictures.cmake). Where there is a picture for the
// window's ratio, each of its controls draws its own part of that one
// picture: the first frame needs no font and no SVG, and every desktop shows
// exactly the build's drawing, whatever fonts or hinting it has. At any
// other ratio the window is drawn live from its first frame: a picture of
// another ratio, scaled, would have shown captions a few pixels from where
// the live drawing puts them. A window moved to a screen of another ratio is
// drawn for that ratio, from its picture or live.
class WholePicture : public QObject {
    Q_OBJECT
public:
    // `settle` is what the window does before it may be drawn live: loading
    // fonts, fitting captions to them. It runs kFrameShownMs after the
    // first frame, at once when the window starts live, or as soon as the
    // window has moved to a ratio it has no picture for.
    WholePicture(QWidget *window, std::function<void()> settle);

    // Draws the control's part of its window's picture; false when the
    // window is drawn live and the control paints itself.
    static bool paintPart(QWidget *control);

    // The window's pixels as drawn at build time for this ratio, in device
    // pixels (the image's own ratio is 1); null if there are none.
    static QImage drawn(const QString &window, qreal ratio);

    // Whether the window is drawn live at its present ratio.
    bool isLive() const;

    // Whether `settle` has run: its fonts loaded and its captions fitted to
    // them, whether it shows its picture or is drawn live.
    bool isSettled() const { return m_settled; }

signals:
    void settled();

private:
    QImage pictureFor(qreal ratio);
    void settle();

    QWidget *m_window;
    std::function<void()> m_settle;
    bool m_settled = false;
    QTimer m_settleTimer;
};

} // namespace zavevu
