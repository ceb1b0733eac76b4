"""The night stadium behind the flags: sky, pitch, light rays, the trophy,
the title, the globe, the close mark and the two "OTROS TORNEOS" buttons.

Every function takes the picture rectangle (x, y, w, h) it must fill and
returns (defs, body) SVG strings.
"""
import math

from pathfmt import num as fmt

GOLD_STOPS = [(0, "#5c3d06"), (0.16, "#b8841a"), (0.34, "#f7d774"), (0.44, "#fff6cf"),
              (0.56, "#f2c44a"), (0.76, "#a8730f"), (0.9, "#6e4a08"), (1, "#4a3104")]


def stops(pairs, opacity=None):
    out = []
    for k, (o, c) in enumerate(pairs):
        op = "" if opacity is None else f' stop-opacity="{opacity[k]}"'
        out.append(f'<stop offset="{o}" stop-color="{c}"{op}/>')
    return "".join(out)


def linear(uid, pairs, x1=0, y1=0, x2=1, y2=0, opacity=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{uid}"{units} x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{stops(pairs, opacity)}</linearGradient>')


def radial(uid, pairs, cx, cy, r, opacity=None, user=True):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<radialGradient id="{uid}"{units} cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}">{stops(pairs, opacity)}</radialGradient>')


# --- the night sky and the pitch -------------------------------------------------

def sky(w, h, centre):
    cx, cy = centre
    defs = (radial("sky", [(0, "#1d5491"), (0.35, "#123767"), (0.7, "#081a38"), (1, "#030914")],
                   cx, cy, 360)
            + radial("floodL", [(0, "#bcd8ff"), (1, "#bcd8ff")], 120, -30, 190,
                     opacity=[0.22, 0])
            + radial("floodR", [(0, "#bcd8ff"), (1, "#bcd8ff")], 426, -30, 190,
                     opacity=[0.22, 0])
            + radial("vignette", [(0, "#000"), (0.62, "#000"), (1, "#000")], cx, cy, 340,
                     opacity=[0, 0, 0.75]))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#floodL)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#floodR)"/>')
    return defs, body


def stands(w):
    """A dark curve of stands along the top with a sprinkle of camera
    flashes: the crowd watching."""
    body = [f'<path d="M0 0H{w}V52C{w * 0.75} 70 {w * 0.25} 70 0 52Z" fill="#02060f" opacity="0.45"/>']
    seed = 7
    for k in range(70):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x = 8 + (seed % 1000) / 1000 * (w - 16)
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        dip = 18 * math.sin(math.pi * x / w)
        y = 4 + (seed % 1000) / 1000 * (44 + dip)
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        r = 0.35 + (seed % 100) / 100 * 0.55
        op = 0.25 + (seed % 37) / 37 * 0.55
        body.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="#fff" opacity="{op:.2f}"/>')
    return "", "".join(body)


