#pragma once

class QWidget;

namespace zavevu {

// Every open window is reached from the keyboard. The windows have no
// task-bar entry, so the window manager's own switcher (Alt+Tab) offers the
// main window alone: F6 brings the next open window of the program forward
// with its focus, Shift+F6 the one before, in the order they were made, the
// main window among them. F6, as in many programs, rather than Ctrl+Tab,
// which text views keep for themselves. Each window tells a screen reader
// so in its description.
void addWindowCycling(QWidget *window);

} // namespace zavevu
