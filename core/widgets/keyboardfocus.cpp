#include "core/widgets/keyboardfocus.h"

#include <QPainter>
#include <QWidget>

namespace zavevu {

namespace {

// The colour a control is drawn over: its own fill, else the nearest parent's.
QColor backgroundBehind(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Window);
    return Qt::black;
}

} // namespace

// Drawn pixel by pixel rather than with a dashed pen, so that the dots keep
// to whole logical pixels at any device-pixel ratio.
void paintFocusRing(QWidget *control)
{
    const QColor behind = backgroundBehind(control);
    const QColor dots = behind.lightness() < 128 ? Qt::white : Qt::black;
    const int w = control->width(), h = control->height();
    if (w < 1 || h < 1)
        return;
    QPainter p(control);
    for (const QRect &side : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
        p.fillRect(side, behind);
        // Every other pixel, as on a chequerboard, so the corners match up.
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left() + (side.left() + y) % 2; x <= side.right(); x += 2)
                p.fillRect(x, y, 1, 1, dots);
    }
}

// Qt marks a window once Tab, Shift+Tab or a shortcut has moved the focus
// in it, and never unmarks it.
bool showsFocusRing(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void focusFirstTabStop(QWidget *window)
{
    if (QWidget *first = firstTabStop(window))
        first->setFocus(Qt::OtherFocusReason);
}

// As QWidget::focusNextPrevChild walks the chain: the next widget that takes
// the Tab focus and could have it (shown, enabled, in this window).
QWidget *firstTabStop(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == window && w->isVisibleTo(window)
            && w->isEnabled())
            return w;
    }
    return nullptr;
}

// QWidget::setTabOrder leaves a pair alone when the second already follows
// the first, even round the end of the window's chain, which would leave the
// ring turned so that Tab from the window starts midway. A stand-in stop kept
// just after the growing run makes every pair move behind its first, so the
// run grows from where the first stop stands.
void chainTabStops(const QList<QWidget *> &stops)
{
    if (stops.size() < 2)
        return;
    QWidget endOfRun(stops.first()->window());
    endOfRun.setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(stops.first(), &endOfRun);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

} // namespace zavevu
