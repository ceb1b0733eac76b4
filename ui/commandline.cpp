#include "ui/commandline.h"

#include "core/start.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace zavevu {

namespace {

const char kVersion[] =
    "zavevu 1.0.0.1 (Version 1.05)\n"
    "Zivazo - VARNO'S SOCCER: los Mundiales de fútbol 1930-2006\n";

const char kHelp[] =
    "Uso: zavevu [opción]\n"
    "\n"
    "Consulta, en castellano, de los Mundiales de fútbol de 1930 a 2006 y de\n"
    "otros nueve torneos internacionales. Sin opciones abre la ventana principal.\n"
    "\n"
    "Opciones:\n"
    "  --version         muestra la versión y termina\n"
    "  --help            muestra esta ayuda y termina\n"
    "  --startup-probe   abre la ventana principal y termina al mostrarla\n"
    "                    (para medir el arranque)\n";

void finish(int code)
{
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

// Ends the run once the window's first frame has been painted and flushed.
class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            finish(0);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

bool answerCommandLine()
{
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString &arg : args) {
        if (arg == QLatin1String("--version")) {
            std::fputs(kVersion, stdout);
            finish(0);
            return true;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(kHelp, stdout);
            finish(0);
            return true;
        }
        if (arg != QLatin1String("--startup-probe")) {
            std::fprintf(stderr, "zavevu: opción desconocida: %s\n\n%s", qPrintable(arg), kHelp);
            finish(2);
            return true;
        }
    }
    return false;
}

void armStartupProbe(QWidget *home)
{
    if (QCoreApplication::arguments().contains(QLatin1String("--startup-probe")))
        home->installEventFilter(new FirstFrameProbe(home));
}

} // namespace zavevu
