#include "ui/tournaments/tournamentsmenu.h"

#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/windowkinds.h"
#include "ui/tournaments/historywindow.h"

#include <QCloseEvent>

#include <array>

namespace zavevu {

namespace {

struct MenuEntry {
    const char *name;
    const char *caption;
    TwipsRect rect;
    int table; // history table id; not in label order
    const char *title;
};

constexpr auto kEntries = std::to_array<MenuEntry>({
    {"Label1", "COPA INTERCONTINENTAL DE CLUBES EUROPEA - SUDAMERICANA", {180, 240, 4275, 525}, 183,
     "COPA INTERCONTINENTAL (Europea - Sudamericana de Clubes)"},
    {"Label2", "COPA UEFA CHAMPIONS LEAGUE CAMPEONES EUROPEOS DE CLUBES", {150, 1530, 4275, 525}, 185,
     "UEFA CHAMPIONS LEAGUE (Liga de Campeones de Clubes de Europa)"},
    {"Label3", "COPA LIBERTADORES DE AMERICA", {180, 990, 4275, 375}, 184,
     "COPA LIBERTADORES DE AMERICA"},
    {"Label4", "COPA SUDAMERICANA DE CLUBES", {180, 2310, 4275, 435}, 186,
     "COPA SUDAMERICANA (de Clubes)"},
    {"Label5", "RECOPA SUDAMERICANA DE CLUBES", {210, 2850, 4275, 405}, 187,
     "RECOPA SUDAMERICANA (de Clubes)"},
    {"Label6", "COPA AMERICA DE PAISES", {3990, 990, 4215, 375}, 189,
     "COPA AMERICA (Copa Sudamericana de Naciones)"},
    {"Label7", "  COPA DE NACIONES EUROPEAS EUROCOPA", {3930, 240, 4215, 525}, 188,
     "EUROCOPA (Copa de Naciones Europeas)"},
    {"Label8", "HISTORIAL DE MEDALLA JUEGOS OLIMPICOS", {4530, 1500, 3195, 525}, 190,
     "OLIMPIADAS (Historial de Medallas)"},
    {"Label9", "SUPERCOPA DE CLUBES DE AMERICA", {4860, 2310, 2475, 495}, 191,
     "SUPERCOPA (De equipos Sudamericanos)"},
});

// The Tab key walks the captions as they are read: row by row, left to right.
constexpr std::array<int, kEntries.size()> kReadingOrder = {0, 6, 2, 5, 1, 7, 3, 8, 4};

// Courier New advances a whole pixel a character on the desktop the design
// was drawn on; with fractional advances "  COPA DE NACIONES EUROPEAS
// EUROCOPA" would fit one line and run into its neighbour instead of wrapping.
QFont captionFont() { return designFont(Face::CourierNew, 9.75, Bold | WholePixels); }

ClickLabel *makeEntry(const MenuEntry &entry, QWidget *menu)
{
    auto *label = new ClickLabel(QString::fromLatin1(entry.name), menu);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(captionFont());
    label->setTextColor(QColor(0, 255, 255));
    label->setCursor(Qt::PointingHandCursor);
    label->setCaption(QString::fromUtf8(entry.caption));
    label->setDesignRect(entry.rect);
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleName(label->text());
    const int table = entry.table;
    const QString title = QString::fromUtf8(entry.title);
    QObject::connect(label, &ClickLabel::clicked, menu, [table, title] { openHistory(table, title); });
    return label;
}

} // namespace

QList<MenuTable> menuTablesInReadingOrder()
{
    QList<MenuTable> out;
    for (const int i : kReadingOrder) {
        const MenuEntry &entry = kEntries[std::size_t(i)];
        out << MenuTable{entry.table, QString::fromUtf8(entry.caption).simplified(), QString::fromUtf8(entry.title)};
    }
    return out;
}

TournamentsMenu::TournamentsMenu()
{
    setObjectName(QStringLiteral("frmTorneos"));
    makeToolWindow(this, 8280, 3345);
    setWindowTitle(QStringLiteral("TORNEOS INTERNACIONALES"));
    setBackground(this, QColor(64, 0, 64));

    std::array<ClickLabel *, kEntries.size()> labels{};
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        labels[i] = makeEntry(kEntries[i], this);
    for (std::size_t i = 1; i < kReadingOrder.size(); ++i)
        setTabOrder(labels[kReadingOrder[i - 1]], labels[kReadingOrder[i]]);
}

void TournamentsMenu::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closePartner(QStringLiteral("frmLigas"));
}

} // namespace zavevu
