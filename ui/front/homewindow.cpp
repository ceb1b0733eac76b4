#include "ui/front/homewindow.h"

#include "content/tournaments/list.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/pictures.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/wholepicture.h"
#include "core/widgets/windowdrag.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"
#include "core/version.h"
#include "ui/front/about.h"
#include "ui/front/homecontrols.h"
#include "ui/front/mapcontrols.h"
#include "ui/front/sedeswindow.h"
#include "ui/search/searchwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <tuple>

namespace zavevu {

namespace {

constexpr int kWidth = 8685, kHeight = 5985;
const QColor kDarkCyan(0, 192, 192);
const QString kGlobeTip =
    QStringLiteral("OTROS TORNEOS: COPA INTERCONTINENTAL, LIBERTADORES, UEFA CHAMPION LEAGUE");

using Kind = HomeControl::Kind;
using namespace mapcontrols;

// The order Tab follows: the flags clockwise from 1930, then the trophy in
// the middle, the web address under it, the globe and the two other ways to
// the tournaments, the close area; the lens under it comes last.
constexpr Kind kTabOrder[] = {Kind::Hotspot, Kind::Trophy, Kind::Web, Kind::Globe, Kind::Tournaments, Kind::Close};

// The controls as the window made them, each beside its row.
using Made = QList<std::pair<const HomeControl *, QWidget *>>;

// A control's place in kTabOrder; std::size(kTabOrder) for one Tab skips.
std::size_t tabRank(Kind kind)
{
    return std::find(std::begin(kTabOrder), std::end(kTabOrder), kind) - std::begin(kTabOrder);
}

// Where a control comes when the map is read, top to bottom and left to
// right: the order of the controls of one kind (the two "OTROS TORNEOS").
std::pair<int, int> readingPlace(const HomeControl &c) { return {c.rect.top, c.rect.left}; }

QList<QWidget *> tabOrder(Made made)
{
    const auto stop = [](const Made::value_type &m) {
        return std::tuple(tabRank(m.first->kind), m.first->serves(), readingPlace(*m.first));
    };
    std::stable_sort(made.begin(), made.end(), [&](const auto &a, const auto &b) { return stop(a) < stop(b); });
    QList<QWidget *> stops;
    for (const auto &[control, widget] : made)
        if (tabRank(control->kind) < std::size(kTabOrder))
            stops << widget;
    return stops;
}

void styleCyanText(ClickLabel *label, const QString &text, Qt::Alignment alignment)
{
    label->setText(text);
    label->setAlignment(alignment);
    label->setTextColor(kDarkCyan);
    label->setFont(designFont(Face::SansSerif, 8.25, Bold));
}

// The how-manyth of the tournaments areas a control is, from 1, in reading
// order (the order Tab takes them in), and how many there are.
std::pair<int, int> tournamentsArea(const HomeControl &area)
{
    int at = 1, count = 0;
    for (const HomeControl &c : homeControls()) {
        if (c.kind != Kind::Tournaments)
            continue;
        ++count;
        if (readingPlace(c) < readingPlace(area))
            ++at;
    }
    return {at, count};
}

// What the globe and the two "OTROS TORNEOS" tell a reader they open: the
// menu and every tournament in it, as the menu writes them.
QString tournamentsMenuDescription()
{
    QStringList names;
    for (const Tournament &t : kTournaments)
        names << QString::fromUtf8(t.caption).simplified();
    return QStringLiteral("Abre el menú de los otros torneos: %1").arg(names.join(QStringLiteral(", ")));
}

ClickLabel *closeArea(const HomeControl &c, QWidget *window)
{
    auto *close = placedLabel(c, window);
    makeClickable(close, QStringLiteral("Salir"));
    QObject::connect(close, &ClickLabel::clicked, window, [window] { about::showAndQuitLater(window); });
    return close;
}

// The globe's tooltip is set by the window as the mouse moves over it.
ClickLabel *globe(const HomeControl &c, QWidget *window)
{
    auto *globe = placedLabel(c, window);
    makeClickable(globe, QStringLiteral("OTROS TORNEOS (globo)"));
    globe->setAccessibleDescription(tournamentsMenuDescription());
    globe->setMouseTracking(true);
    globe->installEventFilter(window);
    QObject::connect(globe, &ClickLabel::clicked, window, [] { openTournamentsMenu(); });
    return globe;
}

// The other two ways to the tournaments. To a reader the three are one
// menu reached three ways: the globe, then the two buttons by their number
// (where each lies on the map says nothing to someone who does not see it),
// each telling what the menu holds.
ClickLabel *tournaments(const HomeControl &c, QWidget *window)
{
    auto *label = placedLabel(c, window);
    label->setCursor(Qt::PointingHandCursor);
    const auto [at, count] = tournamentsArea(c);
    makeClickable(label, QStringLiteral("OTROS TORNEOS (%1 de %2)").arg(at).arg(count));
    label->setAccessibleDescription(tournamentsMenuDescription());
    QObject::connect(label, &ClickLabel::clicked, window, [] { openTournamentsMenu(); });
    return label;
}

ClickLabel *trophy(const HomeControl &c, QWidget *window)
{
    auto *trophy = placedLabel(c, window);
    makeClickable(trophy, QStringLiteral("MUNDIALES DE ZAVEVU"));
    trophy->setAccessibleDescription(QStringLiteral("Abre la tabla de los Mundiales"));
    QObject::connect(trophy, &ClickLabel::clicked, window,
                     [] { windows::showInFront(windows::load(QStringLiteral("frmFIFA"))); });
    return trophy;
}

ClickLabel *webLink(const HomeControl &c, QWidget *window)
{
    auto *www = placedLabel(c, window);
    styleCyanText(www, about::webAddress(), Qt::AlignCenter);
    www->setCursor(Qt::PointingHandCursor);
    makeClickable(www, about::webAddress());
    accessibility::present(www, accessibility::Presentation::Link);
    QObject::connect(www, &ClickLabel::clicked, window, [] { about::openWebAddress(); });
    return www;
}

ClickLabel *patch(const HomeControl &c, QWidget *window)
{
    auto *patch = placedLabel(c, window);
    patch->setOpaque(Qt::black);
    accessibility::present(patch, accessibility::Presentation::Hidden);
    return patch;
}

ClickLabel *versionLabel(const HomeControl &c, QWidget *window)
{
    auto *version = placedLabel(c, window);
    styleCyanText(version, QString::fromLatin1(zavevu::version::kShown), Qt::AlignHCenter | Qt::AlignTop);
    return version;
}

// The way to the later World Cups, whose flags the ring has no room for: a
// button as the map's own "OTROS TORNEOS", drawn with the map, on the bare
// sky under the lens, above none of the design's controls.
PictureBox *sedesButton(QWidget *map)
{
    auto *button = new PictureBox(QStringLiteral("imgSedes"), map);
    // At (7005, 990) of the window; the map starts at (30, -30). Its
    // picture is drawn for this size (resources/map/sedes_map.py).
    button->setDesignRect({7005 - 30, 990 + 30, 1575, 345});
    button->setPicture(pictures::sedesButton());
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(laterHostsTitle());
    button->setAccessibleDescription(QStringLiteral("Abre los Mundiales desde 2010: %1").arg(laterHosts()));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &PictureBox::clicked, map,
                     [] { windows::showInFront(windows::load(QStringLiteral("frmSedes"))); });
    return button;
}

} // namespace

