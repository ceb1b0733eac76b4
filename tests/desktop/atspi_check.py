#!/usr/bin/python3
"""The program as a screen reader sees it, through AT-SPI.

    atspi_check.py ZAVEVU

Run inside a private D-Bus session on an X server (run-atspi.sh does both).
Starts the accessibility bus (at-spi-bus-launcher, which brings up the
registry on demand) and the program with Qt's accessibility on, then walks the
program as Orca would:

- the main window is a frame whose controls (the rows of its table,
  ui/front/homecontrols.txt, that take a click, and the lens) are push
  buttons (the web address a link) with a Press action and names that tell
  them apart, and no flag is read twice;
- pressing a flag's Press opens its bracket window, a new frame named by its
  title, whose controls are likewise buttons with distinct names; the ball
  buttons name their rounds and matches ("Final: ARGENTINA 3 - ALEMANIA FED
  2") and follow the edition when the window is refilled;
- pressing a ball opens the match sheet, named by its match, whose text
  reads line by line and offers nothing to edit, copy or select; asked for
  the character, word, sentence or line at, before and after any offset
  (the start, a line break, the end, past the end), it answers at once;
- the first round reads its title once; the summary table reads each row
  as a sentence and each cell with its column;
- the main window's "MUNDIALES 2010 - 2026" opens the later hosts' window,
  a frame of that name whose flags (the rows of ui/front/sedescontrols.txt)
  and close mark are buttons named as the main window's, each flag opening
  its edition's bracket;
- pressing the lens opens the search window; a query typed into its field
  lists results that read as their lines, the field keeps the focus and
  tells the reader the number of results by a change of its description.

Exits 0 when all holds, 1 with the first thing that does not; never waits
longer than its deadline, and ends every process it started.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Failure, bus_name_owned, check, main, start, wait_for  # noqa: E402

DEADLINE = 100  # seconds for the whole check


def pump(seconds):
    """Lets the events that have come in reach their listeners."""
    from gi.repository import GLib
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)


# --- what a reader sees ---------------------------------------------------

def children(node):
    return [c for c in node if c is not None]


def walk(node):
    for c in children(node):
        yield c
        yield from walk(c)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def press(node):
    a = node.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    check("Press" in names, "%r has no Press action: %r" % (node.name, names))
    check(a.doAction(names.index("Press")), "Press on %r was refused" % node.name)


def frame_named(app, name):
    """The window of the program with this name; it must be a frame."""
    for w in children(app):
        if w.name == name:
            check(w.getRoleName() == "frame", "the window %r is a %s, not a frame" % (name, w.getRoleName()))
            return w
    return None


HOME_CONTROLS = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                             "..", "..", "ui", "front", "homecontrols.txt")
SEDES_CONTROLS = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              "..", "..", "ui", "front", "sedescontrols.txt")
# The kinds of the main window's table that a reader can press: a host
# caption, the patch, the version and the map itself only show.
PRESSED_KINDS = ("hotspot", "trophy", "web", "globe", "tournaments", "close")


def table_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


def pressed_count(path):
    return sum(1 for row in table_rows(path) if len(row) > 1 and row[1] in PRESSED_KINDS)


def home_focusable_count():
    """The main window's controls that take the focus: the rows of its table
    of a kind that is pressed, and the two the window adds on the map: the
    search lens and the way to the later World Cups."""
    return pressed_count(HOME_CONTROLS) + 2


def later_captions():
    """The host captions of the later hosts' window, in edition order."""
    captions = sorted((int(row[6]), " ".join(row[7:])) for row in table_rows(SEDES_CONTROLS)
                      if len(row) > 7 and row[1] == "caption")
    return [words for _, words in captions]


def focusable(node):
    import pyatspi
    return [c for c in walk(node) if c.getState().contains(pyatspi.STATE_FOCUSABLE)
            and c.getState().contains(pyatspi.STATE_SHOWING)]


