"""Borrows emblem drawings from the npm package flag-icons (MIT licence).

Only the emblems are taken (Mexico's and Spain's arms, Brazil's globe, the
suns of Uruguay and Argentina); the fields and stripes are drawn by flags.py
so that they can wave. What the package draws with <use> is written out in
full here, because the map may use nothing but plain shapes.
"""
import math
import os
import re
import xml.etree.ElementTree as ET

import svgpath

SVG_NS = "{http://www.w3.org/2000/svg}"
PACKAGE = os.environ.get("FLAG_ICONS", "/work/scratch-map/node_modules/flag-icons")
KEPT_ATTRS = ("fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin",
              "stroke-miterlimit", "fill-rule", "d", "cx", "cy", "r", "rx", "ry",
              "x", "y", "width", "height", "opacity", "fill-opacity", "transform")


def _tree(code):
    path = os.path.join(PACKAGE, "flags", "4x3", code + ".svg")
    if not os.path.exists(path):
        raise SystemExit(f"{path} is missing: install flag-icons@7.6.0 with npm and "
                         "point FLAG_ICONS at its folder (see make_map.py)")
    return ET.parse(path).getroot()


def _leaves(node):
    """Drawn elements in painting order, leaving out definitions."""
    for child in node:
        tag = child.tag.replace(SVG_NS, "")
        if tag in ("defs", "marker", "use"):
            continue
        if tag == "g":
            yield from _leaves(child)
        else:
            yield tag, child.attrib


def _bbox(tag, a):
    box = _local_bbox(tag, a)
    if "transform" not in a:
        return box
    x0, y0, x1, y1 = box
    corners = [_transformed(a["transform"], x, y) for x in (x0, x1) for y in (y0, y1)]
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    return min(xs), min(ys), max(xs), max(ys)


def _transformed(transform, x, y):
    """A point under an SVG transform list (the kinds flag-icons uses)."""
    for name, args in reversed(re.findall(r"(\w+)\s*\(([^)]*)\)", transform)):
        v = [float(t) for t in re.split(r"[\s,]+", args.strip())]
        if name == "translate":
            x, y = x + v[0], y + (v[1] if len(v) > 1 else 0)
        elif name == "scale":
            x, y = x * v[0], y * (v[1] if len(v) > 1 else v[0])
        elif name == "rotate":
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            t = math.radians(v[0])
            dx, dy = x - cx, y - cy
            x = cx + dx * math.cos(t) - dy * math.sin(t)
            y = cy + dx * math.sin(t) + dy * math.cos(t)
        elif name == "matrix":
            x, y = v[0] * x + v[2] * y + v[4], v[1] * x + v[3] * y + v[5]
    return x, y


def _local_bbox(tag, a):
    f = lambda k: float(a.get(k, 0))
    if tag == "path":
        return svgpath.bbox(a["d"])
    if tag == "circle":
        return f("cx") - f("r"), f("cy") - f("r"), f("cx") + f("r"), f("cy") + f("r")
    if tag == "ellipse":
        return f("cx") - f("rx"), f("cy") - f("ry"), f("cx") + f("rx"), f("cy") + f("ry")
    if tag == "rect":
        return f("x"), f("y"), f("x") + f("width"), f("y") + f("height")
    return 0.0, 0.0, 0.0, 0.0


def _element(tag, a, recolour):
    parts = []
    for k in KEPT_ATTRS:
        if k in a:
            v = a[k]
            if v.startswith("url("):
                v = recolour.get(v, "#888")
            parts.append(f'{k}="{v}"')
    return f"<{tag} {' '.join(parts)}/>"


def emblem(code, min_size=0.0, keep_fills=None, recolour=None):
    """The parts of a flag that are not its background: every element that
    is not nearly as wide or tall as the flag, at least min_size units big
    (flag-icons draws on 640 x 480), and, if keep_fills is given, of one of
    those fills. Returns (svg fragment, bounding box of what was kept)."""
    out, box = [], [1e9, 1e9, -1e9, -1e9]
    for tag, a in _leaves(_tree(code)):
        x0, y0, x1, y1 = _bbox(tag, a)
        if x1 - x0 > 600 or y1 - y0 > 470:
            continue  # a field or a stripe
        if max(x1 - x0, y1 - y0) < min_size:
            continue  # a detail no one could see on the map
        if keep_fills is not None and a.get("fill", "#000") not in keep_fills:
            continue
        out.append(_element(tag, a, recolour or {}))
        box = [min(box[0], x0), min(box[1], y0), max(box[2], x1), max(box[3], y1)]
    return "".join(out), tuple(box)


def _by_id(code, ident):
    for node in _tree(code).iter():
        if node.attrib.get("id") == ident:
            return node
    raise KeyError(f"{code}: no element {ident}")


def _inner(node, recolour=None):
    if node.tag.replace(SVG_NS, "") != "g":
        return _element(node.tag.replace(SVG_NS, ""), node.attrib, recolour or {})
    return "".join(_element(tag, a, recolour or {}) for tag, a in _leaves(node))


def _attrs(node, names):
    return " ".join(f'{k}="{node.attrib[k]}"' for k in names if k in node.attrib)


def uruguay_sun():
    """The Sun of May of Uruguay's canton, centred on 0, 0 (rays reach 33
    units out, the face 11), with its eight ray pairs written out."""
    rays = _inner(_by_id("uy", "uy-a"))
    ray_group = next(g for g in _tree("uy").iter(SVG_NS + "g")
                     if g.attrib.get("fill") == "#fcd116")
    style = _attrs(ray_group, ("fill", "stroke", "stroke-miterlimit", "stroke-width"))
    parts = [f'<g transform="rotate({k * 45})">{rays}</g>' for k in range(8)]
    parts.append('<circle r="11"/>')
    face = _inner(_by_id("uy", "uy-d"))
    # flag-icons scales the face 0.29333 against the rays' 2.93333
    face_group = (f'<g fill="#000" transform="scale(.1)">{face}'
                  f'<g transform="scale(-1 1)">{face}</g></g>')
    return f'<g {style}>{"".join(parts)}</g>{face_group}'


def argentina_sun():
    """The Sun of May of Argentina's flag, around 320, 240 as flag-icons
    draws it: sixteen ray pairs and the disc; the face is left out."""
    straight = _inner(_by_id("ar", "ar-a"))
    wavy = _inner(_by_id("ar", "ar-b"))
    quarter = "".join(f'<g transform="rotate({k * 22.5} 400 250)">{straight}{wavy}</g>'
                      for k in range(4))
    quarter = f'<g transform="translate(-64)scale(.96)">{quarter}</g>'
    rays = "".join(f'<g transform="rotate({k * 90} 320 240)">{quarter}</g>' for k in range(4))
    return rays + ('<circle cx="320" cy="240" r="26.7" fill="#f6b40e" '
                   'stroke="#85340a" stroke-width="1.4"/>')


def canada_leaf():
    """The maple leaf of flag-icons' ca.svg: the last piece of the red path,
    which draws the two bands first. Returns (svg fragment, its bounding
    box on flag-icons' canvas)."""
    (node,) = [n for n in _tree("ca").iter() if n.attrib.get("fill") == "#d52b1e"]
    d = node.attrib["d"]
    leaf = d[d.index("M201 232"):]
    return f'<path fill="#d52b1e" d="{leaf}"/>', svgpath.bbox(leaf)
