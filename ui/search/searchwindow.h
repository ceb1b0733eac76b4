#pragma once

class QWidget;

namespace zavevu {

// frmBuscar: a field, the results of what is typed there, and a status
// line. Typing searches at once; Down, Up and the page keys move through
// the results, Enter opens one, Escape clears the field and then closes.
QWidget *createSearchWindow();

// Ctrl+F and the main window's lens: the one search window in front, its
// field focused with its text selected, ready for another search.
void openSearch();

// Ctrl+F opens the search from the window.
void addSearchShortcut(QWidget *window);

} // namespace zavevu
