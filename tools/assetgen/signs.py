"""Traffic sign card pictures: a sign plate of a given shape with a symbol.

Symbols are drawn in sign units: (0, 0) is the middle of the sign and 1 is
the sign's radius."""

import math

from PIL import Image, ImageChops

from .paint import BOLD_FONT, CARD_MARGIN, CARD_SIZE, Sketch, darker, font, lighter, regular_polygon

RED = (214, 40, 40, 255)
BLUE = (24, 88, 178, 255)
WHITE = (255, 255, 255, 255)
BLACK = (28, 28, 32, 255)
AMBER = (255, 176, 0, 255)
GREEN = (40, 170, 80, 255)
PLATE_EDGE = (150, 156, 166, 255)

CENTRE = CARD_SIZE / 2
RADIUS = CENTRE - CARD_MARGIN - 2


def _u(x, y):
    return (CENTRE + x * RADIUS, CENTRE + y * RADIUS)


def _us(points):
    return [_u(x, y) for x, y in points]


# Symbols -------------------------------------------------------------------


def _arrow(p, path, width, head=None):
    """A thick arrow along `path` (sign units) with its head at the last point."""
    head = head or width * 2.4
    tip = path[-1]
    # Walk back from the tip to where the head's base meets the shaft.
    shaft = list(path[:-1])
    while len(shaft) > 1 and math.dist(shaft[-1], tip) < head * 0.9:
        shaft.pop()
    back = shaft[-1]
    length = math.dist(back, tip)
    dx, dy = (tip[0] - back[0]) / length, (tip[1] - back[1]) / length
    base = (tip[0] - dx * head * 0.9, tip[1] - dy * head * 0.9)
    p.line(_us(shaft + [base]), width * RADIUS)
    nx, ny = -dy, dx
    spread = head * 0.62
    p.polygon(_us([tip, (base[0] + nx * spread, base[1] + ny * spread),
                   (base[0] - nx * spread, base[1] - ny * spread)]))


def _arc_points(cx, cy, r, start, end, steps=24):
    return [
        (cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
         cy + r * math.sin(math.radians(start + (end - start) * i / steps)))
        for i in range(steps + 1)
    ]


def _text(p, params):
    text = str(params.get("text", ""))
    if not text:
        raise ValueError("a sign with a text symbol needs a 'text'")
    size = RADIUS * 0.82
    limit = RADIUS * 1.1

    def width(points):
        left, _, right, _ = font(BOLD_FONT, points * p.factor).getbbox(text)
        return (right - left) / p.factor

    while width(size) > limit:
        size -= 2
    p.text(_u(0, 0.04), text, BOLD_FONT, size)


def _exclamation(p, params):
    p.line(_us([(0, -0.26), (0, 0.12)]), 0.15 * RADIUS)
    p.circle(*_u(0, 0.34), 0.09 * RADIUS)


def _crossroads(p, params):
    p.line(_us([(0, -0.4), (0, 0.42)]), 0.14 * RADIUS)
    p.line(_us([(-0.34, 0.05), (0.34, 0.05)]), 0.14 * RADIUS)


def _bend(p, params):
    side = -1 if params.get("direction") == "left" else 1
    path = [(-0.1 * side, 0.45), (-0.1 * side, 0.1)]
    path += [(x * side, y) for x, y in _arc_points(0.18, 0.08, 0.28, 180, 250, 8)[1:]]
    path += [(0.12 * side, -0.32)]
    _arrow(p, path, 0.12, 0.3)


def _two_way(p, params):
    _arrow(p, [(0.14, 0.45), (0.14, -0.34)], 0.1, 0.26)
    _arrow(p, [(-0.14, -0.3), (-0.14, 0.48)], 0.1, 0.26)


def _bumps(p, params):
    """Two humps on a road."""
    points = []
    for i in range(61):
        x = -0.45 + 0.9 * i / 60
        points.append((x, 0.22 - 0.3 * abs(math.sin((x + 0.45) / 0.9 * 2 * math.pi)) ** 0.9))
    p.polygon(_us(points + [(0.45, 0.34), (-0.45, 0.34)]))


def _narrows(p, params):
    for side in (-1, 1):
        p.line(_us([(0.3 * side, 0.42), (0.3 * side, 0.2), (0.12 * side, 0.0), (0.12 * side, -0.32)]), 0.1 * RADIUS)


