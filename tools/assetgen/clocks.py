"""Clock card pictures: analogue faces with hands, and digital displays."""

import math

from .paint import BOLD_FONT, CARD_MARGIN, CARD_SIZE, Sketch, darker, hex_colour, lighter

RIM = "2F6FD0"
DISPLAY = "3CF08C"


def _time(params):
    hour, minute = params.get("hour"), params.get("minute", 0)
    if not isinstance(hour, int) or not 1 <= hour <= 12:
        raise ValueError("a clock needs an hour from 1 to 12")
    if not isinstance(minute, int) or not 0 <= minute <= 59:
        raise ValueError("a clock's minute must be from 0 to 59")
    return hour, minute


def _hand_points(cx, cy, angle_deg, length, tail):
    a = math.radians(angle_deg - 90)
    dx, dy = math.cos(a), math.sin(a)
    return [(cx - dx * tail, cy - dy * tail), (cx + dx * length, cy + dy * length)]


def analogue(params):
    """A round clock face showing params hour:minute."""
    hour, minute = _time(params)
    rim = hex_colour(RIM)
    s = Sketch(CARD_SIZE, CARD_SIZE)
    c = CARD_SIZE / 2
    r = c - CARD_MARGIN

    body = s.mask(lambda p: p.circle(c, c - 1, r))
    s.shadow(body, dy=4, blur=5, opacity=0.35)
    s.fill(body, s.vertical_gradient(lighter(rim, 0.25), darker(rim, 0.3), c - r, c + r))
    s.gloss(body, c - r, c, opacity=0.35)

    face_r = r * 0.84
    face = s.mask(lambda p: p.circle(c, c, face_r))
    s.fill(face, s.vertical_gradient((255, 255, 255, 255), (232, 236, 244, 255), c - face_r, c + face_r))
    s.inner_shade(face, blur=5, opacity=0.45, dy=3)

    marks = s.mask()
    pen = s.pen(marks)
    for tick in range(60):
        a = math.radians(tick * 6 - 90)
        major = tick % 5 == 0
        outer = face_r * 0.93
        inner = face_r * (0.80 if tick % 15 == 0 else 0.84 if major else 0.89)
        pen.line(
            [(c + outer * math.cos(a), c + outer * math.sin(a)), (c + inner * math.cos(a), c + inner * math.sin(a))],
            3.2 if major else 1.2,
        )
    for number in range(1, 13):
        a = math.radians(number * 30 - 90)
        radius = face_r * 0.64
        pen.text((c + radius * math.cos(a), c + radius * math.sin(a) + 1), str(number), BOLD_FONT, face_r * 0.22)
    s.fill(marks, (52, 58, 74, 255))

    hour_angle = (hour % 12) * 30 + minute * 0.5
    minute_angle = minute * 6
    hands = s.mask()
    pen = s.pen(hands)
    pen.line(_hand_points(c, c, hour_angle, face_r * 0.50, face_r * 0.10), face_r * 0.10)
    minute_hand = s.mask(lambda p: p.line(_hand_points(c, c, minute_angle, face_r * 0.78, face_r * 0.12), face_r * 0.06))
    both = s.union(hands, minute_hand)
    s.shadow(both, dx=1.5, dy=3, blur=2.5, opacity=0.3)
    s.fill(minute_hand, (40, 48, 66, 255))
    s.fill(hands, (24, 30, 46, 255))

    cap = s.mask(lambda p: p.circle(c, c, face_r * 0.085))
    s.fill(cap, (226, 58, 52, 255))
    s.fill(s.mask(lambda p: p.circle(c - 1.2, c - 1.5, face_r * 0.03)), (255, 255, 255, 255), 0.6)
    return s.finish()


# Segments a..g of a seven-segment digit, lit per digit.
_SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def _segment_polygon(segment, x, y, w, h, t):
    """The six-sided bar of one segment in a digit box at (x, y) of w by h,
    bars `t` thick, slightly slanted like a real display."""
    half = t / 2
    mid = y + h / 2
    gap = t * 0.1

    def horizontal(yy):
        return [(x + half + gap, yy), (x + half * 2 + gap, yy - half), (x + w - half * 2 - gap, yy - half),
                (x + w - half - gap, yy), (x + w - half * 2 - gap, yy + half), (x + half * 2 + gap, yy + half)]

    def vertical(xx, y0, y1):
        return [(xx, y0 + half + gap), (xx + half, y0 + half * 2 + gap), (xx + half, y1 - half * 2 - gap),
                (xx, y1 - half - gap), (xx - half, y1 - half * 2 - gap), (xx - half, y0 + half * 2 + gap)]

    shapes = {
        "a": horizontal(y + half), "g": horizontal(mid), "d": horizontal(y + h - half),
        "f": vertical(x + half, y, mid), "e": vertical(x + half, mid, y + h),
        "b": vertical(x + w - half, y, mid), "c": vertical(x + w - half, mid, y + h),
    }
    slant = 0.08
    return [(px + (mid - py) * slant, py) for px, py in shapes[segment]]


def digital(params):
    """A digital display showing params hour:minute as H:MM."""
    hour, minute = _time(params)
    glow = hex_colour(DISPLAY)
    s = Sketch(CARD_SIZE, CARD_SIZE)
    left, right = CARD_MARGIN, CARD_SIZE - CARD_MARGIN
    top, bottom = 58, 198

    case = s.mask(lambda p: p.rounded_rect((left, top, right, bottom), 26))
    s.shadow(case, dy=4, blur=5, opacity=0.4)
    s.fill(case, s.vertical_gradient((96, 104, 122, 255), (44, 50, 64, 255), top, bottom))
    s.gloss(case, top, top + 40, opacity=0.25)
    screen_box = (left + 9, top + 10, right - 9, bottom - 10)
    screen = s.mask(lambda p: p.rounded_rect(screen_box, 16))
    s.fill(screen, s.vertical_gradient((16, 22, 30, 255), (30, 38, 50, 255), screen_box[1], screen_box[3]))
    s.inner_shade(screen, blur=4, opacity=0.7, dy=3)

    text = f"{hour}:{minute:02d}"
    digit_w, digit_h, thick, spacing, colon_w = 42, 84, 11, 6, 14
    widths = [colon_w if ch == ":" else digit_w for ch in text]
    x = (CARD_SIZE - sum(widths) - spacing * (len(text) - 1)) / 2
    y = (top + bottom - digit_h) / 2
    lit, unlit = s.mask(), s.mask()
    for ch, width in zip(text, widths):
        if ch == ":":
            for dot_y in (y + digit_h * 0.3, y + digit_h * 0.7):
                s.pen(lit).circle(x + width / 2, dot_y, thick * 0.55)
        else:
            for segment in "abcdefg":
                target = lit if segment in _SEGMENTS[ch] else unlit
                s.pen(target).polygon(_segment_polygon(segment, x, y, width, digit_h, thick))
        x += width + spacing
    s.fill(unlit, glow, 0.05)
    s.fill(s.blurred(lit, 2.5), glow, 0.4)
    s.fill(lit, lighter(glow, 0.35))
    return s.finish()
