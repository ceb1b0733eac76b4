#include "core/widgets/linewidget.h"

#include "core/twips.h"
#include "core/widgets/accessibility.h"

#include <QPainter>
#include <algorithm>

namespace zavevu {

LineWidget::LineWidget(const QString &name, int x1, int y1, int x2, int y2, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    accessibility::present(this, accessibility::Presentation::Hidden);
    const int left = px(std::min(x1, x2)), top = px(std::min(y1, y2));
    const int right = px(std::max(x1, x2)), bottom = px(std::max(y1, y2));
    setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

} // namespace zavevu
