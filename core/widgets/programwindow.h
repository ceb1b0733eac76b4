#pragma once
#include <QWidget>

namespace zavevu {

// A window of the program that needs no class of its own (the summary table,
// the match sheet). It has a class of the program all the same, so that a
// screen reader is shown it as a window (see accessibility.cpp).
class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    ProgramWindow() = default;
};

} // namespace zavevu
