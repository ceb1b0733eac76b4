#include "core/widgets/accessibility.h"
#include "core/widgets/accessibleinterfaces.h"

#include <QWidget>

namespace zavevu {

AccessibleContainer::AccessibleContainer(QWidget *widget)
    : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Grouping)
{
}

// A window is named by its title; one without a title (a borderless window)
// by the accessible name its window gives it.
QString AccessibleContainer::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->isWindow() && !widget()->windowTitle().isEmpty())
        return widget()->windowTitle();
    if (t == QAccessible::Name)
        return widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

namespace {

bool isHidden(const QWidget *w)
{
    return accessibility::presentationOf(w) == accessibility::Presentation::Hidden;
}

// The child widgets in their order, as Qt lists them, less those kept out of
// a reader's way; a control that lies on a hidden one (the lens on the map)
// takes its place. Windows of their own are not children.
void collectShown(const QWidget *parent, QList<QWidget *> *shown)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if (isHidden(w))
            collectShown(w, shown);
        else
            *shown << w;
    }
}

} // namespace

QList<QWidget *> AccessibleContainer::shownChildren() const
{
    QList<QWidget *> shown;
    collectShown(widget(), &shown);
    return shown;
}

QAccessibleInterface *accessibleParentOf(const QWidget *w)
{
    QWidget *parent = w->parentWidget();
    while (parent && !parent->isWindow() && isHidden(parent))
        parent = parent->parentWidget();
    return parent ? QAccessible::queryAccessibleInterface(parent) : nullptr;
}

int AccessibleContainer::childCount() const { return int(shownChildren().size()); }

QAccessibleInterface *AccessibleContainer::child(int index) const
{
    const QList<QWidget *> shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace zavevu
