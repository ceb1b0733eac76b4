"""The host flags, each as its host flew it in the year of its World Cup, and
the cloth effect that makes them wave.

A flag is drawn on its own canvas (W x H units, the flag's real proportions).
Fields, stripes, crosses, discs and stars are polygons that are bent by the
wave point by point; emblems are kept whole and ride the wave at their centre.
"""
import math

import flag_icons
import pathfmt
from pathfmt import num as fmt

WAVE = 0.05  # wave height as a share of the flag's height, either way


class Design:
    """A flag canvas: polygons to bend and emblems to carry."""

    def __init__(self, width, height):
        self.W, self.H = width, height
        self.items = []

    def poly(self, pts, fill):
        self.items.append(("poly", pts, fill))
        return self

    def rect(self, x, y, w, h, fill):
        return self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill)

    def disc(self, cx, cy, r, fill, steps=40):
        pts = [(cx + r * math.cos(2 * math.pi * k / steps),
                cy + r * math.sin(2 * math.pi * k / steps)) for k in range(steps)]
        return self.poly(pts, fill)

    def star(self, cx, cy, r, fill, turn=0.0):
        """A five-pointed star with one point up (turned by `turn` degrees)."""
        pts = []
        for k in range(10):
            rr = r if k % 2 == 0 else r * 0.382
            a = math.radians(-90 + turn + 36 * k)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.poly(pts, fill)

    def art(self, svg, cx, cy):
        """An emblem in canvas units; it moves with the wave at (cx, cy)."""
        self.items.append(("art", svg, (cx, cy)))
        return self

    @property
    def aspect(self):
        return self.W / self.H


# --- the flags ----------------------------------------------------------------

def stripes_h(d, colours, weights=None):
    weights = weights or [1] * len(colours)
    y, unit = 0.0, d.H / sum(weights)
    for c, w in zip(colours, weights):
        d.rect(0, y, d.W, w * unit, c)
        y += w * unit
    return d


def stripes_v(d, colours):
    for k, c in enumerate(colours):
        d.rect(k * d.W / len(colours), 0, d.W / len(colours), d.H, c)
    return d


def uruguay():
    d = Design(720, 480)
    stripes_h(d, ["#fff", "#0038a8"] * 4 + ["#fff"])
    d.rect(0, 0, 266.7, 266.7, "#fff")
    sun = flag_icons.uruguay_sun()
    return d.art(f'<g transform="translate(133.3 133.3)scale(2.93333)">{sun}</g>', 133.3, 133.3)


def italy_kingdom():
    """The tricolour of the Kingdom of Italy: the Savoy shield, crowned, on
    the white band (as flown in 1934 and 1938)."""
    d = stripes_v(Design(720, 480), ["#009246", "#fff", "#ce2b37"])
    return d.art(savoy_arms(), 360, 240)


def savoy_arms():
    """The Savoy shield drawn for this map: a red shield with a white cross,
    a blue border and the royal crown above, centred on 360, 250."""
    shield = "M300 180h120v85c0 40-30 62-60 75-30-13-60-35-60-75z"
    inner = "M312 192h96v72c0 32-24 50-48 61-24-11-48-29-48-61z"
    cross = "M348 192h24v133h-24zM312 244h96v24h-96z"
    crown = ("M306 172l-6-40 22 20 16-32 22 28 22-28 16 32 22-20-6 40z"
             "M304 168h112v14h-112z")
    pearls = "".join(f'<circle cx="{x}" cy="{y}" r="6"/>'
                     for x, y in ((300, 130), (338, 118), (360, 112), (382, 118), (420, 130)))
    return (f'<path d="{shield}" fill="#1f4aa8" stroke="#0b2360" stroke-width="3"/>'
            f'<path d="{inner}" fill="#d0202e"/>'
            f'<path d="{cross}" fill="#fff"/>'
            f'<g fill="#f2c12e" stroke="#8a6a10" stroke-width="3">'
            f'<path d="{crown}"/>{pearls}</g>')


def italy():
    return stripes_v(Design(720, 480), ["#009246", "#fff", "#ce2b37"])


def france():
    return stripes_v(Design(720, 480), ["#000091", "#fff", "#e1000f"])


def brazil():
    """Brazil's flag in its 10:7 proportion; globe, stars and band from
    flag-icons, moved to the centre of the rhombus."""
    d = Design(686, 480).rect(0, 0, 686, 480, "#229e45")
    u = d.W / 20  # the official construction grid: 20 x 14 units
    d.poly([(1.7 * u, 240), (343, 1.7 * u), (d.W - 1.7 * u, 240), (343, d.H - 1.7 * u)],
           "#f8e509")
    globe, _ = flag_icons.emblem("br", keep_fills={"#2b49a3", "#ffffef", "#fff"})
    # flag-icons centres its globe (radius 127.4) on 325.2, 240; ours has
    # radius 3.5 grid units
    s = 3.5 * u / 127.4
    return d.art(f'<g transform="translate(343 240)scale({s:.4f})translate(-325.2 -240)">'
                 f'{globe}</g>', 343, 240)


