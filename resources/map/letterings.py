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


def words(font, text, rect, size):
    """White words centred in a rectangle of the picture, at most `size`
    big and a unit narrower than it."""
    x, y, w, h = rect
    size = min(size, (w - 1.0) / font.width(text, 1))
    baseline = y + h / 2 + 0.73 * size / 2
    return f'<path d="{font.path(text, size, x + w / 2, baseline, "middle")}"/>'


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
