#include "core/widgets/accessibility.h"
#include "core/widgets/accessibleinterfaces.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/picturebox.h"

#include <QMetaObject>

namespace zavevu {

namespace {

bool isClickable(const QWidget *w)
{
    if (auto *label = qobject_cast<const ClickLabel *>(w))
        return label->isClickable();
    if (auto *picture = qobject_cast<const PictureBox *>(w))
        return picture->isClickable();
    return false;
}

// The click runs once the reader's request has been answered: a click may
// open a modal box (the about box), and a reader waiting for the answer
// meanwhile would wait until the box closed. A control gone by then is not
// clicked.
void clickSoon(QWidget *w)
{
    QMetaObject::invokeMethod(
        w,
        [w] {
            if (auto *label = qobject_cast<ClickLabel *>(w))
                label->click();
            else if (auto *picture = qobject_cast<PictureBox *>(w))
                picture->click();
        },
        Qt::QueuedConnection);
}

} // namespace

AccessibleControl::AccessibleControl(QWidget *control)
    : QAccessibleWidget(control)
{
}

// Asked each time: whether a control reacts is known only once its window
// has connected it.
QAccessible::Role AccessibleControl::role() const
{
    if (accessibility::presentationOf(widget()) == accessibility::Presentation::Link)
        return QAccessible::Link;
    if (isClickable(widget()))
        return QAccessible::Button;
    return qobject_cast<const ClickLabel *>(widget()) ? QAccessible::StaticText : QAccessible::Graphic;
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    if (auto *picture = qobject_cast<const PictureBox *>(widget()))
        return picture->spokenName();
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? static_cast<const ClickLabel *>(widget())->text() : name;
}

QAccessibleInterface *AccessibleControl::parent() const { return accessibleParentOf(widget()); }

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isClickable(widget()))
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString &action)
{
    if (action == pressAction() && isClickable(widget()))
        clickSoon(widget());
    else
        QAccessibleWidget::doAction(action);
}

} // namespace zavevu
