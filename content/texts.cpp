#include "content/texts.h"

#include "content/contentlines.h"
#include "core/editions.h"

namespace zavevu {

namespace {
// A stored text, or empty when there is none under that path.
QString readText(const QString &path)
{
    return resourceText(path).value_or(QString()).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
} // namespace

QString firstRoundText(int frame)
{
    const Edition *e = editionOfFirstRoundFrame(frame);
    if (!e)
        return {};
    return readText(QStringLiteral(":/content/firstround/%1.txt").arg(e->year));
}

QString historyTable(int id)
{
    return readText(QStringLiteral(":/content/tournaments/%1.txt").arg(id));
}

} // namespace zavevu
