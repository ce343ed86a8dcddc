"""The pictures of the map's ten islands, one a map section: each its own
outline, its own colours and its own animals (from the colour emoji font,
like the card pictures), on a transparent sea. A section is 1440 x 2336
units; the picture is half that, and the map scales it to the window."""

import math
import random
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFilter

from . import emoji

WIDTH, HEIGHT = 720, 1168
FACTOR = 2
ANIMAL_SIZE = 132
DECORATION_SIZE = 96


class IslandLook(NamedTuple):
    seed: int
    lobes: int  # bays and capes around the coast
    wobble: float  # how deep they cut in
    width_share: float  # of the picture's width
    height_share: float
    sand: tuple
    grass: tuple
    animals: list  # emoji code points
    decorations: list


ISLANDS = {code: IslandLook(*values) for code, values in {
    "HARE": (1, 2, 0.10, 0.86, 0.84, (250, 232, 180), (132, 204, 92), ["1F407", "1F430"], ["1F955", "1F33C"]),
    "PARROT": (2, 3, 0.16, 0.90, 0.86, (246, 220, 160), (46, 170, 80), ["1F99C"], ["1F334", "1F34C"]),
    "SEAGULL": (3, 4, 0.12, 0.80, 0.88, (236, 236, 226), (150, 190, 170), ["1F426", "1F54A"], ["1FAA8", "1F41F"]),
    "BAT": (4, 5, 0.20, 0.84, 0.80, (170, 150, 140), (84, 70, 110), ["1F987"], ["1F319", "1F342"]),
    "HORSE": (5, 2, 0.22, 0.78, 0.90, (240, 214, 170), (120, 180, 120), ["1F40E", "1F434"], ["1F30A", "1F33E"]),
    "JAWS": (6, 6, 0.18, 0.88, 0.82, (226, 200, 150), (96, 140, 110), ["1F988"], ["1F30A", "1F480"]),
    "HOLLAND": (7, 3, 0.06, 0.92, 0.80, (244, 226, 186), (110, 196, 90), ["1F404"], ["1F337", "1F9C0"]),
    "WHALE": (8, 2, 0.08, 0.84, 0.86, (250, 236, 200), (120, 200, 220), ["1F40B", "1F433"], ["1F4A7", "1F41A"]),
    "DOLPHIN": (9, 3, 0.10, 0.86, 0.84, (248, 230, 196), (90, 170, 210), ["1F42C"], ["2B50", "1F30A"]),
    "SCALLOP": (10, 4, 0.14, 0.80, 0.86, (252, 220, 200), (240, 150, 160), ["1F41A", "1F980"], ["1F41A", "1F33A"]),
}.items()}


def _outline(rng, lobes, wobble, rx, ry, steps=200):
    cx, cy = WIDTH * FACTOR / 2, HEIGHT * FACTOR / 2
    waves = [(lobes, wobble, rng.uniform(0, math.tau))] + [
        (k, rng.uniform(0.2, 0.6) * wobble / k ** 0.5, rng.uniform(0, math.tau)) for k in range(lobes + 1, lobes + 5)]
    points = []
    for i in range(steps):
        t = math.tau * i / steps
        r = 1 + sum(a * math.sin(k * t + phase) for k, a, phase in waves)
        points.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return points


def _shrunk(points, share):
    cx, cy = WIDTH * FACTOR / 2, HEIGHT * FACTOR / 2
    return [(cx + (x - cx) * share, cy + (y - cy) * share) for x, y in points]


def _ground(rng, look):
    lobes, wobble, width_share, height_share = look.lobes, look.wobble, look.width_share, look.height_share
    sand, grass = look.sand, look.grass
    big = Image.new("RGBA", (WIDTH * FACTOR, HEIGHT * FACTOR), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    coast = _outline(rng, lobes, wobble, WIDTH * FACTOR * width_share / 2 * 0.9, HEIGHT * FACTOR * height_share / 2 * 0.9)
    shallows = Image.new("L", big.size, 0)
    ImageDraw.Draw(shallows).polygon(_shrunk(coast, 1.06), fill=150)
    big.paste((170, 238, 244, 255), (0, 0), shallows.filter(ImageFilter.GaussianBlur(24)))
    draw.polygon([(x, y + 28) for x, y in coast], fill=tuple(int(c * 0.78) for c in sand) + (255,))
    draw.polygon(coast, fill=sand + (255,))
    draw.polygon(_shrunk(coast, 0.84), fill=grass + (255,))
    draw.polygon(_shrunk(coast, 0.66), fill=tuple(min(255, int(c * 1.12)) for c in grass) + (255,))
    return big.resize((WIDTH, HEIGHT), Image.LANCZOS)


def _spots(rng, count, gap):
    spots, tries = [], 0
    while len(spots) < count and tries < count * 80:
        tries += 1
        a, d = rng.uniform(0, math.tau), math.sqrt(rng.uniform(0, 1)) * 0.62
        x, y = WIDTH / 2 + WIDTH * 0.4 * d * math.cos(a), HEIGHT / 2 + HEIGHT * 0.4 * d * math.sin(a)
        if all(math.hypot(x - sx, y - sy) > gap for sx, sy in spots):
            spots.append((x, y))
    return sorted(spots, key=lambda spot: spot[1])


def picture(code):
    look = ISLANDS[code]
    rng = random.Random(look.seed)
    image = _ground(rng, look)
    animals = [emoji.render(points) for points in look.animals]
    decorations = [emoji.render(points) for points in look.decorations]
    for i, (x, y) in enumerate(_spots(rng, 14, 120)):
        art, size = (animals[i % len(animals)], ANIMAL_SIZE) if i % 2 == 0 else (decorations[i // 2 % len(decorations)], DECORATION_SIZE)
        thumb = art.resize((size, size), Image.LANCZOS)
        if rng.random() < 0.5:
            thumb = thumb.transpose(Image.FLIP_LEFT_RIGHT)
        image.alpha_composite(thumb, (int(x - size / 2), int(y - size / 2)))
    return image
