"""The road of a map section and the places of its nodes on it.

The road winds over the island's land in rows, from the bottom up: the first
row runs left to right and each row turns up into the next in a half loop, so
chapter 1 sits at the bottom and the last chapter at the top. Nodes stand at
equal straight-line steps along the road, the first at its start and the last
at its end. Of the numbers of rows that keep the nodes apart, the one whose
step comes closest to a comfortable stride is taken; when no number of rows
fits the nodes on the land, the land is taken a little wider (the outermost
nodes then stand on the beach) until they fit. Everything is in section units
(`sectionlayout`) and deterministic."""

import math
from typing import NamedTuple

from .sectionlayout import EDGE_MARGIN, HEIGHT, KEEP_CLEAR, NODE_GAP, NODE_SIZE, WIDTH

# How much of a node may reach over the coast, as a share of its half size.
OVERHANG = 0.3
# Space between a node's edge and the road button or the name sign.
CLEARANCE = 24
# The stride the rows are chosen for, and the widest gap between two rows.
STRIDE = 1.8 * NODE_SIZE
ROW_GAP_MAX = 2.3 * NODE_SIZE
# A row is worth laying only where it holds two node steps.
SHORTEST_ROW = 2 * NODE_GAP
ROW_SEARCH_STEP = 8
TURN_STEPS = 24
# Where a turn's curve is checked against the coast.
TURN_CHECKS = [i / 8 for i in range(9)]
# The road is walked in steps of this length when the nodes are placed.
WALK_STEP = 6
STEP_SEARCHES = 16
# Wider takes of the land, in turn, when the nodes do not fit on it.
LAND_GROWTH = [1.0, 1.08, 1.16, 1.3, 1.5]


class Road(NamedTuple):
    points: list  # the road's centre line, (x, y) from its start
    nodes: list  # node centres (x, y), in chapter order


def _crossings(land, y):
    xs = []
    for (x0, y0), (x1, y1) in zip(land, land[1:] + land[:1]):
        if (y0 <= y < y1) or (y1 <= y < y0):
            xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    return sorted(xs)


def _span(land, y):
    """The widest stretch of land along the line at y, or None."""
    xs = _crossings(land, y)
    spans = [(xs[i], xs[i + 1]) for i in range(0, len(xs) - 1, 2)]
    return max(spans, key=lambda span: span[1] - span[0], default=None)


def _room(land, y):
    """Where a node centred at height y may stand: on land but for its
    overhang, inside the section, clear of the road button and the sign."""
    inset = NODE_SIZE / 2 * (1 - OVERHANG)
    spans = [_span(land, y + dy) for dy in (-inset, 0, inset)]
    if None in spans:
        return None
    left = max(max(span[0] for span in spans) + inset, -WIDTH / 2 + EDGE_MARGIN + NODE_SIZE / 2)
    right = min(min(span[1] for span in spans) - inset, WIDTH / 2 - EDGE_MARGIN - NODE_SIZE / 2)
    reach = NODE_SIZE / 2 + CLEARANCE
    for box in KEEP_CLEAR:
        if y - reach < box.top and y + reach > box.bottom:
            if box.x > 0:
                right = min(right, box.left - reach)
            else:
                left = max(left, box.right + reach)
    return (left, right) if left < right else None


