"""Writes path data compactly: relative steps, few decimals, and no drift
(each step is measured from the rounded point before it)."""


def num(v, places=2):
    s = f"{v:.{places}f}".rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def _join(nums):
    # a minus sign separates numbers by itself
    return "".join(s if i == 0 or s.startswith("-") else " " + s for i, s in enumerate(nums))


def compact(cmds, places=2):
    """cmds: one segment each, as (letter, [x0, y0, ...]) in absolute
    coordinates; letters M, L (one point), Q (two), C (three) or Z.
    Returns relative path data."""
    scale = 10 ** places
    cx = cy = sx = sy = 0  # current point and subpath start, in rounded units
    out = []
    for letter, coords in cmds:
        if letter == "Z":
            out.append("z")
            cx, cy = sx, sy
            continue
        pts = [(round(coords[k] * scale), round(coords[k + 1] * scale))
               for k in range(0, len(coords), 2)]
        nums = []
        for x, y in pts:  # every point of a relative segment counts from its start
            nums += [num((x - cx) / scale, places), num((y - cy) / scale, places)]
        out.append(letter.lower() + _join(nums))
        cx, cy = pts[-1]
        if letter == "M":
            sx, sy = cx, cy
    return "".join(out)
