"""Where things go on the main window's map: the window's controls in twips
(read from ui/front/homecontrols.txt, the table the window itself is built
from), the click test in their stacking order, and the places of the flags.

Every rectangle is (left, top, width, height) in twips of the window. The map
picture is 546 x 367 and is stretched over the window by its control, Image1.
"""
import math
import os
import re
from collections import namedtuple

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                     "..", "..", "ui", "front", "homecontrols.txt")

# One row of the table; element is -1 for a control that is no array's, and
# edition and text are 0 and "" but for a host caption.
Control = namedtuple("Control", "name element kind rect edition text")

_ROW = re.compile(r"([^ \t]+)[ \t]+([a-z]+)[ \t]+(-?\d+)[ \t]+(-?\d+)[ \t]+(\d+)[ \t]+(\d+)(.*)")
_NAME = re.compile(r"([A-Za-z0-9]+)(?:\((\d+)\))?")
_CAPTION = re.compile(r"(\d+)[ \t]+(.+)")


def _control(line):
    """A row of the table as a Control, or None if it is none."""
    row = _ROW.fullmatch(line)
    name = row and _NAME.fullmatch(row[1])
    if not name:
        return None
    edition, text = 0, ""
    if row[7].strip():
        caption = _CAPTION.fullmatch(row[7].strip())
        if not caption:
            return None
        edition, text = int(caption[1]), caption[2]
    element = int(name[2]) if name[2] else -1
    return Control(row[1], element, row[2], tuple(int(row[k]) for k in range(3, 7)), edition, text)


def read_table(path):
    """A table's controls, top first."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            control = _control(line)
            if not control:
                raise ValueError(f"{path}: not a control: {line}")
            out.append(control)
    return out


CONTROLS = read_table(TABLE)


def _only(kind):
    (rect,) = [c.rect for c in CONTROLS if c.kind == kind]
    return rect


PIC_W, PIC_H = 546, 367
IMAGE_RECT = _only("map")
VISIBLE_BOTTOM = IMAGE_RECT[1] + IMAGE_RECT[3]  # where the picture ends

# Edition hotspots Label3(i) by element; element i opens edition i + 1.
HOTSPOTS = [c.rect for c in sorted((c for c in CONTROLS if c.kind == "hotspot"),
                                   key=lambda c: c.element)]
HOTSPOT_NAMES = [c.name for c in sorted((c for c in CONTROLS if c.kind == "hotspot"),
                                        key=lambda c: c.element)]
# Host captions by the edition they name, in the order of the editions.
CAPTIONS = sorted((c for c in CONTROLS if c.kind == "caption"), key=lambda c: c.edition)
# The black patch that masks the map's lettering under one flag; the map
# gives it a plate of its own and draws no lettering for that flag.
PATCH = _only("patch")


def caption_of(i):
    """The host caption of hotspot i."""
    (caption,) = [c for c in CAPTIONS if c.edition == i + 1]
    return caption


def lettering_text(i):
    return caption_of(i).text


def _holds(outer, inner):
    x, y, w, h = outer
    ix, iy, iw, ih = inner
    return x <= ix and y <= iy and ix + iw <= x + w and iy + ih <= y + h


HOTSPOT_UNDER_PATCH = next(i for i, r in enumerate(HOTSPOTS) if _holds(r, PATCH))

CLOSE = _only("close")    # over the "X"
GLOBE = _only("globe")
TROPHY = _only("trophy")
# The two "OTROS TORNEOS" at the foot, left first.
TOURNAMENTS = sorted(c.rect for c in CONTROLS if c.kind == "tournaments")
VERSION = _only("version")  # "Version 1.05"
WEB = _only("web")          # the web address
# The controls that are no edition's, nor the patch, nor the map.
LABELS = [c.rect for c in CONTROLS if c.kind not in ("hotspot", "caption", "patch", "map")]


def stacking():
    """Controls that take the mouse, top first, as (name, rect)."""
    return [(c.name, c.rect) for c in CONTROLS]


def inside(rect, tx, ty):
    x, y, w, h = rect
    return x <= tx < x + w and y <= ty < y + h


def control_at(tx, ty):
    """Name of the control that a click at window twip (tx, ty) reaches."""
    return next((n for n, r in stacking() if inside(r, tx, ty)), "form")


def to_pic(tx, ty):
    """A window point in twips as a point of the 546 x 367 picture."""
    ix, iy, iw, ih = IMAGE_RECT
    return (tx - ix) * PIC_W / iw, (ty - iy) * PIC_H / ih


def rect_to_pic(rect):
    x, y, w, h = rect
    x0, y0 = to_pic(x, y)
    x1, y1 = to_pic(x + w, y + h)
    return x0, y0, x1 - x0, y1 - y0


# --- flag places -----------------------------------------------------------

GRID = 15  # search step in twips (one logical pixel)


def _blockers(i, above=None):
    """What a flag in hotspot i must keep clear of: every caption and the
    patch, the hotspots above it (all of them, or the indices in `above`),
    and the labels that carry text or art."""
    rects = [c.rect for c in CAPTIONS] + [PATCH]
    if above is None:
        above = range(i + 1, len(HOTSPOTS))
    rects += [HOTSPOTS[j] for j in above]
    return rects + LABELS


def _free_grid(i, margin, blocks):
    hx, hy, hw, hh = HOTSPOTS[i]
    bottom = min(hy + hh, VISIBLE_BOTTOM)
    grid = []
    for y in range(hy, hy + hh - GRID + 1, GRID):
        row = []
        for x in range(hx, hx + hw - GRID + 1, GRID):
            ok = (x - hx >= margin and y - hy >= margin and
                  hx + hw - (x + GRID) >= margin and bottom - (y + GRID) >= margin)
            ok = ok and not any(x + GRID > bx - margin and x < bx + bw + margin and
                                y + GRID > by - margin and y < by + bh + margin
                                for bx, by, bw, bh in blocks)
            row.append(ok)
        grid.append(row)
    return grid


class HotspotOverlap(ValueError):
    """A hotspot above another lies where that one's flag would go."""


