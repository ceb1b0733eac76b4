#pragma once

namespace zavevu {
// Tells the window registry how to build each window of the program.
void registerWindows();
}
