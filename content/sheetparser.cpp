#include "content/sheetparser.h"

#include "content/contentlines.h"
#include "core/editions.h"

#include <algorithm>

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

} // namespace

const char *sheetKindName(SheetKind kind)
{
    for (const KindName &k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return "";
}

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

int SheetRecord::lineOf(const QString &name) const
{
    for (size_t i = 0; i < fields.size() && i < fieldLines.size(); ++i)
        if (fields[i].first == name)
            return fieldLines[i];
    return line;
}

bool SheetRecord::has(const QString &name) const
{
    return std::any_of(fields.begin(), fields.end(), [&](const auto &f) { return f.first == name; });
}

std::vector<SheetRecord> parseSheets(const QString &text, const QString &source, QStringList *errors)
{
    std::vector<SheetRecord> out;
    int edition = 0;
    for (const ContentLine &line : contentLines(text)) {
        const QString &trimmed = line.text;
        const int n = line.number;
        const auto fail = [&](const QString &why) {
            if (errors)
                *errors << QStringLiteral("%1:%2: %3").arg(source).arg(n).arg(why);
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
            r.line = n;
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
        out.back().fieldLines.push_back(n);
    }
    return out;
}

} // namespace zavevu
