#include "core/widgets/windowkinds.h"

#include "core/fonts.h"
#include "core/twips.h"

#include <QWidget>

namespace zavevu {

namespace {
// What both kinds share.
void setFixedSizeFontAndDeleteOnClose(QWidget *window, int widthTwips, int heightTwips)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(defaultDesignFont());
    window->setFixedSize(twipsSize(widthTwips, heightTwips));
}
} // namespace

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void makeBorderless(QWidget *window, int widthTwips, int heightTwips, const QColor &background)
{
    // Qt::Tool keeps the window out of the task bar.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSizeFontAndDeleteOnClose(window, widthTwips, heightTwips);
    setBackground(window, background);
}

void makeToolWindow(QWidget *window, int widthTwips, int heightTwips)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    setFixedSizeFontAndDeleteOnClose(window, widthTwips, heightTwips);
}

} // namespace zavevu
