#pragma once
#include <QString>

#include <optional>
#include <vector>

// How the program reads its table-like content files (the match sheets, the
// bracket captions, the main window's controls): each is compiled in as a
// Qt resource and read when first needed, line by line, and a line that is
// blank or starts with "#" says nothing. Each line keeps its number, so that
// whatever cannot be read, or disagrees with another file, names the file
// and line an editor has to open.
namespace zavevu {

struct ContentLine {
    int number;   // from 1
    QString text; // without the blanks around it
};

// The lines of a text that say something, in order; LF or CR LF line ends.
std::vector<ContentLine> contentLines(const QString &text);

// A compiled-in file's text (":/content/brackets/1998.txt"), or nothing when
// the program carries no such file. Every content file the program carries
// (sheets, captions, long texts, the main window's controls) is opened and
// decoded here, and only here.
std::optional<QString> resourceText(const QString &path);

// The editors' tool (sheetdump --from) reads a working copy's files instead
// of the compiled-in ones, so that a file being edited is checked before
// any build: resourceText(":/content/x") then reads `folder`/content/x where
// that file exists. The program never calls it.
void readContentFrom(const QString &folder);

// Where a finding sends the editor: "content/brackets/1998.txt:12: ".
QString fileLine(const QString &file, int line);

} // namespace zavevu
