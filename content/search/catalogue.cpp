#include "content/search/catalogue.h"

#include "content/sheets.h"
#include "content/texts.h"
#include "content/tournaments/list.h"
#include "core/editions.h"

#include <algorithm>

namespace zavevu::search {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

bool hasWords(const QString &line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The edition's sheet keys: its ball buttons as the bracket reads, then the
// rest (the summary of the poster, the champion's globe) by key.
std::vector<int> sheetKeys(const Edition &e, const Catalogue::BracketOrder &bracketOrder)
{
    std::vector<int> keys = bracketOrder(e);
    for (const SheetRecord *r : allSheets())
        if (r->edition == e.number && std::find(keys.begin(), keys.end(), r->key) == keys.end())
            keys.push_back(r->key);
    return keys;
}

// The line a sheet is known by: its score line, or the first it shows.
QString headingOf(const SheetRecord &r, const QStringList &lines)
{
    const QString score = r.field(QStringLiteral("score")).simplified();
    if (!score.isEmpty())
        return score;
    for (const QString &line : lines)
        if (hasWords(line))
            return line.simplified();
    return {};
}

} // namespace

Catalogue::Catalogue(const BracketOrder &bracketOrder)
{
    addSheets(bracketOrder);
    addGroupTexts();
    addHistoryTables();
    m_index.finish();
}

// Every line of each sheet as the match sheet window shows it.
void Catalogue::addSheets(const BracketOrder &bracketOrder)
{
    for (const Edition &e : editions()) {
        for (const int key : sheetKeys(e, bracketOrder)) {
            const SheetRecord *r = findSheet(e.number, key);
            if (!r)
                continue;
            const QStringList lines = composeSheet(*r).split(kLineEnd);
            const QString heading = headingOf(*r, lines);
            m_index.addPlace(QStringLiteral("%1 %2").arg(e.year).arg(heading));
            Target t;
            t.kind = Target::Kind::Sheet;
            t.edition = e.number;
            t.key = key;
            m_targets.push_back(t);
            bool headingSeen = false;
            for (const QString &line : lines) {
                if (!hasWords(line))
                    continue;
                const QString shown = line.simplified();
                const bool isHeading = !headingSeen && shown == heading;
                headingSeen = headingSeen || isHeading;
                m_index.addLine(shown, isHeading);
            }
        }
    }
}

// Each match and qualifier line of the group-stage texts; a group's heading
// names the place of the lines under it.
void Catalogue::addGroupTexts()
{
    for (const Edition &e : editions()) {
        if (!e.firstRoundFrame)
            continue;
        const QStringList lines = firstRoundText(e.firstRoundFrame).split(kLineEnd);
        QString group;
        int groupLine = 0;
        for (int n = 0; n < lines.size(); ++n) {
            const QString shown = lines[n].simplified();
            if (shown.startsWith(QLatin1String("GRUPO "), Qt::CaseInsensitive)) {
                group = shown.toUpper();
                groupLine = n;
                continue;
            }
            if (!hasWords(shown))
                continue;
            m_index.addPlace(QStringLiteral("1º RONDA %1 %2").arg(e.year).arg(group).trimmed());
            m_index.addLine(shown);
            Target t;
            t.kind = Target::Kind::FirstRound;
            t.edition = e.number;
            t.line = n;
            t.groupLine = groupLine;
            m_targets.push_back(t);
        }
    }
}

// Every row of the history tables, named as the menu names them.
void Catalogue::addHistoryTables()
{
    for (const Tournament &tournament : kTournaments) {
        const QString caption = QString::fromUtf8(tournament.caption).simplified();
        const QStringList lines = historyTable(tournament.table).split(kLineEnd);
        for (int n = 0; n < lines.size(); ++n) {
            const QString shown = lines[n].simplified();
            if (!hasWords(shown))
                continue;
            m_index.addPlace(caption);
            m_index.addLine(shown);
            Target t;
            t.kind = Target::Kind::History;
            t.table = tournament.table;
            t.line = n;
            m_targets.push_back(t);
        }
    }
}

} // namespace zavevu::search
