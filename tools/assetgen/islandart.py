"""The pictures of the map's ten islands, one a map section: each its own
outline, its own colours and its own animals (from the colour emoji font,
like the card pictures), on a transparent sea, with the island's name on a
wooden sign. The island fills most of its section so that its road
(`roadpath`) finds room; animals and decorations keep clear of the road and
its nodes. A section is 1440 x 2336 units; the picture is half that, and the
map scales it to the window."""

import math
import random
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFilter

from . import emoji
from .paint import BOLD_FONT, Sketch, darker, font, lighter
from .sectionlayout import HEIGHT as SECTION_HEIGHT
from .sectionlayout import NAME_SIGN, NODE_SIZE, PICTURE_SCALE, ROAD_BUTTON, ROAD_WIDTH
from .sectionlayout import WIDTH as SECTION_WIDTH
from .sectionlayout import to_picture

WIDTH, HEIGHT = round(SECTION_WIDTH * PICTURE_SCALE), round(SECTION_HEIGHT * PICTURE_SCALE)
# The ground is drawn at section size, then halved.
FACTOR = 2
# Sea left around the island within its section, in section units.
SEA_SIDES, SEA_ENDS = 36, 44
ANIMAL_SIZES = (124, 104, 84, 66, 54)
DECORATION_SIZES = (92, 76, 60, 48)
DECORATION_TRIES = 1500
DECORATIONS_WANTED = 16
# The middle share of a decoration's square that its picture fills.
SOLID_SHARE = 0.8
# Pixels kept free between a decoration and the road, a node or another decoration.
CLEAR_GAP = 6


class IslandLook(NamedTuple):
    seed: int
    lobes: int  # bays and capes around the coast
    wobble: float  # how deep they cut in
    squareness: float  # 2 an oval; more, a rounded oblong
    taper: float  # how much wider the north is than the south (negative: narrower)
    sand: tuple
    grass: tuple
    animals: list  # emoji code points
    decorations: list


ISLANDS = {code: IslandLook(*values) for code, values in {
    "HARE": (1, 2, 0.10, 3.0, 0.0, (250, 232, 180), (132, 204, 92), ["1F407", "1F430"], ["1F955", "1F33C"]),
    "PARROT": (2, 3, 0.12, 3.4, 0.06, (246, 220, 160), (46, 170, 80), ["1F99C"], ["1F334", "1F34C"]),
    "SEAGULL": (3, 4, 0.10, 3.4, -0.04, (236, 236, 226), (150, 190, 170), ["1F426", "1F54A"], ["1FAA8", "1F41F"]),
    "BAT": (4, 5, 0.10, 4.0, 0.0, (170, 150, 140), (84, 70, 110), ["1F987"], ["1F319", "1F342"]),
    "HORSE": (5, 2, 0.15, 3.8, 0.1, (240, 214, 170), (120, 180, 120), ["1F40E", "1F434"], ["1F30A", "1F33E"]),
    "JAWS": (6, 6, 0.08, 3.4, -0.04, (226, 200, 150), (96, 140, 110), ["1F988"], ["1F30A", "1F480"]),
    "HOLLAND": (7, 3, 0.06, 4.0, 0.0, (244, 226, 186), (110, 196, 90), ["1F404"], ["1F337", "1F9C0"]),
    "WHALE": (8, 2, 0.16, 2.4, 0.2, (250, 236, 200), (120, 200, 220), ["1F40B", "1F433"], ["1F4A7", "1F41A"]),
    "DOLPHIN": (9, 3, 0.18, 2.6, -0.25, (248, 230, 196), (90, 170, 210), ["1F42C"], ["2B50", "1F30A"]),
    "SCALLOP": (10, 4, 0.2, 2.5, 0.0, (252, 220, 200), (240, 150, 160), ["1F41A", "1F980"], ["1F41A", "1F33A"]),
}.items()}


def _base_outline(look, t):
    """A point of the unit outline before bays and capes: between an oval and
    an oblong, wider to the north or the south."""
    c, s = math.cos(t), math.sin(t)
    power = 2 / look.squareness
    x, y = math.copysign(abs(c) ** power, c), math.copysign(abs(s) ** power, s)
    return x * (1 + look.taper * y), y


