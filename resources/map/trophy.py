"""The golden cup in the middle of the map, with "MUNDIALES DE ZAVEVU"
written over it: "MUNDIALES" on a ribbon across the bowl, "DE ZAVEVU" on the
plinth. A loving cup of our own, with a ball resting in it.

Drawn on a 100 x 100 canvas that is then fitted into the trophy's square.
"""
import math

from pathfmt import num as fmt
from scenery import GOLD_STOPS, linear, radial

BOWL = ("M23 16A27 4.5 0 0 0 77 16C77 37 67 50 55 56L45 56C33 50 23 37 23 16Z")
STEM = "M45 56C46.5 60 46.5 64 44 68L56 68C53.5 64 53.5 60 55 56Z"
FOOT = "M44 68C42 72 37 74 31 76.5L69 76.5C63 74 58 72 56 68Z"
HANDLE = "M24.5 22C8 17 5 33 18 40C23 43 28 45 33 49"
RIBBON = "M13 31Q50 26 87 31L87 43Q50 38 13 43Z"
TAIL = "M15 34L3 35.5L7.5 40L3 45L15 44Z"


def _mirror(svg):
    return f'<g transform="translate(100 0)scale(-1 1)">{svg}</g>'


def _ball(cx, cy, r):
    """A white ball with dark patches, lit from the upper left."""
    patches = []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        px, py = cx + 0.78 * r * math.cos(a), cy + 0.78 * r * math.sin(a)
        patches.append(_pentagon(px, py, 0.26 * r, -90 + 72 * k + 36))
    patches.append(_pentagon(cx, cy, 0.32 * r, -90))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#ballShade)"/>'
            f'<path d="{"".join(patches)}" fill="#1c2230" opacity="0.9"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#2a2f3a" stroke-width="0.5"/>')


def _pentagon(cx, cy, r, turn):
    pts = [(cx + r * math.cos(math.radians(turn + 72 * k)),
            cy + r * math.sin(math.radians(turn + 72 * k))) for k in range(5)]
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def _arched(font, text, size, y_mid, sag):
    """Letters along the ribbon's gentle arch: y lifts by `sag` at the middle."""
    total = font.width(text, size)
    x, out = 50 - total / 2, []
    for ch in text:
        adv = font.width(ch, size)
        mx = x + adv / 2
        t = (mx - 13) / 74
        lift = sag * 4 * t * (1 - t)
        tilt = math.degrees(math.atan(-sag * 4 * (1 - 2 * t) / 74))
        d = font.path(ch, size, -adv / 2, 0)
        out.append(f'<path transform="translate({fmt(mx)} {fmt(y_mid - lift)})'
                   f'rotate({tilt:.2f})" d="{d}"/>')
        x += adv
    return "".join(out)


def trophy(font, square):
    x, y, w, h = square
    s = min(w, h) / 100
    defs = (linear("goldH", GOLD_STOPS)
            + linear("goldV", [(0, "#fff2b8"), (0.45, "#e8b93a"), (1, "#7a520c")], 0, 0, 0, 1)
            + linear("cupInside", [(0, "#3a2502"), (0.6, "#7a5410"), (1, "#b8862a")], 0, 0, 0, 1)
            + linear("ribbon", [(0, "#7d0a18"), (0.45, "#d42a3c"), (1, "#6a0812")], 0, 0, 0, 1)
            + linear("ribbonTail", [(0, "#5a0610"), (1, "#8e1020")], 0, 0, 0, 1)
            + linear("lapis", [(0, "#0c2a66"), (0.5, "#1b4fa8"), (1, "#081c46")], 0, 0, 0, 1)
            + radial("ballShade", [(0, "#ffffff"), (0.6, "#e6ebf2"), (1, "#8e98a8")],
                     0.35, 0.3, 0.8, user=False))
    gold_edge = 'stroke="#5a3a04" stroke-width="0.5"'
    parts = [
        f'<ellipse cx="50" cy="97.6" rx="33" ry="2.4" fill="#000" opacity="0.55"/>',
        # handles behind the bowl: a dark under-stroke gives them depth
        f'<path d="{HANDLE}" fill="none" stroke="#4a3104" stroke-width="4.6" stroke-linecap="round"/>',
        _mirror(f'<path d="{HANDLE}" fill="none" stroke="#4a3104" stroke-width="4.6" stroke-linecap="round"/>'),
        f'<path d="{HANDLE}" fill="none" stroke="url(#goldV)" stroke-width="3" stroke-linecap="round"/>',
        _mirror(f'<path d="{HANDLE}" fill="none" stroke="url(#goldV)" stroke-width="3" stroke-linecap="round"/>'),
        f'<ellipse cx="50" cy="16" rx="27" ry="4.5" fill="url(#cupInside)"/>',
        _ball(50, 10.5, 8.5),
        f'<path d="{BOWL}" fill="url(#goldH)" {gold_edge}/>',
        f'<ellipse cx="50" cy="16" rx="27" ry="4.5" fill="none" stroke="url(#goldV)" stroke-width="1.4"/>',
        # a bright streak down the bowl's lit side
        '<path d="M30 20C30 33 35 42 42 48C37 41 33.5 32 33.5 20Z" fill="#fff" opacity="0.35"/>',
        f'<path d="{STEM}" fill="url(#goldH)" {gold_edge}/>',
        f'<ellipse cx="50" cy="62" rx="6.8" ry="2.6" fill="url(#goldH)" {gold_edge}/>',
        f'<path d="{FOOT}" fill="url(#goldH)" {gold_edge}/>',
        f'<rect x="29" y="76.5" width="42" height="4" fill="url(#goldH)" {gold_edge}/>',
        f'<rect x="27" y="80.5" width="46" height="11.5" fill="url(#lapis)" stroke="#e8b93a" stroke-width="0.8"/>',
        f'<rect x="24.5" y="92" width="51" height="5" rx="0.8" fill="url(#goldH)" {gold_edge}/>',
        f'<g fill="url(#goldV)">{font_path(font, "DE ZAVEVU", 6.6, 50, 88.6)}</g>',
        # the ribbon across the bowl
        f'<path d="{TAIL}" fill="url(#ribbonTail)" stroke="#e8b93a" stroke-width="0.5"/>',
        _mirror(f'<path d="{TAIL}" fill="url(#ribbonTail)" stroke="#e8b93a" stroke-width="0.5"/>'),
        f'<path d="{RIBBON}" fill="url(#ribbon)" stroke="#f2cf63" stroke-width="0.7"/>',
        f'<g fill="#3a0008" opacity="0.6">{_arched(font, "MUNDIALES", 8.6, 40.6, 2.5)}</g>',
        f'<g fill="#fff">{_arched(font, "MUNDIALES", 8.6, 40.2, 2.5)}</g>',
    ]
    body = f'<g transform="translate({fmt(x)} {fmt(y)})scale({s:.5f})">{"".join(parts)}</g>'
    return defs, body


def font_path(font, text, size, cx, baseline, spacing=0.0):
    return f'<path d="{font.path(text, size, cx, baseline, "middle", spacing)}"/>'
