#pragma once
class QWidget;

namespace zavevu {
// Creates and shows the main window, and nothing else; returns it.
QWidget *start();

// Answers --version and --help (in Spanish) and refuses unknown options;
// true when the run ends there, its exit code queued for the event loop.
// Kept apart from start(), which tests call whatever their own arguments.
bool answerCommandLine();
}
