#include "ui/registerwindows.h"

#include "core/editions.h"
#include "core/widgets/accessibility.h"
#include "core/windows.h"
#include "ui/bracket/bracketwindow.h"
#include "ui/front/summarywindow.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/tournaments.h"
#include "ui/windowfocus.h"

namespace zavevu {

void registerWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    accessibility::install();
    windows::registerWindow(QStringLiteral("frmFIFA"), createSummaryWindow);
    windows::registerWindow(QStringLiteral("frmPartido"), createMatchSheetWindow);
    for (const char *name : kBracketWindows) {
        if (const bracket::Layout *layout = bracket::layoutNamed(name))
            windows::registerWindow(QLatin1String(name), [layout] { return new BracketWindow(*layout); });
    }
    registerTournamentWindows();
    windows::registerWindow(QStringLiteral("frmBuscar"), createSearchWindow);
    windows::setFinisher([](QWidget *window) {
        addSearchShortcut(window);
        finishWindowFocus(window);
    });
}

} // namespace zavevu
