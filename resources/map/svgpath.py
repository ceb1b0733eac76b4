"""Reads SVG path data far enough to know how big a shape is.

Used to leave out the parts of a borrowed coat of arms that are too small to
show at the size the map draws it.
"""
import re

_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def _tokens(d):
    # Arc flags may be written without separators ("a1 1 0 011 1"); the number
    # pattern then reads "011" as one number, so arcs are re-split below.
    return _TOKEN.findall(d)


def points(d):
    """Every end and control point of a path, in absolute coordinates."""
    toks = _tokens(d)
    pts, i, cmd = [], 0, None
    x = y = sx = sy = 0.0
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                pts.append((x, y))
                continue
        up, rel = cmd.upper(), cmd.islower()
        n = _ARGS[up]
        if up == "A":
            args, i = _arc_args(toks, i)
        else:
            args = [float(t) for t in toks[i:i + n]]
            i += n
        if len(args) < n:
            break
        if up == "H":
            x = args[0] + (x if rel else 0)
        elif up == "V":
            y = args[0] + (y if rel else 0)
        else:
            coords = args[5:7] if up == "A" else args
            ox, oy = (x, y) if rel else (0.0, 0.0)
            for k in range(0, len(coords), 2):
                pts.append((coords[k] + ox, coords[k + 1] + oy))
            x, y = pts[-1]
        pts.append((x, y))
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"
    return pts


def _arc_args(toks, i):
    """Seven arc numbers, splitting run-together flags such as "011"."""
    args = []
    while len(args) < 7 and i < len(toks) and not toks[i].isalpha():
        t = toks[i]
        i += 1
        if len(args) in (3, 4) and len(t) > 1 and t[0] in "01" and "." not in t[:1]:
            args.append(float(t[0]))
            rest = t[1:]
            if len(args) == 4 and rest and rest[0] in "01" and len(rest) > 1:
                args.append(float(rest[0]))
                rest = rest[1:]
            if rest:
                args.append(float(rest))
            continue
        args.append(float(t))
    return args, i


def bbox(d):
    pts = points(d)
    if not pts:
        return (0.0, 0.0, 0.0, 0.0)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)