def switzerland():
    d = Design(32, 32).rect(0, 0, 32, 32, "#da291c")
    d.rect(13, 6, 6, 20, "#fff")
    return d.rect(6, 13, 20, 6, "#fff")


def sweden():
    d = Design(16, 10).rect(0, 0, 16, 10, "#006aa7")
    d.rect(5, 0, 2, 10, "#fecc00")
    return d.rect(0, 4, 16, 2, "#fecc00")


def chile():
    d = Design(72, 48).rect(0, 0, 72, 24, "#fff")
    d.rect(0, 24, 72, 24, "#d52b1e")
    d.rect(0, 0, 24, 24, "#0039a6")
    return d.star(12, 12, 6, "#fff")


def england():
    d = Design(50, 30).rect(0, 0, 50, 30, "#fff")
    d.rect(22, 0, 6, 30, "#ce1124")
    return d.rect(0, 12, 50, 6, "#ce1124")


def mexico():
    """Mexico's 4:7 tricolour with the arms of 1968 from flag-icons, their
    smallest details left out."""
    d = stripes_v(Design(840, 480), ["#006847", "#fff", "#ce1126"])
    arms, (x0, y0, x1, y1) = flag_icons.emblem(
        "mx", min_size=20, recolour={f"url(#mx-{k})": "#f7a1ae" for k in "bcd"})
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    # the arms stand on the middle of the white band, 3/4 of its width tall
    s = 0.75 * 280 / max(x1 - x0, y1 - y0)
    return d.art(f'<g transform="translate(420 240)scale({s:.4f})translate({-cx:.1f} {-cy:.1f})">'
                 f'{arms}</g>', 420, 240)


def germany():
    return stripes_h(Design(50, 30), ["#000", "#dd0000", "#ffce00"])


def argentina():
    """Argentina's 9:14 flag with the Sun of May (rays and disc) from
    flag-icons."""
    d = stripes_h(Design(746.7, 480), ["#74acdf", "#fff", "#74acdf"])
    sun = flag_icons.argentina_sun()
    return d.art(f'<g transform="translate(53.35 0)">{sun}</g>', 373.35, 240)


