#include "ui/front/sedeswindow.h"

#include "core/pictures.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/windowdrag.h"
#include "core/widgets/windowkinds.h"
#include "ui/front/homecontrols.h"
#include "ui/front/mapcontrols.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace zavevu {

namespace {

using Kind = HomeControl::Kind;
using namespace mapcontrols;

// The table's one control of the kind (its reading checks that there is
// one), or a control of no size.
HomeControl only(Kind kind)
{
    const std::vector<HomeControl> &controls = sedesControls();
    const auto it = std::find_if(controls.begin(), controls.end(), [kind](const HomeControl &c) { return c.kind == kind; });
    return it == controls.end() ? HomeControl{} : *it;
}

ClickLabel *closeArea(const HomeControl &c, QWidget *window)
{
    auto *close = placedLabel(c, window);
    makeClickable(close, QStringLiteral("Cerrar"));
    close->setCursor(Qt::PointingHandCursor);
    QObject::connect(close, &ClickLabel::clicked, window, &QWidget::close);
    return close;
}

} // namespace

QString laterHostsTitle() { return QStringLiteral("MUNDIALES 2010 - 2026"); }

QString laterHosts()
{
    std::map<int, QString> byEdition;
    for (const HomeControl &c : sedesControls())
        if (c.kind == Kind::Caption)
            byEdition[c.edition] = c.caption;
    QStringList hosts;
    for (const auto &[edition, caption] : byEdition)
        hosts << caption;
    return hosts.join(QStringLiteral(", "));
}

SedesWindow::SedesWindow()
{
    setObjectName(QStringLiteral("frmSedes"));
    const TwipsRect map = only(Kind::Map).rect;
    makeBorderless(this, map.left + map.width, map.top + map.height, Qt::black);
    setWindowTitle(laterHostsTitle());
    build();
}

// Children are made bottom first, so the last one lies on top; Tab goes
// round the flags in the order of their editions, then to the "X".
void SedesWindow::build()
{
    const std::vector<HomeControl> &controls = sedesControls();
    QWidget *map = nullptr;
    std::map<int, QWidget *> flags;
    QWidget *close = nullptr;
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
        switch (c->kind) {
        case Kind::Map: map = mapPicture(*c, pictures::sedes(), this); break;
        case Kind::Caption: hostCaption(*c, this); break;
        case Kind::Hotspot: flags[c->serves()] = hotspot(*c, this); break;
        case Kind::Close: close = closeArea(*c, this); break;
        default: break; // the main window's own kinds have no place here
        }
    }
    QList<QWidget *> stops;
    for (const auto &[edition, flag] : flags)
        stops << flag;
    if (close)
        stops << close;
    chainTabStops(stops);
    if (map)
        WindowDrag::attach(this, {map});
    // The captions keep the boxes the table gives them, their words centred:
    // a box fitted to its words' advance clips the last letter at 2x, where
    // the letters are drawn wider than their advance ("QATAR 2022").
}

} // namespace zavevu