HomeWindow::HomeWindow()
{
    setObjectName(QStringLiteral("frmHome"));
    makeBorderless(this, kWidth, kHeight, Qt::black);
    setWindowIcon(pictures::windowIcon());
    setWindowTitle(QStringLiteral("VARNO'S SOCCER"));
    move(placedWhollyOnScreen(twipsPoint(1845, 1275), size(), wholePixelsOf(screen())));
    build();
    focusFirstTabStop(this);
}

// Children are created bottom first, so the last one lies on top.
void HomeWindow::build()
{
    Made made;
    const std::vector<HomeControl> &controls = homeControls();
    for (auto c = controls.rbegin(); c != controls.rend(); ++c)
        made.append({&*c, make(*c)});
    QWidget *search = lens(m_map);
    WindowDrag::attach(this, {m_map});
    // The later World Cups' button follows the ring's last flag.
    QList<QWidget *> stops = tabOrder(made);
    const auto flags = std::count_if(made.begin(), made.end(), [](const auto &m) { return m.first->kind == Kind::Hotspot; });
    stops.insert(flags, sedesButton(m_map));
    chainTabStops(stops << search);
    new WholePicture(this, [this] { settle(); });
}

// In idle time after the first frame: the fonts are loaded and each host
// caption takes the size of its words, keeping its left and top. Nothing
// shown changes: the window is still drawn whole.
void HomeWindow::settle()
{
    loadFonts();
    mapcontrols::fitCaptions(this, homeControls());
}

QWidget *HomeWindow::make(const HomeControl &c)
{
    switch (c.kind) {
    case Kind::Map: return m_map = mapPicture(c, pictures::map(), this);
    case Kind::Caption: return hostCaption(c, this);
    case Kind::Hotspot: return hotspot(c, this);
    case Kind::Close: return closeArea(c, this);
    case Kind::Globe: return m_globe = globe(c, this);
    case Kind::Tournaments: return tournaments(c, this);
    case Kind::Trophy: return trophy(c, this);
    case Kind::Web: return webLink(c, this);
    case Kind::Patch: return patch(c, this);
    case Kind::Version: return versionLabel(c, this);
    }
    Q_UNREACHABLE();
}

// The search: a lens on the bare sky under the close mark, drawn as the
// map's own buttons are. It lies on the map itself, above none of the
// design's controls.
QWidget *HomeWindow::lens(QWidget *map)
{
    auto *lens = new PictureBox(QStringLiteral("imgBuscar"), map);
    // At (8190, 525) of the window; the map starts at (30, -30).
    lens->setDesignRect({8190 - 30, 525 + 30, 360, 360});
    lens->setPicture(pictures::lens());
    lens->setFocusPolicy(Qt::TabFocus);
    lens->setToolTip(QStringLiteral("Buscar (Ctrl+F)"));
    lens->setAccessibleName(QStringLiteral("Buscar"));
    lens->setCursor(Qt::PointingHandCursor);
    connect(lens, &PictureBox::clicked, this, [] { openSearch(); });
    return lens;
}

// The main window closed by any other way than its "X" (the window
// manager's close command, Alt+F4, the session ending) ends the program at
// once, without the about box: every other window is a tool window, and the
// program would be left running with no window to end it from.
// The window cannot be minimised; a window manager that does it anyway has
// it back at once, since nothing else (no task-bar entry) would find it.
void HomeWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] { windows::showInFront(this); });
}

void HomeWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    about::quit();
}

// The globe's tooltip is set whenever the mouse presses, moves or releases
// over it, so that it shows once the pointer rests there.
bool HomeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_globe) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            m_globe->setToolTip(kGlobeTip);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zavevu
