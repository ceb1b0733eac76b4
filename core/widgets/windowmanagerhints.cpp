#include "core/widgets/windowmanagerhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <array>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define ZAVEVU_HAS_XCB 1
#endif

namespace zavevu {

namespace {

#ifdef ZAVEVU_HAS_XCB
// The atoms the hints name. The server is asked for all of them at once, the
// first time a window shows, and they are kept: one round trip each, every
// time a window showed, was half a millisecond to a millisecond of every
// opening on Xvfb.
enum Atom { WindowType, Utility, KdeOverride, Normal, State, SkipTaskbar, SkipPager, MotifHints, AtomCount };

xcb_atom_t atom(xcb_connection_t *connection, Atom which)
{
    static const std::array<xcb_atom_t, AtomCount> atoms = [connection] {
        static constexpr const char *names[AtomCount] = {
            "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
            "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
            "_NET_WM_STATE_SKIP_PAGER", "_MOTIF_WM_HINTS"};
        std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
        for (int i = 0; i < AtomCount; ++i)
            cookies[i] = xcb_intern_atom(connection, false, uint16_t(qstrlen(names[i])), names[i]);
        std::array<xcb_atom_t, AtomCount> got;
        for (int i = 0; i < AtomCount; ++i) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            got[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
        }
        return got;
    }();
    return atoms[which];
}

// A utility window, as Qt tells of a Qt::Tool window (with KDE's mark of a
// window without a frame where there is none): task bars leave it out.
void utilityType(xcb_connection_t *connection, xcb_window_t window, bool borderless)
{
    QList<xcb_atom_t> types{atom(connection, Utility)};
    if (borderless)
        types << atom(connection, KdeOverride);
    types << atom(connection, Normal);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, WindowType),
                        XCB_ATOM_ATOM, 32, uint32_t(types.size()), types.constData());
}

// The window is not mapped yet: the states set here go out with the map
// request, and Qt adds its own to them.
void skipTaskBarAndPager(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t states[] = {atom(connection, SkipTaskbar), atom(connection, SkipPager)};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, State),
                        XCB_ATOM_ATOM, 32, 2, states);
}

// Motif's hints, as window managers read them: move and close only, and no
// frame.
void allowMoveAndCloseOnly(xcb_connection_t *connection, xcb_window_t window)
{
    enum : uint32_t { Functions = 1, Decorations = 2, FuncMove = 4, FuncClose = 32 };
    const uint32_t hints[5] = {Functions | Decorations, FuncMove | FuncClose, 0, 0, 0};
    const xcb_atom_t motif = atom(connection, MotifHints);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, 5, hints);
}

class X11Hints : public QObject {
public:
    X11Hints(QWidget *window, bool borderless) : QObject(window), m_borderless(borderless) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget's show event comes after its native window is made and
        // before it is mapped.
        if (event->type() != QEvent::Show)
            return false;
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        auto *window = static_cast<QWidget *>(watched);
        if (!x11 || !window->internalWinId())
            return false;
        xcb_connection_t *connection = x11->connection();
        const auto id = xcb_window_t(window->internalWinId());
        utilityType(connection, id, m_borderless);
        skipTaskBarAndPager(connection, id);
        if (m_borderless)
            allowMoveAndCloseOnly(connection, id);
        xcb_flush(connection);
        return false;
    }

private:
    bool m_borderless;
};
#endif

} // namespace

void tellWindowManager(QWidget *window, bool borderless)
{
#ifdef ZAVEVU_HAS_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        window->installEventFilter(new X11Hints(window, borderless));
#else
    Q_UNUSED(window);
    Q_UNUSED(borderless);
#endif
}

} // namespace zavevu
