#include "ui/registerwindows.h"

#include "core/editions.h"
#include "core/fonts.h"
#include "core/widgets/accessibility.h"
#include "core/windows.h"
#include "ui/bracket/bracketwindow.h"
#include "ui/front/sedeswindow.h"
#include "ui/front/summarywindow.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/firstroundwindow.h"
#include "ui/tournaments/historywindow.h"
#include "ui/tournaments/tournamentsmenu.h"
#include "ui/windowcycling.h"
#include "ui/windowfocus.h"

namespace zavevu {

namespace {
// Every window but the main one draws text from its first frame: the
// program's faces are in Qt's list before it is made.
windows::Factory withFonts(windows::Factory make)
{
    return [make = std::move(make)] {
        loadFonts();
        return make();
    };
}
} // namespace

void registerWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    accessibility::install();
    windows::registerWindow(QStringLiteral("frmFIFA"), withFonts(createSummaryWindow));
    windows::registerWindow(QStringLiteral("frmSedes"), withFonts([] { return new SedesWindow; }));
    windows::registerWindow(QStringLiteral("frmPartido"), withFonts(createMatchSheetWindow));
    for (const char *name : kBracketWindows) {
        if (const bracket::Layout *layout = bracket::layoutNamed(name))
            windows::registerWindow(QLatin1String(name),
                                    withFonts([layout] { return new BracketWindow(*layout); }));
    }
    windows::registerWindow(QStringLiteral("frmMundial"), withFonts([] { return new FirstRoundWindow; }));
    windows::registerWindow(QStringLiteral("frmTorneos"), withFonts([] { return new TournamentsMenu; }));
    windows::registerWindow(QStringLiteral("frmLigas"), withFonts([] { return new HistoryWindow; }));
    windows::registerWindow(QStringLiteral("frmBuscar"), withFonts(createSearchWindow));
    windows::setFinisher([](QWidget *window) {
        addSearchShortcut(window);
        finishWindowFocus(window);
        addWindowCycling(window);
    });
    windows::setBeforeShowing(recordOpener);
}

} // namespace zavevu
