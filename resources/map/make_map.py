#!/usr/bin/env python3
"""Writes map.svg, the picture of the main window: the host flags, one per
World Cup, in a ring round the trophy, in a night stadium. With it, the
later hosts' window's picture sedes.svg and the main window's button that
opens it, sedes-button.svg (sedes_map.py).

How to run (Python 3.8+, standard library only), from the repository root:

    # once, outside the source tree: the emblems come from flag-icons (MIT)
    npm install --prefix /tmp/map-npm flag-icons@7.6.0
    # the words are drawn from DejaVu Sans (Debian: fonts-dejavu-core)
    FLAG_ICONS=/tmp/map-npm/node_modules/flag-icons python3 resources/map/make_map.py
    # the same, plus a copy with the window's controls outlined
    FLAG_ICONS=... python3 resources/map/make_map.py --debug /tmp/map-debug.svg

Without FLAG_ICONS the package is looked for in
/work/scratch-map/node_modules/flag-icons. The output is the same on every run.
It prints, for every edition, the centre of its flag and the control that a
click there reaches, which must be that edition's hotspot. --debug also
writes a copy with the window's click areas and captions outlined. It stops
with an error naming both controls, and writes nothing, when a hotspot lies
over the place another hotspot's flag would take (the flag would be moved or
shrunk under it), or when any words of either picture (the title, a
button's, an edition's lettering) lie under a host caption of its window
other than the one they are written for (naming the words and the caption,
and the table it stands in); hotspots may otherwise
overlap (a flag keeps a margin from those above), and captions lie under them.

To check that map.svg is what the table makes, write to another file and
compare: `make_map.py --out /tmp/map.svg && cmp /tmp/map.svg resources/map/map.svg`
(and --sedes-out, --button-out likewise).

Every place is computed from the window's own table of controls,
ui/front/homecontrols.txt, read by map_layout.py: flags go into the free part
of their hotspots, the letterings under the captions. Run it again whenever
that table changes, and commit the new map.svg; the later hosts' window
reads ui/front/sedescontrols.txt the same way.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

import flags  # noqa: E402
import glyphs  # noqa: E402
import letterings  # noqa: E402
import map_layout as L  # noqa: E402
import scenery  # noqa: E402
import sedes_map  # noqa: E402
from pathfmt import num as fmt  # noqa: E402
from trophy import trophy  # noqa: E402

def flag_places():
    """Edition -> list of (design, picture rectangle) for its flag(s)."""
    return {i: letterings.side_by_side(i + 1, lambda aspect, i=i: L.rect_to_pic(L.flag_place(i, aspect)))
            for i in range(len(L.HOTSPOTS))}


def caption_cover(caption, narrow_font):
    """The part of a caption's design rectangle that its label always
    covers and that lies on the picture, in twips."""
    return visible(*letterings.cover(caption, narrow_font))


def visible(x, y, w, h):
    """The part of a rectangle of the window that lies on the picture."""
    return x, y, w, min(h, L.VISIBLE_BOTTOM - y)



def lettering(font, narrow_font, i, box=False):
    """White words of the map under the caption label of hotspot i, or
    with `box` the box of their letters."""
    size = letterings.LETTERING_PT * 96 / 72 * L.PIC_W / (L.IMAGE_RECT[2] / 15)
    draw = letterings.words_box if box else letterings.words
    return draw(font, L.lettering_text(i), L.rect_to_pic(caption_cover(L.caption_of(i), narrow_font)), size)


def check_centres(places):
    ok = True
    print("edition  flag centre (twips)   (picture)         control reached")
    for i, placed in places.items():
        # the flag group's centre; for 2002, each flag's own centre too
        pts = []
        x0 = min(r[0] for _, r in placed)
        x1 = max(r[0] + r[2] for _, r in placed)
        y0, h = placed[0][1][1], placed[0][1][3]
        pts.append(((x0 + x1) / 2, y0 + h / 2))
        if len(placed) > 1:
            pts += [(r[0] + r[2] / 2, r[1] + r[3] / 2) for _, r in placed]
        for px, py in pts:
            tx = px * L.IMAGE_RECT[2] / L.PIC_W + L.IMAGE_RECT[0]
            ty = py * L.IMAGE_RECT[3] / L.PIC_H + L.IMAGE_RECT[1]
            hit = L.control_at(tx, ty)
            good = hit == f"Label3({i})"
            ok &= good
            print(f"{L.lettering_text(i)[-4:]:>7}  ({tx:6.0f}, {ty:6.0f})   "
                  f"({px:6.1f}, {py:6.1f})   {hit}{'' if good else '   <-- WRONG'}")
    return ok


def build(debug=False):
    bold = glyphs.Font(glyphs.DEJAVU_BOLD)
    W, H = L.PIC_W, L.PIC_H
    cup = L.rect_to_pic(L.TROPHY)
    centre = (cup[0] + cup[2] / 2, cup[1] + cup[3] / 2)
    defs, body = [flags.GRADIENTS], []

    def add(piece):
        d, b = piece
        defs.append(d)
        body.append(b)

    add(scenery.sky(W, H, centre))
    add(scenery.stands(W))
    add(scenery.pitch(W, H, centre))
    add(scenery.beams(W, H))
    add(scenery.rays(centre, 175))
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
    add(scenery.orbit((centre[0] - 4, centre[1] - 2), 178, 127))
    body.append(scenery.plate(L.rect_to_pic(L.VERSION)))
    body.append(scenery.plate(L.rect_to_pic(L.WEB)))
    add(trophy(bold, cup))
    # the title sits between the globe and the close mark, above the flags
    g = L.rect_to_pic(L.GLOBE)
    x = L.rect_to_pic(L.CLOSE)
    top_flag = min(L.rect_to_pic(r)[1] for r in L.HOTSPOTS)
    title_place = (bold, g[0] + g[2] + 4, x[0] - 4, top_flag - 8, 25)
    add(scenery.title(*title_place))
    words = [(f'the title lettering "{" ".join(scenery.TITLE_WORDS)}"', scenery.title_box(*title_place), None)]
    add(scenery.globe(g))
    add(scenery.close_mark(x))
    for k, rect in enumerate(L.TOURNAMENTS):
        bx, by, bw, bh = L.rect_to_pic(rect)
        bh = min(bh, H - by) - 4  # the label runs past the picture's foot
        button = (bx + 3, by + 2, bw - 6, bh - 1)
        add(scenery.button(bold, button, "OTROS TORNEOS", f"btn{k}"))
        words.append(('the button lettering "OTROS TORNEOS"', scenery.button_words_box(bold, button, "OTROS TORNEOS"),
                      None))

    book = glyphs.Font(glyphs.DEJAVU_BOOK)
    for caption in L.CAPTIONS:
        body.append(scenery.caption_bed(L.rect_to_pic(caption_cover(caption, book))))
    body.append(scenery.patch_plate(L.rect_to_pic(visible(*L.PATCH)), W / (L.IMAGE_RECT[2] / 15)))
    places = flag_places()
    for i, placed in places.items():
        for k, (design, rect) in enumerate(placed):
            phase = flags.PHASES[(i + 2 * k) % len(flags.PHASES)]
            body.append(flags.render(design, rect, phase))
    # The lettering of the flag under the patch (1970's) would lie under the
    # patch's plate, never seen; its caption stands beside its flag with
    # nothing of the map's under it.
    shown = [i for i in range(len(L.HOTSPOTS)) if i != L.HOTSPOT_UNDER_PATCH]
    letters = "".join(lettering(bold, book, i) for i in shown)
    body.append(f'<g fill="#fff">{letters}</g>')
    words += [(f'the lettering "{L.lettering_text(i)}"', lettering(bold, book, i, box=True), i + 1)
              for i in shown]
    letterings.check(words, L.CAPTIONS, lambda r: L.rect_to_pic(visible(*r)), "ui/front/homecontrols.txt")
    if debug:
        body.append(debug_overlay())
    ok = check_centres(places)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
           '<!-- Generated by make_map.py; do not edit. Emblems of the flags of Uruguay, '
           'Brazil, Mexico, Argentina and Spain from flag-icons (MIT licence, '
           'see SOURCES.md). -->\n'
           f'<defs>{"".join(defs)}</defs>\n{"".join(body)}\n</svg>\n')
    return svg, ok


def debug_overlay():
    """Outlines of the window's controls, to check the picture against them."""
    out = []

    def box(rect, colour, label=""):
        x, y, w, h = L.rect_to_pic(rect)
        out.append(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
                   f'fill="none" stroke="{colour}" stroke-width="0.6"/>')
    for r in L.HOTSPOTS:
        box(r, "#00ff00")
    for r in [c.rect for c in L.CAPTIONS] + [L.PATCH]:
        box(r, "#ff00ff")
    for r in L.LABELS:
        box(r, "#00ffff")
    return "".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(HERE, "map.svg"))
    ap.add_argument("--sedes-out", default=os.path.join(HERE, "sedes.svg"),
                    help="the later hosts' window's picture")
    ap.add_argument("--button-out", default=os.path.join(HERE, "sedes-button.svg"),
                    help="the main window's button that opens that window")
    ap.add_argument("--debug", help="also write a copy with the controls outlined")
    args = ap.parse_args()
    try:
        svg, ok = build()
        bold, book = glyphs.Font(glyphs.DEJAVU_BOLD), glyphs.Font(glyphs.DEJAVU_BOOK)
        sedes = sedes_map.build(bold, book)
    except (L.HotspotOverlap, letterings.Overlap) as e:
        sys.exit(f"make_map.py: {e}")
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(svg)
    if args.debug:
        with open(args.debug, "w", encoding="utf-8") as f:
            f.write(build(debug=True)[0])
    print(f"wrote {args.out} ({len(svg) // 1024} KiB)")
    for path, text in ((args.sedes_out, sedes),
                       (args.button_out, sedes_map.button(bold))):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"wrote {path} ({len(text) // 1024} KiB)")
    if not ok:
        sys.exit("a flag centre does not reach its own hotspot")


if __name__ == "__main__":
    main()
