#include "ui/front/homewindow.h"

#include "core/widgets/controlname.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/module1.h"
#include "core/pictures.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/windowdrag.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"
#include "ui/front/about.h"
#include "ui/search/searchwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QEvent>
#include <tuple>

namespace zavevu {

namespace {

// The edition hotspots over the flags (Label3(i) opens edition i + 1) and
// the host captions over the map's letterings, element by element.
struct Hotspot {
    TwipsRect area;
    int captionLeft, captionTop, captionWidth, captionHeight;
};

const Hotspot kHotspots[kEditionCount] = {
    {{3660, 630, 1275, 855}, 3720, 720, 1335, 195},   // 1930
    {{4860, 990, 2085, 495}, 5535, 1080, 1095, 195},  // 1934
    {{5670, 1440, 2205, 435}, 6360, 1500, 1275, 195}, // 1938
    {{6480, 1860, 1995, 465}, 7230, 1980, 1155, 195}, // 1950
    {{6720, 2400, 1845, 615}, 7485, 2580, 1065, 195}, // 1954
    {{6720, 3180, 1875, 465}, 7425, 3300, 1185, 195}, // 1958
    {{6360, 3810, 1905, 465}, 7200, 3960, 1035, 195}, // 1962
    {{5940, 4350, 2535, 495}, 6705, 4500, 1605, 195}, // 1966
    {{5250, 4830, 2025, 615}, 6000, 5040, 1335, 285}, // 1970
    {{4230, 5040, 1035, 705}, 3960, 5430, 1635, 375}, // 1974
    {{1830, 4950, 2355, 525}, 1860, 5100, 1545, 225}, // 1978
    {{870, 4500, 2205, 495}, 1185, 4680, 1185, 195},  // 1982
    {{360, 3930, 2055, 495}, 330, 4080, 1215, 195},   // 1986
    {{90, 3300, 1965, 555}, 120, 3450, 1095, 195},    // 1990
    {{120, 2550, 2235, 585}, 105, 2670, 1185, 195},   // 1994
    {{150, 1950, 2295, 555}, 360, 2100, 1275, 195},   // 1998
    {{720, 1170, 2205, 795}, 810, 1200, 1875, 195},   // 2002
    {{2700, 600, 1095, 975}, 2040, 810, 1485, 195},   // 2006
};

const QColor kDarkCyan(0, 192, 192);
const QString kGlobeTip =
    QStringLiteral("OTROS TORNEOS: COPA INTERCONTINENTAL, LIBERTADORES, UEFA CHAMPION LEAGUE");

ClickLabel *area(const QString &name, const TwipsRect &rect, QWidget *parent)
{
    auto *label = new ClickLabel(name, parent);
    label->setDesignRect(rect);
    return label;
}

void makeClickable(ClickLabel *label, const QString &accessibleName)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleName(accessibleName);
}

void hostCaption(int element, const Edition &e, const Hotspot &h, QWidget *parent)
{
    auto *caption = new ClickLabel(controlName("Label5", element), parent);
    caption->setFont(designFont(Face::Verdana, 8.25));
    caption->setOpaque(Qt::black);
    caption->setTextColor(Qt::white);
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(QString::fromUtf8(e.hostCaption));
    caption->setDesignRect({h.captionLeft, h.captionTop, h.captionWidth, h.captionHeight});
    caption->setAnchor(ClickLabel::Anchor::Left);
    // A reader hears the caption once, as the name of the flag's hotspot.
    accessibility::present(caption, accessibility::Presentation::Hidden);
}

ClickLabel *hotspot(int i, QWidget *parent)
{
    const Edition &e = editions()[i];
    auto *spot = area(controlName("Label3", i), kHotspots[i].area, parent);
    makeClickable(spot, QString::fromUtf8(e.hostCaption));
    spot->setAccessibleDescription(QStringLiteral("Abre el cuadro del Mundial %1").arg(e.year));
    QObject::connect(spot, &ClickLabel::clicked, parent, [i] {
        Module1::MundialActual = static_cast<qint16>(i + 1);
        openBracket();
    });
    return spot;
}

} // namespace

HomeWindow::HomeWindow()
{
    setObjectName(QStringLiteral("frmHome"));
    makeBorderless(this, 8685, 5985, Qt::black);
    setWindowIcon(pictures::windowIcon());
    setWindowTitle(QStringLiteral("VARNO'S SOCCER"));
    move(twipsPoint(1845, 1275));
    build();
    focusWindowItself(this);
}

