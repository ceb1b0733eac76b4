#pragma once
#include <span>

// The captions the bracket windows write for each edition, one file per
// edition under content/brackets/ (see its README.md). The files become these
// tables at build time (cmake/bracketcaptions.cmake): nothing is read or
// parsed while the program runs.
namespace zavevu {

// The caption of one Label1 element, and the line of its file that gives it.
struct BracketCaption {
    int label;
    const char *text; // UTF-8
    int line;
};

// The captions of one edition, in the order its file gives them.
struct BracketCaptions {
    int year;
    const char *file; // as in "content/brackets/1998.txt"
    std::span<const BracketCaption> captions;
};

// Every caption file, by year.
std::span<const BracketCaptions> allBracketCaptions();

// The captions of the edition of this year, or nullptr if it has no file.
const BracketCaptions *bracketCaptions(int year);

} // namespace zavevu
