#include "ui/front/about.h"

#include "core/svgraster.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace zavevu::about {

namespace {

// The maker and his products are the program's own fiction; the address is
// under the reserved .example domain, so it can never lead to a real site.
const char *const kLines[] = {
    "VARNO'S SOCCER",
    "IRVAL TESKEV",
    "VILLA ZAVEVU - 1999 / 2006",
    "WWW.IRVALTESKEV.EXAMPLE",
    "",
    "ZIVAZO AGENDA",
    "ZIVAZO CONTABLE",
    "EL MAGO DE LAS TABLAS",
    "RUTAS DEL LITORAL",
    "DICCIONARIO ZAVEVU",
    "ATLAS DE BOLSILLO",
    "RECETARIO CRIOLLO",
    "AJEDREZ TESKEV",
    "VARNO'S SOCCER",
    "LOTERIA INFORMATICA",
};

// Nothing of the box's text can be selected or copied, as no text of the
// program can: some styles make a message's text selectable, and a message
// box copies its whole text on the copy key.
class AboutBox : public QMessageBox {
public:
    AboutBox(const QString &title, const QString &text, QWidget *parent)
        : QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent)
    {
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::StyleChange: // the box has put the style's sign back
            m_signRatio = 0;
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            drawSignForRatio();
            break;
        default:
            break;
        }
        return done;
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
            return;
        QMessageBox::keyPressEvent(event);
    }

private:
    // The style's information sign is a 32-pixel bitmap, stretched and soft
    // at any ratio above 1: the box draws its own from a vector source at
    // the ratio of the screen it is on. Set on the box's own icon label, so
    // that the box still tells that it is an information box.
    void drawSignForRatio()
    {
        auto *sign = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        const qreal ratio = devicePixelRatioF();
        if (!sign || ratio == m_signRatio)
            return;
        QImage drawn = pictures::rasterizeSvg(QStringLiteral(":/resources/icons/information.svg"),
                                              (QSizeF(kSignSize, kSignSize) * ratio).toSize());
        if (drawn.isNull())
            return;
        drawn.setDevicePixelRatio(ratio);
        sign->setPixmap(QPixmap::fromImage(drawn));
        m_signRatio = ratio;
    }

    static constexpr int kSignSize = 32; // logical pixels, as the style's
    qreal m_signRatio = 0;
};

// The box is its parent's child, and only its parent's: if the main window
// is destroyed while the box waits (closed through the window manager, say),
// the box goes with it and exec() returns.
void defaultPresenter(QWidget *parent, const QString &title, const QString &text)
{
    const QPointer<QMessageBox> box = new AboutBox(title, text, parent);
    box->exec();
    delete box.data();
}

// Every window disappears together; the event loop deletes them on its way out.
void defaultQuitter()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith(QLatin1String("frm"))) {
            w->hide();
            w->deleteLater();
        }
    }
    QCoreApplication::quit();
}

Presenter g_presenter = defaultPresenter;
Quitter g_quitter = defaultQuitter;

} // namespace

QString title() { return QStringLiteral("Zivazo"); }

QString text()
{
    QStringList lines;
    for (const char *line : kLines)
        lines << QString::fromUtf8(line);
    return lines.join(QStringLiteral("\r\n"));
}

QString webAddress() { return QStringLiteral("www.irvalteskev.example"); }

void setPresenter(Presenter presenter) { g_presenter = presenter ? std::move(presenter) : defaultPresenter; }
void setQuitter(Quitter quitter) { g_quitter = quitter ? std::move(quitter) : defaultQuitter; }

void showAndQuit(QWidget *parent)
{
    g_presenter(parent, title(), text());
    quit();
}

void showAndQuitLater(QWidget *parent)
{
    // One box for any number of requests made before it closes.
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    // Run from the event loop itself, so that no handler of a window that may
    // be gone by then is still on the stack when the box returns.
    QTimer::singleShot(0, qApp, [owner = QPointer<QWidget>(parent)] {
        showAndQuit(owner.data());
        asked = false;
    });
}

void quit() { g_quitter(); }

// Whether a browser took the address is not looked at: a failure (no
// browser, no network) is not the user's concern, and the window stays as
// it was.
void openWebAddress() { QDesktopServices::openUrl(QUrl::fromUserInput(webAddress())); }

} // namespace zavevu::about
