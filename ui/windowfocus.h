#pragma once

class QWidget;

namespace zavevu {

// What a window opened from another one gets, as a dialog has it: it opens
// with the keyboard focus where a person starts (the control Tab reaches
// first from the window, unless the window put the focus somewhere itself),
// Escape closes it, and once closed the focus goes back to the window and
// control it was last opened from, if that window is still open, and
// otherwise to the main window. The main window keeps its own focus and is
// never closed by Escape; the search window answers Escape itself (clear,
// then close).
void finishWindowFocus(QWidget *window);

// Notes, as the program brings `window` forward, that the window active now
// is the one the focus goes back to when `window` closes: whichever window
// last opened it or brought it forward, not only the first.
void recordOpener(QWidget *window);

} // namespace zavevu
