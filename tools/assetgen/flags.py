"""Flag card pictures, drawn from a pattern and its colours."""

import math

from .paint import CARD_MARGIN, CARD_SIZE, Sketch, hex_colour, star_points

DEFAULT_RATIO = 1.5
MAX_HEIGHT = 172


def _colours(params, key, count=None):
    values = params.get(key)
    if not isinstance(values, list) or not values or (count is not None and len(values) != count):
        wanted = f"{count} colours" if count else "a list of colours"
        raise ValueError(f"flag parameter {key!r} needs {wanted}")
    return [hex_colour(v) for v in values]


def _stripes(s, area, params):
    colours = _colours(params, "colors")
    weights = params.get("weights", [1] * len(colours))
    if len(weights) != len(colours):
        raise ValueError("flag 'weights' must match 'colors'")
    x0, y0, x1, y1 = area
    vertical = params.get("direction", "horizontal") == "vertical"
    span = (x1 - x0) if vertical else (y1 - y0)
    pos = 0.0
    for colour, weight in zip(colours, weights):
        step = span * weight / sum(weights)
        if vertical:
            box = (x0 + pos, y0, x0 + pos + step + 0.5, y1)
        else:
            box = (x0, y0 + pos, x1, y0 + pos + step + 0.5)
        s.fill(s.mask(lambda p, b=box: p.rect(b)), colour)
        pos += step


def _nordic(s, area, params):
    """An off-centre cross, optionally with a narrower cross of a third colour
    inside it. crossCentre and crossWidth are fractions of the flag's height."""
    field, cross, *inner = _colours(params, "colors")
    x0, y0, x1, y1 = area
    h = y1 - y0
    width = h * params.get("crossWidth", 0.2)
    centre_x = x0 + h * params.get("crossCentre", 0.6)
    centre_y = (y0 + y1) / 2
    s.fill(s.mask(lambda p: p.rect(area)), field)

    def cross_mask(w):
        return s.mask(lambda p: (p.rect((x0, centre_y - w / 2, x1, centre_y + w / 2)),
                                 p.rect((centre_x - w / 2, y0, centre_x + w / 2, y1))))

    s.fill(cross_mask(width), cross)
    if inner:
        s.fill(cross_mask(width / 2), inner[0])


def _centred_cross(s, area, params):
    field, cross = _colours(params, "colors", 2)
    x0, y0, x1, y1 = area
    cx, cy, size = (x0 + x1) / 2, (y0 + y1) / 2, (y1 - y0)
    arm, bar = size * 0.31, size * 0.1
    s.fill(s.mask(lambda p: p.rect(area)), field)
    s.fill(s.mask(lambda p: (p.rect((cx - arm, cy - bar, cx + arm, cy + bar)),
                             p.rect((cx - bar, cy - arm, cx + bar, cy + arm)))), cross)


def _hoist_triangle(s, area, params):
    top, bottom, triangle = _colours(params, "colors", 3)
    x0, y0, x1, y1 = area
    mid = (y0 + y1) / 2
    s.fill(s.mask(lambda p: p.rect((x0, y0, x1, mid + 0.5))), top)
    s.fill(s.mask(lambda p: p.rect((x0, mid, x1, y1))), bottom)
    tip = x0 + (x1 - x0) / 2
    s.fill(s.mask(lambda p: p.polygon([(x0, y0), (tip, mid), (x0, y1)])), triangle)


def _canton_cross(s, area, params):
    """Nine stripes with a square canton holding a cross."""
    stripe, ground = _colours(params, "colors", 2)
    x0, y0, x1, y1 = area
    band = (y1 - y0) / 9
    s.fill(s.mask(lambda p: p.rect(area)), ground)
    for i in range(0, 9, 2):
        s.fill(s.mask(lambda p, i=i: p.rect((x0, y0 + i * band, x1, y0 + (i + 1) * band + 0.5))), stripe)
    side = band * 5
    s.fill(s.mask(lambda p: p.rect((x0, y0, x0 + side, y0 + side))), stripe)
    s.fill(s.mask(lambda p: (p.rect((x0, y0 + band * 2, x0 + side, y0 + band * 3)),
                             p.rect((x0 + band * 2, y0, x0 + band * 3, y0 + side)))), ground)


def _bar(p, start, end, width, offset=0.0):
    """A straight bar from `start` to `end`, shifted sideways by `offset`."""
    (ax, ay), (bx, by) = start, end
    length = math.hypot(bx - ax, by - ay)
    # Sideways is a quarter turn anticlockwise as seen on the picture.
    nx, ny = (by - ay) / length, -(bx - ax) / length
    near, far = offset - width / 2, offset + width / 2
    p.polygon([(ax + nx * near, ay + ny * near), (bx + nx * near, by + ny * near),
               (bx + nx * far, by + ny * far), (ax + nx * far, ay + ny * far)])