def pitch(w, h, centre):
    """Faint pitch markings in perspective, the centre circle round the
    trophy's foot; alternate mowing stripes."""
    cx, _ = centre
    far_y, near_y = 118.0, 470.0        # the touchlines (near one off the picture)
    far_half, near_half = 250.0, 560.0  # half the pitch length seen at each line

    def at(s, t):
        """Pitch point: s -1..1 along the length, t 0 (far) .. 1 (near)."""
        half = far_half + (near_half - far_half) * t
        y = far_y + (near_y - far_y) * (t * (0.55 + 0.45 * t))
        return cx + s * half, y

    def line(pts):
        return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)

    stripes = []
    for k in range(-6, 6):
        if k % 2 == 0:
            continue
        s0, s1 = k / 6, (k + 1) / 6
        pts = [at(s0, 0), at(s1, 0), at(s1, 1), at(s0, 1)]
        stripes.append(line(pts) + "Z")
    marks = [line([at(-1, 0), at(1, 0)]), line([at(-1, 0), at(-1, 1)]),
             line([at(1, 0), at(1, 1)]), line([at(0, 0), at(0, 1)])]
    for side in (-1, 1):  # the penalty and goal areas
        box = [(side, 0.2), (side * 0.685, 0.2), (side * 0.685, 0.8), (side, 0.8)]
        small = [(side, 0.37), (side * 0.895, 0.37), (side * 0.895, 0.63), (side, 0.63)]
        marks.append(line([at(*p) for p in box]))
        marks.append(line([at(*p) for p in small]))
    circle = [at(0.0 + 0.145 * math.cos(a), 0.5 + 0.135 * math.sin(a))
              for a in (2 * math.pi * k / 60 for k in range(61))]
    marks.append(line(circle))
    mid = at(0, 0.5)
    body = (f'<path d="{"".join(stripes)}" fill="#7fb2ff" opacity="0.035"/>'
            f'<path d="{"".join(marks)}" fill="none" stroke="#cfe3ff" stroke-opacity="0.17" '
            f'stroke-width="0.8"/>'
            f'<circle cx="{fmt(mid[0])}" cy="{fmt(mid[1])}" r="1.2" fill="#cfe3ff" opacity="0.2"/>')
    return "", body


def rays(centre, reach):
    """Light fanning out from behind the trophy."""
    cx, cy = centre
    n = 28
    wedges = []
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + math.pi / n * 0.8
        wedges.append(f"M{fmt(cx)} {fmt(cy)}"
                      f"L{fmt(cx + reach * math.cos(a0))} {fmt(cy + reach * math.sin(a0))}"
                      f"L{fmt(cx + reach * math.cos(a1))} {fmt(cy + reach * math.sin(a1))}Z")
    defs = (radial("rayFade", [(0, "#fff3c4"), (0.35, "#ffe08a"), (1, "#ffd36b")],
                   cx, cy, reach, opacity=[0.26, 0.12, 0])
            + radial("halo", [(0, "#fff0b8"), (0.4, "#ffd36b"), (1, "#ffb020")],
                     cx, cy, reach * 0.5, opacity=[0.30, 0.13, 0]))
    body = (f'<path d="{"".join(wedges)}" fill="url(#rayFade)"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(reach * 0.5)}" fill="url(#halo)"/>')
    return defs, body


def plate(rect):
    """A plain dark plate on which the program writes its own text, with
    a soft dark fringe and a thin cool edge."""
    x, y, w, h = rect
    fringe = "".join(
        f'<rect x="{fmt(x - k)}" y="{fmt(y - k)}" width="{fmt(w + 2 * k)}" '
        f'height="{fmt(h + 2 * k)}" rx="{fmt(h / 2 + k)}" fill="#020610" opacity="0.22"/>'
        for k in (4.5, 3, 1.5))
    return (fringe +
            f'<rect x="{fmt(x - 1)}" y="{fmt(y - 0.8)}" width="{fmt(w + 2)}" '
            f'height="{fmt(h + 1.6)}" rx="{fmt(h / 2 + 0.8)}" fill="#040a16" '
            f'stroke="#6fc3d8" stroke-opacity="0.35" stroke-width="0.6"/>')


def patch_plate(rect, px):
    """The dark plaque under the window's black 1970 patch (an opaque black
    rectangle of fixed size): its face is the patch's own black, a pixel
    (`px` picture units) wider on every side so that the patch's square
    corners lie inside its rounded ones, with the thin cool edge and soft
    fringe of the other plates. The patch then reads as a sign of the
    picture rather than a hole in it."""
    x, y, w, h = rect
    r = 2.5 * px
    fringe = "".join(
        f'<rect x="{fmt(x - k)}" y="{fmt(y - k)}" width="{fmt(w + 2 * k)}" '
        f'height="{fmt(h + 2 * k)}" rx="{fmt(r + k)}" fill="#020610" opacity="{op}"/>'
        for k, op in ((3.2 * px, 0.2), (2 * px, 0.3)))
    return (fringe +
            f'<rect x="{fmt(x - px)}" y="{fmt(y - px)}" width="{fmt(w + 2 * px)}" '
            f'height="{fmt(h + 2 * px)}" rx="{fmt(r)}" fill="#000" '
            f'stroke="#6fc3d8" stroke-opacity="0.5" stroke-width="{fmt(0.7 * px)}"/>')


