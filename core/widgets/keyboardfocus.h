#pragma once
#include <QList>

class QWidget;

namespace zavevu {

// The keyboard's focus ring of a clickable label or picture: a 1-px dotted
// rectangle on the control's edge. Its dots take the colour that stands out
// from the background behind the control and its gaps that background, so the
// ring shows over a black window, a white box, a pale table cell or a picture.
void paintFocusRing(QWidget *control);

// Whether the control shows its ring: it has the focus, and the keyboard has
// moved the focus in its window. A window opens with the focus on its first
// control but shows no ring there until Tab or Shift+Tab is pressed in it,
// as Qt's styles draw the focus frame of a dialog's buttons; a window opened
// with the mouse looks as it always did.
bool showsFocusRing(const QWidget *control);

// Puts the focus on the control Tab reaches first from the window, as a
// dialog opens: a window not shown yet gives it that control once shown and
// active. Its ring shows once Tab or Shift+Tab moves it.
void focusFirstTabStop(QWidget *window);

// The control Tab reaches first from the window itself, or nullptr.
QWidget *firstTabStop(QWidget *window);

// Tab walks the stops of a window in this order, from the first after the
// window itself, and Shift+Tab back; every control that takes the Tab focus
// must be among them.
void chainTabStops(const QList<QWidget *> &stops);

} // namespace zavevu
