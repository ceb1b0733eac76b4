#include "core/widgets/announcement.h"

namespace zavevu {

namespace {
constexpr int kQuietMs = 400;
} // namespace

Announcement::Announcement(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &Announcement::sayNow);
}

void Announcement::say(const QString &text)
{
    m_next = text;
    m_quiet.start();
}

void Announcement::sayNow()
{
    if (m_next == accessibleName() && isVisible())
        return;
    // Shown anew, so that a reader hears it as it hears a new notification.
    hide();
    setAccessibleName(m_next);
    show();
}

} // namespace zavevu
