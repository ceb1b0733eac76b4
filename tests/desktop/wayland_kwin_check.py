#!/usr/bin/python3
"""The program on a Wayland desktop: KWin, headless.

    wayland_kwin_check.py ZAVEVU KWIN_FAKE_INPUT

Run inside a private D-Bus session (run-wayland-kwin.sh does that). Starts
`kwin_wayland --virtual` on a socket of its own, the accessibility bus, the
fake-input client (real pointer and keys through the compositor) and the
program on Qt's Wayland platform, then checks what a user sees:

- the main window maps;
- a flag pressed (through AT-SPI) opens its bracket window;
- a click on a visible part of the map, with the bracket over it, brings the
  map in front and makes it the active window;
- a flag used again (a real click, or AT-SPI; the same edition, or another
  that reuses the open bracket window) while the bracket is behind the map,
  or minimised by KWin, brings the bracket in front, active, and where the
  user had dragged it by its title bar;
- a drag with any button moves the map, without the warning Qt prints when
  a mouse grab is asked for on Wayland;
- a click on "MUNDIALES 2010 - 2026" opens the later hosts' window in front,
  active, and a click on its first flag that edition's bracket;
- closing the main window from KWin ends the program with status 0.

Windows, their stacking and the active one are read from KWin's scripting
interface: a script loaded over D-Bus calls back into this process with what
it sees. Exits 0 when all holds, 1 with the first thing that does not; never
waits longer than its deadline, and ends every process it started.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Failure, check, main, start  # noqa: E402

DEADLINE = 150  # seconds for the whole check
BTN_LEFT, BTN_RIGHT, BTN_MIDDLE = 272, 273, 274
HOME_TITLE = "VARNO'S SOCCER"
LATER_TITLE = "MUNDIALES 2010 - 2026"
GRAB_WARNING = "supports grabbing the mouse only for popup windows"


# Its own wait: the KWin scripts' reports come in over D-Bus while it waits.
def wait_for(what, probe, seconds=20):
    return harness.wait_for(what, probe, seconds, pause=pump)


# --- D-Bus ------------------------------------------------------------------

from gi.repository import Gio, GLib  # noqa: E402

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
reports = []  # what the KWin scripts sent back, oldest first
REPORT_XML = """<node><interface name="org.zavevu.WaylandCheck">
  <method name="report"><arg type="s" direction="in"/></method>
</interface></node>"""


def on_report(conn, sender, path, iface, method, params, invocation):
    reports.append(params.unpack()[0])
    invocation.return_value(None)


def pump(seconds):
    """Lets D-Bus calls in (the scripts' reports) while it waits."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(min(0.02, end - time.monotonic()))


def bus_call(dest, path, iface, method, args=None, signature=None, timeout_ms=5000):
    params = GLib.Variant(signature, args) if signature else None
    return bus.call_sync(dest, path, iface, method, params, None, Gio.DBusCallFlags.NONE,
                         timeout_ms, None).unpack()


def name_owned(name):
    return bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "NameHasOwner", (name,), "(s)")[0]


# --- KWin -------------------------------------------------------------------

