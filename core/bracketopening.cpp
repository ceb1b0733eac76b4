#include "core/bracketopening.h"

#include "core/editions.h"
#include "core/module1.h"
#include "core/windows.h"

#include <QWidget>

namespace zavevu {

void openBracket()
{
    const int edition = Module1::MundialActual;
    if (!zavevu::edition(edition))
        return;
    const QString target = QString::fromLatin1(bracketWindowFor(edition));
    for (const char *name : kBracketWindows)
        if (target != QLatin1String(name))
            windows::unload(QString::fromLatin1(name));
    QWidget *w = windows::load(target);
    if (!w)
        return;
    windows::showInFront(w);
    if (auto *fillable = dynamic_cast<Fillable *>(w))
        fillable->labeles();
}

} // namespace zavevu
