"""Card pictures of dice: one face of an ivory die with its pips."""

from .paint import CARD_MARGIN, CARD_SIZE, Sketch, darker, hex_colour

IVORY = hex_colour("FBF8F0")
IVORY_SHADE = hex_colour("E2DCCD")
RIM = hex_colour("5B5E6B")
PIP = hex_colour("1F2436")

# Pip places on a 3 x 3 grid (column, row), as on a real die, so that a face
# is read by its pattern rather than by counting.
PIP_PLACES = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}


def pip_places(count):
    """The grid places of the pips of the face showing `count`."""
    if not isinstance(count, int) or count not in PIP_PLACES:
        raise ValueError("a die face needs a 'count' from 1 to 6")
    return PIP_PLACES[count]


def face(params):
    """A die seen from above, showing `count` pips."""
    places = pip_places(params.get("count"))
    s = Sketch(CARD_SIZE, CARD_SIZE)
    left = CARD_MARGIN + 4
    right = CARD_SIZE - CARD_MARGIN - 4
    side = right - left
    body = s.mask(lambda p: p.rounded_rect((left, left, right, right), side * 0.18))
    s.shadow(body, dy=5, blur=5, opacity=0.35)
    s.fill(body, s.vertical_gradient(IVORY, IVORY_SHADE, left, right))
    s.inner_shade(body, blur=4, opacity=0.25, colour=darker(IVORY_SHADE, 0.4), dy=-4)
    s.stroke_ring(body, 3, RIM)

    pitch = side * 0.29
    radius = side * 0.115
    centre = CARD_SIZE / 2

    def spot(column, row):
        return centre + (column - 1) * pitch, centre + (row - 1) * pitch

    pips = s.mask(lambda p: [p.circle(*spot(column, row), radius) for column, row in places])
    s.fill(pips, PIP)
    # A faint light edge at the bottom of each hollow makes the pips look sunk in.
    s.inner_shade(pips, blur=2, opacity=0.5, colour=(255, 255, 255, 255), dy=-3)
    return s.finish()
