#pragma once

class QWidget;

namespace zavevu {

// What an X11 window manager is told of a window, each time it is about to
// be mapped, where Qt would say otherwise: a utility window (as Qt says of a
// Qt::Tool window, without making it transient for the program's group),
// with no task-bar or pager entry, and for a borderless window no minimise,
// maximise or resize either (Qt leaves every action allowed to a window
// without a frame). Elsewhere it does nothing.
void tellWindowManager(QWidget *window, bool borderless);

} // namespace zavevu
