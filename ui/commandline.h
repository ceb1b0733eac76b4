#pragma once
#include <memory>
#include <optional>

class QApplication;
class QWidget;

namespace zavevu {

// Answers the command line before anything needs a display: --help and
// --version (in Spanish) are printed, an unknown option or the lack of any
// graphical display is refused with a short message on standard error.
// Returns the exit status when the run ends here.
std::optional<int> answerCommandLine(int argc, char **argv);

// The application object; a display that cannot be reached ends the run as
// a missing one does (one line, status 1) rather than with Qt's abort.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

// With --startup-probe, ends the program once the main window has shown
// its first frame: the measure of start-up used by the benchmarks.
void armStartupProbe(QWidget *home);

} // namespace zavevu
