#pragma once

namespace zavevu {

// A window of the program whose native window is destroyed from outside
// (`xdotool windowclose`, a misbehaving window manager) is left behind by
// the toolkit as a widget that still counts as shown but can never show
// again. Once this is called, such a window is closed as if by its close
// box, so that the next opening builds a working one. Cheap to call again.
void closeWhenDestroyedOutside();

} // namespace zavevu
