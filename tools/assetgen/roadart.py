"""The road of a map section as a picture of its own, so that the map can hide
it and leave the island: a sandy path in the island's colours with a darker
edge and a dashed middle, on transparency. The picture is a quarter of the
section's size; the road is soft enough to be scaled up."""

import math

from PIL import Image, ImageDraw, ImageFilter

from .paint import darker, lighter, mix
from .sectionlayout import HEIGHT as SECTION_HEIGHT
from .sectionlayout import ROAD_WIDTH
from .sectionlayout import WIDTH as SECTION_WIDTH

SCALE = 0.25
WIDTH, HEIGHT = round(SECTION_WIDTH * SCALE), round(SECTION_HEIGHT * SCALE)
SUPERSAMPLE = 3
SURFACE_SHARE = 0.74
DASH, DASH_GAP, DASH_WIDTH = 22, 30, 7
SHADOW_DROP = 8


def _pixels(points, factor):
    scale = SCALE * factor
    return [((x + SECTION_WIDTH / 2) * scale, (SECTION_HEIGHT / 2 - y) * scale) for x, y in points]


def _stroke(draw, points, width, colour):
    """A polyline with round joints and caps; `width` in pixels."""
    if len(points) > 1:
        draw.line(points, fill=colour, width=max(1, round(width)), joint="curve")
    for x, y in (points[0], points[-1]):
        draw.ellipse([x - width / 2, y - width / 2, x + width / 2, y + width / 2], fill=colour)


def _dashes(points):
    """The pieces of the line that its dashes cover, in the line's units."""
    pieces, walked, next_start = [], 0.0, DASH_GAP / 2
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        while next_start < walked + length:
            start = (next_start - walked) / length
            end = min(1.0, (next_start + DASH - walked) / length)
            pieces.append([(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for t in (start, end)])
            next_start += DASH + DASH_GAP
        walked += length
    return pieces


def picture(sand, road_points):
    """The road through `road_points` (section units), in colours taken from
    the island's sand."""
    factor = SUPERSAMPLE
    big = Image.new("RGBA", (WIDTH * factor, HEIGHT * factor), (0, 0, 0, 0))
    line = _pixels(road_points, factor)
    width = ROAD_WIDTH * SCALE * factor
    shadow = Image.new("RGBA", big.size, (0, 0, 0, 0))
    _stroke(ImageDraw.Draw(shadow), [(x, y + SHADOW_DROP * SCALE * factor) for x, y in line], width, (30, 40, 30, 90))
    big.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(2 * factor)))
    draw = ImageDraw.Draw(big)
    sand = tuple(sand) + (255,)
    _stroke(draw, line, width, darker(sand, 0.5))
    _stroke(draw, line, width * SURFACE_SHARE, mix(lighter(sand, 0.12), (236, 214, 170, 255), 0.3))
    for piece in _dashes(road_points):
        _stroke(draw, _pixels(piece, factor), DASH_WIDTH * SCALE * factor, (255, 250, 236, 255))
    return big.resize((WIDTH, HEIGHT), Image.LANCZOS)
