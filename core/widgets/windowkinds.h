#pragma once
#include <QColor>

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

} // namespace zavevu
