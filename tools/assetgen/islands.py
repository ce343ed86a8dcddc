"""The map's islands: a sandy island with a grassy top in shallow water, each
with its own landscape, seen from slightly above."""

import math
import random

from .paint import Sketch, darker, hex_colour, lighter

WIDTH, HEIGHT = 1024, 768
# Islands are large and soft; twice the size is enough for smooth edges.
FACTOR = 2

SAND_TOP, SAND_BOTTOM, SAND_SIDE = hex_colour("FBE9B7"), hex_colour("EBC47C"), hex_colour("C8975A")
GRASS_TOP, GRASS_BOTTOM, GRASS_SIDE = hex_colour("93DE5E"), hex_colour("4DAA4C"), hex_colour("3B873D")
SHALLOWS = hex_colour("9FEFF4")
LEAF, LEAF_DARK = hex_colour("3FA34A"), hex_colour("2A7A38")
TRUNK = hex_colour("9A6A3C")
ROCK = hex_colour("9AA3AE")


def _outline(rng, cx, cy, rx, ry, wobble, steps=240):
    """A closed, gently irregular loop around (cx, cy)."""
    waves = [(k, rng.uniform(0.3, 1.0) * wobble / k ** 0.5, rng.uniform(0, 2 * math.pi)) for k in range(2, 7)]
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        r = 1 + sum(a * math.sin(k * t + phase) for k, a, phase in waves)
        points.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return points


def _scaled(points, cx, cy, factor, dy=0):
    return [(cx + (x - cx) * factor, cy + (y - cy) * factor + dy) for x, y in points]


def _ground(s, rng):
    """Shallows, beach and grass; answers the grass's centre and radii."""
    cx, cy, rx, ry = WIDTH / 2, HEIGHT / 2 - 4, 388, 232
    coast = _outline(rng, cx, cy, rx, ry, 0.09)
    beach = s.mask(lambda p: p.polygon(coast))
    s.fill(s.blurred(s.mask(lambda p: p.polygon(_scaled(coast, cx, cy, 1.08, 12))), 14), SHALLOWS, 0.6)
    s.fill(s.blurred(s.mask(lambda p: p.polygon(_scaled(coast, cx, cy, 1.03, 10))), 3), (255, 255, 255, 255), 0.65)
    side = s.shifted(beach, 0, 22)
    s.fill(side, s.vertical_gradient(SAND_SIDE, darker(SAND_SIDE, 0.2), cy, cy + ry + 40))
    s.fill(beach, s.vertical_gradient(SAND_TOP, SAND_BOTTOM, cy - ry, cy + ry))
    s.inner_shade(beach, blur=8, opacity=0.25, colour=darker(SAND_SIDE, 0.3), dy=-6)

    gx, gy, grx, gry = cx + rng.uniform(-20, 20), cy - 16, rx * 0.8, ry * 0.74
    meadow = _outline(rng, gx, gy, grx, gry, 0.08)
    grass = s.mask(lambda p: p.polygon(meadow))
    s.fill(s.shifted(grass, 0, 12), GRASS_SIDE)
    s.fill(grass, s.vertical_gradient(GRASS_TOP, GRASS_BOTTOM, gy - gry, gy + gry))
    s.inner_shade(grass, blur=10, opacity=0.3, colour=darker(GRASS_SIDE, 0.3), dy=-8)
    s.gloss(grass, gy - gry, gy, opacity=0.2)
    return gx, gy, grx, gry


def _spots(rng, area, count, spread=0.62, gap=70):
    """Places on the grass, kept apart, sorted back to front."""
    gx, gy, grx, gry = area
    spots = []
    tries = 0
    while len(spots) < count and tries < count * 60:
        tries += 1
        a, d = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 1)) * spread
        x, y = gx + grx * d * math.cos(a), gy + gry * d * math.sin(a)
        if all(math.hypot(x - sx, (y - sy) * 1.6) > gap for sx, sy in spots):
            spots.append((x, y))
    return sorted(spots, key=lambda spot: spot[1])


def _ground_shadow(s, x, y, width):
    s.fill(s.blurred(s.mask(lambda p: p.ellipse((x - width, y - width * 0.3, x + width, y + width * 0.3))), 6),
           (20, 60, 20, 255), 0.3)


