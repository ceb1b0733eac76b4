#pragma once

// Which bracket window is open: one at a time, the one of MundialActual.
namespace zavevu {

// What the bracket opening needs of a bracket window: its fill, which can run
// any number of times.
class Fillable {
public:
    virtual ~Fillable() = default;
    virtual void labeles() = 0;
};

// Makes the bracket window of MundialActual the only open bracket window,
// in front and filled. Does nothing for a value that names no edition.
void openBracket();

} // namespace zavevu
