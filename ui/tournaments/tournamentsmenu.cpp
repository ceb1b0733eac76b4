#include "ui/tournaments/tournamentsmenu.h"

#include "content/tournaments/list.h"
#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/windowkinds.h"
#include "ui/tournaments/historywindow.h"

#include <QCloseEvent>
#include <QHash>

#include <array>

namespace zavevu {

namespace {

// The menu's geometry: which label shows which tournament, and where. The
// words and the order they are read in are the tournaments list's.
struct MenuEntry {
    const char *name;
    TwipsRect rect;
    int table; // the tournament's history table
};

constexpr auto kEntries = std::to_array<MenuEntry>({
    {"Label1", {180, 240, 4275, 525}, 183},
    {"Label2", {150, 1530, 4275, 525}, 185},
    {"Label3", {180, 990, 4275, 375}, 184},
    {"Label4", {180, 2310, 4275, 435}, 186},
    {"Label5", {210, 2850, 4275, 405}, 187},
    {"Label6", {3990, 990, 4215, 375}, 189},
    {"Label7", {3930, 240, 4215, 525}, 188},
    {"Label8", {4530, 1500, 3195, 525}, 190},
    {"Label9", {4860, 2310, 2475, 495}, 191},
});

// A tournament added to the list without a place on the menu, or a label
// left for one taken out, stops the build here.
constexpr bool everyTournamentHasOneLabel()
{
    if (kEntries.size() != kTournaments.size())
        return false;
    for (const Tournament &t : kTournaments) {
        int labels = 0;
        for (const MenuEntry &entry : kEntries)
            labels += entry.table == t.table;
        if (labels != 1)
            return false;
    }
    return true;
}
static_assert(everyTournamentHasOneLabel(), "the menu has one label for each tournament of the list");

// Courier New advances a whole pixel a character on the desktop the design
// was drawn on; with fractional advances "  COPA DE NACIONES EUROPEAS
// EUROCOPA" would fit one line and run into its neighbour instead of wrapping.
QFont captionFont() { return designFont(Face::CourierNew, 9.75, Bold | WholePixels); }

ClickLabel *makeEntry(const MenuEntry &entry, QWidget *menu)
{
    const Tournament &tournament = *tournamentWithTable(entry.table);
    auto *label = new ClickLabel(QString::fromLatin1(entry.name), menu);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(captionFont());
    label->setTextColor(QColor(0, 255, 255));
    label->setCursor(Qt::PointingHandCursor);
    label->setCaption(QString::fromUtf8(tournament.caption));
    label->setDesignRect(entry.rect);
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleName(label->text());
    const int table = entry.table;
    QObject::connect(label, &ClickLabel::clicked, menu, [table] { openHistory(table); });
    return label;
}

} // namespace

TournamentsMenu::TournamentsMenu()
{
    setObjectName(QStringLiteral("frmTorneos"));
    makeToolWindow(this, 8280, 3345);
    setWindowTitle(QStringLiteral("TORNEOS INTERNACIONALES"));
    setBackground(this, QColor(64, 0, 64));

    QHash<int, ClickLabel *> labelOfTable;
    for (const MenuEntry &entry : kEntries)
        labelOfTable.insert(entry.table, makeEntry(entry, this));
    // Tab walks the captions as they are read, which is the list's order.
    for (std::size_t i = 1; i < kTournaments.size(); ++i)
        setTabOrder(labelOfTable.value(kTournaments[i - 1].table), labelOfTable.value(kTournaments[i].table));
}

void TournamentsMenu::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closePartner(QStringLiteral("frmLigas"));
}

} // namespace zavevu
