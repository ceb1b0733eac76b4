#pragma once
#include <QList>

class QWidget;

namespace zavevu {

// The keyboard's focus ring of a clickable label or picture: a 1-px dotted
// rectangle on the control's edge. Its dots take the colour that stands out
// from the background behind the control and its gaps that background, so the
// ring shows over a black window, a white box, a pale table cell or a picture.
void paintFocusRing(QWidget *control);

// A window opens with the keyboard focus on itself rather than on its first
// control: no ring appears and Enter does nothing until Tab picks a control.
void focusWindowItself(QWidget *window);

// Tab walks the stops of a window in this order, from the first after the
// window itself, and Shift+Tab back; every control that takes the Tab focus
// must be among them.
void chainTabStops(const QList<QWidget *> &stops);

} // namespace zavevu
