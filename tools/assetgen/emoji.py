"""Card pictures from the colour emoji font."""

from PIL import Image, ImageDraw, ImageFont

from .paint import CARD_MARGIN, CARD_SIZE, drop_shadow, fit_centred

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The font is a bitmap font with one strike; this size selects it.
STRIKE_SIZE = 109
# One glyph of the strike is at most 136 pixels wide; a sequence the font does
# not join into one glyph comes out as a row of several.
MAX_GLYPH_WIDTH = 150

_font = None


def _emoji_font():
    global _font
    if _font is None:
        _font = ImageFont.truetype(EMOJI_FONT, STRIKE_SIZE, layout_engine=ImageFont.Layout.RAQM)
    return _font


def parse_code_points(text):
    """'1F43B 200D 2744 FE0F' -> the string of those code points."""
    try:
        return "".join(chr(int(part, 16)) for part in text.split())
    except ValueError as error:
        raise ValueError(f"emoji {text!r} is not a list of hexadecimal code points") from error


def render(code_points):
    text = parse_code_points(code_points)
    glyph = Image.new("RGBA", (STRIKE_SIZE * 4, STRIKE_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(glyph).text((0, 0), text, font=_emoji_font(), embedded_color=True)
    # Drawing onto a transparent ground leaves the colours of the glyph's soft
    # edges multiplied by their coverage; read them back as premultiplied.
    glyph = Image.frombytes("RGBa", glyph.size, glyph.tobytes()).convert("RGBA")
    box = glyph.getbbox()
    if box is None:
        raise ValueError(f"the emoji font has no picture for {code_points}")
    if box[2] - box[0] > MAX_GLYPH_WIDTH:
        raise ValueError(f"the emoji font draws {code_points} as several pictures, not one")
    return drop_shadow(fit_centred(glyph, CARD_SIZE, CARD_MARGIN))
