#include "core/widgets/spokentext.h"

#include <algorithm>

namespace zavevu {

namespace {

// A line that only draws a rule under a title ("~~~~~~~", seventy "="),
// the ". " between the parts of a history table, or blanks.
bool saysNothing(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line == u".")
        return true;
    if (line.size() < 3 || !QStringView(u"~=-_*").contains(line.front()))
        return false;
    return std::all_of(line.begin(), line.end(), [&](QChar c) { return c == line.front(); });
}

} // namespace

SpokenText::SpokenText(const QString &shown)
{
    m_text.reserve(shown.size());
    for (qsizetype start = 0; start <= shown.size();) {
        qsizetype end = shown.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = shown.size();
        const QStringView line = QStringView(shown).mid(start, end - start);
        if (!line.isEmpty() && saysNothing(line))
            m_cuts.append({int(start), int(line.size())});
        else
            m_text += line;
        if (end < shown.size())
            m_text += QLatin1Char('\n');
        start = end + 1;
    }
}

int SpokenText::fromShown(int shownOffset) const
{
    int removed = 0;
    for (const Cut &cut : m_cuts) {
        if (shownOffset < cut.at)
            break;
        if (shownOffset < cut.at + cut.length)
            return cut.at - removed;
        removed += cut.length;
    }
    return shownOffset - removed;
}

int SpokenText::toShown(int spokenOffset) const
{
    int removed = 0;
    for (const Cut &cut : m_cuts) {
        if (spokenOffset <= cut.at - removed)
            break;
        removed += cut.length;
    }
    return spokenOffset + removed;
}

} // namespace zavevu