// Children are created bottom first, so the last one lies on top.
void HomeWindow::build()
{
    auto *map = new PictureBox(QStringLiteral("Image1"), this);
    map->setDesignRect({30, -30, 8625, 5805});
    map->setPicture(pictures::map());
    accessibility::present(map, accessibility::Presentation::Hidden);

    auto *close = area(QStringLiteral("Label1"), {8160, 0, 435, 345}, this);
    makeClickable(close, QStringLiteral("Salir"));
    connect(close, &ClickLabel::clicked, this, [this] { about::showAndQuitLater(this); });

    auto *globe = area(QStringLiteral("Label2"), {0, 0, 645, 495}, this);
    makeClickable(globe, QStringLiteral("OTROS TORNEOS (globo)"));
    globe->setAccessibleDescription(kGlobeTip);
    globe->setMouseTracking(true);
    globe->installEventFilter(this);
    connect(globe, &ClickLabel::clicked, this, [] { openTournamentsMenu(); });
    m_globe = globe;

    auto *trophy = area(QStringLiteral("Label4"), {3420, 2190, 2145, 2145}, this);
    makeClickable(trophy, QStringLiteral("MUNDIALES DE ZAVEVU"));
    trophy->setAccessibleDescription(QStringLiteral("Abre la tabla de los Mundiales"));
    connect(trophy, &ClickLabel::clicked, this, [] { windows::showInFront(windows::load(QStringLiteral("frmFIFA"))); });

    // Host captions by element, 0 (2002's) lowest, then hotspots 0..16.
    for (int element = 0; element < 17; ++element) {
        for (int i = 0; i < 17; ++i)
            if (editions()[i].hostCaptionElement == element)
                hostCaption(element, editions()[i], kHotspots[i], this);
    }
    QList<QWidget *> ring;
    for (int i = 0; i < 17; ++i)
        ring << hotspot(i, this);

    auto *www = area(QStringLiteral("lblWWW"), {3300, 4440, 2445, 210}, this);
    www->setText(about::webAddress());
    www->setAlignment(Qt::AlignCenter);
    www->setTextColor(kDarkCyan);
    www->setFont(designFont(Face::SansSerif, 8.25, Bold));
    www->setCursor(Qt::PointingHandCursor);
    makeClickable(www, about::webAddress());
    accessibility::present(www, accessibility::Presentation::Link);
    connect(www, &ClickLabel::clicked, this, [] { about::openWebAddress(); });

    // The patch that masks the map's own lettering under the 1970 flag.
    auto *patch = area(QStringLiteral("Label5(17)"), {5310, 5250, 1305, 195}, this);
    patch->setOpaque(Qt::black);
    accessibility::present(patch, accessibility::Presentation::Hidden);

    hostCaption(18, editions()[17], kHotspots[17], this);
    ring << hotspot(17, this);

    QList<QWidget *> more;
    // Two areas on the map do what the globe does; a reader tells the three
    // apart by where they lie.
    for (const auto &[name, left, where] : {std::tuple{"Label6", 120, "abajo a la izquierda"},
                                            std::tuple{"Label7", 6630, "abajo a la derecha"}}) {
        auto *label = area(QLatin1String(name), {left, 5400, 1935, 450}, this);
        label->setCursor(Qt::PointingHandCursor);
        makeClickable(label, QStringLiteral("OTROS TORNEOS (%1)").arg(QLatin1String(where)));
        connect(label, &ClickLabel::clicked, this, [] { openTournamentsMenu(); });
        more << label;
    }

    auto *version = area(QStringLiteral("Label8"), {3390, 1650, 1935, 270}, this);
    version->setText(QStringLiteral("Version 1.05"));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setTextColor(kDarkCyan);
    version->setFont(designFont(Face::SansSerif, 8.25, Bold));

    QWidget *search = lens(map);

    WindowDrag::attach(this, {map});

    // Tab follows the flags clockwise from 1930, then the trophy in the
    // middle, the web address under it, the tournaments, the close area and
    // the lens under it.
    chainTabStops(ring + QList<QWidget *>{trophy, www, globe} + more + QList<QWidget *>{close, search});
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