def _palm(s, rng, x, y, size=1.0):
    _ground_shadow(s, x + 20 * size, y, 40 * size)
    lean = rng.choice((-1, 1)) * rng.uniform(20, 40) * size
    height = 150 * size
    trunk = [(x + lean * (t ** 2), y - height * t) for t in (i / 10 for i in range(11))]
    top = trunk[-1]
    stem = s.mask(lambda p: p.line(trunk, 16 * size))
    s.fill(stem, s.vertical_gradient(lighter(TRUNK, 0.2), darker(TRUNK, 0.2), top[1], y))
    rings = s.mask(lambda p: [p.line([(px - 8 * size, py), (px + 8 * size, py + 3 * size)], 2.5 * size) for px, py in trunk[1:-1]])
    s.fill(s.intersect(rings, stem), darker(TRUNK, 0.35), 0.6)

    def frond(p, angle, length):
        a = math.radians(angle)
        points = []
        for i in range(9):
            t = i / 8
            droop = 30 * size * t * t
            width = math.sin(t * math.pi) * 16 * size
            px = top[0] + math.cos(a) * length * t
            py = top[1] + math.sin(a) * length * t * 0.6 + droop
            points.append((px - math.sin(a) * width, py - width * 0.5))
        for i in range(8, -1, -1):
            t = i / 8
            droop = 30 * size * t * t
            width = math.sin(t * math.pi) * 16 * size
            px = top[0] + math.cos(a) * length * t
            py = top[1] + math.sin(a) * length * t * 0.6 + droop
            points.append((px + math.sin(a) * width, py + width * 0.5))
        p.polygon(points)

    angles = [rng.uniform(-12, 12) + a for a in (200, 250, 300, 340, 20, 150, 100)]
    leaves = s.mask(lambda p: [frond(p, a, 90 * size) for a in angles])
    s.shadow(leaves, dy=4, blur=3, opacity=0.25)
    s.fill(leaves, s.vertical_gradient(lighter(LEAF, 0.25), LEAF_DARK, top[1] - 40 * size, top[1] + 50 * size))
    nuts = s.mask(lambda p: [p.circle(top[0] + dx * size, top[1] + 8 * size, 7 * size) for dx in (-8, 6)])
    s.fill(nuts, hex_colour("6B4423"))


def _round_tree(s, rng, x, y, size=1.0):
    _ground_shadow(s, x + 14 * size, y, 44 * size)
    stem = s.mask(lambda p: p.rounded_rect((x - 8 * size, y - 50 * size, x + 8 * size, y), 4 * size))
    s.fill(stem, darker(TRUNK, 0.1))
    green = hex_colour(rng.choice(("4CAF50", "43A047", "5DBB4F")))
    blobs = [(0, -88, 42), (-30, -66, 32), (30, -64, 34), (0, -56, 34)]
    crown = s.mask(lambda p: [p.circle(x + dx * size, y + dy * size, r * size) for dx, dy, r in blobs])
    s.shadow(crown, dy=5, blur=4, opacity=0.25)
    s.fill(crown, s.radial_gradient(x - 16 * size, y - 110 * size, 110 * size, lighter(green, 0.35), darker(green, 0.3)))


def _pine(s, rng, x, y, size=1.0):
    _ground_shadow(s, x + 12 * size, y, 30 * size)
    s.fill(s.mask(lambda p: p.rect((x - 6 * size, y - 26 * size, x + 6 * size, y))), darker(TRUNK, 0.2))
    layers = s.mask(lambda p: [p.rounded_polygon([(x, y - (70 + i * 34) * size), (x + (44 - i * 9) * size, y - (20 + i * 32) * size),
                                                  (x - (44 - i * 9) * size, y - (20 + i * 32) * size)], 4 * size)
                               for i in range(3)])
    dark = hex_colour("2E7D4F")
    s.shadow(layers, dy=4, blur=3, opacity=0.25)
    s.fill(layers, s.vertical_gradient(lighter(dark, 0.25), darker(dark, 0.2), y - 150 * size, y - 20 * size))
    right = s.mask(lambda p: p.rect((x, y - 170 * size, x + 60 * size, y)))
    s.fill(s.intersect(layers, right), (0, 0, 0, 255), 0.15)


def _mountain(s, rng, x, y, size=1.0, snow=True):
    peak = (x + rng.uniform(-10, 10) * size, y - 190 * size)
    base_l, base_r = (x - 130 * size, y), (x + 130 * size, y)
    body = s.mask(lambda p: p.rounded_polygon([peak, base_r, base_l], 6 * size))
    s.shadow(body, dy=6, blur=5, opacity=0.25)
    stone = hex_colour("8D99A6")
    s.fill(body, s.vertical_gradient(lighter(stone, 0.2), darker(stone, 0.15), peak[1], y))
    shade = s.mask(lambda p: p.polygon([peak, base_r, (x + 10 * size, y)]))
    s.fill(s.intersect(body, shade), (20, 30, 50, 255), 0.2)
    if snow:
        cap = s.mask(lambda p: p.polygon([(peak[0], peak[1] - 10), (peak[0] + 48 * size, peak[1] + 70 * size),
                                          (peak[0] + 18 * size, peak[1] + 56 * size), (peak[0], peak[1] + 76 * size),
                                          (peak[0] - 20 * size, peak[1] + 58 * size), (peak[0] - 48 * size, peak[1] + 70 * size)]))
        s.fill(s.intersect(cap, body), s.vertical_gradient((255, 255, 255, 255), (222, 232, 244, 255), peak[1], peak[1] + 76 * size))


