#pragma once
#include <functional>

class QTimer;
class QWidget;

// Work that must not delay a window's first frame starts once that frame is
// on the screen: the main window's settling and font warm-up, the
// first-round window's hidden text boxes.
namespace zavevu {

// How long after a window's first frame the program waits before any work
// of its own: long enough for the window system to have shown the frame.
inline constexpr int kFrameShownMs = 30;

// Starts the single-shot `timer` kFrameShownMs after `window` first paints,
// and at that paint runs `atFirstFrame`, if given. Watches nothing after
// that paint, nor once the timer is gone.
void startAfterFirstFrame(QWidget *window, QTimer *timer, std::function<void()> atFirstFrame = {});

} // namespace zavevu
