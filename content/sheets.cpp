#include "content/sheets.h"

#include "core/editions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

namespace zavevu {

namespace {

struct KindName { SheetKind kind; const char *name; };
constexpr KindName kKindNames[] = {
    {SheetKind::Plain, "plain"},         {SheetKind::ThirdPlace, "third-place"},
    {SheetKind::Headed, "headed"},       {SheetKind::ShootOut, "shoot-out"},
    {SheetKind::ExtraTime, "extra-time"}, {SheetKind::Replay, "replay"},
    {SheetKind::Walkover, "walkover"},   {SheetKind::Final, "final"},
    {SheetKind::Summary, "summary"},     {SheetKind::Champion, "champion"},
};

bool kindFromName(const QString &name, SheetKind *kind)
{
    for (const KindName &k : kKindNames) {
        if (name == QLatin1String(k.name)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

int editionOfYear(int year)
{
    for (const Edition &e : editions())
        if (e.year == year)
            return e.number;
    return 0;
}

// `name "text"` or `name 123`. Returns false on a malformed line.
bool splitField(const QString &line, QString *name, QString *value)
{
    const int space = line.indexOf(QLatin1Char(' '));
    if (space <= 0)
        return false;
    *name = line.left(space);
    const QString rest = line.mid(space).trimmed();
    if (!rest.startsWith(QLatin1Char('"'))) {
        bool isNumber = false;
        rest.toInt(&isNumber);
        *value = rest;
        return isNumber;
    }
    value->clear();
    for (int i = 1; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == QLatin1Char('\\') && i + 1 < rest.size()) {
            value->append(rest.at(++i));
        } else if (c == QLatin1Char('"')) {
            return rest.mid(i + 1).trimmed().isEmpty();
        } else {
            value->append(c);
        }
    }
    return false; // no closing quote
}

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
    QFile f(kSheetFolder + QLatin1Char('/') + name);
    if (!f.exists())
        return; // an edition without sheets (2006)
    if (!f.open(QIODevice::ReadOnly)) {
        out->errors << name + QStringLiteral(": cannot be read");
        return;
    }
    const QString text = QString::fromUtf8(f.readAll());
    for (SheetRecord &r : parseSheets(text, name, &out->errors)) {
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

// Lines of a sheet under construction; blank() adds the empty line that
// separates two blocks.
class Lines {
public:
    void blank() { m_lines << QString(); }
    void add(const QString &line) { m_lines << line; }
    void block(const QString &line)
    {
        blank();
        add(line);
    }
    void blocks(const QStringList &lines)
    {
        for (const QString &l : lines)
            block(l);
    }
    QString joined() const { return m_lines.join(QStringLiteral("\r\n")); }

private:
    QStringList m_lines;
};

void composeFinal(const SheetRecord &r, Lines &out)
{
    // The 1930 final is the one sheet that opens with its score line.
    if (r.edition != 1)
        out.blank();
    if (r.has(QStringLiteral("prelude"))) {
        out.add(r.field(QStringLiteral("prelude")));
        out.blank();
    }
    out.add(r.field(QStringLiteral("score")));
    out.block(r.field(QStringLiteral("match")));
    out.block(r.has(QStringLiteral("goals")) ? r.field(QStringLiteral("goals"))
                                             : r.field(QStringLiteral("shootout")));
    if (r.has(QStringLiteral("extra-time")))
        out.add(r.field(QStringLiteral("extra-time")));
    out.block(r.field(QStringLiteral("lineup1")));
    out.add(r.field(QStringLiteral("coach1")));
    out.block(r.field(QStringLiteral("lineup2")));
    if (r.has(QStringLiteral("coach2")))
        out.add(r.field(QStringLiteral("coach2")));
}

void composeSummary(const SheetRecord &r, Lines &out)
{
    out.block(QStringLiteral("%1º COPA DEL MUNDO").arg(r.edition));
    out.block(r.field(QStringLiteral("countries")));
    out.block(r.field(QStringLiteral("matches")));
    out.block(r.field(QStringLiteral("goals")));
    const QStringList scorers = r.fieldList(QStringLiteral("topscorers"));
    out.blank();
    for (const QString &line : scorers)
        out.add(line);
}

void composeChampion(const SheetRecord &r, Lines &out)
{
    static const std::pair<const char *, const char *> kFigures[] = {
        {"played", "JUGADOS: "},     {"won", "GANADOS: "},
        {"drawn", "EMPATADOS: "},    {"lost", "PERDIDOS: "},
        {"for", "GOLES A FAVOR: "},  {"against", "GOLES EN CONTRA: "},
    };
    out.block(r.field(QStringLiteral("champion")));
    out.blank();
    if (r.has(QStringLiteral("banner"))) {
        out.add(r.field(QStringLiteral("banner")));
        out.blank();
    }
    for (const auto &[field, label] : kFigures)
        out.add(QLatin1String(label) + r.field(QLatin1String(field)));
    out.add(r.field(QStringLiteral("scorers")));
}

} // namespace

QString SheetRecord::field(const QString &name) const
{
    for (const auto &[n, v] : fields)
        if (n == name)
            return v;
    return {};
}

QStringList SheetRecord::fieldList(const QString &name) const
{
    QStringList out;
    for (const auto &[n, v] : fields)
        if (n == name)
            out << v;
    return out;
}

bool SheetRecord::has(const QString &name) const
{
    return std::any_of(fields.begin(), fields.end(), [&](const auto &f) { return f.first == name; });
}

const char *sheetKindName(SheetKind kind)
{
    for (const KindName &k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return "";
}

std::vector<SheetRecord> parseSheets(const QString &text, const QString &source, QStringList *errors)
{
    std::vector<SheetRecord> out;
    int edition = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const auto fail = [&](const QString &why) {
            if (errors)
                *errors << QStringLiteral("%1:%2: %3").arg(source).arg(n + 1).arg(why);
        };
        const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words[0] == QLatin1String("year")) {
            edition = words.size() == 2 ? editionOfYear(words[1].toInt()) : 0;
            if (!edition)
                fail(QStringLiteral("unknown year"));
            continue;
        }
        if (words[0] == QLatin1String("sheet")) {
            SheetRecord r;
            bool keyOk = false;
            r.edition = edition;
            r.key = words.size() == 3 ? words[1].toInt(&keyOk) : 0;
            if (!edition || !keyOk || !kindFromName(words.value(2), &r.kind)) {
                fail(QStringLiteral("expected `sheet KEY KIND` after a year"));
                continue;
            }
            out.push_back(std::move(r));
            continue;
        }
        QString name, value;
        if (out.empty() || !splitField(trimmed, &name, &value)) {
            fail(QStringLiteral("expected `field \"text\"` inside a sheet"));
            continue;
        }
        out.back().fields.emplace_back(name, value);
    }
    return out;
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

QString composeSheet(int edition, int key)
{
    const SheetRecord *r = findSheet(edition, key);
    return r ? composeSheet(*r) : QString();
}

namespace {
// A score line as it is read out: single blanks, and one either side of the
// dash ("CUBA 3 -RUMANIA 3" would be read as a minus).
QString evened(const QString &scoreLine)
{
    static const QRegularExpression dash(QStringLiteral("\\s*-\\s*"));
    return scoreLine.simplified().replace(dash, QStringLiteral(" - "));
}
} // namespace

QString sheetResult(int edition, int key)
{
    const SheetRecord *r = findSheet(edition, key);
    if (!r || r->kind == SheetKind::Summary || r->kind == SheetKind::Champion)
        return {};
    QString result = evened(r->field(QStringLiteral("score")));
    if (r->kind == SheetKind::Replay)
        result += QStringLiteral(", desempate: ") + evened(r->field(QStringLiteral("replay")));
    return result;
}

QString composeSheet(const SheetRecord &r)
{
    Lines out;
    const QString score = r.field(QStringLiteral("score"));
    const QStringList scorers = r.fieldList(QStringLiteral("scorers"));
    switch (r.kind) {
    case SheetKind::Plain:
        out.block(score);
        out.blocks(scorers);
        break;
    case SheetKind::ThirdPlace:
        out.block(score);
        out.block(QStringLiteral("Partido 3º Puesto"));
        out.blocks(scorers);
        break;
    case SheetKind::Headed:
        out.block(r.field(QStringLiteral("heading")));
        out.block(score);
        out.blocks(scorers);
        break;
    case SheetKind::ShootOut:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("shootout")));
        break;
    case SheetKind::ExtraTime:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("note")));
        break;
    case SheetKind::Replay:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("note")));
        out.block(QStringLiteral("PARTIDO DESEMPATE:"));
        out.block(r.field(QStringLiteral("replay")));
        out.blocks(r.fieldList(QStringLiteral("replay-scorers")));
        break;
    case SheetKind::Walkover:
        out.block(score);
        out.block(r.field(QStringLiteral("note")));
        break;
    case SheetKind::Final:
        composeFinal(r, out);
        break;
    case SheetKind::Summary:
        composeSummary(r, out);
        break;
    case SheetKind::Champion:
        composeChampion(r, out);
        break;
    }
    return out.joined();
}

} // namespace zavevu
