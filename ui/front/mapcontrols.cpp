#include "ui/front/mapcontrols.h"

#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/module1.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/controlname.h"
#include "core/widgets/picturebox.h"
#include "ui/front/homecontrols.h"

namespace zavevu::mapcontrols {

QString nameOf(const HomeControl &c)
{
    return c.element < 0 ? c.name : controlName(c.name, c.element);
}

ClickLabel *placedLabel(const HomeControl &c, QWidget *parent)
{
    auto *label = new ClickLabel(nameOf(c), parent);
    label->setDesignRect(c.rect);
    return label;
}

void makeClickable(ClickLabel *label, const QString &accessibleName)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleName(accessibleName);
}

PictureBox *mapPicture(const HomeControl &c, const QString &picture, QWidget *window)
{
    auto *map = new PictureBox(nameOf(c), window);
    map->setDesignRect(c.rect);
    map->setPicture(picture);
    accessibility::present(map, accessibility::Presentation::Hidden);
    return map;
}

ClickLabel *hostCaption(const HomeControl &c, QWidget *window)
{
    auto *caption = new ClickLabel(nameOf(c), window);
    caption->setFont(designFont(Face::Verdana, 8.25));
    caption->setOpaque(Qt::black);
    caption->setTextColor(Qt::white);
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(c.caption);
    // Fitted to its words (from its left) once the window has settled: its
    // first frame is drawn whole, and a fit would load the fonts before it.
    caption->setDesignRect(c.rect);
    // A reader hears the caption once, as the name of the flag's hotspot.
    accessibility::present(caption, accessibility::Presentation::Hidden);
    return caption;
}

ClickLabel *hotspot(const HomeControl &c, QWidget *window)
{
    const int number = c.serves();
    auto *spot = placedLabel(c, window);
    makeClickable(spot, homeCaption(number));
    spot->setAccessibleDescription(QStringLiteral("Abre el cuadro del Mundial %1").arg(edition(number)->year));
    QObject::connect(spot, &ClickLabel::clicked, window, [number] {
        Module1::MundialActual = static_cast<qint16>(number);
        openBracket();
    });
    return spot;
}

void fitCaptions(QWidget *window, const std::vector<HomeControl> &controls)
{
    for (const HomeControl &c : controls)
        if (c.kind == HomeControl::Kind::Caption)
            if (auto *caption = window->findChild<ClickLabel *>(nameOf(c), Qt::FindDirectChildrenOnly))
                caption->setAnchor(ClickLabel::Anchor::Left);
}

} // namespace zavevu::mapcontrols
