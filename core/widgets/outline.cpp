#include "core/widgets/outline.h"

#include "core/widgets/accessibility.h"

#include <QFrame>

namespace zavevu {

QFrame *addOutline(const QString &name, const TwipsRect &rect, const QColor &colour, QWidget *parent)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::WindowText, colour);
    shape->setPalette(palette);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setGeometry(rect.toPixels());
    accessibility::present(shape, accessibility::Presentation::Hidden);
    return shape;
}

} // namespace zavevu
