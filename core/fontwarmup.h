#pragma once
#include <QFont>
#include <vector>

class QWidget;

namespace zavevu {

// The fonts of every window but the main one, each in the size and style
// the windows use it.
const std::vector<QFont> &windowFonts();

// Once the main window has shown its first frame, and while the person is
// still looking at the map, loads the fonts of the other windows and draws
// their letters at every place between two pixels that Qt draws a letter
// at, one small step per turn of the event loop. The first window opened
// then finds its font files open and its letters drawn, as every later
// opening does; a click that comes meanwhile waits for one step at most
// (about a millisecond).
void warmUpFontsAfterFirstFrame(QWidget *home);

// Whether the warm-up of this main window has yet to finish.
bool fontsWarmingUp(const QWidget *home);

} // namespace zavevu
