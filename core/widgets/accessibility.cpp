#include "core/widgets/accessibility.h"

#include "core/widgets/accessibleinterfaces.h"
#include "core/widgets/announcement.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/readonlytextview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace zavevu::accessibility {

namespace {

const char *const kPresentation = "zavevuPresentation";

bool isClass(const QString &className, const QMetaObject &meta)
{
    return className == QLatin1String(meta.className());
}

// Qt asks for each class of an object, the most derived first, and keeps the
// first interface it is given. The program's own classes are matched by name,
// so a widget that is being destroyed (whose class is then QWidget's) gets
// Qt's interface, which knows not to hold on to it.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (isClass(className, ClickLabel::staticMetaObject) || isClass(className, PictureBox::staticMetaObject))
        return new AccessibleControl(w);
    if (isClass(className, ReadOnlyTextView::staticMetaObject))
        return new AccessibleTextView(static_cast<ReadOnlyTextView *>(w));
    if (isClass(className, Announcement::staticMetaObject))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // A field that shows what is typed; one that hides it (a password's)
    // keeps Qt's interface, which hides it from the reader too.
    if (className == QLatin1String("QLineEdit") && static_cast<QLineEdit *>(w)->echoMode() == QLineEdit::Normal)
        return new AccessibleLineEdit(w);
    if (w->isWindow() && className.startsWith(QLatin1String("zavevu::")))
        return new AccessibleContainer(w);
    // A box of controls is a plain QFrame: Qt would call it a border.
    if (className == QLatin1String("QFrame") && presentationOf(w) == Presentation::Group)
        return new AccessibleContainer(w);
    return nullptr;
}

} // namespace

void install() { QAccessible::installFactory(interfaceFor); }

void present(QWidget *widget, Presentation how) { widget->setProperty(kPresentation, int(how)); }

Presentation presentationOf(const QWidget *widget)
{
    return Presentation(widget->property(kPresentation).toInt());
}

void announceNameChange(QWidget *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace zavevu::accessibility
