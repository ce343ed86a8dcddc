"""Card pictures: made from an emoji, or drawn by one of the drawing kinds."""

import sys

from . import clocks, dice, emoji, flags, glyphs, signs

DRAWING_KINDS = {
    "clock": clocks.analogue,
    "digitalClock": clocks.digital,
    "flag": flags.paint,
    "sign": signs.paint,
    "glyph": glyphs.glyph,
    "word": glyphs.word,
    "dots": glyphs.dots,
    "die": dice.face,
}


def render(make):
    """The 256 x 256 picture described by a deck list entry's way of making it."""
    if "emoji" in make:
        return emoji.render(make["emoji"])
    draw = make["draw"]
    params = {key: value for key, value in draw.items() if key != "kind"}
    return DRAWING_KINDS[draw["kind"]](params)


def painter_source(make):
    """The source file whose code decides how this picture looks."""
    if "emoji" in make:
        return emoji.__file__
    return sys.modules[DRAWING_KINDS[make["draw"]["kind"]].__module__].__file__
