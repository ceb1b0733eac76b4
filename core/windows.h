#pragma once
#include <QString>
#include <functional>

class QWidget;

// The program's single windows, found by name. A window is built from its
// design when first loaded, reused while open, and destroyed when closed; at
// most one window of each name exists.
namespace zavevu::windows {

using Factory = std::function<QWidget *()>;

void registerWindow(const QString &name, Factory factory);

// What every window gets once its factory has built it (the program's
// shortcuts).
void setFinisher(std::function<void(QWidget *)> finish);

// The open window of that name, or nullptr.
QWidget *find(const QString &name);

// The open window, or a new one built from its design (not yet shown).
QWidget *load(const QString &name);

// Closes and destroys the window now, if it is open.
void unload(const QString &name);

// Shows the window modeless and brings it to the front, restored if it was
// minimised; an open window keeps its place, except on a Wayland compositor
// that does not honour the activation, where one not already active is
// shown anew and the compositor places it.
void showInFront(QWidget *window);

// How showInFront puts a window above the others: QWidget::raise unless
// told otherwise, for a platform that has no stacking to change.
void setRaiser(std::function<void(QWidget *)> raise);

// What showInFront tells before it brings a window forward, while the
// window that asked for it still has the focus: where the focus goes back
// to when that window closes.
void setBeforeShowing(std::function<void(QWidget *)> before);

} // namespace zavevu::windows
