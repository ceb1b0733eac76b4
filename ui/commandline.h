#pragma once

class QWidget;

namespace zavevu {

// What the command line asks of this run.
enum class RunMode { Browse, Done };

// Answers --version and --help (in Spanish) and rejects unknown options;
// returns Done when the run ends there, with the exit code already queued.
RunMode answerCommandLine();

// With --startup-probe, ends the program once the main window has shown
// its first frame: the measure of start-up used by the benchmarks.
void armStartupProbe(QWidget *home);

} // namespace zavevu
