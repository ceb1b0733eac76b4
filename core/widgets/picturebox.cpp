#include "core/widgets/picturebox.h"

#include "core/pictures.h"
#include "core/widgets/keyboardfocus.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace zavevu {

PictureBox::PictureBox(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const QString &id)
{
    if (id == m_picture)
        return;
    m_picture = id;
    update();
}

bool PictureBox::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

// The ring shows also round the empty picture, which still takes clicks.
void PictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap pm = m_picture.isEmpty() ? QPixmap()
                                           : pictures::render(m_picture, size(), devicePixelRatioF());
    if (!pm.isNull())
        QPainter(this).drawPixmap(0, 0, pm);
    if (hasFocus())
        paintFocusRing(this);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_click.press(event);
    emit pressed(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_click.release(event, rect()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(event->button());
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (ClickTracker::isActivationKey(event)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zavevu