def _traffic_lights(s, params):
    """Drawn in colour, so it paints on the sketch directly."""
    housing = s.mask(lambda p: p.rounded_rect((*_u(-0.17, -0.46), *_u(0.17, 0.42)), 0.1 * RADIUS))
    s.fill(housing, BLACK)
    for y, colour in ((-0.27, RED), (-0.02, AMBER), (0.23, GREEN)):
        lamp = s.mask(lambda p, y=y: p.circle(*_u(0, y), 0.1 * RADIUS))
        s.fill(lamp, s.radial_gradient(*_u(-0.03, y - 0.03), 0.14 * RADIUS, lighter(colour, 0.4), colour))


def _arrow_symbol(p, params):
    direction = params.get("direction", "ahead")
    paths = {
        "ahead": [(0, 0.55), (0, -0.55)],
        "left": [(0.2, 0.55), (0.2, 0.0), (-0.55, 0.0)],
        "right": [(-0.2, 0.55), (-0.2, 0.0), (0.55, 0.0)],
        "keepRight": [(-0.36, -0.36), (0.4, 0.4)],
        "oneWay": [(-0.62, 0), (0.66, 0)],
    }
    if direction not in paths:
        raise ValueError(f"unknown arrow direction {direction!r}; known: {', '.join(paths)}")
    _arrow(p, paths[direction], 0.2, 0.48)


def _roundabout(p, params):
    for k in range(3):
        start = 110 + k * 120
        # Anticlockwise on the picture: angles run downwards.
        _arrow(p, _arc_points(0, 0, 0.46, start, start - 98, 20), 0.14, 0.32)


def _bicycle(p, params):
    width = 0.065 * RADIUS
    for x in (-0.42, 0.42):
        cx, cy = _u(x, 0.18)
        p.arc(cx, cy, 0.27 * RADIUS, 0, 360, width)
    frame = [(-0.42, 0.18), (-0.06, 0.18), (0.28, -0.16), (-0.16, -0.16), (-0.42, 0.18)]
    p.line(_us(frame), width)
    p.line(_us([(-0.06, 0.18), (-0.2, -0.3)]), width)
    p.line(_us([(0.42, 0.18), (0.24, -0.36), (0.36, -0.4)]), width)
    p.line(_us([(-0.3, -0.31), (-0.1, -0.31)]), width * 1.3)


def _dead_end(s, params):
    stem = s.mask(lambda p: p.rect((*_u(-0.15, -0.25), *_u(0.15, 0.62))))
    s.fill(stem, WHITE)
    bar = s.mask(lambda p: p.rect((*_u(-0.45, -0.55), *_u(0.45, -0.25))))
    s.fill(bar, RED)


SYMBOLS = {
    "exclamation": _exclamation,
    "crossroads": _crossroads,
    "bend": _bend,
    "twoWay": _two_way,
    "bumps": _bumps,
    "narrows": _narrows,
    "arrow": _arrow_symbol,
    "roundabout": _roundabout,
    "bicycle": _bicycle,
    "text": _text,
}
COLOUR_SYMBOLS = {"trafficLights": _traffic_lights, "deadEnd": _dead_end}


# Plates --------------------------------------------------------------------


def _plate(s, outline_mask):
    """The metal edge and shadow every sign stands on."""
    s.shadow(outline_mask, dy=4, blur=5, opacity=0.35)
    s.fill(outline_mask, PLATE_EDGE)
    s.fill(s.shrunk(outline_mask, 1.5), s.vertical_gradient((255, 255, 255, 255), (226, 230, 236, 255)))


def _painted(s, mask, colour):
    s.fill(mask, s.vertical_gradient(lighter(colour, 0.12), darker(colour, 0.1)))


def _disc_sign(s, ring, ground):
    outline = s.mask(lambda p: p.circle(CENTRE, CENTRE, RADIUS))
    _plate(s, outline)
    inner = s.mask(lambda p: p.circle(CENTRE, CENTRE, RADIUS * 0.93))
    if ring is not None:
        _painted(s, inner, ring)
        inner = s.mask(lambda p: p.circle(CENTRE, CENTRE, RADIUS * 0.74))
    _painted(s, inner, ground)
    return inner


def _triangle_sign(s, pointing_up):
    rotation = -90 if pointing_up else 90
    drop = 0.12 if pointing_up else -0.12
    centre = (CENTRE, CENTRE + RADIUS * drop)

    def triangle(scale, corner):
        return s.mask(lambda p: p.rounded_polygon(
            regular_polygon(*centre, RADIUS * 1.08 * scale, 3, rotation), RADIUS * corner))

    _plate(s, triangle(1.0, 0.1))
    _painted(s, triangle(0.93, 0.085), RED)
    _painted(s, triangle(0.62, 0.04), WHITE)