class KWin:
    def __init__(self, workdir):
        self.workdir = workdir
        self.count = 0
        info = Gio.DBusNodeInfo.new_for_xml(REPORT_XML).interfaces[0]
        bus.register_object("/", info, on_report, None, None)
        bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                 "RequestName", ("org.zavevu.WaylandCheck", 4), "(su)")

    def script(self, body, what):
        """Runs `body` in KWin; `body` ends by calling report(value). Returns
        the value."""
        self.count += 1
        name = "zavevu_check_%d" % self.count
        path = os.path.join(self.workdir, name + ".js")
        with open(path, "w") as f:
            f.write("function report(v) { callDBus('org.zavevu.WaylandCheck', '/', "
                    "'org.zavevu.WaylandCheck', 'report', JSON.stringify({value: v})); }\n"
                    "try {\n" + body + "\n} catch (e) { callDBus('org.zavevu.WaylandCheck', '/', "
                    "'org.zavevu.WaylandCheck', 'report', JSON.stringify({error: String(e)})); }\n")
        del reports[:]
        script_id = bus_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                             (path, name), "(ss)")[0]
        check(script_id >= 0, "KWin refused the script for %s" % what)
        try:
            bus_call("org.kde.KWin", "/%d" % script_id, "org.kde.kwin.Script", "run")
            end = time.monotonic() + 10
            while not reports:
                check(time.monotonic() < end, "KWin's script for %s never answered" % what)
                pump(0.02)
            answer = json.loads(reports[0])
            check("error" not in answer, "KWin's script for %s failed: %s" % (what, answer.get("error")))
            return answer["value"]
        finally:
            bus_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript", (name,), "(s)")

    def windows(self, pid):
        """The program's windows, bottom of the stack first."""
        found = self.script("""
            var out = [], all = workspace.clientList();
            for (var i = 0; i < all.length; ++i) {
                var c = all[i], g = c.frameGeometry, inner = c.bufferGeometry;
                out.push({caption: c.caption, pid: c.pid, stack: c.stackingOrder,
                          active: c === workspace.activeClient, minimized: c.minimized,
                          frame: [g.x, g.y, g.width, g.height],
                          client: inner ? [inner.x, inner.y, inner.width, inner.height] : null});
            }
            report(out);""", "the window list")
        return sorted((w for w in found if w["pid"] == pid), key=lambda w: w["stack"])

    def move(self, pid, caption, x, y):
        self.script("""
            var all = workspace.clientList();
            for (var i = 0; i < all.length; ++i) {
                var c = all[i];
                if (c.pid === %d && c.caption === %s) {
                    var g = c.frameGeometry;
                    g.x = %d; g.y = %d;
                    c.frameGeometry = g;
                }
            }
            report(true);""" % (pid, json.dumps(caption), x, y), "moving %r" % caption)

    def minimize(self, pid, caption):
        return self.script("""
            var all = workspace.clientList(), done = 0;
            for (var i = 0; i < all.length; ++i)
                if (all[i].pid === %d && all[i].caption === %s) { all[i].minimized = true; ++done; }
            report(done);""" % (pid, json.dumps(caption)), "minimising %r" % caption)

    def close(self, pid, caption):
        return self.script("""
            var all = workspace.clientList(), closed = 0;
            for (var i = 0; i < all.length; ++i)
                if (all[i].pid === %d && all[i].caption === %s) { all[i].closeWindow(); ++closed; }
            report(closed);""" % (pid, json.dumps(caption)), "closing %r" % caption)


