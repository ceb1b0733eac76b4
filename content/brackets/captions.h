#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The captions the bracket windows write for each edition, one file per
// edition under content/brackets/ (see its README.md), compiled in and read
// through the content line reader (content/contentlines.h) the first time
// the edition's bracket needs them; then kept.
namespace zavevu {

// The caption of one Label1 element, and the line of its file that gives it.
struct BracketCaption {
    int label;
    QString text;
    int line;
};

// The captions of one edition, in the order its file gives them, and what
// in the file could not be read (each finding with the file and line).
struct BracketCaptions {
    int year = 0;
    QString file; // as in "content/brackets/1998.txt"
    std::vector<BracketCaption> captions;
    QStringList errors;
};

// Reads a caption file's text; `file` names it in the errors. A line that
// is not `Label1(N) "caption"`, an empty caption, a label given twice and a
// file without a caption are errors.
BracketCaptions parseBracketCaptions(const QString &text, const QString &file);

// A place of the final standings box, as the captions give it: Label1(30)
// the champion ("1º ARGENTINA"), Label1(34) the runner-up ("2º ALEMANIA").
// An edition still to be played names the places only ("1º CAMPEON",
// "2º SEGUNDO"): its team is empty.
struct Standing {
    const BracketCaption *caption = nullptr; // nullptr: the file gives no such label
    QString team;
};
enum class Place { Champion = 1, RunnerUp = 2 };
Standing standing(const BracketCaptions &captions, Place place);

// The captions of the edition of this year, or nullptr if it has no file.
const BracketCaptions *bracketCaptions(int year);

// Every caption file's errors, and every file not named for a year of the
// catalogue (it would never be read).
QStringList bracketCaptionErrors();

} // namespace zavevu
