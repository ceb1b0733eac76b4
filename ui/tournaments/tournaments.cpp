#include "ui/tournaments/tournaments.h"

#include "core/editions.h"
#include "core/module1.h"
#include "core/windows.h"
#include "ui/tournaments/firstroundwindow.h"
#include "ui/tournaments/historywindow.h"
#include "ui/tournaments/tournamentsmenu.h"

namespace zavevu {

void openFirstRound()
{
    // An edition may have no first round (1930 to 1950), and the round-of-16
    // window can leave its button showing for a value that is no edition:
    // nothing to open then.
    const Edition *e = edition(Module1::MundialActual);
    if (!e || !e->hasFirstRound())
        return;
    showFirstRound(*e);
}

void showFirstRound(const Edition &e)
{
    auto *window = qobject_cast<FirstRoundWindow *>(windows::load(QStringLiteral("frmMundial")));
    if (!window)
        return;
    window->showFrame(e.firstRoundFrame);
    windows::showInFront(window);
}

void openTournamentsMenu()
{
    windows::showInFront(windows::load(QStringLiteral("frmTorneos")));
}

} // namespace zavevu
