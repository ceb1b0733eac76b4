#include "ui/front/homecontrols.h"

#include "content/contentlines.h"
#include "core/editions.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>

namespace zavevu {

namespace {

const QString kFile = QStringLiteral("ui/front/homecontrols.txt");

using Kind = HomeControl::Kind;

// In the order of the enumeration: kKindNames[int(kind)] is the kind's name.
struct KindName { Kind kind; const char *name; };
constexpr KindName kKindNames[] = {
    {Kind::Map, "map"},       {Kind::Close, "close"},     {Kind::Globe, "globe"},
    {Kind::Trophy, "trophy"}, {Kind::Caption, "caption"}, {Kind::Hotspot, "hotspot"},
    {Kind::Web, "web"},       {Kind::Patch, "patch"},     {Kind::Tournaments, "tournaments"},
    {Kind::Version, "version"},
};

std::optional<Kind> kindNamed(QStringView name)
{
    for (const KindName &k : kKindNames)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

// The next word of a row from `at` on, which moves past it and the blanks
// after it.
QStringView nextWord(QStringView row, qsizetype *at)
{
    qsizetype end = *at;
    while (end < row.size() && !row[end].isSpace())
        ++end;
    const QStringView word = row.sliced(*at, end - *at);
    *at = end;
    while (*at < row.size() && row[*at].isSpace())
        ++*at;
    return word;
}

// `Label3(17)` as its array and element, `Image1` as a bare name.
bool readName(QStringView word, HomeControl *c)
{
    const qsizetype open = word.indexOf(u'(');
    const QStringView name = open < 0 ? word : word.first(open);
    if (name.isEmpty())
        return false;
    for (const QChar ch : name)
        if (!(ch.isDigit() || (ch.unicode() < 0x80 && ch.isLetter())))
            return false;
    c->name = name.toString();
    if (open < 0)
        return true;
    if (!word.endsWith(u')'))
        return false;
    bool ok = false;
    c->element = word.sliced(open + 1, word.size() - open - 2).toInt(&ok);
    return ok && c->element >= 0 && word[open + 1].isDigit();
}

// A row: name, kind, left, top, width and height in twips, then for a
// caption its edition and words. A caption's words keep their blanks.
std::optional<QString> readRow(const ContentLine &line, HomeControl *c)
{
    const QStringView row = line.text;
    qsizetype at = 0;
    if (!readName(nextWord(row, &at), c))
        return QStringLiteral("not a control name");
    const QStringView kindWord = nextWord(row, &at);
    const std::optional<Kind> kind = kindNamed(kindWord);
    if (!kind)
        return QStringLiteral("no control is of kind \"%1\"").arg(kindWord);
    c->kind = *kind;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QStringView word = nextWord(row, &at);
        numbers[i] = word.toInt(&ok);
        if (!ok || word.startsWith(u'+') || (i >= 2 && numbers[i] < 0))
            return QStringLiteral("a control's left, top, width and height in twips expected");
    }
    c->rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
    c->line = line.number;
    if (at == row.size())
        return std::nullopt;
    bool ok = false;
    const QStringView edition = nextWord(row, &at);
    c->edition = edition.toInt(&ok);
    if (!ok || c->edition <= 0 || !edition[0].isDigit() || at == row.size())
        return QStringLiteral("a caption's edition and words expected");
    c->caption = row.sliced(at).toString();
    return std::nullopt;
}

} // namespace

namespace {

// The findings about the rows of one table: a row that cannot be read, a
// control for an edition beyond the catalogue, a control the window needs
// one of missing or given twice.
HomeControlTable readTable(const QString &text, const QString &file, int editions,
                           std::initializer_list<Kind> needed)
{
    HomeControlTable table;
    for (const ContentLine &line : contentLines(text)) {
        HomeControl c;
        if (const std::optional<QString> wrong = readRow(line, &c))
            table.findings << fileLine(file, line.number) + *wrong + QStringLiteral(": ") + line.text;
        else
            table.controls.push_back(std::move(c));
    }
    // A control for an edition beyond the catalogue would open nothing.
    for (const HomeControl &c : table.controls)
        if (c.serves() > editions)
            table.findings << fileLine(file, c.line)
                    + QStringLiteral("%1 is for edition %2; the catalogue has %3").arg(c.name).arg(c.serves()).arg(editions);
    // The window has one of each of these, and builds itself around them.
    for (const Kind kind : needed) {
        const auto rows = std::count_if(table.controls.begin(), table.controls.end(),
                                        [kind](const HomeControl &c) { return c.kind == kind; });
        if (rows != 1)
            table.findings << file + QStringLiteral(": %1 \"%2\" rows; the window needs one")
                                         .arg(rows).arg(QLatin1String(kKindNames[int(kind)].name));
    }
    return table;
}

// The catalogue's editions each have their flag's hotspot and the caption
// that names them, on one window or the other.
QStringList editionFindings(const QString &files, int editions,
                            std::initializer_list<const std::vector<HomeControl> *> tables)
{
    std::map<int, int> hotspots, captions; // edition: controls for it
    for (const std::vector<HomeControl> *controls : tables)
        for (const HomeControl &c : *controls) {
            if (c.kind == Kind::Hotspot)
                ++hotspots[c.serves()];
            else if (c.kind == Kind::Caption)
                ++captions[c.serves()];
        }
    QStringList findings;
    for (int e = 1; e <= editions; ++e) {
        if (hotspots[e] != 1)
            findings << files + QStringLiteral(": edition %1 has %2 hotspots (Label3(%3)); it needs one")
                                    .arg(e).arg(hotspots[e]).arg(e - 1);
        if (captions[e] != 1)
            findings << files + QStringLiteral(": edition %1 has %2 captions; it needs one").arg(e).arg(captions[e]);
    }
    return findings;
}

// The main window carries the map, the lens and the ways to everything
// else; the later hosts' window only its picture and its close mark.
const std::initializer_list<Kind> kHomeNeeds = {Kind::Map, Kind::Close, Kind::Globe, Kind::Trophy, Kind::Web, Kind::Version};
const std::initializer_list<Kind> kSedesNeeds = {Kind::Map, Kind::Close};

} // namespace

HomeControlTable readHomeControls(const QString &text, const QString &file, int editions)
{
    HomeControlTable table = readTable(text, file, editions, kHomeNeeds);
    table.findings << editionFindings(file, editions, {&table.controls});
    return table;
}

QStringList twoTableFindings(const QString &homeText, const QString &homeFile, const QString &sedesText,
                             const QString &sedesFile, int editions)
{
    const HomeControlTable home = readTable(homeText, homeFile, editions, kHomeNeeds);
    const HomeControlTable sedes = readTable(sedesText, sedesFile, editions, kSedesNeeds);
    return home.findings + sedes.findings
        + editionFindings(homeFile + QStringLiteral(" and ") + sedesFile, editions, {&home.controls, &sedes.controls});
}

namespace {

const QString kSedesFile = QStringLiteral("ui/front/sedescontrols.txt");

QString tableText(const QString &file)
{
    return resourceText(QStringLiteral(":/") + file).value_or(QString());
}

const HomeControlTable &homeTable()
{
    static const HomeControlTable read = readTable(tableText(kFile), kFile, kEditionCount, kHomeNeeds);
    return read;
}

const HomeControlTable &sedesTable()
{
    static const HomeControlTable read = readTable(tableText(kSedesFile), kSedesFile, kEditionCount, kSedesNeeds);
    return read;
}

} // namespace

const std::vector<HomeControl> &homeControls() { return homeTable().controls; }

const std::vector<HomeControl> &sedesControls() { return sedesTable().controls; }

QStringList homeControlFindings()
{
    return twoTableFindings(tableText(kFile), kFile, tableText(kSedesFile), kSedesFile, kEditionCount);
}

QString homeCaption(int edition)
{
    for (const auto *controls : {&homeControls(), &sedesControls()})
        for (const HomeControl &c : *controls)
            if (c.kind == Kind::Caption && c.edition == edition)
                return c.caption;
    return {};
}

} // namespace zavevu
