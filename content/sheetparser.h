#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The records of the match sheet files (content/sheets/*.sheets, whose
// syntax its README gives) and how a file's text is read into them.
namespace zavevu {

enum class SheetKind {
    Plain, ThirdPlace, Headed, ShootOut, ExtraTime, Replay, Walkover, Final, Summary, Champion
};

const char *sheetKindName(SheetKind kind);

struct SheetRecord {
    int edition = 0;
    int key = 0;
    SheetKind kind = SheetKind::Plain;
    std::vector<std::pair<QString, QString>> fields; // in file order
    // Where the record stands in its file, so that a check can send an
    // editor to the line: the `sheet` line, and each field's line.
    int line = 0;
    std::vector<int> fieldLines; // parallel to fields

    QString field(const QString &name) const;        // first value, or empty
    QStringList fieldList(const QString &name) const; // every value, in order
    bool has(const QString &name) const;
    int lineOf(const QString &name) const;            // first value's line, or the sheet's
};

// Parses one file's text; `source` names it in the errors, which are added
// to `errors` (when given) one a line with its line number.
std::vector<SheetRecord> parseSheets(const QString &text, const QString &source, QStringList *errors);

} // namespace zavevu
