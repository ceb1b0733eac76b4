#pragma once
// What the desktop tests ask of the X server and its window manager, through
// the tools a user's desktop has (xdotool, xprop, xwininfo), so that what is
// checked is what the window manager itself sees.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace x11 {

// Runs a tool while the event loop keeps running, as a user's hand would
// act beside the program; its standard output.
inline QString run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForStarted())
        return QString();
    while (p.state() != QProcess::NotRunning)
        QTest::qWait(10);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline void xdotool(const QStringList &args) { run(QStringLiteral("xdotool"), args); }

inline QString id(WId window) { return QStringLiteral("0x%1").arg(window, 0, 16); }
inline QString id(const QWidget *w) { return id(w->winId()); }

inline QString xprop(const QString &window, const QString &property)
{
    return run(QStringLiteral("xprop"), {"-id", window, property});
}
inline QString xprop(const QWidget *w, const QString &property) { return xprop(id(w), property); }

// The window manager's account of its windows, bottom first.
inline QList<WId> stacking()
{
    const QString out = run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-f]+"));
    for (auto it = hex.globalMatch(out.section(QLatin1Char('#'), 1)); it.hasNext();)
        ids << it.next().captured().toULong(nullptr, 16);
    return ids;
}

// Whether a lies above b in the window manager's stacking order.
inline bool above(WId a, WId b)
{
    const QList<WId> order = stacking();
    return order.contains(a) && order.contains(b) && order.indexOf(a) > order.indexOf(b);
}

// Where the X server has the window ("root": the screen) and how big: Qt's
// own account can lag behind the window manager's for a window just mapped.
inline QRect geometry(const QString &window)
{
    const QStringList args = window == QLatin1String("root") ? QStringList{"-root"} : QStringList{"-id", window};
    const QString out = run(QStringLiteral("xwininfo"), args);
    const auto number = [&](const char *label) {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
        return re.match(out).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
}

// Mapped, and not minimised.
inline bool viewable(const QString &window)
{
    return run(QStringLiteral("xwininfo"), {"-id", window}).contains(QLatin1String("IsViewable"))
           && !xprop(window, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}
inline bool viewable(const QWidget *w) { return viewable(id(w)); }

// Once the window manager has taken the window in (it then sets its state):
// a press before that is lost.
inline bool settled(QWidget *w)
{
    return QTest::qWaitForWindowExposed(w)
           && xprop(w, QStringLiteral("WM_STATE")).contains(QLatin1String("window state: Normal"));
}

inline bool isKWin() { return qgetenv("ZAVEVU_WINDOW_MANAGER") == "kwin"; }

} // namespace x11
