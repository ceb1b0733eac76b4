#pragma once

class QWidget;

namespace zavevu {

// What a window opened from another one gets, as a dialog has it: it opens
// with the keyboard focus where a person starts (the control Tab reaches
// first from the window, unless the window put the focus somewhere itself),
// Escape closes it, and once closed the focus goes back to the window and
// control it was opened from, if that window is still open. The main window
// keeps its own focus and is never closed by Escape; the search window
// answers Escape itself (clear, then close).
void finishWindowFocus(QWidget *window);

} // namespace zavevu