def spain():
    """Spain's flag of 1981 on: red, yellow twice as wide, red, and the arms
    (from flag-icons, simplified) half a flag-height from the hoist."""
    d = stripes_h(Design(720, 480), ["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1])
    arms, (x0, y0, x1, y1) = flag_icons.emblem("es", min_size=20)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    # the arms are 2/5 of the flag's height tall
    s = 0.4 * 480 / (y1 - y0)
    return d.art(f'<g transform="translate(240 240)scale({s:.4f})translate({-cx:.1f} {-cy:.1f})">'
                 f'{arms}</g>', 240, 240)


def usa():
    """The fifty-star flag (10:19), built from the official proportions."""
    d = Design(190, 100)
    stripes_h(d, ["#b22234", "#fff"] * 6 + ["#b22234"])
    d.rect(0, 0, 76, 700 / 13, "#3c3b6e")
    for row in range(9):
        for col in range(6 if row % 2 == 0 else 5):
            x = 6.3 * (2 * col + 1 + row % 2)
            d.star(x, 5.4 * (row + 1), 3.08, "#fff")
    return d


def korea():
    """Taegukgi (2:3): the red and blue circle and the four trigrams,
    built on the flag's diagonals."""
    d = Design(72, 48).rect(0, 0, 72, 48, "#fff")
    angle = math.degrees(math.atan2(48, 72))
    yin_yang = ('<path d="M0-12a12 12 0 0 1 0 24z" fill="#cd2e3a"/>'
                '<path d="M0-12a12 12 0 0 0 0 24a6 6 0 0 0 0-12z" fill="#0047a0"/>'
                '<circle cy="-6" r="6" fill="#cd2e3a"/>')
    # the taeguk turns so that red is above, along the hoist-to-fly diagonal
    d.art(f'<g transform="translate(36 24)rotate({angle - 90:.2f})">{yin_yang}</g>', 36, 24)
    # trigrams: which bars are broken, innermost bar first
    trigrams = {(-1, -1): (0, 0, 0), (1, 1): (1, 1, 1), (1, -1): (1, 0, 1), (-1, 1): (0, 1, 0)}
    for (sx, sy), broken in trigrams.items():
        d.art(_trigram(broken, sx, sy), 36 + sx * 18, 24 + sy * 12)
    return d


def _trigram(broken, sx, sy):
    """Three bars, 12 long and 2 thick, 18 to 26 units out along a diagonal."""
    theta = math.degrees(math.atan2(sy * 48, sx * 72))
    bars = []
    for k, cut in enumerate(broken):
        r = 18 + 3 * k
        if cut:
            bars.append(f'<rect x="{r}" y="-6" width="2" height="5.5"/>'
                        f'<rect x="{r}" y="0.5" width="2" height="5.5"/>')
        else:
            bars.append(f'<rect x="{r}" y="-6" width="2" height="12"/>')
    return f'<g fill="#000" transform="translate(36 24)rotate({theta:.2f})">{"".join(bars)}</g>'


def japan():
    d = Design(72, 48).rect(0, 0, 72, 48, "#fff")
    return d.disc(36, 24, 14.4, "#bc002d", steps=48)


def south_africa():
    """South Africa's flag of 1994 (2:3): its fields as polygons, so that the
    wave bends them, taken from flag-icons' za.svg and carried onto a whole
    3:2 canvas (flag-icons crops the fly to 4:3)."""
    d = Design(720, 480).rect(0, 0, 720, 480, "#fff")
    d.poly([(129.3, 0), (720, 0), (720, 160.1), (382.1, 160.1)], "#e1392d")
    d.poly([(144.5, 480), (382.2, 320.1), (720, 320.1), (720, 480)], "#000c8a")
    d.poly([(0, 0), (89, 0), (371.4, 191.2), (720, 191.2), (720, 288.9), (371.4, 288.9),
            (89, 480), (0, 480)], "#007847")
    d.poly([(0, 60), (266.6, 240.1), (0, 420.1)], "#ffb915")
    return d.poly([(0, 97.9), (211.8, 240.1), (0, 382.3)], "#000001")


def russia():
    return stripes_h(Design(720, 480), ["#fff", "#0039a6", "#d52b1e"])


def qatar():
    """Qatar's maroon flag (11:28) with the white band at the hoist and its
    nine points."""
    d = Design(28, 11).rect(0, 0, 28, 11, "#8a1538")
    points, base, tip = 9, 7, 9.4
    edge = [(base if k % 2 == 0 else tip, 11 * k / (2 * points)) for k in range(2 * points + 1)]
    return d.poly([(0, 0)] + edge + [(0, 11)], "#fff")


def canada():
    """Canada's flag (1:2): red, a white square, and the maple leaf from
    flag-icons in its middle."""
    d = stripes_v(Design(960, 480), ["#d52b1e", "#fff", "#fff", "#d52b1e"])
    leaf, (x0, y0, x1, y1) = flag_icons.canada_leaf()
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    # the leaf fills about 0.55 of the white square's side
    s = 0.55 * 480 / max(x1 - x0, y1 - y0)
    return d.art(f'<g transform="translate(480 240)scale({s:.4f})translate({-cx:.1f} {-cy:.1f})">'
                 f'{leaf}</g>', 480, 240)


# Edition (1..23) to its flag or flags. The editions from 19 on are drawn
# on the later hosts' window (sedes.svg); a flag for an edition that the
# windows' tables do not have yet waits here unused.
FLAGS = {
    1: [uruguay], 2: [italy_kingdom], 3: [france], 4: [brazil], 5: [switzerland],
    6: [sweden], 7: [chile], 8: [england], 9: [mexico], 10: [germany],
    11: [argentina], 12: [spain], 13: [mexico], 14: [italy], 15: [usa],
    16: [france], 17: [korea, japan], 18: [germany],
    19: [south_africa], 20: [brazil], 21: [russia], 22: [qatar], 23: [canada, mexico, usa],
}


# --- the cloth ----------------------------------------------------------------

class Cloth:
    """Maps a design's canvas onto a place on the map, bent by a wave that
    grows from the hoist to the fly."""

    def __init__(self, design, rect, phase):
        self.d = design
        x, y, w, h = rect
        self.body_h = h / (1 + 2 * WAVE)
        self.amp = WAVE * self.body_h
        self.x, self.y, self.w = x, y + self.amp, w
        self.phase = phase
        self.sx, self.sy = w / design.W, self.body_h / design.H

    def lift(self, t):
        """Vertical shift of the cloth at t (0 hoist .. 1 fly)."""
        return self.amp * math.sin(2 * math.pi * 0.9 * t + self.phase) * (0.35 + 0.65 * t)

    def slope(self, t):
        dt = 1e-3
        return (self.lift(t + dt) - self.lift(t - dt)) / (2 * dt * self.w)

    def point(self, u, v):
        t = u / self.d.W
        return self.x + u * self.sx, self.y + v * self.sy + self.lift(t)

    def path(self, pts):
        """A closed polygon of the canvas, bent by the wave. Level edges follow
        the wave as cubic curves, upright edges stay straight lines, slanting
        ones are cut into short straight pieces."""
        cmds = [("M", list(self.point(*pts[0])))]
        for (u0, v0), (u1, v1) in zip(pts, pts[1:] + pts[:1]):
            if abs(v1 - v0) < 1e-9 and abs(u1 - u0) > 1e-9:
                cmds += self._level(u0, u1, v0)
            elif abs(u1 - u0) < 1e-9:
                cmds.append(("L", list(self.point(u1, v1))))
            else:
                n = max(1, math.ceil(abs(u1 - u0) / (self.d.W / 24)))
                cmds += [("L", list(self.point(u0 + (u1 - u0) * k / n, v0 + (v1 - v0) * k / n)))
                         for k in range(1, n + 1)]
        cmds.append(("Z", []))
        return pathfmt.compact(cmds, 1)

    def _level(self, u0, u1, v):
        """A level edge from u0 to u1 as cubic pieces through wave knots."""
        knots = self.d.W / 8
        cuts = sorted({u0, u1} | {k * knots for k in range(9)
                                  if min(u0, u1) < k * knots < max(u0, u1)},
                      reverse=u1 < u0)
        out = []
        for a, b in zip(cuts, cuts[1:]):
            (xa, ya), (xb, yb) = self.point(a, v), self.point(b, v)
            h = (xb - xa) / 3
            out.append(("C", [xa + h, ya + h * self.slope(a / self.d.W),
                              xb - h, yb - h * self.slope(b / self.d.W), xb, yb]))
        return out

    def outline(self):
        W, H = self.d.W, self.d.H
        return self.path([(0, 0), (W, 0), (W, H), (0, H)])

    def art(self, svg, cu, cv):
        px, py = self.point(cu, cv)
        tx = px - cu * self.sx
        ty = py - cv * self.sy
        return (f'<g transform="matrix({self.sx:.5f} 0 0 {self.sy:.5f} '
                f'{fmt(tx)} {fmt(ty)})">{svg}</g>')

    def shading_stops(self):
        """Light where the cloth turns up towards the light, dark where it
        turns away: (offset, colour, opacity) along the flag."""
        n = 16
        slopes = [-self.slope(k / n) for k in range(n + 1)]
        peak = max(abs(v) for v in slopes) or 1
        return [(k / n, "#fff" if v > 0 else "#000", (0.30 if v > 0 else 0.34) * abs(v) / peak)
                for k, v in enumerate(slopes)]


# The wind: flags take turns among a few phases, so neighbours differ.
PHASES = (0.4, 1.5, 2.6, 3.7)


def folds_gradient(phase):
    """The light and shade of the folds for one phase, across any flag."""
    c = Cloth(Design(3, 2), (0, 0, 3, 2 * (1 + 2 * WAVE)), phase)
    stops = "".join(f'<stop offset="{o:.4g}" stop-color="{col}" stop-opacity="{a:.3f}"/>'
                    for o, col, a in c.shading_stops())
    return f'<linearGradient id="folds{PHASES.index(phase)}">{stops}</linearGradient>'


def render(design, rect, phase):
    """One flag, with its shadow, its folds and a thin light edge."""
    c = Cloth(design, rect, phase)
    edge = c.outline()
    body = []
    for item in design.items:
        if item[0] == "poly":
            body.append(f'<path d="{c.path(item[1])}" fill="{item[2]}"/>')
        else:
            body.append(c.art(item[1], *item[2]))
    return (f'<g><path d="{edge}" fill="#000" opacity="0.4" transform="translate(0.9 1.2)"/>'
            f'{"".join(body)}'
            f'<path d="{edge}" fill="url(#folds{PHASES.index(phase)})"/>'
            f'<path d="{edge}" fill="url(#clothSheen)"/>'
            f'<path d="{edge}" fill="none" stroke="#fff" stroke-opacity="0.75" '
            f'stroke-width="0.5" stroke-linejoin="round"/></g>')


GRADIENTS = "".join(folds_gradient(p) for p in PHASES) + (
    '<linearGradient id="clothSheen" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#fff" stop-opacity="0.22"/>'
    '<stop offset="0.4" stop-color="#fff" stop-opacity="0"/>'
    '<stop offset="0.75" stop-color="#000" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#000" stop-opacity="0.22"/>'
    '</linearGradient>')
