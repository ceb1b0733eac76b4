#!/usr/bin/python3
"""The program on a Wayland compositor that does not honour activation:
weston.

    wayland_weston_check.py ZAVEVU

Run inside a private D-Bus session, with an X server (run-wayland-weston.sh
under run-under-xvfb.sh): weston runs as a window of it, for the seat with a
keyboard that its headless backend lacks, without which no window would ever
be active.
Weston offers no xdg-activation: a window asked to come forward does so only
when it is shown anew, which the program does when its activation was not
honoured. The windows are driven as a screen reader does (AT-SPI), and the
active window is the one the program reports active. Checks:

- a flag pressed opens its bracket, active; the trophy opens the summary
  table over it, active;
- the flag pressed again, its bracket behind the table, brings the bracket
  forward, active; the trophy again brings the table back (a tool window
  and a borderless one);
- the same for another edition that reuses the bracket window;
- "MUNDIALES 2010 - 2026" opens the later hosts' window, active; a flag on
  it opens its bracket, active; the button again brings the later hosts
  back.

Exits 0 when all holds, 1 with the first thing that does not.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import children, frame_named, press  # noqa: E402
from harness import bus_name_owned, check, logs_then_remove, main, start, wait_for  # noqa: E402

DEADLINE = 90  # seconds for the whole check
HOME_TITLE = "VARNO'S SOCCER"
SUMMARY_TITLE = "MUNDIALES DE ZAVEVU"
LATER_TITLE = "MUNDIALES 2010 - 2026"


def run(zavevu, workdir):
    socket = "zavevu-weston-%d" % os.getpid()
    env = dict(os.environ, XDG_RUNTIME_DIR=workdir, HOME=workdir)
    check(env.get("DISPLAY"), "no X server for weston (run it under run-under-xvfb.sh)")
    for var in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(var, None)
    weston_log = open(os.path.join(workdir, "weston.log"), "w")
    weston = start(["weston", "--backend=x11-backend.so", "--use-pixman", "--socket=%s" % socket,
                    "--width=1200", "--height=900", "--idle-time=0"],
                   env=env, stdout=weston_log, stderr=subprocess.STDOUT)
    wait_for("weston's socket", lambda: (check(weston.poll() is None, "weston ended with status %s"
                                               % weston.returncode)
                                         or os.path.exists(os.path.join(workdir, socket))), 30)

    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_for("the accessibility bus (org.a11y.Bus)", lambda: bus_name_owned("org.a11y.Bus"))
    import pyatspi
    from gi.repository import Atspi
    Atspi.set_timeout(10000, 30000)  # a call that hangs fails in 10 s

    program_log = open(os.path.join(workdir, "zavevu.log"), "w")
    program_env = dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
    program_env.pop("DISPLAY")
    program = start([zavevu], env=dict(program_env,
                                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                    stdout=program_log, stderr=subprocess.STDOUT)

    def alive():
        check(program.poll() is None, "zavevu ended with status %s" % program.returncode)
        check(launcher.poll() is None, "at-spi-bus-launcher ended")
        check(weston.poll() is None, "weston ended with status %s" % weston.returncode)

    def registered():
        alive()
        return next((a for a in children(pyatspi.Registry.getDesktop(0))
                     if a.get_process_id() == program.pid), None)

    app = wait_for("zavevu to register with the accessibility registry", registered, 30)

    def active(title):
        """The program's window `title`, when it is the active one."""
        alive()
        w = frame_named(app, title)
        return w is not None and w.getState().contains(pyatspi.STATE_ACTIVE) and w

    home = wait_for("the main window, active", lambda: active(HOME_TITLE), 30)
    flags = {c.name: c for c in children(home)}
    trophy = flags[SUMMARY_TITLE]

    steps = [(flags["MEXICO 1986"], "MUNDIAL MEXICO - 1986", "opens"),
             (trophy, SUMMARY_TITLE, "opens"),
             (flags["MEXICO 1986"], "MUNDIAL MEXICO - 1986", "brings forward"),
             (trophy, SUMMARY_TITLE, "brings forward"),
             (flags["ITALIA 1990"], "MUNDIAL ITALIA - 1990", "brings forward, reused,")]
    for control, title, what in steps:
        press(control)
        wait_for("%r active after a press on %r (which %s it)" % (title, control.name, what),
                 lambda: active(title), 10)
    press(flags[LATER_TITLE])
    later = wait_for("the later hosts' window active", lambda: active(LATER_TITLE), 10)
    first = next(c for c in children(later) if c.name != "Cerrar")
    year = first.name.split()[-1]
    press(first)
    wait_for("the bracket of %s active after a press on %r" % (year, first.name), lambda: next(
        (w for w in children(app) if w.name.startswith("MUNDIAL ") and w.name.endswith(year)
         and w.getState().contains(pyatspi.STATE_ACTIVE)), None), 10)
    press(flags[LATER_TITLE])
    wait_for("the later hosts' window brought forward, active", lambda: active(LATER_TITLE), 10)
    print("wayland_weston_check: on weston, flags and the trophy open their windows and bring them "
          "forward, active, when the activation is not honoured (%d steps, and 3 of the later hosts')"
          % len(steps))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: wayland_weston_check.py ZAVEVU")
    workdir = tempfile.mkdtemp(prefix="zavevu-weston-")  # 0700, as XDG_RUNTIME_DIR must be
    main("wayland_weston_check", DEADLINE, lambda: run(os.path.abspath(sys.argv[1]), workdir),
         logs_then_remove(workdir, ("zavevu.log", "weston.log")))
