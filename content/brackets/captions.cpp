#include "content/brackets/captions.h"

#include "content/contentlines.h"
#include "core/editions.h"

#include <QDir>
#include <map>
#include <optional>

namespace zavevu {

namespace {

const QString kFolder = QStringLiteral(":/content/brackets");

QString fileOf(int year) { return QStringLiteral("content/brackets/%1.txt").arg(year); }

// `Label1(12) "HOLANDA - 2"`: the label's index and the caption, which holds
// no double quote or backslash and is written exactly as shown.
std::optional<BracketCaption> readLine(const ContentLine &line)
{
    static const QLatin1String prefix("Label1(");
    const QString &t = line.text;
    if (!t.startsWith(prefix))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(')'), prefix.size());
    bool isNumber = false;
    const int label = close > 0 ? QStringView(t).sliced(prefix.size(), close - prefix.size()).toInt(&isNumber) : 0;
    if (!isNumber || label < 0 || t.at(prefix.size()) == QLatin1Char('+'))
        return std::nullopt;
    const QStringView rest = QStringView(t).sliced(close + 1);
    const QStringView quoted = rest.trimmed();
    if (rest.isEmpty() || !rest.front().isSpace() || quoted.size() < 2 || quoted.front() != u'"'
        || quoted.back() != u'"')
        return std::nullopt;
    const QStringView caption = quoted.sliced(1, quoted.size() - 2);
    if (caption.contains(u'"') || caption.contains(u'\\'))
        return std::nullopt;
    return BracketCaption{label, caption.toString(), line.number};
}

} // namespace

BracketCaptions parseBracketCaptions(const QString &text, const QString &file)
{
    BracketCaptions out;
    out.file = file;
    std::map<int, int> lineOfLabel;
    for (const ContentLine &line : contentLines(text)) {
        const std::optional<BracketCaption> c = readLine(line);
        if (!c) {
            out.errors << fileLine(file, line.number)
                    + QStringLiteral("expected a label and its caption in double quotes, as in "
                                     "Label1(12) \"ALEMANIA - 5\"");
            continue;
        }
        if (const auto seen = lineOfLabel.find(c->label); seen != lineOfLabel.end()) {
            out.errors << fileLine(file, line.number)
                    + QStringLiteral("Label1(%1) already has its caption on line %2").arg(c->label).arg(seen->second);
            continue;
        }
        if (c->text.isEmpty()) {
            out.errors << fileLine(file, line.number) + QStringLiteral("Label1(%1) has an empty caption").arg(c->label);
            continue;
        }
        lineOfLabel.emplace(c->label, line.number);
        out.captions.push_back(*c);
    }
    if (out.captions.empty())
        out.errors << file + QStringLiteral(": no caption in it");
    return out;
}

Standing standing(const BracketCaptions &captions, Place place)
{
    const int label = place == Place::Champion ? 30 : 34;
    const QString prefix = QStringLiteral("%1º").arg(int(place));
    const QString unplayed = place == Place::Champion ? QStringLiteral("CAMPEON") : QStringLiteral("SEGUNDO");
    for (const BracketCaption &c : captions.captions) {
        if (c.label != label)
            continue;
        const QString team = c.text.startsWith(prefix) ? c.text.mid(prefix.size()).trimmed() : QString();
        return {&c, team == unplayed ? QString() : team};
    }
    return {};
}

const BracketCaptions *bracketCaptions(int year)
{
    // Read once per edition, when its bracket first needs it; an edition
    // without a file is remembered as such.
    static std::map<int, std::optional<BracketCaptions>> byYear;
    auto it = byYear.find(year);
    if (it == byYear.end()) {
        std::optional<BracketCaptions> read;
        if (const std::optional<QString> text = resourceText(QStringLiteral("%1/%2.txt").arg(kFolder).arg(year))) {
            read = parseBracketCaptions(*text, fileOf(year));
            read->year = year;
        }
        it = byYear.emplace(year, std::move(read)).first;
    }
    return it->second ? &*it->second : nullptr;
}

QStringList bracketCaptionErrors()
{
    QStringList errors;
    QStringList expected;
    for (const Edition &e : editions()) {
        expected << QStringLiteral("%1.txt").arg(e.year);
        if (const BracketCaptions *captions = bracketCaptions(e.year))
            errors << captions->errors;
    }
    for (const QString &name : QDir(kFolder).entryList(QDir::Files))
        if (!expected.contains(name))
            errors << QStringLiteral("content/brackets/%1: the name of a caption file is the year of a World Cup of "
                                     "the catalogue, as in 1998.txt")
                          .arg(name);
    return errors;
}

} // namespace zavevu
