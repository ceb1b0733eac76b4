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
- the same for another edition that reuses the bracket window.

Exits 0 when all holds, 1 with the first thing that does not.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import (PR_SET_CHILD_SUBREAPER, Failure, bus_name_owned, check, children, end_everything, frame_named,  # noqa: E402
                         press, start, wait_for)

DEADLINE = 90  # seconds for the whole check
HOME_TITLE = "VARNO'S SOCCER"
SUMMARY_TITLE = "MUNDIALES DE ZAVEVU"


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
    print("wayland_weston_check: on weston, flags and the trophy open their windows and bring them "
          "forward, active, when the activation is not honoured (%d steps)" % len(steps))


def on_deadline(signum, frame):
    raise Failure("the check took longer than %d s" % DEADLINE)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: wayland_weston_check.py ZAVEVU")
    # What the bus launcher and weston leave behind comes back here to be ended.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    signal.signal(signal.SIGALRM, on_deadline)
    signal.signal(signal.SIGTERM, lambda s, f: sys.exit("wayland_weston_check: stopped"))
    signal.alarm(DEADLINE)
    workdir = tempfile.mkdtemp(prefix="zavevu-weston-")  # 0700, as XDG_RUNTIME_DIR must be
    status = 0
    try:
        run(os.path.abspath(sys.argv[1]), workdir)
    except Failure as failure:
        print("wayland_weston_check: FAIL: %s" % failure, file=sys.stderr)
        status = 1
    except Exception as error:  # an AT-SPI call that failed
        print("wayland_weston_check: FAIL: %s: %s" % (type(error).__name__, error), file=sys.stderr)
        status = 1
    finally:
        signal.alarm(0)
        end_everything()
        if status:
            for name in ("zavevu.log", "weston.log"):
                path = os.path.join(workdir, name)
                if os.path.exists(path):
                    with open(path) as f:
                        print("--- %s:\n%s" % (name, f.read()[-4000:]), file=sys.stderr)
        shutil.rmtree(workdir, ignore_errors=True)
    sys.exit(status)


if __name__ == "__main__":
    main()
