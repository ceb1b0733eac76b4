#include "content/sheetcatalogue.h"

#include "content/contentlines.h"
#include "core/editions.h"

#include <QDir>
#include <array>
#include <map>

namespace zavevu {

namespace {

using Catalogue = std::map<int, SheetRecord>; // by key

// One edition's sheets. Each edition has a file of its own, named for its
// year, read the first time one of its sheets is asked for: the first sheet
// a person opens costs one small file, not the whole catalogue.
struct EditionSheets {
    bool read = false;
    Catalogue sheets;
    QStringList errors;
};

const QString kSheetFolder = QStringLiteral(":/content/sheets");

QString fileNameOf(const Edition &e) { return QStringLiteral("%1.sheets").arg(e.year); }

void readEdition(const Edition &e, EditionSheets *out)
{
    const QString name = fileNameOf(e);
    const std::optional<QString> text = resourceText(kSheetFolder + QLatin1Char('/') + name);
    const QString mismatch = sheetFileMismatch(e, text.has_value());
    if (!mismatch.isEmpty())
        out->errors << mismatch;
    if (!text || !e.hasSheets())
        return; // an edition without sheets (2006)
    for (SheetRecord &r : parseSheets(*text, name, &out->errors)) {
        if (r.edition != e.number)
            out->errors << QStringLiteral("%1: sheet %2 belongs to another year").arg(name).arg(r.key);
        else if (out->sheets.count(r.key))
            out->errors << QStringLiteral("%1: sheet %2 appears twice").arg(name).arg(r.key);
        else
            out->sheets.emplace(r.key, std::move(r));
    }
}

// The sheets of an edition number, or nullptr outside the catalogue.
const EditionSheets *editionSheets(int edition)
{
    static std::array<EditionSheets, kEditionCount + 1> byNumber; // [0] unused
    if (edition < 1 || edition > kEditionCount)
        return nullptr;
    EditionSheets &sheets = byNumber[edition];
    if (!sheets.read) {
        sheets.read = true;
        readEdition(editions()[edition - 1], &sheets);
    }
    return &sheets;
}

} // namespace

QString sheetFileMismatch(const EditionRow &e, bool fileExists)
{
    // The catalogue's sheetTitle says an edition has sheets, and the window
    // shows it over them: a title over no file, or a file no title will ever
    // open, is one of the two forgotten.
    const QString file = QStringLiteral("content/sheets/%1.sheets").arg(e.year);
    if (e.hasSheets() && !fileExists)
        return file + QStringLiteral(": missing, though core/editions.h gives %1 a sheetTitle").arg(e.year);
    if (!e.hasSheets() && fileExists)
        return file + QStringLiteral(": core/editions.h gives %1 no sheetTitle, so no window opens it").arg(e.year);
    return {};
}

const SheetRecord *findSheet(int edition, int key)
{
    const EditionSheets *sheets = editionSheets(edition);
    if (!sheets)
        return nullptr;
    const auto it = sheets->sheets.find(key);
    return it == sheets->sheets.end() ? nullptr : &it->second;
}

std::vector<const SheetRecord *> allSheets()
{
    std::vector<const SheetRecord *> out;
    for (const Edition &e : editions())
        for (const auto &entry : editionSheets(e.number)->sheets)
            out.push_back(&entry.second);
    return out;
}

QStringList sheetCatalogueErrors()
{
    QStringList errors;
    QStringList expected;
    for (const Edition &e : editions()) {
        errors << editionSheets(e.number)->errors;
        expected << fileNameOf(e);
    }
    // A file named for no edition would never be read.
    const QStringList files = QDir(kSheetFolder).entryList({QStringLiteral("*.sheets")}, QDir::Files);
    for (const QString &name : files)
        if (!expected.contains(name))
            errors << name + QStringLiteral(": named for no World Cup year");
    return errors;
}

} // namespace zavevu
