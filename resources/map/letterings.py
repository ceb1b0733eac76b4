"""The map pictures' own words under the host captions, and the flags of an
edition side by side: what the main window's map and the later hosts' draw
alike.
"""
import flags

LETTERING_PT = 8.0
# A caption label grows to fit its words from its fixed left and top: one
# line of 8.25 pt Verdana, about 13 logical pixels (195 twips) high whatever
# its design height, and where Verdana is missing (DejaVu Sans stands in) a
# little narrower than its design width. The map's lettering keeps inside
# the smaller of the two so that no letter peeks out beside a caption.
CAPTION_LINE_TWIPS = 195
CAPTION_PX = 8.25 * 96 / 72


def cover(caption, narrow_font):
    """The part of a caption's design rectangle that its label always
    covers, in twips: one line high, as wide as its words."""
    x, y, w, h = caption.rect
    w = min(w, narrow_font.width(caption.text, CAPTION_PX) * 15)
    h = min(h, CAPTION_LINE_TWIPS)
    return x, y, w, h


def _place(font, text, rect, size):
    """The size and the middle of the baseline of words centred in a
    rectangle of the picture, at most `size` big and a unit narrower than it."""
    x, y, w, h = rect
    size = min(size, (w - 1.0) / font.width(text, 1))
    return size, x + w / 2, y + h / 2 + 0.73 * size / 2


def words(font, text, rect, size):
    """White words centred in a rectangle of the picture, at most `size`
    big and a unit narrower than it."""
    size, x, baseline = _place(font, text, rect, size)
    return f'<path d="{font.path(text, size, x, baseline, "middle")}"/>'


def words_box(font, text, rect, size):
    """(left, top, width, height) of the letters words() draws."""
    size, x, baseline = _place(font, text, rect, size)
    return font.box(text, size, x, baseline, "middle")


class Overlap(ValueError):
    """Words of a picture lie under a host caption they are not written for."""


def _meet(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def check(placed, captions, picture_rect, table):
    """placed: (what, box in picture units, the edition whose caption the
    words are written under or None); captions: the table's caption
    controls; picture_rect: a control's rectangle of the window in picture
    units. A caption label lies over the picture and hides what is under
    it: words there are lost, or show beside the caption's own. Raises
    Overlap naming each pair."""
    clashes = []
    for what, box, own in placed:
        for caption in captions:
            if caption.edition != own and _meet(box, picture_rect(caption.rect)):
                clashes.append(f"{what} {tuple(round(v, 1) for v in box)} lies under the caption "
                               f"{caption.name} \"{caption.text}\" {caption.rect} ({table})")
    if clashes:
        raise Overlap("; ".join(clashes))


def side_by_side(edition, place_of):
    """The flag or flags of an edition, as (design, picture rectangle), side
    by side in the place that place_of(width:height ratio of the group, its
    wave left out) gives, in picture units."""
    designs = [make() for make in flags.FLAGS[edition]]
    gap = 0.12  # between neighbouring flags (Korea's and Japan's), in flag heights
    aspect = sum(d.aspect for d in designs) + gap * (len(designs) - 1)
    x, y, w, h = place_of(aspect / (1 + 2 * flags.WAVE))
    body_h = h / (1 + 2 * flags.WAVE)
    placed, left = [], x
    for d in designs:
        fw = d.aspect * body_h
        placed.append((d, (left, y, fw, h)))
        left += fw + gap * body_h
    return placed
