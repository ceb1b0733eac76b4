#pragma once
#include "content/sheetparser.h"

// The match sheet catalogue: every edition's records, read from its file the
// first time one of its sheets is asked for.
namespace zavevu {

// The record under (edition, key), or nullptr when the edition has no such sheet.
const SheetRecord *findSheet(int edition, int key);

// Every record, ordered by edition and key.
std::vector<const SheetRecord *> allSheets();

// Problems found while reading the files (empty when they are sound).
QStringList sheetCatalogueErrors();

struct EditionRow;

// What is wrong, naming the file, when an edition has a sheetTitle and no
// sheets file or a sheets file and no sheetTitle; empty when they agree.
QString sheetFileMismatch(const EditionRow &edition, bool fileExists);

} // namespace zavevu
