#pragma once
class QWidget;

namespace zavevu {
// Creates and shows the main window, and nothing else; returns it.
QWidget *start();
}