def start_kwin(workdir, socket):
    env = dict(os.environ, XDG_RUNTIME_DIR=workdir, HOME=workdir,
               XDG_CONFIG_HOME=os.path.join(workdir, "config"),
               KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
    for var in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(var, None)
    argv = ["--virtual", "--width", "1280", "--height", "1024", "--socket", socket, "--no-lockscreen"]
    log = open(os.path.join(workdir, "kwin.log"), "w")
    binary = shutil.which("kwin_wayland")
    check(binary, "no kwin_wayland (scripts/deps.sh test installs kwin-wayland)")
    try:
        return start([binary] + argv, env=env, stdout=log, stderr=subprocess.STDOUT)
    except PermissionError:
        # Its file capability (cap_sys_resource) cannot be granted where the
        # bounding set lacks it, a container's usually: a plain copy runs.
        # KWin's own platform plug-in wants the name kwin_wayland.
        copy_dir = os.path.join(workdir, "kwin-copy")
        os.mkdir(copy_dir)
        copy = os.path.join(copy_dir, "kwin_wayland")
        shutil.copy(binary, copy)
        return start([copy] + argv, env=env, stdout=log, stderr=subprocess.STDOUT)


# --- input ----------------------------------------------------------------

class Pointer:
    def __init__(self, client, env):
        self.proc = start([client], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check(self.answer() == "ready", "the fake-input client did not start")

    def answer(self):
        line = self.proc.stdout.readline().strip()
        check(line, "the fake-input client ended with status %s" % self.proc.poll())
        return line

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        check(self.answer() == "ok", "the fake-input client did not take %r" % command)

    def move(self, x, y):
        self.send("move %d %d" % (x, y))
        pump(0.05)

    def click(self, x, y, button=BTN_LEFT):
        self.move(x, y)
        self.send("button %d 1" % button)
        pump(0.05)
        self.send("button %d 0" % button)
        pump(0.1)

    def drag(self, x, y, dx, dy, button):
        self.move(x, y)
        self.send("button %d 1" % button)
        pump(0.1)
        steps = 10
        for i in range(1, steps + 1):
            self.move(x + dx * i // steps, y + dy * i // steps)
        pump(0.2)
        self.send("button %d 0" % button)
        pump(0.2)


# --- the program through AT-SPI ------------------------------------------------

def children(node):
    return [c for c in node if c is not None]


def walk(node):
    for c in children(node):
        yield c
        yield from walk(c)


def press(node):
    a = node.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    check("Press" in names, "%r has no Press action: %r" % (node.name, names))
    check(a.doAction(names.index("Press")), "Press on %r was refused" % node.name)


def window_extents(node):
    """Where a control lies inside its window, in logical pixels: Qt on
    Wayland cannot know where the compositor put the window."""
    import pyatspi
    e = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (e.x, e.y, e.width, e.height)


def background_point(home, size):
    """A point of the map that no control covers, nearest its left edge
    (which the bracket is kept off), for a click that must do nothing but
    bring the window forward."""
    rects = [window_extents(c) for c in walk(home)]
    rects = [r for r in rects if r[2] > 0 and r[3] > 0 and (r[2], r[3]) != tuple(size)]
    for x in range(10, size[0] // 3, 5):
        for y in range(10, size[1] - 10, 5):
            if all(not (rx - 4 <= x < rx + rw + 4 and ry - 4 <= y < ry + rh + 4) for rx, ry, rw, rh in rects):
                return (x, y)
    raise Failure("no part of the map's left third is free of controls")


# --- the check --------------------------------------------------------------

def run(zavevu, fake_input, workdir):
    socket = "zavevu-check-%d" % os.getpid()
    kwin_proc = start_kwin(workdir, socket)

    kwin = KWin(workdir)

    def kwin_up():
        check(kwin_proc.poll() is None, "kwin_wayland ended with status %s" % kwin_proc.returncode)
        if not (os.path.exists(os.path.join(workdir, socket)) and name_owned("org.kde.KWin")):
            return False
        # It takes its name before it has set up its scripting.
        try:
            kwin.script("report(true);", "KWin to answer scripts")
        except GLib.Error:
            return False
        return True

    wait_for("kwin_wayland's socket, D-Bus name and scripting", kwin_up, 40)

    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_for("the accessibility bus (org.a11y.Bus)", lambda: name_owned("org.a11y.Bus"))
    import pyatspi
    from gi.repository import Atspi
    Atspi.set_timeout(10000, 30000)  # a call that hangs fails in 10 s

    env = dict(os.environ, XDG_RUNTIME_DIR=workdir, WAYLAND_DISPLAY=socket)
    env.pop("DISPLAY", None)
    pointer = Pointer(fake_input, env)

    program_log = open(os.path.join(workdir, "zavevu.log"), "w+")
    program = start([zavevu], env=dict(env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                    stdout=program_log, stderr=subprocess.STDOUT)
    pid = program.pid

    def alive():
        check(program.poll() is None, "zavevu ended with status %s" % program.returncode)
        check(launcher.poll() is None, "at-spi-bus-launcher ended")
        check(kwin_proc.poll() is None, "kwin_wayland ended with status %s" % kwin_proc.returncode)

    def window(title):
        alive()
        return next((w for w in kwin.windows(pid) if w["caption"] == title), None)

    def in_front(title):
        """The program's window `title`, when it is above the program's
        other windows and KWin's active window."""
        alive()
        mine = [w for w in kwin.windows(pid) if not w["minimized"]]
        return mine and mine[-1]["caption"] == title and mine[-1]["active"] and mine[-1]

    # 1. The map shows.
    home = wait_for("the main window to map", lambda: window(HOME_TITLE), 30)
    size = home["frame"][2:]

    def registered():
        alive()
        return next((a for a in children(pyatspi.Registry.getDesktop(0)) if a.get_process_id() == pid), None)

    app = wait_for("zavevu to register with the accessibility registry", registered)
    home_a11y = wait_for("the main window's accessible frame",
                         lambda: next((w for w in children(app) if w.name == HOME_TITLE), None))
    flags = {c.name: c for c in children(home_a11y)}
    free = background_point(home_a11y, size)

    # 2. A flag opens its bracket.
    press(flags["MEXICO 1986"])
    wait_for("the bracket \"MUNDIAL MEXICO - 1986\"", lambda: window("MUNDIAL MEXICO - 1986"))

    # The map at a known place, the bracket over all of it but a strip on
    # its left, where the clicks land.
    kwin.move(pid, HOME_TITLE, 20, 40)
    home = wait_for("the map at 20,40", lambda: (window(HOME_TITLE) or {}).get("frame", [0, 0])[:2] == [20, 40]
                    and window(HOME_TITLE))
    hx, hy = home["frame"][:2]
    # The bracket leaves uncovered the free point and the flags clicked.
    used = {"MEXICO 1986", "ITALIA 1990"}
    strip = hx + max([free[0]] + [sum(window_extents(flags[f])[0::2]) for f in used]) + 20

    def cover_map(title):
        """Drags the bracket by its title bar, as a user would, over the map
        but a strip on its left; where it landed."""
        frame, client = window(title)["frame"], window(title)["client"]
        title_bar = client[1] - frame[1] if client else 0
        check(title_bar > 4, "KWin drew no title bar on %r (frame %r, client %r)" % (title, frame, client))
        grab = (frame[0] + frame[2] // 3, frame[1] + title_bar // 2)
        pointer.drag(grab[0], grab[1], strip - frame[0], hy - frame[1], BTN_LEFT)
        # KWin may snap it a few pixels to the map's edge.
        landed = wait_for("the bracket dragged over the map",
                          lambda: abs(window(title)["frame"][0] - strip) <= 12
                          and abs(window(title)["frame"][1] - hy) <= 12 and window(title))
        return landed["frame"][:2]

    # 3 and 4, for the same edition (a real click on its flag) and another
    # that reuses the window (pressed as a screen reader does), the bracket
    # behind the map or minimised by KWin (Qt is not told).
    cases = [("MEXICO 1986", "click", "MUNDIAL MEXICO - 1986", "behind"),
             ("ITALIA 1990", "press", "MUNDIAL ITALIA - 1990", "behind"),
             ("MEXICO 1986", "press", "MUNDIAL MEXICO - 1986", "behind"),
             ("ITALIA 1990", "click", "MUNDIAL ITALIA - 1990", "behind"),
             ("ITALIA 1990", "click", "MUNDIAL ITALIA - 1990", "minimised"),
             ("MEXICO 1986", "press", "MUNDIAL MEXICO - 1986", "minimised")]
    bracket_title = "MUNDIAL MEXICO - 1986"
    for flag, how, title, where in cases:
        wait_for("the bracket %r in front" % bracket_title, lambda: in_front(bracket_title))
        dragged_to = cover_map(bracket_title)
        pointer.click(hx + free[0], hy + free[1])
        wait_for("the map in front after a click on it (under %r)" % bracket_title, lambda: in_front(HOME_TITLE))
        if where == "minimised":
            check(kwin.minimize(pid, bracket_title) == 1, "KWin found no %r to minimise" % bracket_title)
            wait_for("%r minimised" % bracket_title, lambda: window(bracket_title)["minimized"])
        if how == "click":
            fx, fy, fw, fh = window_extents(flags[flag])
            check(hx + fx + fw // 2 < dragged_to[0],
                  "the flag %r lies under the bracket" % flag)
            pointer.click(hx + fx + fw // 2, hy + fy + fh // 2)
        else:
            press(flags[flag])
        front = wait_for("the bracket %r in front and active after %s on %r (it was %s)" % (title, how, flag, where),
                         lambda: in_front(title))
        # Brought forward by its activation, not shown anew where KWin would
        # place a new window.
        check(front["frame"][:2] == dragged_to,
              "the bracket %r came forward at %r, not where it was dragged, %r (%s on %r, it was %s)"
              % (title, front["frame"][:2], dragged_to, how, flag, where))
        bracket_title = title

    # Every button drags the map, through the compositor (Qt refuses a
    # mouse grab there, with a warning).
    pointer.click(hx + free[0], hy + free[1])
    wait_for("the map in front", lambda: in_front(HOME_TITLE))
    for button, name in ((BTN_RIGHT, "right"), (BTN_MIDDLE, "middle"), (BTN_LEFT, "left")):
        hx, hy = window(HOME_TITLE)["frame"][:2]
        pointer.drag(hx + free[0], hy + free[1], 60, 80, button)
        moved = wait_for("the map moved by the %s-button drag" % name,
                         lambda: window(HOME_TITLE)["frame"][:2] != [hx, hy] and window(HOME_TITLE))
        check(moved["frame"][0] > hx and moved["frame"][1] > hy,
              "the %s-button drag took the map from %d,%d to %r" % (name, hx, hy, moved["frame"][:2]))

    # The later hosts, by real clicks: the button on the map, a flag on
    # their window.
    hx, hy = window(HOME_TITLE)["frame"][:2]
    bx, by, bw, bh = window_extents(flags[LATER_TITLE])
    pointer.click(hx + bx + bw // 2, hy + by + bh // 2)
    later = wait_for("the later hosts' window in front and active", lambda: in_front(LATER_TITLE))
    later_a11y = wait_for("the later hosts' accessible frame",
                          lambda: next((w for w in children(app) if w.name == LATER_TITLE), None))
    first = next(c for c in children(later_a11y) if c.name != "Cerrar")
    year = first.name.split()[-1]
    lx, ly = later["frame"][:2]
    fx, fy, fw, fh = window_extents(first)
    pointer.click(lx + fx + fw // 2, ly + fy + fh // 2)

    def bracket_in_front():
        alive()
        mine = [w for w in kwin.windows(pid) if not w["minimized"]]
        return (mine and mine[-1]["active"] and mine[-1]["caption"].startswith("MUNDIAL ")
                and mine[-1]["caption"].endswith(year) and mine[-1])

    wait_for("the bracket of %s in front and active after a click on %r" % (year, first.name), bracket_in_front)

    # 5. Closing the main window from KWin ends the program.
    check(kwin.close(pid, HOME_TITLE) == 1, "KWin found no main window to close")
    end = time.monotonic() + 10
    while program.poll() is None:
        check(time.monotonic() < end, "zavevu still runs 10 s after its main window was closed")
        pump(0.05)
    check(program.returncode == 0, "zavevu ended with status %d" % program.returncode)

    program_log.seek(0)
    said = program_log.read()
    check(GRAB_WARNING not in said, "zavevu asked for a mouse grab:\n" + said)
    print("wayland_kwin_check: the map maps, a flag opens its bracket, clicks and flags bring each "
          "window in front, the bracket where it was dragged (%d cases), drags with every button move the map, "
          "the later hosts open by clicks, closing it ends the program" % len(cases))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: wayland_kwin_check.py ZAVEVU KWIN_FAKE_INPUT")
    workdir = tempfile.mkdtemp(prefix="zavevu-wayland-")  # 0700, as XDG_RUNTIME_DIR must be
    main("wayland_kwin_check", DEADLINE,
         lambda: run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), workdir),
         harness.logs_then_remove(workdir, ("zavevu.log", "kwin.log")))