def caption_bed(rect):
    """A soft black bed under a host caption, so that the program's opaque
    black caption label sits in the picture as if it belonged there."""
    x, y, w, h = rect
    layers = [(3.2, 0.18), (2.0, 0.3), (0.9, 0.55)]
    out = [f'<rect x="{fmt(x - k)}" y="{fmt(y - k)}" width="{fmt(w + 2 * k)}" '
           f'height="{fmt(h + 2 * k)}" rx="{fmt(2 + k)}" fill="#000" opacity="{op}"/>'
           for k, op in layers]
    return "".join(out)


# --- the title and the small pictures the program's labels lie over ----------------

TITLE_WORDS = ("VARNO'S SOCCER", "HISTORY")
TITLE_EXTRUSION = (1.8, 2.2)  # the dark copy's furthest step right and down


def _title_words(font, left, right, baseline, size, words=TITLE_WORDS):
    """Each word of the title with its font size, origin and spacing."""
    gap = size * 0.45
    first, second = words
    sp = size * 0.03
    w1 = font.width(first, size) + sp * (len(first) - 1)
    w2 = font.width(second, size) + sp * (len(second) - 1)
    x = (left + right) / 2 - (w1 + gap + w2) / 2
    return [(first, size, x, baseline, sp), (second, size, x + w1 + gap, baseline, sp)]


def title_box(font, left, right, baseline, size, words=TITLE_WORDS):
    """(left, top, width, height) of the title's letters and their
    extrusion, as title() draws them."""
    boxes = [font.box(text, sz, x, y, spacing=sp) for text, sz, x, y, sp in _title_words(
        font, left, right, baseline, size, words)]
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes) + TITLE_EXTRUSION[0]
    y1 = max(b[1] + b[3] for b in boxes) + TITLE_EXTRUSION[1]
    return x0, y0, x1 - x0, y1 - y0


def title(font, left, right, baseline, size, first="VARNO'S SOCCER", second="HISTORY",
          absolute_second=False):
    """ "VARNO'S SOCCER" in silver and HISTORY in gold (or any two words so),
    outlined, with a shallow dark extrusion and a faint blue glow; centred
    between left and right."""
    (_, _, x1, _, sp), (_, _, x2, _, _) = _title_words(font, left, right, baseline, size, (first, second))
    d1 = font.path(first, size, x1, baseline, spacing=sp)
    d2 = font.path(second, size, x2, baseline, spacing=sp)
    # d2 opens with a relative move, which as a continuation of d1 moves
    # the second word's glow and extrusion off beside it. The main map keeps
    # its bytes (there they fall outside the picture); a new picture asks
    # for the move made absolute.
    both = d1 + ("M" + d2[1:] if absolute_second else d2)
    top = baseline - size * 0.73
    defs = (linear("silver", [(0, "#ffffff"), (0.5, "#dfe8f5"), (0.56, "#a9bbd6"), (1, "#eef4ff")],
                   0, top, 0, baseline, user=True)
            + linear("goldTitle", [(0, "#fff4bf"), (0.5, "#f6cb4c"), (0.56, "#c98c12"), (1, "#ffe07a")],
                     0, top, 0, baseline, user=True))
    dx, dy = TITLE_EXTRUSION
    extrude = "".join(f'<path d="{both}" transform="translate({dx * k / 2:.2f} {dy * k / 2:.2f})"/>'
                      for k in (2, 1))
    body = (f'<path d="{both}" fill="none" stroke="#4da3ff" stroke-opacity="0.18" '
            f'stroke-width="6" stroke-linejoin="round"/>'
            f'<g fill="#01040c" stroke="#01040c" stroke-width="2" stroke-linejoin="round">{extrude}</g>'
            f'<path d="{both}" fill="none" stroke="#071428" stroke-width="1.8" stroke-linejoin="round"/>'
            f'<path d="{d1}" fill="url(#silver)"/>'
            f'<path d="{d2}" fill="url(#goldTitle)"/>')
    return defs, body


