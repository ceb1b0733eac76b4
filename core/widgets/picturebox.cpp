#include "core/widgets/picturebox.h"

#include "core/pictures.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/wholepicture.h"

#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>

namespace zavevu {

PictureBox::PictureBox(const QString &name, QWidget *parent)
    : Clickable(parent)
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
void PictureBox::paintEvent(QPaintEvent *event)
{
    if (WholePicture::paintPart(this)) {
        if (showsFocusRing(this))
            paintFocusRing(this);
        return;
    }
    const QPixmap pm = m_picture.isEmpty() ? QPixmap()
                                           : pictures::render(m_picture, size(), devicePixelRatioF());
    if (!pm.isNull())
        drawPicture(pm, event->region());
    if (showsFocusRing(this))
        paintFocusRing(this);
}

// Qt paints a widget inside the region its opaque children above leave
// free: under the main window's host captions the map's region is some
// hundred and fifty rectangles. Drawn through that region at once, the
// raster engine splits the picture into spans and, past a hundred spans,
// blends them on helper threads: two threads started while the first frame
// is drawn, and half a megabyte of spans. An opaque picture is copied, pixel
// for pixel the same, one rectangle of the region at a time instead.
void PictureBox::drawPicture(const QPixmap &pm, const QRegion &region)
{
    QPainter p(this);
    if (pm.hasAlphaChannel() || region.rectCount() <= 1) {
        p.drawPixmap(0, 0, pm);
        return;
    }
    for (const QRect &r : region) {
        p.setClipRect(r);
        p.drawPixmap(0, 0, pm);
    }
}

} // namespace zavevu
