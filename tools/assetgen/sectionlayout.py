"""The fixed places of a map section, shared by its pictures and its template.

Section units: the section is 1440 x 2336, x from -720 (left) to 720, y from
-1168 (bottom) to 1168, origin at its centre, y up as in the engine. The
section's pictures are half that size, with y down; `to_picture` converts."""

from typing import NamedTuple

WIDTH, HEIGHT = 1440, 2336
# The island and road pictures are drawn at half the section's size.
PICTURE_SCALE = 0.5
NODE_SIZE = 190
# Node centres stay at least this far apart.
NODE_GAP = 1.3 * NODE_SIZE
# Nothing of a node comes closer than this to the section's edge.
EDGE_MARGIN = 48
# The road's width, edges included.
ROAD_WIDTH = 76


class Box(NamedTuple):
    """A rectangle in section units: centre and size."""

    x: float
    y: float
    width: float
    height: float

    @property
    def left(self):
        return self.x - self.width / 2

    @property
    def right(self):
        return self.x + self.width / 2

    @property
    def bottom(self):
        return self.y - self.height / 2

    @property
    def top(self):
        return self.y + self.height / 2


# The road button sits in the bottom-right corner, the island's name is
# painted on a sign in the top-left one; nodes keep clear of both.
ROAD_BUTTON = Box(WIDTH / 2 - 124, -HEIGHT / 2 + 124, 150, 150)
NAME_SIGN = Box(-WIDTH / 2 + 36 + 330, HEIGHT / 2 - 36 - 75, 660, 150)
KEEP_CLEAR = (ROAD_BUTTON, NAME_SIGN)


def to_picture(x, y):
    """Section units to pixels of a section picture (origin top-left, y down)."""
    return (x + WIDTH / 2) * PICTURE_SCALE, (HEIGHT / 2 - y) * PICTURE_SCALE

