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
    if (event->button() == Qt::LeftButton)
        m_pressedInside = true;
    emit pressed(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = event->button() == Qt::LeftButton && m_pressedInside
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressedInside = false;
    if (click)
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(event->button());
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                                   || event->key() == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zavevu