def _rock(s, rng, x, y, size=1.0):
    w, h = rng.uniform(26, 40) * size, rng.uniform(18, 26) * size
    stone = s.mask(lambda p: p.ellipse((x - w, y - h * 1.6, x + w, y)))
    s.shadow(stone, dy=4, blur=3, opacity=0.3)
    s.fill(stone, s.vertical_gradient(lighter(ROCK, 0.3), darker(ROCK, 0.25), y - h * 1.6, y))
    s.gloss(stone, y - h * 1.6, y - h, opacity=0.3)


def _flowers(s, rng, area, count):
    gx, gy, grx, gry = area
    petals = s.mask()
    pen = s.pen(petals)
    centres = []
    for _ in range(count):
        a, d = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0.05, 1)) * 0.85
        centres.append((gx + grx * d * math.cos(a), gy + gry * d * math.sin(a)))
    for cx, cy in centres:
        for k in range(5):
            a = math.radians(k * 72)
            pen.circle(cx + 5 * math.cos(a), cy + 4 * math.sin(a), 4)
    s.fill(petals, hex_colour(rng.choice(("FFFFFF", "FFE066", "FF8FAB"))), 0.9)
    s.fill(s.mask(lambda p: [p.circle(cx, cy, 2.5) for cx, cy in centres]), hex_colour("F59F00"))


def _volcano(s, rng, x, y):
    cone = s.mask(lambda p: p.rounded_polygon([(x - 60, y - 200), (x + 60, y - 200), (x + 170, y), (x - 170, y)], 10))
    s.shadow(cone, dy=6, blur=5, opacity=0.3)
    earth = hex_colour("8B5E3C")
    s.fill(cone, s.vertical_gradient(lighter(earth, 0.15), darker(earth, 0.25), y - 210, y))
    shade = s.mask(lambda p: p.polygon([(x + 10, y - 210), (x + 200, y), (x + 20, y)]))
    s.fill(s.intersect(cone, shade), (20, 10, 0, 255), 0.18)
    crater = s.mask(lambda p: p.ellipse((x - 58, y - 222, x + 58, y - 190)))
    s.fill(crater, s.vertical_gradient(hex_colour("FF8A00"), hex_colour("C62828"), y - 222, y - 190))
    lava = s.mask(lambda p: (p.line([(x - 20, y - 200), (x - 34, y - 150), (x - 28, y - 110), (x - 46, y - 70)], 12),
                             p.line([(x + 24, y - 200), (x + 34, y - 160), (x + 52, y - 120)], 10)))
    s.fill(s.intersect(lava, cone), s.vertical_gradient(hex_colour("FFB300"), hex_colour("E65100"), y - 200, y - 70))
    smoke = s.mask(lambda p: [p.circle(x + dx, y - 240 + dy, r) for dx, dy, r in
                              ((0, 0, 28), (22, -34, 32), (-6, -72, 36), (26, -108, 30))])
    s.fill(s.blurred(smoke, 3), (236, 238, 242, 255), 0.75)


def _island(seed, furnish):
    rng = random.Random(seed)
    s = Sketch(WIDTH, HEIGHT, FACTOR)
    area = _ground(s, rng)
    _flowers(s, rng, area, 14)
    furnish(s, rng, area)
    return s.finish()


def _palm_beach(s, rng, area):
    spots = _spots(rng, area, 7, spread=0.75, gap=120)
    for i, (x, y) in enumerate(spots):
        if i % 3 == 2:
            _rock(s, rng, x, y + 30)
        else:
            _palm(s, rng, x, y + 40, rng.uniform(0.85, 1.1))


def _forest(s, rng, area):
    for x, y in _spots(rng, area, 11, gap=80):
        grow = rng.choice((_round_tree, _round_tree, _pine))
        grow(s, rng, x, y + 40, rng.uniform(0.8, 1.05))


def _mountains(s, rng, area):
    gx, gy, grx, gry = area
    _mountain(s, rng, gx - grx * 0.25, gy + 10, 1.0)
    _mountain(s, rng, gx + grx * 0.2, gy + 30, 1.2)
    for x, y in _spots(rng, (gx, gy + gry * 0.55, grx, gry * 0.45), 5, spread=0.9, gap=90):
        _pine(s, rng, x, y + 30, 0.8)


def _volcano_island(s, rng, area):
    gx, gy, grx, gry = area
    _volcano(s, rng, gx, gy + 40)
    for side in (-1, 1):
        _palm(s, rng, gx + side * grx * 0.62, gy + gry * 0.45, 0.9)
    _rock(s, rng, gx - grx * 0.3, gy + gry * 0.7)
    _rock(s, rng, gx + grx * 0.34, gy + gry * 0.75, 0.8)


PICTURES = {
    "Sprites/UI/Island1.png": lambda: _island(11, _palm_beach),
    "Sprites/UI/Island2.png": lambda: _island(22, _forest),
    "Sprites/UI/Island3.png": lambda: _island(33, _mountains),
    "Sprites/UI/Island4.png": lambda: _island(44, _volcano_island),
}