def _union(s, area, params):
    blue, white, red = _colours(params, "colors", 3)
    x0, y0, x1, y1 = area
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    unit = (y1 - y0) / 30
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    s.fill(s.mask(lambda p: p.rect(area)), blue)
    s.fill(s.mask(lambda p: [_bar(p, (cx, cy), k, unit * 6) for k in corners]), white)
    # The red saltire is counterchanged: each arm lies beside its white
    # arm's centre line, all turned the same way.
    s.fill(s.mask(lambda p: [_bar(p, (cx, cy), k, unit * 2, unit) for k in corners]), red)
    s.fill(s.mask(lambda p: (p.rect((x0, cy - unit * 5, x1, cy + unit * 5)),
                             p.rect((cx - unit * 5, y0, cx + unit * 5, y1)))), white)
    s.fill(s.mask(lambda p: (p.rect((x0, cy - unit * 3, x1, cy + unit * 3)),
                             p.rect((cx - unit * 3, y0, cx + unit * 3, y1)))), red)


def _star_ring(s, area, params):
    field, star = _colours(params, "colors", 2)
    x0, y0, x1, y1 = area
    cx, cy, h = (x0 + x1) / 2, (y0 + y1) / 2, (y1 - y0)
    s.fill(s.mask(lambda p: p.rect(area)), field)
    ring, size = h / 3, h / 18

    def stars(p):
        for i in range(12):
            a = math.radians(i * 30)
            p.polygon(star_points(cx + ring * math.sin(a), cy - ring * math.cos(a), size, size * 0.382))

    s.fill(s.mask(stars), star)


def _stars_and_stripes(s, area, params):
    """Thirteen stripes with a canton of fifty stars in nine staggered rows."""
    stripe, ground, canton = _colours(params, "colors", 3)
    x0, y0, x1, y1 = area
    band = (y1 - y0) / 13
    s.fill(s.mask(lambda p: p.rect(area)), ground)
    for i in range(0, 13, 2):
        s.fill(s.mask(lambda p, i=i: p.rect((x0, y0 + i * band, x1, y0 + (i + 1) * band + 0.5))), stripe)
    width, height = (x1 - x0) * 0.4, band * 7
    s.fill(s.mask(lambda p: p.rect((x0, y0, x0 + width, y0 + height))), canton)
    step_x, step_y = width / 12, height / 10

    def stars(p):
        for row in range(9):
            for column in range(row % 2, 11, 2):
                cx, cy = x0 + step_x * (column + 1), y0 + step_y * (row + 1)
                p.polygon(star_points(cx, cy, step_y * 0.45, step_y * 0.18))

    s.fill(s.mask(stars), ground)


def _rhombus(s, area, params):
    """A field holding a rhombus that holds a disc."""
    field, rhombus, disc = _colours(params, "colors", 3)
    x0, y0, x1, y1 = area
    cx, cy, h = (x0 + x1) / 2, (y0 + y1) / 2, (y1 - y0)
    inset = h * 0.085
    s.fill(s.mask(lambda p: p.rect(area)), field)
    s.fill(s.mask(lambda p: p.polygon([(x0 + inset * 1.2, cy), (cx, y0 + inset),
                                       (x1 - inset * 1.2, cy), (cx, y1 - inset)])), rhombus)
    s.fill(s.mask(lambda p: p.circle(cx, cy, h * 0.25)), disc)


PATTERNS = {
    "stripes": _stripes,
    "nordic": _nordic,
    "centredCross": _centred_cross,
    "hoistTriangle": _hoist_triangle,
    "cantonCross": _canton_cross,
    "union": _union,
    "starRing": _star_ring,
    "starsAndStripes": _stars_and_stripes,
    "rhombus": _rhombus,
}


def paint(params):
    """A waving-free, softly lit flag centred on the card picture."""
    pattern = PATTERNS.get(params.get("pattern"))
    if pattern is None:
        raise ValueError(f"unknown flag pattern {params.get('pattern')!r}; known: {', '.join(PATTERNS)}")
    ratio = params.get("ratio", DEFAULT_RATIO)
    s = Sketch(CARD_SIZE, CARD_SIZE)
    room = CARD_SIZE - 2 * CARD_MARGIN
    # Near-square flags are kept lower so that all flags look alike in size.
    h = min(room / ratio, MAX_HEIGHT)
    w = h * ratio
    x0, y0 = (CARD_SIZE - w) / 2, (CARD_SIZE - h) / 2
    area = (x0, y0, x0 + w, y0 + h)
    cloth = s.mask(lambda p: p.rounded_rect(area, 7))
    s.shadow(cloth, dy=4, blur=5, opacity=0.35)

    flag = Sketch(CARD_SIZE, CARD_SIZE)
    pattern(flag, area, params)
    flag.gloss(cloth, y0, y0 + h * 0.55, opacity=0.22)
    flag.inner_shade(cloth, blur=4, opacity=0.25)
    s.fill(cloth, flag.image)
    s.stroke_ring(cloth, 1.2, (0, 0, 0, 255), 0.18)
    return s.finish()