def _meet(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def flag_place(i, aspect, margin=30):
    """The largest rectangle of the given width:height ratio that lies in
    the free part of hotspot i, kept `margin` twips from every edge of it;
    among equal ones the most central. Returns (left, top, width, height).

    Hotspots may overlap, and captions lie under them, by design: a flag
    keeps clear of its caption, and of the hotspots above by `margin`, which
    may trim or shift it by a step or two at the edge. But a hotspot above
    that lies over the place the flag would take without it would have the
    flag dodge it, moved or shrunk, and take clicks a person means for this
    edition; that raises HotspotOverlap, naming both controls."""
    alone = _place(i, aspect, margin, _blockers(i, above=()))
    covering = [j for j in range(i + 1, len(HOTSPOTS)) if _meet(alone, HOTSPOTS[j])]
    if covering:
        raise HotspotOverlap("; ".join(
            f"{HOTSPOT_NAMES[j]} {HOTSPOTS[j]} lies over the flag place {alone} of "
            f"{HOTSPOT_NAMES[i]} {HOTSPOTS[i]} (ui/front/homecontrols.txt): the flag would be "
            f"moved or shrunk under it" for j in covering))
    return _place(i, aspect, margin, _blockers(i))


def _place(i, aspect, margin, blocks):
    grid = _free_grid(i, margin, blocks)
    rows, cols = len(grid), len(grid[0])
    blocked = [[0] * (cols + 1) for _ in range(rows + 1)]
    for r in range(rows):
        for c in range(cols):
            blocked[r + 1][c + 1] = (blocked[r][c + 1] + blocked[r + 1][c] -
                                     blocked[r][c] + (not grid[r][c]))
    for h in range(rows, 0, -1):
        w = int(h * aspect)
        if w > cols:
            continue
        fits = [(r, c) for r in range(rows - h + 1) for c in range(cols - w + 1)
                if blocked[r + h][c + w] - blocked[r][c + w] -
                blocked[r + h][c] + blocked[r][c] == 0]
        if fits:
            r, c = _most_central(set(fits))
            hx, hy = HOTSPOTS[i][:2]
            return (hx + c * GRID, hy + r * GRID, w * GRID, h * GRID)
    raise ValueError(f"no room for a flag in hotspot {i}")


def _most_central(fits):
    """The middle of the spread of fitting places; a half step is allowed
    when the places on both sides of it fit (then their union holds it)."""
    rs = [r for r, _ in fits]
    cs = [c for _, c in fits]
    r, c = (min(rs) + max(rs)) / 2, (min(cs) + max(cs)) / 2
    corners = {(math.floor(a), math.floor(b)) for a in (r, r + 0.5) for b in (c, c + 0.5)}
    if corners <= fits:
        return r, c
    return min(fits, key=lambda f: (f[0] - r) ** 2 + (f[1] - c) ** 2)
