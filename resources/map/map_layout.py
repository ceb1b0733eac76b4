"""Where things go on the main window's map: the window's controls in twips,
the click test in their stacking order, and the places of the flags.

Every rectangle is (left, top, width, height) in twips of the window. The map
picture is 546 x 367 and is stretched over the window from (30, -30) with a
size of 8625 x 5805 twips.
"""
import math

PIC_W, PIC_H = 546, 367
IMAGE_RECT = (30, -30, 8625, 5805)
VISIBLE_BOTTOM = IMAGE_RECT[1] + IMAGE_RECT[3]  # the picture ends at twip y 5775

# Edition hotspots Label3(0..17); element i opens edition i + 1.
HOTSPOTS = [
    (3660, 630, 1275, 855), (4860, 990, 2085, 495), (5670, 1440, 2205, 435),
    (6480, 1860, 1995, 465), (6720, 2400, 1845, 615), (6720, 3180, 1875, 465),
    (6360, 3810, 1905, 465), (5940, 4350, 2535, 495), (5250, 4830, 2025, 615),
    (4230, 5040, 1035, 705), (1830, 4950, 2355, 525), (870, 4500, 2205, 495),
    (360, 3930, 2055, 495), (90, 3300, 1965, 555), (120, 2550, 2235, 585),
    (150, 1950, 2295, 555), (720, 1170, 2205, 795), (2700, 600, 1095, 975),
]

# Host captions Label5(n): text, left, top and design size. Element 17 is the
# black patch under the 1970 flag; the map gives it a plate of its own.
CAPTIONS = {
    1: ("URUGUAY 1930", (3720, 720, 1335, 195)),
    2: ("ITALIA 1934", (5535, 1080, 1095, 195)),
    3: ("FRANCIA 1938", (6360, 1500, 1275, 195)),
    4: ("BRASIL 1950", (7230, 1980, 1155, 195)),
    5: ("SUIZA 1954", (7485, 2580, 1065, 195)),
    6: ("SUECIA 1958", (7425, 3300, 1185, 195)),
    7: ("CHILE 1962", (7200, 3960, 1035, 195)),
    8: ("INGLATERRA 1966", (6705, 4500, 1605, 195)),
    9: ("MEXICO 1970", (6000, 5040, 1335, 285)),
    10: ("ALEMANIA 1974", (3960, 5430, 1635, 375)),
    11: ("ARGENTINA 1978", (1860, 5100, 1545, 225)),
    12: ("ESPAÑA 1982", (1185, 4680, 1185, 195)),
    13: ("MEXICO 1986", (330, 4080, 1215, 195)),
    14: ("ITALIA 1990", (120, 3450, 1095, 195)),
    15: ("E.E.U.U. 1994", (105, 2670, 1185, 195)),
    16: ("FRANCIA 1998", (360, 2100, 1275, 195)),
    0: ("COREA / JAPON 2002", (810, 1200, 1875, 195)),
    18: ("ALEMANIA 2006", (2040, 810, 1485, 195)),
    17: ("", (5310, 5250, 1305, 195)),
}
PATCH_1970 = 17
HOTSPOT_1970 = 8  # Label3(8), the 1970 flag

# Host caption element of each hotspot element.
CAPTION_OF = {i: i + 1 for i in range(16)}
CAPTION_OF.update({16: 0, 17: 18})


def lettering_text(i):
    return CAPTIONS[CAPTION_OF[i]][0]


LABEL1 = (8160, 0, 435, 345)       # the "X"
LABEL2 = (0, 0, 645, 495)          # the globe
LABEL4 = (3420, 2190, 2145, 2145)  # the trophy
LABEL6 = (120, 5400, 1935, 450)    # "OTROS TORNEOS", left
LABEL7 = (6630, 5400, 1935, 450)   # "OTROS TORNEOS", right
LABEL8 = (3390, 1650, 1935, 270)   # "Version 1.05"
LBLWWW = (3300, 4440, 2445, 210)   # the web address


def stacking():
    """Controls that take the mouse, top first, as (name, rect)."""
    top = [("Label8", LABEL8), ("Label7", LABEL7), ("Label6", LABEL6),
           ("Label3(17)", HOTSPOTS[17]), ("Label5(18)", CAPTIONS[18][1]),
           ("Label5(17)", CAPTIONS[17][1]), ("lblWWW", LBLWWW)]
    top += [(f"Label3({i})", HOTSPOTS[i]) for i in range(16, -1, -1)]
    top += [(f"Label5({i})", CAPTIONS[i][1]) for i in range(16, -1, -1)]
    top += [("Label4", LABEL4), ("Label2", LABEL2), ("Label1", LABEL1),
            ("Image1", IMAGE_RECT)]
    return top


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


def _blockers(i):
    """What a flag in hotspot i must keep clear of: every caption and the
    patch, every hotspot above it, and the labels that carry text or art."""
    rects = [r for _, r in CAPTIONS.values()]
    rects += [HOTSPOTS[j] for j in range(i + 1, len(HOTSPOTS))]
    rects += [LABEL1, LABEL2, LABEL4, LABEL6, LABEL7, LABEL8, LBLWWW]
    return rects


def _free_grid(i, margin):
    hx, hy, hw, hh = HOTSPOTS[i]
    blocks = _blockers(i)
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


def flag_place(i, aspect, margin=30):
    """The largest rectangle of the given width:height ratio that lies in
    the free part of hotspot i, kept `margin` twips from every edge of it;
    among equal ones the most central. Returns (left, top, width, height)."""
    grid = _free_grid(i, margin)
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