def coast(code, steps=200):
    """The island's coastline in section units (y up), filling the section
    but for a strip of sea."""
    look = ISLANDS[code]
    rng = random.Random(look.seed)
    waves = [(look.lobes, look.wobble, rng.uniform(0, math.tau))] + [
        (k, rng.uniform(0.2, 0.6) * look.wobble / k ** 0.5, rng.uniform(0, math.tau))
        for k in range(look.lobes + 1, look.lobes + 5)]
    raw = []
    for i in range(steps):
        t = math.tau * i / steps
        r = 1 + sum(a * math.sin(k * t + phase) for k, a, phase in waves)
        x, y = _base_outline(look, t)
        raw.append((x * r, y * r))
    xs, ys = [x for x, _ in raw], [y for _, y in raw]
    sx = (SECTION_WIDTH - 2 * SEA_SIDES) / (max(xs) - min(xs))
    sy = (SECTION_HEIGHT - 2 * SEA_ENDS) / (max(ys) - min(ys))
    mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return [((x - mx) * sx, (y - my) * sy) for x, y in raw]


def _big(points):
    """Section units to the pixels of the ground drawn at section size."""
    return [(x + SECTION_WIDTH / 2, SECTION_HEIGHT / 2 - y) for x, y in points]


def _shrunk(points, share):
    return [(x * share, y * share) for x, y in points]


def _ground(look, shore):
    sand, grass = look.sand, look.grass
    big = Image.new("RGBA", (WIDTH * FACTOR, HEIGHT * FACTOR), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    shallows = Image.new("L", big.size, 0)
    ImageDraw.Draw(shallows).polygon(_big(_shrunk(shore, 1.03)), fill=150)
    big.paste((170, 238, 244, 255), (0, 0), shallows.filter(ImageFilter.GaussianBlur(20)))
    draw.polygon([(x, y + 24) for x, y in _big(shore)], fill=tuple(int(c * 0.78) for c in sand) + (255,))
    draw.polygon(_big(shore), fill=sand + (255,))
    draw.polygon(_big(_shrunk(shore, 0.93)), fill=grass + (255,))
    draw.polygon(_big(_shrunk(shore, 0.74)), fill=tuple(min(255, int(c * 1.1)) for c in grass) + (255,))
    return big.resize((WIDTH, HEIGHT), Image.LANCZOS)


class _Clearance:
    """Where decorations may still go: a mask of the picture on which the sea,
    the road, the nodes, the sign, the road button and every decoration
    placed so far are blocked."""

    def __init__(self, shore, road):
        self.blocked = Image.new("L", (WIDTH, HEIGHT), 255)
        draw = ImageDraw.Draw(self.blocked)
        draw.polygon([to_picture(x, y) for x, y in _shrunk(shore, 0.97)], fill=0)
        line = [to_picture(x, y) for x, y in road.points]
        reach = ROAD_WIDTH * PICTURE_SCALE / 2 + CLEAR_GAP
        if len(line) > 1:
            draw.line(line, fill=255, width=round(2 * reach), joint="curve")
        node_reach = NODE_SIZE * PICTURE_SCALE / 2 + CLEAR_GAP
        for x, y in line[:1] + line[-1:]:
            draw.ellipse([x - reach, y - reach, x + reach, y + reach], fill=255)
        for x, y in (to_picture(x, y) for x, y in road.nodes):
            draw.ellipse([x - node_reach, y - node_reach, x + node_reach, y + node_reach], fill=255)
        for box in (NAME_SIGN, ROAD_BUTTON):
            draw.rectangle([*to_picture(box.left, box.top), *to_picture(box.right, box.bottom)], fill=255)

    def take(self, point, size):
        """Blocks the picture of `size` around `point` and answers True when
        it was free; its transparent corners may overlap."""
        half = size * SOLID_SHARE / 2
        box = tuple(round(v) for v in (point[0] - half, point[1] - half, point[0] + half, point[1] + half))
        if box[0] < 0 or box[1] < 0 or box[2] > WIDTH or box[3] > HEIGHT:
            return False
        if self.blocked.crop(box).getbbox() is not None:
            return False
        ImageDraw.Draw(self.blocked).rectangle(
            [box[0] - CLEAR_GAP, box[1] - CLEAR_GAP, box[2] + CLEAR_GAP, box[3] + CLEAR_GAP], fill=255)
        return True


def _decoration_spots(rng, clearance):
    """(centre, size, is_animal) of the decorations, largest that fit first."""
    spots = []
    for _ in range(DECORATION_TRIES):
        if len(spots) >= DECORATIONS_WANTED:
            break
        animal = len(spots) % 2 == 0
        point = (rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT))
        size = next((size for size in (ANIMAL_SIZES if animal else DECORATION_SIZES) if clearance.take(point, size)),
                    None)
        if size is not None:
            spots.append((point, size, animal))
    return sorted(spots, key=lambda spot: spot[0][1])