def globe(rect):
    """A blue globe with its grid, circled by a golden ring of stars."""
    x, y, w, h = rect
    cx, cy = x + w / 2, y + h / 2 + 0.5
    r = min(w, h) * 0.40
    rx, ry, tilt = r * 1.32, r * 0.36, -18
    defs = (radial("globeSea", [(0, "#8fd0ff"), (0.45, "#2f7fd6"), (1, "#0a2a66")],
                   0.36, 0.32, 0.75, user=False))
    grid = []
    for k in (-2, -1, 1, 2):  # parallels
        dy = r * k / 3
        half = math.sqrt(r * r - dy * dy)
        grid.append(f"M{fmt(cx - half)} {fmt(cy + dy)}H{fmt(cx + half)}")
    grid.append(f"M{fmt(cx - r)} {fmt(cy)}H{fmt(cx + r)}")
    meridians = "".join(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * f)}" ry="{fmt(r)}"/>'
                        for f in (0.35, 0.72))
    land = (f'M{fmt(cx - r * 0.55)} {fmt(cy - r * 0.55)}c{fmt(r * .3)} -{fmt(r * .2)} {fmt(r * .5)} 0 '
            f'{fmt(r * .45)} {fmt(r * .35)}s-{fmt(r * .2)} {fmt(r * .35)} -{fmt(r * .1)} {fmt(r * .8)}'
            f's-{fmt(r * .35)} -{fmt(r * .45)} -{fmt(r * .4)} -{fmt(r * .75)}z'
            f'M{fmt(cx + r * 0.15)} {fmt(cy - r * 0.6)}c{fmt(r * .35)} -{fmt(r * .1)} {fmt(r * .65)} '
            f'{fmt(r * .15)} {fmt(r * .55)} {fmt(r * .5)}s-{fmt(r * .35)} {fmt(r * .1)} -{fmt(r * .3)} '
            f'{fmt(r * .6)}s-{fmt(r * .35)} -{fmt(r * .35)} -{fmt(r * .3)} -{fmt(r * .65)}z')

    def ring_arc(upper):
        # half of the tilted ring: the upper half runs behind the globe
        sweep = 1 if upper else 0
        return (f'<path transform="rotate({tilt} {fmt(cx)} {fmt(cy)})" '
                f'd="M{fmt(cx - rx)} {fmt(cy)}A{fmt(rx)} {fmt(ry)} 0 0 {sweep} {fmt(cx + rx)} {fmt(cy)}" '
                f'fill="none" stroke="#f4c542" stroke-width="1.3"/>')

    stars = []
    for k in range(5):
        a = math.radians(25 + 32.5 * k)
        sx, sy = rx * math.cos(a), ry * math.sin(a)
        t = math.radians(tilt)
        px = cx + sx * math.cos(t) - sy * math.sin(t)
        py = cy + sx * math.sin(t) + sy * math.cos(t)
        stars.append(_star_path(px, py, 2.1))
    body = (ring_arc(True)
            + f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="url(#globeSea)"/>'
            + f'<path d="{land}" fill="#5fbf6a" opacity="0.85"/>'
            + f'<g fill="none" stroke="#d8f0ff" stroke-opacity="0.45" stroke-width="0.5">'
            + f'<path d="{"".join(grid)}"/>{meridians}</g>'
            + f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="#cfe8ff" '
            + 'stroke-opacity="0.7" stroke-width="0.6"/>'
            + ring_arc(False)
            + f'<path d="{"".join(stars)}" fill="#ffe27a" stroke="#8a5a00" stroke-width="0.3"/>')
    return defs, body


