#include "ui/commandline.h"

#include "core/editions.h"
#include "core/version.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace zavevu {

namespace {

// Under the line "zavevu <release> (<shown version>)"; the years are the
// catalogue's first and last.
const char kProduct[] = "Zivazo - VARNO'S SOCCER: los Mundiales de fútbol %d-%d\n";

// The years are the first and last editions of the catalogue, so that the
// help stays true when an edition is added.
QByteArray helpText()
{
    return QStringLiteral(
               "Uso: zavevu [opción]\n"
               "\n"
               "Consulta, en castellano, de los Mundiales de fútbol de %1 a %2 y de\n"
               "otros nueve torneos internacionales. Sin opciones abre la ventana principal.\n"
               "\n"
               "Teclado:\n"
               "Tab y Mayús+Tab recorren los controles de la ventana; Intro o Espacio hace lo\n"
               "que un clic. Escape cierra la ventana (la principal no) y devuelve el foco a la\n"
               "que la abrió o la trajo al frente por última vez, o a la principal si esa ya\n"
               "no está. F6 y Mayús+F6 pasan de una ventana abierta a otra, la principal entre\n"
               "ellas. Ctrl+F abre la búsqueda desde cualquier ventana.\n"
               "\n"
               "Opciones:\n"
               "  --version         muestra la versión y termina\n"
               "  --help            muestra esta ayuda y termina\n"
               "  --startup-probe   abre la ventana principal y termina al mostrarla\n"
               "                    (para medir el arranque)\n")
        .arg(kEditions.front().year)
        .arg(kEditions.back().year)
        .toUtf8();
}

const char kNoDisplay[] =
    "zavevu: no se encontró ninguna pantalla gráfica; abra el programa desde el escritorio "
    "o indique la pantalla con la variable DISPLAY (X11) o WAYLAND_DISPLAY (Wayland).\n";

// A display is named but Qt lacks the plug-in that reaches it.
const char kMissingPlugin[] =
    "zavevu: la pantalla gráfica está indicada, pero falta el complemento «%1» de Qt para usarla; "
    "instale el paquete %2 o abra el programa con QT_QPA_PLATFORM=xcb.\n";

// An argument is echoed at most this long: enough to recognise a mistyped
// option, never a screenful.
constexpr int kShownLength = 40;

// Qt's own options, which QApplication takes out of the command line.
bool isQtOption(const QByteArray &name, bool *takesValue)
{
    static const char *const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
        "qmljsdebugger",
    };
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *option : withValue)
        if (name == option)
            return *takesValue = true;
    for (const char *option : flags)
        if (name == option)
            return !(*takesValue = false);
    return false;
}

// The argument as a terminal may safely show it: no control or formatting
// characters (escape sequences, bidirectional overrides), and cut short.
QString shownArgument(const char *arg)
{
    QString shown;
    for (const QChar c : QString::fromLocal8Bit(arg)) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            shown += c;
    }
    if (shown.size() > kShownLength) {
        shown.truncate(kShownLength);
        // Never end on half a surrogate pair.
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += QChar(0x2026);
    }
    return shown;
}

bool hasDisplay(bool platformGiven)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (platformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(platformGiven);
    return true;
#endif
}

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

// While the application is built, Qt's messages are held back: when the
// platform cannot be started Qt explains in English over several lines and
// aborts; the user gets the one line above instead. Otherwise they are
// passed on as they came.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler g_passOn = nullptr;
std::vector<HeldMessage> g_held;

bool hasPlatformPlugin(const QString &prefix)
{
    QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString &folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libq%1*.so").arg(prefix)}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The platform plug-in the user needs and lacks: the one Qt was asked for
// and could not find, or Wayland's where only a Wayland display is named.
QString missingPlugin()
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    for (const HeldMessage &m : g_held)
        if (const QRegularExpressionMatch found = notFound.match(m.text); found.hasMatch())
            return found.captured(1);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !hasPlatformPlugin(QStringLiteral("wayland")))
        return QStringLiteral("wayland");
    return QString();
}

QByteArray whyNoWindow()
{
    const QString plugin = missingPlugin();
    if (plugin.isEmpty())
        return kNoDisplay;
    const QString package = plugin.startsWith(QLatin1String("wayland")) ? QStringLiteral("qt6-wayland")
                                                                          : QStringLiteral("qt6-qpa-plugins");
    return QString::fromUtf8(kMissingPlugin).arg(shownArgument(plugin.toLocal8Bit().constData()), package).toLocal8Bit();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(whyNoWindow().constData(), stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(1);
    }
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

void passOnHeldMessages()
{
    qInstallMessageHandler(g_passOn);
    for (const HeldMessage &m : g_held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        qt_message_output(m.type, context, m.text);
    }
    g_held.clear();
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    bool platformGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--version") {
            std::printf("zavevu %s (%s)\n", version::kRelease, version::kShown);
            std::printf(kProduct, kEditions.front().year.value, kEditions.back().year.value);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(helpText().constData(), stdout);
            return 0;
        }
        if (arg == "--startup-probe")
            continue;
        // Qt reads its options with one dash or two, and a value either
        // after '=' or as the next argument.
        QByteArray name = arg.startsWith("--") ? arg.mid(2) : arg.startsWith('-') ? arg.mid(1) : QByteArray();
        const qsizetype equals = name.indexOf('=');
        const bool valueJoined = equals >= 0;
        if (valueJoined)
            name.truncate(equals);
        bool takesValue = false;
        if (!name.isEmpty() && isQtOption(name, &takesValue)) {
            platformGiven = platformGiven || name == "platform";
            if (takesValue && !valueJoined)
                ++i;
            continue;
        }
        std::fprintf(stderr, "zavevu: opción desconocida: «%s»\n\n%s",
                     shownArgument(argv[i]).toLocal8Bit().constData(), helpText().constData());
        return 2;
    }
    if (!hasDisplay(platformGiven)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    g_passOn = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    passOnHeldMessages();
    return app;
}

void armStartupProbe(QWidget *home)
{
    if (QCoreApplication::arguments().contains(QLatin1String("--startup-probe")))
        home->installEventFilter(new FirstFrameProbe(home));
}

} // namespace zavevu
