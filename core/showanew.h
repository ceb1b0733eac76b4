#pragma once

class QWidget;

namespace zavevu::windows {

// For a Wayland window that was asked to come forward: if the compositor
// has not made it the active window within a short while, it is hidden and
// shown again, which every compositor puts in front and focuses but places
// afresh. Where the activation is honoured (KWin) the window keeps the place
// the user gave it. Waiting is done by the event loop; a window activated,
// hidden or closed in the meantime is left alone.
void showAnewUnlessActivated(QWidget *window);

} // namespace zavevu::windows