def _star_path(cx, cy, r):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.42
        a = math.radians(-90 + 36 * k)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def close_mark(rect):
    """A small round red button with a white X."""
    x, y, w, h = rect
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) * 0.40
    a = r * 0.42
    defs = radial("closeRed", [(0, "#ff7a70"), (0.5, "#d3222c"), (1, "#6e0810")],
                  0.38, 0.32, 0.8, user=False)
    body = (f'<circle cx="{fmt(cx + 0.5)}" cy="{fmt(cy + 0.7)}" r="{fmt(r)}" fill="#000" opacity="0.5"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="url(#closeRed)" '
            f'stroke="#ffd0cc" stroke-opacity="0.8" stroke-width="0.7"/>'
            f'<path d="M{fmt(cx - a)} {fmt(cy - a)}L{fmt(cx + a)} {fmt(cy + a)}'
            f'M{fmt(cx + a)} {fmt(cy - a)}L{fmt(cx - a)} {fmt(cy + a)}" '
            f'stroke="#fff" stroke-width="1.9" stroke-linecap="round"/>')
    return defs, body


def _button_words(font, rect, text):
    """The words' size and the middle of their baseline on a button."""
    x, y, w, h = rect
    size = min(h * 0.52, (w - h) / font.width(text, 1))
    return size, x + w / 2, y + h / 2 + size * 0.36


def button_words_box(font, rect, text):
    """(left, top, width, height) of the words button() writes."""
    size, x, y = _button_words(font, rect, text)
    return font.box(text, size, x, y, "middle", 0.2)


def button(font, rect, text, uid):
    """A pill-shaped golden-edged button with its words in the middle."""
    x, y, w, h = rect
    r = h / 2
    defs = linear(uid, [(0, "#21497e"), (0.5, "#0f2a52"), (1, "#081834")], 0, 0, 0, 1)
    size, wx, wy = _button_words(font, rect, text)
    d = font.path(text, size, wx, wy, "middle", 0.2)
    body = (f'<rect x="{fmt(x + 0.6)}" y="{fmt(y + 0.9)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'rx="{fmt(r)}" fill="#000" opacity="0.5"/>'
            f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" '
            f'fill="url(#{uid})" stroke="#f4c542" stroke-width="0.9"/>'
            f'<rect x="{fmt(x + 2)}" y="{fmt(y + 1.5)}" width="{fmt(w - 4)}" height="{fmt(h * 0.38)}" '
            f'rx="{fmt(h * 0.19)}" fill="#fff" opacity="0.10"/>'
            f'<path d="{d}" fill="#ffe27a"/>')
    return defs, body


def beams(w, h):
    """Two broad floodlight beams slanting down from the top corners."""
    defs = (linear("beamL", [(0, "#d8e8ff"), (1, "#d8e8ff")], 40, -10, 260, 330,
                   opacity=[0.10, 0], user=True)
            + linear("beamR", [(0, "#d8e8ff"), (1, "#d8e8ff")], w - 40, -10, w - 260, 330,
                     opacity=[0.10, 0], user=True))
    body = (f'<path d="M20 -5L75 -5L330 {h}L150 {h}Z" fill="url(#beamL)"/>'
            f'<path d="M{w - 20} -5L{w - 75} -5L{w - 330} {h}L{w - 150} {h}Z" fill="url(#beamR)"/>')
    return defs, body


def orbit(centre, rx, ry):
    """A faint golden track round the trophy on which the flags stand."""
    cx, cy = centre
    dots = "".join(
        f'<circle cx="{fmt(cx + rx * math.cos(a))}" cy="{fmt(cy + ry * math.sin(a))}" r="0.7"/>'
        for a in (2 * math.pi * (k + 0.5) / 36 for k in range(36)))
    body = (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
            f'stroke="#f4c542" stroke-opacity="0.16" stroke-width="3"/>'
            f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
            f'stroke="#ffe7a0" stroke-opacity="0.35" stroke-width="0.5"/>'
            f'<g fill="#ffe7a0" opacity="0.5">{dots}</g>')
    return "", body
