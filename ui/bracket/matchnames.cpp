#include "ui/bracket/matchnames.h"

#include "content/brackets/captions.h"
#include "content/sheetcomposer.h"
#include "core/editions.h"
#include "ui/bracket/layout.h"

namespace zavevu {

QString championOf(int edition)
{
    const Edition *e = zavevu::edition(edition);
    const BracketCaptions *captions = e ? bracketCaptions(e->year) : nullptr;
    return captions ? standing(*captions, Place::Champion).team : QString();
}

QString sheetName(int edition, int key)
{
    const Edition *e = zavevu::edition(edition);
    if (!e)
        return {};
    if (key == bracket::kSummarySheet)
        return QStringLiteral("Resumen del Mundial %1").arg(e->year);
    if (key == bracket::kChampionSheet) {
        const QString champion = championOf(edition);
        const QString name = QStringLiteral("Campeón del Mundial %1").arg(e->year);
        return champion.isEmpty() ? name : name + QStringLiteral(": ") + champion;
    }
    const bracket::Layout *layout = bracket::layoutNamed(e->bracketWindow);
    const std::optional<bracket::Round> round = layout ? bracket::roundOfBall(*layout, key) : std::nullopt;
    const QString prefix = round ? QString::fromUtf8(bracket::roundName(*round)) : QStringLiteral("Ficha");
    const QString result = sheetResult(edition, key);
    if (result.isEmpty())
        return QStringLiteral("%1: ficha %2, sin datos").arg(prefix).arg(key + 1);
    return prefix + QStringLiteral(": ") + result;
}

} // namespace zavevu