def _octagon_sign(s):
    def octagon(scale):
        return s.mask(lambda p: p.rounded_polygon(
            regular_polygon(CENTRE, CENTRE, RADIUS * 0.98 * scale, 8, -90 + 22.5), RADIUS * 0.03))

    _plate(s, octagon(1.0))
    _painted(s, octagon(0.93), RED)


def _square_sign(s, ground):
    outline = s.mask(lambda p: p.rounded_rect((CARD_MARGIN + 2, CARD_MARGIN + 2, CARD_SIZE - CARD_MARGIN - 2,
                                               CARD_SIZE - CARD_MARGIN - 2), RADIUS * 0.2))
    _plate(s, outline)
    inner_box = (CARD_MARGIN + 10, CARD_MARGIN + 10, CARD_SIZE - CARD_MARGIN - 10, CARD_SIZE - CARD_MARGIN - 10)
    _painted(s, s.mask(lambda p: p.rounded_rect(inner_box, RADIUS * 0.14)), ground)


def _slash(s, ground, cross):
    bars = s.mask()
    pen = s.pen(bars)
    pen.line(_us([(-0.55, -0.55), (0.55, 0.55)]), RADIUS * 0.17)
    if cross:
        pen.line(_us([(-0.55, 0.55), (0.55, -0.55)]), RADIUS * 0.17)
    s.fill(s.intersect(bars, ground), RED)


def _symbol(s, params, colour, clip=None, scale=1.0, drop=0.0):
    """Paints the symbol named in params, shrunk by `scale` about the middle of
    the sign and moved down by `drop` sign units."""
    name = params.get("symbol")
    if name is None:
        return
    layer = Sketch(CARD_SIZE, CARD_SIZE, s.factor)
    if name in COLOUR_SYMBOLS:
        COLOUR_SYMBOLS[name](layer, params)
    elif name in SYMBOLS:
        layer.fill(layer.mask(lambda p: SYMBOLS[name](p, params)), colour)
    else:
        known = ", ".join(list(SYMBOLS) + list(COLOUR_SYMBOLS))
        raise ValueError(f"unknown sign symbol {name!r}; known: {known}")
    image = layer.image
    if scale != 1.0 or drop:
        middle = CENTRE * s.factor
        shift = drop * RADIUS * s.factor
        # The affine map takes each output pixel back to its source pixel.
        inverse = (1 / scale, 0, middle - middle / scale, 0, 1 / scale, middle - (middle + shift) / scale)
        image = image.transform(image.size, Image.AFFINE, inverse, resample=Image.BICUBIC)
    if clip is not None:
        image.putalpha(ImageChops.multiply(image.getchannel("A"), clip))
    s.image.alpha_composite(image)


def paint(params):
    shape = params.get("shape")
    s = Sketch(CARD_SIZE, CARD_SIZE)
    if shape == "prohibitory":
        _disc_sign(s, RED, WHITE)
        _symbol(s, params, BLACK)
    elif shape == "noEntry":
        _disc_sign(s, None, RED)
        s.fill(s.mask(lambda p: p.rounded_rect((*_u(-0.62, -0.15), *_u(0.62, 0.15)), RADIUS * 0.04)), WHITE)
    elif shape in ("noParking", "noStopping"):
        ground = _disc_sign(s, RED, BLUE)
        _slash(s, ground, cross=shape == "noStopping")
    elif shape == "mandatory":
        inner = _disc_sign(s, None, BLUE)
        _symbol(s, params, WHITE, inner)
    elif shape == "warning":
        _triangle_sign(s, pointing_up=True)
        _symbol(s, params, BLACK, scale=0.82, drop=0.2)
    elif shape == "giveWay":
        _triangle_sign(s, pointing_up=False)
    elif shape == "stop":
        _octagon_sign(s)
        s.fill(s.mask(lambda p: p.text(_u(0, 0.02), "STOP", BOLD_FONT, RADIUS * 0.5)), WHITE)
    elif shape == "info":
        _square_sign(s, BLUE)
        _symbol(s, params, WHITE)
    else:
        raise ValueError(f"unknown sign shape {shape!r}")
    return s.finish()