def check_controls(window, expected_count):
    """Every control that takes the focus is a button or link with Press
    first, and no two share a name; nothing is a bare filler."""
    controls = focusable(window)
    check(len(controls) == expected_count,
          "%r: %d controls take the focus, expected %d: %r"
          % (window.name, len(controls), expected_count, [c.name for c in controls]))
    names = []
    for c in controls:
        role = c.getRoleName()
        check(role in ("push button", "link"), "%r in %r is a %s" % (c.name, window.name, role))
        check(actions(c)[:1] == ["Press"], "%r in %r: actions %r" % (c.name, window.name, actions(c)))
        check(c.name.strip(), "a %s in %r has no name" % (role, window.name))
        check(c.name not in names, "two controls in %r are named %r" % (window.name, c.name))
        names.append(c.name)
    fillers = [c for c in walk(window) if c.getRoleName() == "filler"]
    check(not fillers, "%r holds %d fillers" % (window.name, len(fillers)))
    return controls


ROUNDS = ("Final", "Tercer puesto", "Semifinal", "Cuartos de final", "Octavos de final", "Segunda fase",
          "Cuadrangular final", "Primera fase")


def ball_names(bracket):
    return [c.name for c in children(bracket) if c.name.split(":")[0] in ROUNDS]


def check_boundaries(text, what):
    """Every kind of unit at, before and after the offsets a reader asks
    about first answers (a call that hangs fails by the AT-SPI timeout) and
    holds what it says."""
    import pyatspi
    count = text.characterCount
    whole = text.getText(0, -1)
    offsets = sorted(o for o in {0, 1, 2, count // 2, count - 1, count, count + 1} |
                     {i for i, c in enumerate(whole[:200]) if c == "\n"} if o >= 0)
    kinds = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
             pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
             pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
    for kind in kinds:
        for offset in offsets:
            for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                try:
                    unit, begin, end = ask(offset, kind)
                except Exception as error:
                    raise Failure("%s: %s(%d, %s) did not answer: %s" % (what, ask.__name__, offset, kind, error))
                if 0 <= begin <= end <= count:
                    check(unit == whole[begin:end], "%s: %s(%d, %s) gives %r for %d..%d"
                          % (what, ask.__name__, offset, kind, unit, begin, end))
                if ask == text.getTextAtOffset and offset <= count:
                    check(begin <= offset <= end, "%s: the unit at %d (%s) runs %d..%d"
                          % (what, offset, kind, begin, end))


def read_lines(text):
    import pyatspi
    lines, offset = [], 0
    while offset < text.characterCount:
        line, begin, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        check(begin == offset and end > offset,
              "the line at %d runs from %d to %d" % (offset, begin, end))
        lines.append(line)
        offset = end
    return lines


def run(zavevu):
    # The accessibility bus of this session, before anyone asks for it (D-Bus
    # would otherwise start one of its own, which this script could not end).
    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_for("the accessibility bus (org.a11y.Bus)", lambda: bus_name_owned("org.a11y.Bus"))

    import pyatspi
    from gi.repository import Atspi
    Atspi.set_timeout(10000, 30000)  # a call that hangs fails in 10 s

    program = start([zavevu], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                       QT_QPA_PLATFORM="xcb"))

    def registered():
        check(program.poll() is None, "zavevu ended with status %s" % program.returncode)
        check(launcher.poll() is None, "at-spi-bus-launcher ended with status %s" % launcher.returncode)
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == program.pid:
                return app
        return None

    app = wait_for("zavevu to register with the accessibility registry", registered)
    home = wait_for("the main window", lambda: frame_named(app, "VARNO'S SOCCER"))

    # The main window: a flag per edition, trophy, web address, globe, two "OTROS
    # TORNEOS", close, the search lens; each flag once, the captions over the
    # map not again.
    check_controls(home, home_focusable_count())
    links = [c for c in walk(home) if c.getRoleName() == "link"]
    check(len(links) == 1, "the main window has %d links" % len(links))
    said = [c.name for c in walk(home)]
    check(said.count("MEXICO 1986") == 1, "\"MEXICO 1986\" is read %d times" % said.count("MEXICO 1986"))

    flag = next(c for c in children(home) if c.name == "MEXICO 1986")
    press(flag)
    bracket = wait_for("a frame \"MUNDIAL MEXICO - 1986\"", lambda: frame_named(app, "MUNDIAL MEXICO - 1986"))
    # Sixteen balls, poster, mascot, champion, three standings, "1º RONDA".
    check_controls(bracket, 23)
    balls = ball_names(bracket)
    check(len(balls) == 16, "%d ball buttons: %r" % (len(balls), balls))
    check("Final: ARGENTINA 3 - ALEMANIA FED 2" in balls, "no ball names the final: %r" % balls)
    rounds = [b.split(":")[0] for b in balls]
    for round_name, count in (("Octavos de final", 8), ("Cuartos de final", 4), ("Semifinal", 2),
                              ("Final", 1), ("Tercer puesto", 1)):
        check(rounds.count(round_name) == count, "%d balls of %s in 1986: %r" % (rounds.count(round_name),
                                                                                 round_name, balls))
    check("Campeón del Mundial 1986: ARGENTINA" in [c.name for c in children(bracket)],
          "the champion of 1986 is not named by its team")
    check("Resumen del Mundial 1986 (cartel)" in [c.name for c in children(bracket)], "no poster named for 1986")

    # Refilled for 1990, the same window names the matches of 1990.
    press(next(c for c in children(home) if c.name == "ITALIA 1990"))
    bracket = wait_for("the bracket refilled for 1990", lambda: frame_named(app, "MUNDIAL ITALIA - 1990"))
    refilled = wait_for("the balls to name the matches of 1990",
                        lambda: "Final: ALEMANIA 1 - ARGENTINA 0" in ball_names(bracket) and ball_names(bracket))
    check(not set(refilled) & set(balls), "names of 1986 left after the refill: %r" % (set(refilled) & set(balls)))

    final = next(c for c in children(bracket) if c.name == "Final: ALEMANIA 1 - ARGENTINA 0")
    press(final)
    sheet = wait_for("the match sheet \"MUNDIAL DE ZAVEVU ITALIA 1990\"",
                     lambda: frame_named(app, "MUNDIAL DE ZAVEVU ITALIA 1990"))
    view = next(c for c in walk(sheet) if c.getRoleName() == "text")
    check(view.name == "Final: ALEMANIA 1 - ARGENTINA 0", "the sheet's text is named %r" % view.name)
    state = view.getState()
    check(state.contains(pyatspi.STATE_READ_ONLY) and not state.contains(pyatspi.STATE_EDITABLE),
          "the sheet's text is not read-only")
    text = view.queryText()
    lines = wait_for("the sheet's text", lambda: read_lines(text))
    check(lines[1] == "ALEMANIA 1 - ARGENTINA 0\n", "the sheet's second line is %r" % lines[1:2])
    check("".join(lines) == text.getText(0, -1), "the lines do not make up the text")
    check(len(lines) > 8, "the final reads as %d lines" % len(lines))
    try:
        view.queryEditableText()
        raise Failure("the sheet's text offers editable text (copy, cut, paste)")
    except NotImplementedError:
        pass
    text.setSelection(0, 0, 20)
    text.addSelection(0, 20)
    check(text.getNSelections() == 0, "a reader selected text in the sheet")
    check(lines[0] == "\n", "the sheet does not open with a line break: %r" % lines[:1])
    check_boundaries(text, "the sheet")

    # The first round of 1990: its title once, its text answering as the sheet's.
    press(next(c for c in children(bracket) if c.name == "1º RONDA"))
    first_round = wait_for("the first round of 1990", lambda: frame_named(app, "MUNDIAL 1990 - ITALIA - 1º RONDA"))
    said = [first_round.name] + [c.name for c in walk(first_round)]
    check(said.count(first_round.name) == 1, "the first round's title is read %d times" % said.count(first_round.name))
    # The frames of other editions are hidden as the window opens; under load
    # the reader hears of it a moment after the window appears.
    def showing_texts():
        shown = [c for c in walk(first_round)
                 if c.getRoleName() == "text" and c.getState().contains(pyatspi.STATE_SHOWING)]
        return shown if len(shown) == 1 else None
    shown = wait_for("one first-round text showing", showing_texts)
    round_text = shown[0].queryText()
    check(not any(set(line.strip()) <= set("~=") and line.strip() for line in read_lines(round_text)),
          "a rule under a title is read as characters")
    check_boundaries(round_text, "the first round")

    # The summary table: a row read as a sentence, a cell with its column.
    press(next(c for c in children(home) if c.name == "MUNDIALES DE ZAVEVU"))
    summary = wait_for("the summary table", lambda: frame_named(app, "MUNDIALES DE ZAVEVU"))
    cells = [c.name for c in children(summary)]
    check("1930: sede Uruguay, campeón Uruguay, segundo Argentina" in cells,
          "the 1930 row does not read as a sentence: %r" % cells[:8])
    check("Campeón 1986: Argentina" in cells, "the champion of 1986 is not read as such: %r" % cells[:8])

    # The later hosts: a window of their flags and its close mark, each flag
    # named by its caption and opening its edition.
    press(next(c for c in children(home) if c.name == "MUNDIALES 2010 - 2026"))
    later = wait_for("the later hosts' window", lambda: frame_named(app, "MUNDIALES 2010 - 2026"))
    controls = check_controls(later, pressed_count(SEDES_CONTROLS))
    captions = later_captions()
    check([c.name for c in controls if c.name != "Cerrar"] == captions,
          "the later flags read %r, not %r" % ([c.name for c in controls], captions))
    year = captions[0].split()[-1]
    press(controls[0])
    wait_for("the bracket of %s" % year, lambda: next(
        (w for w in children(app) if w.name.endswith(year) and w.name.startswith("MUNDIAL ")), None))

    # The lens opens the search; what is typed lists results read as lines.
    press(next(c for c in children(home) if c.name == "Buscar"))
    search = wait_for("the search window \"BUSCAR\"", lambda: frame_named(app, "BUSCAR"))
    field = wait_for("the search field", lambda: next(
        (c for c in walk(search) if c.getRoleName() == "text" and c.getState().contains(pyatspi.STATE_EDITABLE)),
        None))
    check_boundaries(field.queryText(), "the empty search field")
    described, focused_while_typing = [], []

    def on_description(event):
        if event.source is not None and event.source.name == "Buscar":
            described.append(event.source.description)

    def on_focus(event):
        if event.detail1 and event.source is not None:
            focused_while_typing.append(event.source.getRoleName())

    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # The program learns of the listener through the registry; a moment.
    pump(1.0)
    field.queryEditableText().setTextContents("pele")
    results = wait_for("results for \"pele\"", lambda: [c.name for c in walk(search)
                                                        if c.getRoleName() == "list item"])
    check(any("Pelé" in r or "PELE" in r for r in results), "no result names Pelé: %r" % results[:5])
    check(all(r.strip() for r in results), "a result reads as nothing")
    said = wait_for("the number of results told", lambda: pump(0.1) or [d for d in described if "resultado" in d])
    check(said[-1] == "%d resultados" % len(results), "the reader was told %r for %d results" % (said, len(results)))
    pump(0.5)
    check("list item" not in focused_while_typing,
          "typing told the reader a result has the focus: %r" % focused_while_typing)
    check_boundaries(field.queryText(), "the search field")
    pyatspi.Registry.deregisterEventListener(on_description, "object:property-change:accessible-description")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    print("atspi_check: %d flags, %d balls, %d sheet lines, %d results read as a screen reader reads them"
          % (18, len(balls), len(lines), len(results)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: atspi_check.py ZAVEVU")
    main("atspi_check", DEADLINE, lambda: run(os.path.abspath(sys.argv[1])))