def _heights(land):
    """The lowest and highest row worth laying, or None."""
    ys = [y for _, y in land]
    low = max(min(ys), -HEIGHT / 2 + EDGE_MARGIN + NODE_SIZE / 2)
    high = min(max(ys), HEIGHT / 2 - EDGE_MARGIN - NODE_SIZE / 2)
    usable = []
    for step in range(int((high - low) // ROW_SEARCH_STEP) + 1):
        y = low + step * ROW_SEARCH_STEP
        room = _room(land, y)
        if room is not None and room[1] - room[0] >= SHORTEST_ROW:
            usable.append(y)
    return (usable[0], usable[-1]) if usable else None


def _row_heights(low, high, rows):
    if rows == 1:
        return [low]
    gap = min(ROW_GAP_MAX, (high - low) / (rows - 1))
    # A block of rows that does not fill the island sits in its middle.
    start = low + (high - low - gap * (rows - 1)) / 2
    return [start + gap * i for i in range(rows)]


def _turn(x, y0, y1, side, t):
    """A point of the half loop from (x, y0) up to (x, y1), bulging to `side`
    (+1 right, -1 left): a cubic curve with both handles level and 2/3 of the
    rise long, so that it bulges half the rise."""
    rise = y1 - y0
    return x + side * 2 * rise * t * (1 - t), y0 + rise * (3 * t * t - 2 * t * t * t)


def _turn_end(land, y0, y1, side):
    """How far out a turn between the rows at y0 and y1 may start, or None."""
    limits = []
    for t in TURN_CHECKS:
        bulge, y = _turn(0, y0, y1, side, t)
        room = _room(land, y)
        if room is None:
            return None
        limits.append((room[1] if side > 0 else room[0]) - bulge)
    return min(limits) if side > 0 else max(limits)


def _rows_path(land, ys):
    """The road's centre line through rows at heights ys, or None when a row
    or a turn finds no room."""
    rooms = [_room(land, y) for y in ys]
    if None in rooms:
        return None
    ends = [list(room) for room in rooms]
    for i in range(len(ys) - 1):
        side = 1 if i % 2 == 0 else -1
        end = _turn_end(land, ys[i], ys[i + 1], side)
        if end is None:
            return None
        # Both rows end where the turn stands, so the road runs on without a kink.
        index, pick = (1, min) if side > 0 else (0, max)
        ends[i][index] = ends[i + 1][index] = pick(end, ends[i][index], ends[i + 1][index])
    if any(left >= right for left, right in ends):
        return None
    points = []
    for i, y in enumerate(ys):
        left, right = ends[i]
        points += [(left, y), (right, y)] if i % 2 == 0 else [(right, y), (left, y)]
        if i + 1 < len(ys):
            side = 1 if i % 2 == 0 else -1
            x = points[-1][0]
            points += [_turn(x, y, ys[i + 1], side, step / TURN_STEPS) for step in range(1, TURN_STEPS)]
    return points


def _length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def _walk_points(points):
    """The line as points at most WALK_STEP apart."""
    walk = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        parts = max(1, math.ceil(math.dist((x0, y0), (x1, y1)) / WALK_STEP))
        walk += [(x0 + (x1 - x0) * i / parts, y0 + (y1 - y0) * i / parts) for i in range(1, parts + 1)]
    return walk


def _steps(walk, step, count):
    """Indices of `count` points of the walk, each the first at least `step`
    in a straight line from the one before; None when the walk ends first."""
    chosen = [0]
    index = 0
    for _ in range(count - 1):
        x, y = walk[index]
        index += 1
        while index < len(walk) and math.hypot(walk[index][0] - x, walk[index][1] - y) < step:
            index += 1
        if index >= len(walk):
            return None
        chosen.append(index)
    return chosen


def _spread(points, count):
    """`count` nodes at equal straight steps from the road's start to its end."""
    if count == 1:
        return [points[0]]
    walk = _walk_points(points)
    # A straight step is never longer than the road's share of one node.
    shortest, longest = 0.0, _length(points) / (count - 1)
    for _ in range(STEP_SEARCHES):
        middle = (shortest + longest) / 2
        if _steps(walk, middle, count) is None:
            longest = middle
        else:
            shortest = middle
    nodes = [walk[i] for i in _steps(walk, shortest, count)]
    nodes[-1] = points[-1]
    return nodes


def _separation(a, b):
    """How well two nodes stand apart: at least 1 when their centres keep the
    node gap and their squares do not overlap."""
    return min(math.dist(a, b) / NODE_GAP, max(abs(a[0] - b[0]), abs(a[1] - b[1])) / NODE_SIZE)


def _closest(nodes):
    """The separation of the two nodes that stand closest."""
    return min((_separation(a, b) for i, a in enumerate(nodes) for b in nodes[i + 1:]), default=math.inf)


def _trimmed(points, count):
    """A single node stands at the road's start; the road then is that point."""
    return points[:1] if count == 1 else points


def _candidates(land, count):
    """(rank, road) for every number of rows that the land holds."""
    heights = _heights(land)
    if heights is None:
        return []
    low, high = heights
    found = []
    # Two nodes or more need a second row for the road to climb.
    fewest = 1 if count == 1 else 2
    for rows in range(fewest, max(fewest, int((high - low) // NODE_GAP) + 1) + 1):
        points = _rows_path(land, _row_heights(low, high, rows))
        if points is None:
            continue
        nodes = _spread(points, count)
        closest = _closest(nodes)
        stride = _length(points) / max(1, count - 1)
        # Nodes kept apart first, then the stride nearest the comfortable one.
        rank = (0, abs(stride - STRIDE)) if closest >= 1 else (1, -closest)
        found.append((rank, Road(_trimmed(points, count), nodes)))
    return found


def _grown(land, factor):
    return [(x * factor, y * factor) for x, y in land]


def lay_out(land, count):
    """The road and `count` node centres over the land (a polygon in section
    units around the section's centre). Raises ValueError when not even the
    widest take of the land holds a road."""
    if count < 1:
        raise ValueError(f"a section needs at least one node, not {count}")
    best = None
    for factor in LAND_GROWTH:
        candidates = _candidates(_grown(land, factor), count)
        if not candidates:
            continue
        rank, road = min(candidates, key=lambda candidate: candidate[0])
        if rank[0] == 0:
            return road
        if best is None or rank < best[0]:
            best = (rank, road)
    if best is None:
        raise ValueError("the island has no room for a road")
    return best[1]
