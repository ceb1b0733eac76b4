"""Turns words into SVG path outlines read straight from a TrueType font.

The map draws all its words as outlines, so they look the same whatever fonts
the reader's machine has, and so their widths are known while laying out.
Only what DejaVu Sans needs is read: cmap format 4, hmtx, loca and glyf
(simple and composite glyphs). Kerning is left out; at these sizes it does
not show.
"""
import struct

import pathfmt

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
DEJAVU_BOOK = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.tables = self._read_directory()
        self.units = self._u16(self.tables["head"] + 18)
        self.long_loca = self._i16(self.tables["head"] + 50) == 1
        self.num_hmetrics = self._u16(self.tables["hhea"] + 34)
        self.cmap = self._read_cmap()
        self._cache = {}

    def _u16(self, off):
        return struct.unpack_from(">H", self.data, off)[0]

    def _i16(self, off):
        return struct.unpack_from(">h", self.data, off)[0]

    def _u32(self, off):
        return struct.unpack_from(">I", self.data, off)[0]

    def _read_directory(self):
        count = self._u16(4)
        tables = {}
        for i in range(count):
            rec = 12 + 16 * i
            tag = self.data[rec:rec + 4].decode("latin-1")
            tables[tag] = self._u32(rec + 8)
        return tables

    def _read_cmap(self):
        base = self.tables["cmap"]
        sub = None
        for i in range(self._u16(base + 2)):
            rec = base + 4 + 8 * i
            platform, encoding = self._u16(rec), self._u16(rec + 2)
            if (platform, encoding) in ((3, 1), (0, 3)):
                sub = base + self._u32(rec + 4)
                break
        assert sub is not None and self._u16(sub) == 4, "need a format 4 cmap"
        segs = self._u16(sub + 6) // 2
        ends, starts = sub + 14, sub + 16 + 2 * segs
        deltas, ranges = starts + 2 * segs, starts + 4 * segs
        cmap = {}
        for s in range(segs):
            end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
            delta, rng = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
            for code in range(start, min(end, 0xFFFE) + 1):
                if rng == 0:
                    gid = (code + delta) & 0xFFFF
                else:
                    at = ranges + 2 * s + rng + 2 * (code - start)
                    gid = self._u16(at)
                    gid = (gid + delta) & 0xFFFF if gid else 0
                cmap[code] = gid
        return cmap

    def advance(self, gid):
        i = min(gid, self.num_hmetrics - 1)
        return self._u16(self.tables["hmtx"] + 4 * i)

    def _glyph_range(self, gid):
        loca = self.tables["loca"]
        if self.long_loca:
            a, b = self._u32(loca + 4 * gid), self._u32(loca + 4 * gid + 4)
        else:
            a, b = 2 * self._u16(loca + 2 * gid), 2 * self._u16(loca + 2 * gid + 2)
        return self.tables["glyf"] + a, b - a

    def contours(self, gid):
        """Contours of a glyph: lists of (x, y, on_curve) in font units."""
        if gid not in self._cache:
            self._cache[gid] = self._read_glyph(gid)
        return self._cache[gid]

    def _read_glyph(self, gid):
        off, length = self._glyph_range(gid)
        if length == 0:
            return []
        n = self._i16(off)
        if n >= 0:
            return self._read_simple(off, n)
        return self._read_composite(off)

    def _read_simple(self, off, n):
        p = off + 10
        ends = [self._u16(p + 2 * i) for i in range(n)]
        p += 2 * n
        p += 2 + self._u16(p)  # skip instructions
        count = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < count:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * self.data[p])
                p += 1
        xs, p = self._read_coords(flags, p, 2, 16)
        ys, p = self._read_coords(flags, p, 4, 32)
        out, start = [], 0
        for end in ends:
            out.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return out

    def _read_coords(self, flags, p, short_bit, same_bit):
        vals, v = [], 0
        for f in flags:
            if f & short_bit:
                d = self.data[p]
                p += 1
                v += d if f & same_bit else -d
            elif not f & same_bit:
                v += self._i16(p)
                p += 2
            vals.append(v)
        return vals, p

    def _read_composite(self, off):
        p, out = off + 10, []
        while True:
            flags, gid = self._u16(p), self._u16(p + 2)
            p += 4
            if flags & 1:
                dx, dy = self._i16(p), self._i16(p + 2)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = self._i16(p) / 16384
                p += 2
            elif flags & 0x40:
                a, d = self._i16(p) / 16384, self._i16(p + 2) / 16384
                p += 4
            elif flags & 0x80:
                a, b, c, d = (self._i16(p + 2 * k) / 16384 for k in range(4))
                p += 8
            for contour in self.contours(gid):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on)
                            for x, y, on in contour])
            if not flags & 0x20:
                return out

    def glyph_id(self, ch):
        return self.cmap.get(ord(ch), 0)

    def width(self, text, size):
        """Advance width of a line of text at a font size (in user units)."""
        return sum(self.advance(self.glyph_id(ch)) for ch in text) * size / self.units

    def _start(self, text, size, x, anchor, spacing):
        """Where the first letter starts for text placed at x as anchor says."""
        total = self.width(text, size) + spacing * (len(text) - 1)
        if anchor == "middle":
            return x - total / 2
        if anchor == "end":
            return x - total
        return x

    def box(self, text, size, x, y, anchor="start", spacing=0.0):
        """(left, top, width, height) round the outlines of the text that
        path() draws with the same arguments: the box of their points, which
        holds every curve between them."""
        x = self._start(text, size, x, anchor, spacing)
        scale = size / self.units
        xs, ys = [], []
        for ch in text:
            gid = self.glyph_id(ch)
            for contour in self.contours(gid):
                xs += [x + px * scale for px, _, _ in contour]
                ys += [y - py * scale for _, py, _ in contour]
            x += self.advance(gid) * scale + spacing
        if not xs:
            return x, y, 0, 0
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def path(self, text, size, x, y, anchor="start", spacing=0.0, places=2):
        """Path data of text whose baseline starts at x, y (or is centred or
        ends there, as anchor says); spacing is extra room after each letter."""
        x = self._start(text, size, x, anchor, spacing)
        scale = size / self.units
        cmds = []
        for ch in text:
            gid = self.glyph_id(ch)
            for contour in self.contours(gid):
                cmds += _contour_cmds(contour, x, y, scale)
            x += self.advance(gid) * scale + spacing
        return pathfmt.compact(cmds, places)


def _contour_cmds(contour, ox, oy, scale):
    """One quadratic TrueType contour as path commands (y flipped to SVG's)."""
    pts = [(ox + x * scale, oy - y * scale, on) for x, y, on in contour]
    if not pts:
        return []
    # Start on an on-curve point; between two off-curve points there is an
    # implied on-curve point at their middle.
    start = next((i for i, p in enumerate(pts) if p[2]), None)
    if start is None:
        a, b = pts[0], pts[1]
        pts.insert(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
        start = 0
    pts = pts[start:] + pts[:start]
    cmds = [("M", [pts[0][0], pts[0][1]])]
    ctrl = None
    for x, y, on in pts[1:] + [pts[0]]:
        if on:
            cmds.append(("L", [x, y]) if ctrl is None else ("Q", [ctrl[0], ctrl[1], x, y]))
            ctrl = None
        else:
            if ctrl is not None:
                cmds.append(("Q", [ctrl[0], ctrl[1], (ctrl[0] + x) / 2, (ctrl[1] + y) / 2]))
            ctrl = (x, y)
    cmds.append(("Z", []))
    return cmds