def _name_sign(name):
    """A wooden plank on two posts with the island's name, at the sign's
    size in picture pixels."""
    width, height = round(NAME_SIGN.width * PICTURE_SCALE), round(NAME_SIGN.height * PICTURE_SCALE)
    wood = (176, 112, 58, 255)
    s = Sketch(width, height)
    posts = s.mask(lambda p: (p.rounded_rect((width * 0.2 - 7, height * 0.4, width * 0.2 + 7, height), 4),
                              p.rounded_rect((width * 0.8 - 7, height * 0.4, width * 0.8 + 7, height), 4)))
    plank = s.mask(lambda p: p.rounded_rect((4, 4, width - 4, height * 0.78), 14))
    s.shadow(s.union(posts, plank), dy=4, blur=4, opacity=0.4)
    s.fill(posts, darker(wood, 0.3))
    s.fill(plank, s.vertical_gradient(lighter(wood, 0.18), darker(wood, 0.12), 4, height * 0.78))
    grain = s.mask(lambda p: [p.line([(24, y), (width - 24, y + 2)], 1.4) for y in (height * 0.22, height * 0.6)])
    s.fill(grain, darker(wood, 0.25), 0.45)
    s.stroke_ring(plank, 3, darker(wood, 0.45))
    nails = s.mask(lambda p: [p.circle(x, height * 0.39, 3.2) for x in (16, width - 16)])
    s.fill(nails, (90, 70, 60, 255))
    size = 44
    while size > 18 and _text_width(name, size) > width - 64:
        size -= 2
    centre = (width / 2, height * 0.39 + 1)
    s.fill(s.mask(lambda p: p.text(centre, name, BOLD_FONT, size, stroke=3)), (70, 38, 16, 255))
    s.fill(s.mask(lambda p: p.text(centre, name, BOLD_FONT, size)), (255, 244, 214, 255))
    return s.finish()


def _text_width(text, size):
    left, _, right, _ = font(BOLD_FONT, size).getbbox(text)
    return right - left


def picture(code, name, road):
    """The island `code` named `name`, around its road (a `roadpath.Road`)."""
    look = ISLANDS[code]
    shore = coast(code)
    image = _ground(look, shore)
    rng = random.Random(look.seed * 101)
    animals = [emoji.render(points) for points in look.animals]
    decorations = [emoji.render(points) for points in look.decorations]
    for i, ((x, y), size, animal) in enumerate(_decoration_spots(rng, _Clearance(shore, road))):
        art = animals[i % len(animals)] if animal else decorations[i % len(decorations)]
        thumb = art.resize((size, size), Image.LANCZOS)
        if rng.random() < 0.5:
            thumb = thumb.transpose(Image.FLIP_LEFT_RIGHT)
        image.alpha_composite(thumb, (int(x - size / 2), int(y - size / 2)))
    sign = _name_sign(name)
    left, top = to_picture(NAME_SIGN.left, NAME_SIGN.top)
    image.alpha_composite(sign, (round(left), round(top)))
    return image
