"""A node's preview picture: the first level's table as the screen shows it,
the first row of cards turned up on the challenge's pictures."""

import json
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 144, 256
# The reference canvas the layouts are written for.
CANVAS = (1440, 2560)
BACKGROUND = (28, 48, 84, 255)
CARD_BACK = (236, 242, 250, 255)
CARD_EDGE = (96, 120, 160, 255)
SPECIAL_CARD = (255, 214, 92, 255)


@lru_cache(maxsize=None)
def _layout(layouts_folder, name):
    with open(Path(layouts_folder) / f"{name}.json", encoding="utf-8") as file:
        return json.load(file)


@lru_cache(maxsize=256)
def _thumbnail(picture, size):
    return Image.open(picture).convert("RGBA").resize(size, Image.LANCZOS)


def _cells(layout):
    """(card name, centre x, centre y, width, height) in canvas units, from
    the layout's own position and scale."""
    rect = layout.get("rect", {})
    ox, oy = rect.get("position", [0, 0, 0])[:2]
    scale = rect.get("scale", [1, 1, 1])[0]
    for child in layout.get("children", []):
        position = child["rect"]["position"]
        width, height = child["rect"]["size"]
        yield child["name"], ox + position[0] * scale, oy + position[1] * scale, width * scale, height * scale


def render(layouts_folder, layout_name, card_pictures):
    """The preview of a table; `card_pictures` are the files of the deck's
    first pictures, shown on the first cards."""
    image = Image.new("RGBA", (WIDTH, HEIGHT), BACKGROUND)
    draw = ImageDraw.Draw(image)
    to_x, to_y = WIDTH / CANVAS[0], HEIGHT / CANVAS[1]
    cells = list(_cells(_layout(str(layouts_folder), layout_name)))
    playing = [cell for cell in cells if cell[0].startswith("Card ")]
    top_row = max((cell[2] for cell in playing), default=0)
    shown = iter(card_pictures)
    for name, x, y, width, height in cells:
        left, top = round(WIDTH / 2 + (x - width / 2) * to_x), round(HEIGHT / 2 - (y + height / 2) * to_y)
        right, bottom = round(left + width * to_x), round(top + height * to_y)
        special = not name.startswith("Card ")
        draw.rounded_rectangle((left, top, right, bottom), radius=max(1, (right - left) // 6),
                               fill=SPECIAL_CARD if special else CARD_BACK, outline=CARD_EDGE)
        if special or abs(y - top_row) > 1:
            continue
        picture = next(shown, None)
        side = max(1, min(right - left, bottom - top) - 2)
        if picture is not None:
            thumb = _thumbnail(str(picture), (side, side))
            image.alpha_composite(thumb, (left + (right - left - side) // 2, top + (bottom - top - side) // 2))
    return image
