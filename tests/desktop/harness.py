"""What the desktop checks share: their failures, waits and processes, and
their main().

A check is run by main(): it becomes the subreaper of everything it starts
(so that buses and registries started on its behalf come back to it), has
a deadline, prints the first thing that does not hold, ends every process
it started, and exits 0 or 1.
"""

import ctypes
import errno
import os
import shutil
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36

started = []  # processes started here, in order


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, seconds=20, pause=time.sleep):
    """Polls probe() until it returns something true; fails after `seconds`.
    Between polls it calls pause(0.1): a check whose reports come in while it
    waits (over D-Bus) gives its own."""
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("waited %d s for %s" % (seconds, what))
        pause(0.1)


def start(argv, **kw):
    proc = subprocess.Popen(argv, **kw)
    started.append(proc)
    return proc


def bus_name_owned(name):
    """Whether a name is taken on the session bus."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                          5000, None)
    return reply.unpack()[0]


def children_of(pid):
    kids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid and fields[0] != "Z":
            kids.append(int(entry))
    return kids


def end_everything():
    """Ends what was started here and whatever it left behind: the bus and
    the registry come back to this process, which is their subreaper, when
    the launcher goes."""
    for proc in reversed(started):
        if proc.poll() is None:
            proc.terminate()
    end = time.monotonic() + 5
    while True:
        for proc in started:
            if proc.poll() is None and time.monotonic() > end:
                proc.kill()
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            return
        left = children_of(os.getpid())
        if not left and all(p.poll() is not None for p in started):
            return
        for pid in left:
            if pid not in [p.pid for p in started]:
                try:
                    os.kill(pid, signal.SIGKILL if time.monotonic() > end else signal.SIGTERM)
                except OSError as e:
                    if e.errno != errno.ESRCH:  # gone since it was listed
                        raise
        time.sleep(0.05)


def logs_then_remove(workdir, names):
    """A finish for main(): after a failure, the end of each named log in
    `workdir`; then the folder goes."""
    def finish(status):
        if status:
            for log in names:
                path = os.path.join(workdir, log)
                if os.path.exists(path):
                    with open(path) as f:
                        print("--- %s:\n%s" % (log, f.read()[-4000:]), file=sys.stderr)
        shutil.rmtree(workdir, ignore_errors=True)
    return finish


def main(name, deadline, run, finish=None):
    """Runs the check `run()` within `deadline` seconds; then, once every
    process it started has ended, `finish(status)` (for its logs and
    scratch files). Exits with the status: 0 when all held, 1 otherwise."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def on_deadline(signum, frame):
        raise Failure("the check took longer than %d s" % deadline)
    signal.signal(signal.SIGALRM, on_deadline)
    signal.signal(signal.SIGTERM, lambda s, f: sys.exit("%s: stopped" % name))
    signal.alarm(deadline)
    status = 0
    try:
        run()
    except Failure as failure:
        print("%s: FAIL: %s" % (name, failure), file=sys.stderr)
        status = 1
    except Exception as error:  # a D-Bus or AT-SPI call that failed
        print("%s: FAIL: %s: %s" % (name, type(error).__name__, error), file=sys.stderr)
        status = 1
    finally:
        signal.alarm(0)
        end_everything()
        if finish:
            finish(status)
    sys.exit(status)
