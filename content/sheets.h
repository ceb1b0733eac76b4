#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The match sheet catalogue: records read from content/sheets/*.sheets and
// composed into the text the match sheet window shows.
namespace zavevu {

enum class SheetKind {
    Plain, ThirdPlace, Headed, ShootOut, ExtraTime, Replay, Walkover, Final, Summary, Champion
};

struct SheetRecord {
    int edition = 0;
    int key = 0;
    SheetKind kind = SheetKind::Plain;
    std::vector<std::pair<QString, QString>> fields; // in file order

    QString field(const QString &name) const;        // first value, or empty
    QStringList fieldList(const QString &name) const; // every value, in order
    bool has(const QString &name) const;
};

// The record under (edition, key), or nullptr when the edition has no such sheet.
const SheetRecord *findSheet(int edition, int key);

// Every record, ordered by edition and key.
std::vector<const SheetRecord *> allSheets();

// Problems found while reading the files (empty when they are sound).
QStringList sheetCatalogueErrors();

// The sheet's text, lines joined by CR LF; empty when there is no sheet.
QString composeSheet(int edition, int key);
QString composeSheet(const SheetRecord &record);

// The result a match sheet reports, to name what opens it: its score line
// with its blanks evened out, and after a drawn match replayed the replay's
// ("ITALIA 1 - ESPAÑA 1, desempate: ITALIA 1 - ESPAÑA 0"). Empty when the
// edition has no match sheet under the key (the summary and champion sheets
// report none).
QString sheetResult(int edition, int key);

// Parses one file's text; used by the catalogue and by tests with fixtures.
std::vector<SheetRecord> parseSheets(const QString &text, const QString &source, QStringList *errors);

const char *sheetKindName(SheetKind kind);

} // namespace zavevu
