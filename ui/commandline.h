#pragma once

class QWidget;

namespace zavevu {

// With --startup-probe, ends the program once the main window has shown
// its first frame: the measure of start-up used by the benchmarks.
void armStartupProbe(QWidget *home);

} // namespace zavevu
