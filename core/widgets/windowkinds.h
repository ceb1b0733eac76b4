#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace zavevu {

// The two kinds of window of the program. Neither is resizable, neither has
// minimise or maximise buttons, neither shows in the task bar, and both are
// destroyed when closed.

// Borderless picture-like window (main window, summary table, first round).
void makeBorderless(QWidget *window, int widthTwips, int heightTwips, const QColor &background);

// Fixed tool window: a small title bar with the title and a close box only.
void makeToolWindow(QWidget *window, int widthTwips, int heightTwips);

void setBackground(QWidget *widget, const QColor &color);

// A window's place: where its design puts it, moved in just enough that the
// whole window lies inside the available part of the screen (left and top
// first where it is bigger than the screen).
QPoint placedWhollyOnScreen(QPoint design, QSize size, const QRect &available);

// The part of the screen a window may take, in logical pixels that surely
// lie on it: at a fractional scale the screen's logical size is rounded and
// its last logical pixel may be partly off the screen.
QRect wholePixelsOf(const QScreen *screen);

} // namespace zavevu
