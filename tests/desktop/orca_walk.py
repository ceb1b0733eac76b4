#!/usr/bin/python3
"""One walk through the program with Orca, keyboard only, judged by what Orca says.

    orca_walk.py [--transcript] ZAVEVU

Run inside a private D-Bus session on an X server with a window manager
(run-orca.sh does the session; CTest runs it under run-under-xvfb.sh).
Starts the accessibility bus, then Orca with no synthesizer and its speech
written to its debug log (each utterance a "SPEECH OUTPUT: '...'" line), and
once Orca has spoken, the program. Keys go in through XTest (xdotool), as a
person's would. The walk:

- the main window opens with the focus on its first control, the flag of
  1930; Shift+Tab back to the two "OTROS TORNEOS", which come in reading
  order (Shift+Tab says "2 de 2", then "1 de 2"); Enter opens the menu,
  Enter its first tournament: the history table is read from its title
  line, the lines standing for its rule and its "." separator, and its first
  blank one, said as blank; Escape closes table and menu;
- Shift+Tab back to "MUNDIALES 2010 - 2026", Enter: the later hosts'
  window opens, read by its name, with the focus on its first flag
  ("SUDAFRICA 2010"); Escape closes it, back on the button;
- Tab on the main window to the flag of 1986 (Orca says "MEXICO 1986"),
  Enter: the bracket opens with the focus on its first match;
- Tab to the final (its round and match), Enter: the sheet opens with the
  focus on its text; its first line with words is read, say-all reads the
  sheet (the score and who scored), Down reads the lines below (a blank
  one as blank); Right, Home and End move within a line;
- Escape closes the sheet, and the focus is back on the final's ball;
- Tab to "1º RONDA", Enter: the group stage opens, its title read;
- Ctrl+F, "maradona": the search says how many results; Down reads the
  first result, Enter opens it, whose first line Orca reads, then say-all
  the line that matched;
- Ctrl+F, "burruchaga 83": one result, which Down reads.

Exits 0 when all holds, 1 with the first thing that does not and what Orca
said; never waits longer than its deadline, and ends every process it
started (harness.py).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Failure, bus_name_owned, check, main, start, wait_for  # noqa: E402

DEADLINE = 240  # seconds for the whole walk
ORCA = "/usr/bin/orca"

# What the walk expects Orca to say, from the program's data (the 1986
# edition, its final's sheet, the search for "maradona").
HOME_FRAME = "VARNO'S SOCCER"
# The main window's first control in its Tab order, where its focus starts.
FIRST_FLAG = "URUGUAY 1930"
# The two ways to the tournaments menu besides the globe, numbered as they
# are read: left, then right.
TOURNAMENTS = re.compile(r"\bOTROS TORNEOS \((\d) de 2\)")
MENU_FRAME = "TORNEOS INTERNACIONALES"
HISTORY_FRAME = "COPA INTERCONTINENTAL (Europea - Sudamericana de Clubes)"
# The table: a blank line, its title line (where the caret starts), a rule
# of "=", the separator ". ", then one row per year.
HISTORY_TITLE_LINE = re.compile(r"^AÑO\s+CAMPEÓN\s+SUBCAMPEÓN\s+RESULTADOS\s*$")
HISTORY_FIRST_ROW = re.compile(r"^1960\s+REAL MADRID")
BLANK = "blank"  # what Orca says for an empty line
FLAG = "MEXICO 1986"
LATER_BUTTON = "MUNDIALES 2010 - 2026"
LATER_FRAME = LATER_BUTTON
LATER_FIRST_FLAG = "SUDAFRICA 2010"
BRACKET_FRAME = "MUNDIAL MEXICO - 1986"
# The first match of the bracket in reading order: where its focus starts.
FIRST_BALL = re.compile(r": ARGENTINA 1 - URUGUAY 0\b")
# The ball of the final, named by its round.
FINAL_BALL = re.compile(r"\bFinal: ARGENTINA 3 - ALEMANIA FED 2\b")
SHEET_FRAME = "MUNDIAL DE ZAVEVU MEXICO 1986"
# A sheet's text, named by its match.
SHEET_TEXT = re.compile(r"^Final: ARGENTINA 3 - ALEMANIA FED 2 read only text")
# The sheet begins with a blank line; its first line with words is the score.
SHEET_FIRST_LINE = re.compile(r"(?<!: )\bARGENTINA 3 - ALEMANIA FED 2\b")
# Two lines down, past a blank one.
SHEET_LINE_BELOW = "Partido Final 29 de Junio de 1986"
# Its first characters, as Right and Home come to them.
SHEET_LINE_BELOW_FIRST, SHEET_LINE_BELOW_SECOND = "P", "a"
SHEET_LAST_LINE = "DT: Franz Beckenbauer"
SCORERS = ("GOLES:", "Brown", "Valdano", "Rummenigge", "Burruchaga")
FIRST_ROUND_BUTTON = "1º RONDA"
FIRST_ROUND_TITLE = "MUNDIAL 1986 - MEXICO - 1º RONDA"
SEARCH_FRAME = "BUSCAR"
QUERY = "maradona"
RESULT_COUNT = re.compile(r"\b8 resultados\b", re.IGNORECASE)
# The first result, as the list reads it, and the sheet it opens.
FIRST_RESULT = "1986 ARGENTINA 2 - INGLATERRA 1 — ARGENTINA: Maradona (2)"
FIRST_RESULT_FRAME = SHEET_FRAME
FIRST_RESULT_TEXT = re.compile(r": ARGENTINA 2 - INGLATERRA 1 read only text")
FIRST_RESULT_SCORE = re.compile(r"^\s*ARGENTINA 2 - INGLATERRA 1\.?\s*$")
FIRST_RESULT_LINE = re.compile(r"^\s*ARGENTINA: Maradona \(2\)\s*$")
# A query with one result, which the list reads when Down takes the focus
# into it.
SINGLE_QUERY = "burruchaga 83"
SINGLE_COUNT = re.compile(r"\b1 resultado\b", re.IGNORECASE)
SINGLE_RESULT = "1986 ARGENTINA 3 - ALEMANIA FED 2"


# "SPEECH OUTPUT: 'what' " then the voice, on one line of the log or more
# (an utterance may hold line ends), up to the next time-stamped line.
SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '((?:(?!\n\d\d:\d\d:\d\d\.\d+ - )[\s\S])*?)'"
                    r"(?: voice=\w+)? ?(?:\{[^\n]*\}|None)?$", re.M)


class Speech:
    """What Orca has said, from its debug log, in order."""

    def __init__(self, path):
        self.path = path

    def said(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                log = f.read()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in SPEECH.finditer(log)]

    def mark(self):
        return len(self.said())

    def since(self, mark):
        return self.said()[mark:]

    def wait_for(self, what, pattern, mark, seconds=15):
        """The first utterance after `mark` that holds `pattern` (a string
        or a regular expression); fails after `seconds`."""
        def heard():
            for line in self.since(mark):
                if (pattern.search(line) if hasattr(pattern, "search") else pattern in line):
                    return line
            return None
        try:
            return wait_for(what, heard, seconds)
        except Failure:
            raise Failure("Orca did not say %s; it said %r" % (what, self.since(mark)))

    def wait_quiet(self, mark, seconds=3.0, quiet=0.6):
        """Waits until Orca has said something after `mark` and then nothing
        more for `quiet` seconds, at most `seconds`; what it said."""
        end = time.monotonic() + seconds
        count, changed = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, changed = now, time.monotonic()
            elif count > mark and time.monotonic() - changed >= quiet:
                break
        return self.since(mark)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(keys), check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True, timeout=30)


def orca_copy(scratch):
    """Orca's launcher with its debug log line-buffered (a test waits for
    lines), without the search for other Orcas of this user (another test on
    the machine is no reason not to start; this one lives on its own buses)
    and under a name of its own, so that no `orca --replace` elsewhere takes
    it for one of its own."""
    with open(ORCA, encoding="utf-8") as f:
        source = f.read()
    changes = [
        ("debug.debugFile = open(args.debug_file, 'w')", "debug.debugFile = open(args.debug_file, 'w', buffering=1)"),
        ("    if otherOrcas():", "    if False:"),
        ("setProcessName('orca')", "setProcessName('orca-walk')"),
    ]
    for old, new in changes:
        check(source.count(old) == 1, "%s is not the Orca this walk knows: no %r" % (ORCA, old))
        source = source.replace(old, new)
    path = os.path.join(scratch, "orca")
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    return path


class Walk:
    def __init__(self, zavevu, transcript):
        self.zavevu = zavevu
        self.transcript = transcript
        self.steps = []  # (step, what Orca said)

    def step(self, name, said):
        self.steps.append((name, said))

    def tab_to(self, what, pattern, most, tab="Tab", heard=None):
        """Tab (or `tab`) until Orca names what has the focus as `pattern`;
        what it said at each key goes to `heard`."""
        for _ in range(most):
            mark = self.speech.mark()
            key(tab)
            said = self.speech.wait_quiet(mark, seconds=5)
            if heard is not None:
                heard.append(said)
            for line in said:
                if (pattern.search(line) if hasattr(pattern, "search") else pattern in line):
                    return line
        raise Failure("%d presses of %s and Orca never said %s" % (most, tab, what))

    def line_after(self, keys, what, pattern, seconds=5):
        """Presses `keys`; what Orca says for the line the caret comes to
        must match `pattern`."""
        mark = self.speech.mark()
        key(*keys)
        line = self.speech.wait_for(what, pattern, mark, seconds)
        self.step(" ".join(keys), self.speech.wait_quiet(mark, seconds=2))
        return line

    def said_exactly(self, keys, what, utterance):
        """Presses `keys`; the last thing Orca then says is `utterance`."""
        mark = self.speech.mark()
        key(*keys)
        said = [line for line in self.speech.wait_quiet(mark, seconds=3) if line.strip()]
        self.step(" ".join(keys), said)
        check(said and said[-1].strip() == utterance,
              "Orca did not say %s (%r) on %s; it said %r" % (what, utterance, " ".join(keys), said))

    def tournaments_in_reading_order(self):
        """Shift+Tab from the first flag to the "OTROS TORNEOS" of the left
        (1 de 2): the one of the right (2 de 2) comes first, so Tab takes
        them 1, then 2. Enter on it opens the menu, Enter there the first
        history table, whose lines with nothing to say are blank to Orca."""
        heard = []
        self.tab_to("OTROS TORNEOS (1 de 2)", "OTROS TORNEOS (1 de 2)", 8, "shift+Tab", heard)
        numbers = [m.group(1) for said in heard for line in said for m in TOURNAMENTS.finditer(line)]
        check(numbers[:1] == ["2"] and numbers[-1:] == ["1"],
              "Shift+Tab came to the tournaments areas as %r, not 2 then 1" % numbers)
        self.step("Shift+Tab to the tournaments", [line for said in heard for line in said])

        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the tournaments menu", MENU_FRAME, mark)
        self.step("Enter: the menu", self.speech.wait_quiet(mark))
        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the history table's title", HISTORY_FRAME, mark)
        self.speech.wait_for("the table's title line, where its caret starts", HISTORY_TITLE_LINE, mark)
        self.step("Enter: the history table", self.speech.wait_quiet(mark))
        self.said_exactly(["Down"], "the rule under the titles as a blank line", BLANK)
        self.said_exactly(["Down"], "the \".\" separator as a blank line", BLANK)
        self.line_after(["Down"], "the table's first row", HISTORY_FIRST_ROW)
        self.line_after(["Up", "Up", "Up"], "the title line again", HISTORY_TITLE_LINE)
        self.said_exactly(["Up"], "the table's first line, a blank, as blank", BLANK)

        mark = self.speech.mark()
        key("Escape")
        self.speech.wait_for("the \"OTROS TORNEOS\" the menu was opened from", "OTROS TORNEOS (1 de 2)", mark)
        self.step("Escape: back to the main window", self.speech.wait_quiet(mark))

    def later_hosts(self):
        """Shift+Tab from the tournaments to the later World Cups' button;
        Enter opens their window on its first flag, Escape brings the focus
        back to the button."""
        self.tab_to("the later World Cups' button", LATER_BUTTON, 8, "shift+Tab")
        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the later hosts' window", LATER_FRAME, mark)
        self.speech.wait_for("its first flag, where its focus starts", LATER_FIRST_FLAG, mark)
        self.step("Enter: the later hosts", self.speech.wait_quiet(mark))
        mark = self.speech.mark()
        key("Escape")
        self.speech.wait_for("the button the window was opened from", LATER_BUTTON, mark)
        self.step("Escape: back to the main window", self.speech.wait_quiet(mark))

    def run(self, scratch):
        launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus (org.a11y.Bus)", lambda: bus_name_owned("org.a11y.Bus"))

        log = os.path.join(scratch, "orca-debug.log")
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_RUNTIME_DIR=scratch, SPEECHD_CMD="/bin/false", GTK_A11Y="none")
        orca = start(["/usr/bin/python3", orca_copy(scratch), "-u", os.path.join(scratch, "orca-settings"),
                      "--debug-file=" + log], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.speech = Speech(log)

        def orca_spoke():
            check(orca.poll() is None, "Orca ended with status %s" % orca.returncode)
            check(launcher.poll() is None, "at-spi-bus-launcher ended")
            return self.speech.mark() > 0
        wait_for("Orca's first words", orca_spoke, 60)
        self.speech.wait_quiet(0, seconds=3)

        mark = self.speech.mark()
        program = start([self.zavevu], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                QT_QPA_PLATFORM="xcb"))
        self.speech.wait_for("the main window's name", HOME_FRAME, mark, 30)
        self.speech.wait_for("the main window's first control, where its focus starts", FIRST_FLAG, mark)
        self.step("start", self.speech.wait_quiet(mark))

        self.tournaments_in_reading_order()
        self.later_hosts()

        # The flag of 1986, by Tab round the ring of flags.
        self.tab_to("the flag of 1986", FLAG, 30)
        self.step("Tab to the flag", [FLAG])

        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the bracket's title", BRACKET_FRAME, mark)
        self.speech.wait_for("the bracket's first match, where its focus starts", FIRST_BALL, mark)
        self.step("Enter: the bracket", self.speech.wait_quiet(mark))

        final = self.tab_to("the round and match of the final", FINAL_BALL, 20)
        self.step("Tab to the final", [final])

        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the sheet's title", SHEET_FRAME, mark)
        self.speech.wait_for("the sheet's text, where its focus starts", SHEET_TEXT, mark)
        # The line a reader's caret is on: the sheet's first is blank, and
        # the caret starts on its first line with words.
        self.speech.wait_for("the sheet's first line with words", SHEET_FIRST_LINE, mark, 3)
        self.step("Enter: the sheet", self.speech.wait_quiet(mark))

        # Who scored: Orca's say-all (keypad plus, desktop layout) reads the
        # text from the caret.
        mark = self.speech.mark()
        key("KP_Add")
        self.speech.wait_for("the sheet's first line with words", SHEET_FIRST_LINE, mark)
        for name in SCORERS:
            self.speech.wait_for("who scored (%s)" % name, name, mark)
        # To the end, so that no key cuts it short.
        self.speech.wait_for("the sheet's last line", SHEET_LAST_LINE, mark, 30)
        self.step("say-all", [line.strip() for line in self.speech.wait_quiet(mark) if line.strip()])

        # Down from the score: a blank line, then the match's line. Within
        # it, Right, Home and End move as in a text edit: Home to the line's
        # start, End to its end (not to the top and the bottom of the text).
        self.said_exactly(["Down"], "the empty line under the score as blank", BLANK)
        self.line_after(["Down"], "the sheet's line below on Down", SHEET_LINE_BELOW)
        self.said_exactly(["Right"], "the line's second character", SHEET_LINE_BELOW_SECOND)
        self.said_exactly(["Home"], "the line's first character, at its start", SHEET_LINE_BELOW_FIRST)
        self.said_exactly(["End", "Home"], "the line's first character, after End and Home", SHEET_LINE_BELOW_FIRST)

        mark = self.speech.mark()
        key("Escape")
        # Orca names the window it comes back to only when the window
        # manager's activation reaches it before the focus does; the ball is
        # what tells that the focus is back where it was.
        self.speech.wait_for("the final's ball again, where the focus was", FINAL_BALL, mark)
        self.step("Escape: back to the bracket", self.speech.wait_quiet(mark))

        self.tab_to("the group stage's button", FIRST_ROUND_BUTTON, 12)
        self.step("Tab to 1º RONDA", [FIRST_ROUND_BUTTON])
        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the group stage's title", FIRST_ROUND_TITLE, mark)
        self.step("Enter: the group stage", self.speech.wait_quiet(mark))

        mark = self.speech.mark()
        key("ctrl+f")
        self.speech.wait_for("the search window's name", SEARCH_FRAME, mark)
        self.step("Ctrl+F", self.speech.wait_quiet(mark))

        mark = self.speech.mark()
        type_text(QUERY)
        self.speech.wait_for("the number of results for %r" % QUERY, RESULT_COUNT, mark, 8)
        self.step("type %r" % QUERY, self.speech.wait_quiet(mark))

        mark = self.speech.mark()
        key("Down")
        self.speech.wait_for("the first result", FIRST_RESULT, mark)
        self.step("Down", self.speech.wait_quiet(mark))

        mark = self.speech.mark()
        key("Return")
        self.speech.wait_for("the first result's window", FIRST_RESULT_FRAME, mark)
        self.speech.wait_for("the first result's text, where its focus starts", FIRST_RESULT_TEXT, mark)
        # A sheet opens where it begins: its first line with words is read.
        self.speech.wait_for("the first result's first line", FIRST_RESULT_SCORE, mark, 3)
        self.step("Enter: the first result", self.speech.wait_quiet(mark))

        # Which sheet opened: say-all reads it.
        mark = self.speech.mark()
        key("KP_Add")
        self.speech.wait_for("the first result's line in it", FIRST_RESULT_LINE, mark, 20)
        self.step("say-all", [line.strip() for line in self.speech.wait_quiet(mark) if line.strip()])

        # The only result is read as Down takes the focus to it.
        mark = self.speech.mark()
        key("ctrl+f")
        self.speech.wait_for("the search window's name", SEARCH_FRAME, mark)
        type_text(SINGLE_QUERY)
        self.speech.wait_for("one result for %r" % SINGLE_QUERY, SINGLE_COUNT, mark, 8)
        self.step("Ctrl+F, type %r" % SINGLE_QUERY, self.speech.wait_quiet(mark))
        mark = self.speech.mark()
        key("Down")
        self.speech.wait_for("the only result", SINGLE_RESULT, mark)
        self.step("Down", self.speech.wait_quiet(mark))

        check(program.poll() is None, "zavevu ended with status %s" % program.returncode)

    def report(self, out):
        for name, said in self.steps:
            print("  %s: %s" % (name, " | ".join(said)), file=out)


if __name__ == "__main__":
    args = sys.argv[1:]
    rest = [a for a in args if a != "--transcript"]
    if len(rest) != 1:
        sys.exit("usage: orca_walk.py [--transcript] ZAVEVU")
    walk = Walk(os.path.abspath(rest[0]), "--transcript" in args)
    scratch = tempfile.mkdtemp(prefix="orca-walk-")

    def finish(status):
        if status or walk.transcript:
            out = sys.stderr if status else sys.stdout
            print("orca_walk: what Orca said, step by step:", file=out)
            walk.report(out)
        keep = os.environ.get("ZAVEVU_ORCA_KEEP_LOG")
        if keep:
            shutil.copy(os.path.join(scratch, "orca-debug.log"), keep)
        shutil.rmtree(scratch, ignore_errors=True)
        if status == 0:
            print("orca_walk: Orca read the walk through (%d steps)" % len(walk.steps))
    main("orca_walk", DEADLINE, lambda: walk.run(scratch), finish)
