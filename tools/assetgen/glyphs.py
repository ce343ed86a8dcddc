"""Card pictures made of type: letters and numbers, written words, and counting
dots."""

from .paint import BOLD_FONT, CARD_MARGIN, CARD_SIZE, Sketch, darker, font, hex_colour, lighter

PALETTE = ["E74C3C", "E67E22", "F1C40F", "2ECC71", "1ABC9C", "3498DB", "9B59B6", "E84393"]
WORD_COLOUR = "2C3E66"


def _text(params):
    text = params.get("text")
    if not isinstance(text, str) or not text.strip():
        raise ValueError("a glyph or word picture needs a 'text'")
    return text


def _colour(params, text):
    """The colour asked for, or one from the palette that neighbouring letters
    and numbers do not share."""
    if "color" in params:
        return hex_colour(params["color"])
    return hex_colour(PALETTE[sum(map(ord, text)) % len(PALETTE)])


def _fitted_size(text, path, width, height):
    """The largest font size at which `text` fits width by height."""
    size = height
    while size > 8:
        box = font(path, size).getbbox(text)
        if box[2] - box[0] <= width and box[3] - box[1] <= height:
            return size
        size -= 2
    return size


def _lettering(s, text, path, size, centre, outline):
    """Masks of the letters themselves and of the letters grown by `outline`."""
    body = s.mask(lambda p: p.text(centre, text, path, size))
    rim = s.mask(lambda p: p.text(centre, text, path, size, stroke=outline))
    return body, rim


def glyph(params):
    """A big, bright letter or number with a dark rim and a soft shadow."""
    text = _text(params)
    colour = _colour(params, text)
    s = Sketch(CARD_SIZE, CARD_SIZE)
    outline = 7
    room = CARD_SIZE - 2 * (CARD_MARGIN + outline)
    # Sized by a capital or digit of the same font, so that all letters (and
    # all numbers) of a deck stand equally tall; only wide texts shrink.
    reference = "8" if text.isdigit() else "H"
    size = min(_fitted_size(reference, BOLD_FONT, room, room * 0.9), _fitted_size(text, BOLD_FONT, room, room))
    body, rim = _lettering(s, text, BOLD_FONT, size, (CARD_SIZE / 2, CARD_SIZE / 2), outline)
    box = body.getbbox()
    top, bottom = box[1] / s.factor, box[3] / s.factor
    s.shadow(rim, dy=5, blur=5, opacity=0.35)
    s.fill(rim, s.vertical_gradient((255, 255, 255, 255), (236, 240, 248, 255), top, bottom))
    s.fill(body, s.vertical_gradient(lighter(colour, 0.3), darker(colour, 0.2), top, bottom))
    s.gloss(body, top, (top + bottom) / 2, opacity=0.3)
    s.inner_shade(body, blur=3, opacity=0.35, colour=darker(colour, 0.6), dy=-3)
    s.stroke_ring(rim, 1.5, darker(colour, 0.45), 0.85)
    return s.finish()


def word(params):
    """A word written across the card, in dark ink with a light rim."""
    text = _text(params)
    colour = hex_colour(params.get("color", WORD_COLOUR))
    s = Sketch(CARD_SIZE, CARD_SIZE)
    outline = 5
    room = CARD_SIZE - 2 * (CARD_MARGIN + outline)
    size = min(_fitted_size(text, BOLD_FONT, room, room * 0.42), 96)
    # Word and underline together sit in the middle of the card.
    body, rim = _lettering(s, text, BOLD_FONT, size, (CARD_SIZE / 2, CARD_SIZE / 2 - 10), outline)
    box = body.getbbox()
    top, bottom = box[1] / s.factor, box[3] / s.factor
    s.shadow(rim, dy=4, blur=4, opacity=0.25)
    s.fill(rim, (255, 255, 255, 255))
    s.fill(body, s.vertical_gradient(lighter(colour, 0.25), colour, top, bottom))
    underline_y = bottom + 14
    half = (box[2] - box[0]) / s.factor * 0.36
    bar = s.mask(lambda p: p.line([(CARD_SIZE / 2 - half, underline_y), (CARD_SIZE / 2 + half, underline_y)], 6))
    s.fill(bar, hex_colour(PALETTE[sum(map(ord, text)) % len(PALETTE)]))
    return s.finish()


def _dot_rows(count):
    """Rows of five, as on a counting frame."""
    rows = [5] * (count // 5)
    if count % 5:
        rows.append(count % 5)
    return rows


def dots(params):
    """`count` shiny counting dots in rows of five."""
    count = params.get("count")
    if not isinstance(count, int) or not 1 <= count <= 30:
        raise ValueError("a dots picture needs a 'count' from 1 to 30")
    colour = _colour(params, str(count))
    rows = _dot_rows(count)
    s = Sketch(CARD_SIZE, CARD_SIZE)
    room = CARD_SIZE - 2 * CARD_MARGIN
    pitch = min(room / max(max(rows), len(rows)), 76)
    radius = pitch * 0.4
    top = (CARD_SIZE - pitch * len(rows)) / 2 + pitch / 2
    centres = []
    for row, n in enumerate(rows):
        left = (CARD_SIZE - pitch * n) / 2 + pitch / 2
        centres.extend((left + i * pitch, top + row * pitch) for i in range(n))

    # One shaded ball, lit from the upper left, stamped at every place.
    ball = Sketch(round(radius * 2) + 2, round(radius * 2) + 2, s.factor)
    c = ball.width / 2
    disc = ball.mask(lambda p: p.circle(c, c, radius))
    ball.fill(disc, ball.radial_gradient(c - radius * 0.35, c - radius * 0.4, radius * 1.6,
                                         lighter(colour, 0.45), darker(colour, 0.25)))
    shine = ball.mask(lambda p: p.ellipse((c - radius * 0.55, c - radius * 0.75, c + radius * 0.15, c - radius * 0.25)))
    ball.fill(ball.intersect(ball.blurred(shine, radius * 0.08), disc), (255, 255, 255, 255), 0.5)
    ball.stroke_ring(disc, 1.2, darker(colour, 0.5), 0.5)

    all_dots = s.mask(lambda p: [p.circle(cx, cy, radius) for cx, cy in centres])
    s.shadow(all_dots, dy=3, blur=3, opacity=0.35)
    for cx, cy in centres:
        s.image.alpha_composite(ball.image, (round((cx - c) * s.factor), round((cy - c) * s.factor)))
    return s.finish()
