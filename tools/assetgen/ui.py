"""Interface pictures: buttons, panels, stars, icons, map nodes, the banner.

Buttons, panels and the plain icons are white so the game can tint them; the
stars, lock, banner and timer are drawn in colour."""

import math

from PIL import Image

from . import flags
from .paint import Sketch, darker, lighter, star_points
from .symbols import GOLD, gold_star, light_body, padlock, speaker_mask

ICON = 256
ICON_SHADOW = dict(dy=4, blur=4, opacity=0.4, colour=(10, 16, 40, 255))


def _raised(s, face, lip=7):
    """A pressable shape: its face over a darker lip just below it."""
    base = s.shifted(face, 0, lip)
    s.shadow(base, dy=4, blur=6, opacity=0.3)
    box = base.getbbox()
    s.fill(base, s.vertical_gradient((206, 212, 224, 255), (176, 184, 200, 255), box[1] / s.factor, box[3] / s.factor))
    light_body(s, face, shadow=0, edge=0.15)


def button():
    s = Sketch(512, 176)
    face = s.mask(lambda p: p.rounded_rect((14, 10, 498, 152), 71))
    _raised(s, face)
    return s.finish()


def button_round():
    s = Sketch(192, 192)
    face = s.mask(lambda p: p.circle(96, 90, 80))
    _raised(s, face)
    return s.finish()


def panel():
    s = Sketch(512, 512)
    body = s.mask(lambda p: p.rounded_rect((20, 16, 492, 488), 52))
    s.shadow(body, dy=8, blur=10, opacity=0.3)
    light_body(s, body, shadow=0, edge=0.15)
    return s.finish()


def panel_header():
    s = Sketch(512, 144)
    face = s.mask(lambda p: p.rounded_rect((16, 10, 496, 120), 44))
    _raised(s, face, lip=6)
    return s.finish()


def star():
    s = Sketch(ICON, ICON)
    gold_star(s, ICON / 2, ICON / 2 + 6, 120)
    return s.finish()


def star_empty():
    """The place of a star not yet won: a dim, sunken star."""
    s = Sketch(ICON, ICON)
    corner = 14
    slot = s.mask(lambda p: p.rounded_polygon(star_points(ICON / 2, ICON / 2 + 6, 120 - corner, (120 - corner) * 0.48), corner))
    s.fill(slot, s.vertical_gradient((120, 130, 150, 255), (160, 170, 188, 255)), 0.85)
    s.inner_shade(slot, blur=6, opacity=0.6, colour=(30, 36, 56, 255), dy=5)
    s.stroke_ring(slot, 1.5, (255, 255, 255, 255), 0.35)
    return s.finish()


def lock():
    s = Sketch(ICON, ICON)
    padlock(s, ICON / 2, ICON / 2, 220)
    return s.finish()


def _white_icon(shape):
    s = Sketch(ICON, ICON)
    mask = s.mask(shape)
    s.shadow(mask, **ICON_SHADOW)
    s.fill(mask, s.vertical_gradient((255, 255, 255, 255), (230, 234, 242, 255)))
    return s.finish()


def pause():
    return _white_icon(lambda p: (p.rounded_rect((58, 40, 110, 216), 16), p.rounded_rect((146, 40, 198, 216), 16)))


def play():
    return _white_icon(lambda p: p.rounded_polygon([(86, 54), (200, 128), (86, 202)], 18))


def close():
    return _white_icon(lambda p: (p.line([(62, 62), (194, 194)], 44), p.line([(194, 62), (62, 194)], 44)))


def check():
    return _white_icon(lambda p: p.line([(50, 134), (102, 186), (206, 76)], 42))


def speaker():
    s = Sketch(ICON, ICON)
    mask = speaker_mask(s, ICON / 2 + 6, ICON / 2, 200)
    s.shadow(mask, **ICON_SHADOW)
    s.fill(mask, s.vertical_gradient((255, 255, 255, 255), (230, 234, 242, 255)))
    return s.finish()


def players():
    """Two heads and shoulders: the accounts window's button."""
    return _white_icon(lambda p: (p.circle(96, 86, 40), p.chord(96, 206, 74, 180, 360),
                                  p.circle(170, 100, 34), p.chord(170, 206, 62, 180, 360)))


def totals():
    """Three rising bars: the player totals' button."""
    return _white_icon(lambda p: (p.rounded_rect((44, 146, 88, 210), 10), p.rounded_rect((106, 98, 150, 210), 10),
                                  p.rounded_rect((168, 46, 212, 210), 10)))


def info():
    """A lower-case i: an information toggle."""
    return _white_icon(lambda p: (p.circle(128, 62, 26), p.rounded_rect((104, 104, 152, 214), 16)))


def _white_icon_mask(s, mask):
    s.shadow(mask, **ICON_SHADOW)
    s.fill(mask, s.vertical_gradient((255, 255, 255, 255), (230, 234, 242, 255)))
    return s.finish()


def settings():
    """A cog wheel: the settings button."""
    s = Sketch(ICON, ICON)
    cx = cy = ICON / 2

    def cog(p):
        p.circle(cx, cy, 72)
        for k in range(8):
            a = math.radians(k * 45)
            ux, uy = math.cos(a), math.sin(a)
            vx, vy = -uy, ux
            points = [(cx + ux * r + vx * w, cy + uy * r + vy * w) for r, w in ((56, 20), (94, 15), (94, -15), (56, -20))]
            p.rounded_polygon(points, 6)

    wheel = s.minus(s.mask(cog), s.mask(lambda p: p.circle(cx, cy, 30)))
    return _white_icon_mask(s, wheel)


def reset():
    """A circling arrow: start the players again."""
    cx, cy, r, start = 128, 134, 72, 300

    def arrow(p):
        p.arc(cx, cy, r, start, start + 280, 30)
        a = math.radians(start)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        # Radial and backward tangent at the arc's start: the head points along the turn.
        nx, ny = math.cos(a), math.sin(a)
        tx, ty = math.sin(a), -math.cos(a)
        p.rounded_polygon([(x + nx * 34, y + ny * 34), (x - nx * 34, y - ny * 34), (x + tx * 40, y + ty * 40)], 5)
    return _white_icon(arrow)


def help_icon():
    """A question mark: the help pages."""
    return _white_icon(lambda p: (p.arc(128, 92, 46, 185, 405, 32),
                                  p.line([(161, 125), (128, 150), (128, 166)], 32),
                                  p.circle(128, 214, 21)))


def quit_icon():
    """The power sign: leave the game."""
    return _white_icon(lambda p: (p.arc(128, 136, 78, 300, 600, 30), p.line([(128, 36), (128, 124)], 30)))


def blocker():
    return Image.new("RGBA", (4, 4), (255, 255, 255, 255))


def node():
    """A map node: a round button with a raised rim; tinted per challenge."""
    s = Sketch(192, 192)
    face = s.mask(lambda p: p.circle(96, 88, 80))
    _raised(s, face, lip=8)
    inner = s.mask(lambda p: p.circle(96, 88, 62))
    s.fill(inner, s.vertical_gradient((232, 236, 244, 255), (250, 252, 255, 255), 26, 150))
    s.inner_shade(inner, blur=4, opacity=0.35, colour=(60, 70, 100, 255), dy=4)
    return s.finish()


def node_locked():
    s = Sketch(192, 192)
    face = s.mask(lambda p: p.circle(96, 88, 80))
    base = s.shifted(face, 0, 8)
    s.shadow(base, dy=4, blur=6, opacity=0.3)
    s.fill(base, (92, 100, 116, 255))
    s.fill(face, s.vertical_gradient((178, 186, 200, 255), (128, 138, 156, 255), 8, 168))
    s.inner_shade(face, blur=5, opacity=0.3, colour=(30, 36, 56, 255), dy=-3)
    s.gloss(face, 8, 80, opacity=0.3)
    padlock(s, 96, 90, 96, body=(206, 212, 222, 255), metal=(238, 242, 248, 255))
    return s.finish()


NODE_PICTURE = 192


def node_ring():
    """A map node's outer layer: a plump white disc with a shaded rim, tinted
    by the node's state; the inner layer sits in its middle."""
    s = Sketch(NODE_PICTURE, NODE_PICTURE)
    middle = NODE_PICTURE / 2
    disc = s.mask(lambda p: p.circle(middle, middle - 2, 88))
    s.shadow(disc, dy=5, blur=5, opacity=0.45, colour=(10, 20, 10, 255))
    s.fill(disc, s.vertical_gradient((255, 255, 255, 255), (200, 204, 212, 255), 4, 180))
    s.inner_shade(disc, blur=6, opacity=0.45, colour=(40, 44, 56, 255), dy=-5)
    return s.finish()


def node_disc():
    """A map node's inner layer: a white disc that looks set into the ring."""
    s = Sketch(NODE_PICTURE, NODE_PICTURE)
    middle = NODE_PICTURE / 2
    disc = s.mask(lambda p: p.circle(middle, middle, 90))
    s.fill(disc, s.vertical_gradient((226, 230, 236, 255), (255, 255, 255, 255), 6, 186))
    s.inner_shade(disc, blur=7, opacity=0.5, colour=(30, 34, 44, 255), dy=6)
    return s.finish()


def node_rim():
    """Drawn over a node's layers, untinted: a light outline round the ring
    and a sheen across its top, so that a dark node still reads as a button."""
    s = Sketch(NODE_PICTURE, NODE_PICTURE)
    middle = NODE_PICTURE / 2
    disc = s.mask(lambda p: p.circle(middle, middle - 2, 88))
    s.stroke_ring(disc, 5, (255, 250, 236, 255), 0.95)
    sheen = s.mask(lambda p: p.ellipse((middle - 58, middle - 80, middle + 58, middle - 20)))
    s.fill(sheen, s.vertical_gradient((255, 255, 255, 255), (255, 255, 255, 0), middle - 80, middle - 20), 0.32)
    return s.finish()


def node_star():
    """A node's star, white so that its tint shows whether it is earned, with
    a dark edge that keeps it visible on any ground."""
    size = 128
    s = Sketch(size, size)
    corner = 8
    star = s.mask(lambda p: p.rounded_polygon(star_points(size / 2, size / 2 + 4, 56 - corner, (56 - corner) * 0.5), corner))
    s.shadow(star, dy=3, blur=3, opacity=0.5, colour=(10, 16, 30, 255))
    s.fill(star, s.vertical_gradient((255, 255, 255, 255), (226, 230, 238, 255), 10, 118))
    s.stroke_ring(star, 4, (70, 76, 92, 255), 0.9)
    return s.finish()


def eye():
    """The road button's icon: an eye, for the looks it shows and hides."""
    s = Sketch(ICON, ICON)
    middle = ICON / 2
    lens = s.intersect(s.mask(lambda p: p.circle(middle, middle + 70, 128)),
                       s.mask(lambda p: p.circle(middle, middle - 70, 128)))
    eye = s.minus(lens, s.shrunk(lens, 16))
    iris = s.mask(lambda p: p.circle(middle, middle, 36))
    shape = s.union(eye, iris)
    s.shadow(shape, **ICON_SHADOW)
    s.fill(shape, s.vertical_gradient((255, 255, 255, 255), (230, 234, 242, 255)))
    s.fill(s.mask(lambda p: p.circle(middle + 12, middle - 12, 11)), (150, 160, 180, 255))
    return s.finish()


BANNER_RISE = 18


def _arch(x0, x1, y, steps=32):
    """Points along a gentle upward arch from x0 to x1, `y` at its ends."""
    middle, half = (x0 + x1) / 2, (x1 - x0) / 2
    return [(x0 + (x1 - x0) * i / steps, y - BANNER_RISE * (1 - ((x0 + (x1 - x0) * i / steps - middle) / half) ** 2))
            for i in range(steps + 1)]


def _arched_band(x0, x1, top, height):
    upper = _arch(x0, x1, top + BANNER_RISE)
    lower = [(x, y + height) for x, y in reversed(upper)]
    return upper + lower


def banner():
    """A ribbon with folded tails, for the high-score line."""
    s = Sketch(768, 224)
    red = (222, 52, 60, 255)
    dark = darker(red, 0.35)
    # The band's ends sit at y 38 to 170; the tails hang lower behind them.
    tails = s.mask(lambda p: (p.polygon([(20, 70), (150, 70), (150, 200), (20, 200), (62, 135)]),
                              p.polygon([(748, 70), (618, 70), (618, 200), (748, 200), (706, 135)])))
    folds = s.mask(lambda p: (p.polygon([(110, 170), (150, 170), (150, 200)]),
                              p.polygon([(658, 170), (618, 170), (618, 200)])))
    band = s.mask(lambda p: p.polygon(_arched_band(110, 658, 20, 132)))
    s.shadow(s.union(tails, band), dy=6, blur=6, opacity=0.35)
    s.fill(tails, s.vertical_gradient(darker(red, 0.1), darker(red, 0.3), 70, 200))
    s.inner_shade(tails, blur=4, opacity=0.35, colour=darker(red, 0.6))
    s.fill(folds, dark)
    s.fill(band, s.vertical_gradient(lighter(red, 0.25), darker(red, 0.12), 20, 170))
    s.inner_shade(band, blur=5, opacity=0.35, colour=darker(red, 0.5), dy=-3)
    s.gloss(band, 20, 80, opacity=0.35)
    trim = s.mask(lambda p: (p.line(_arch(124, 644, 52), 4), p.line(_arch(124, 644, 156), 4)))
    s.fill(trim, lighter(GOLD, 0.2), 0.9)
    return s.finish()


def timer():
    """A stopwatch: the level timer's icon."""
    s = Sketch(ICON, ICON)
    cx, cy, r = ICON / 2, ICON / 2 + 14, 96
    blue = (52, 120, 220, 255)
    crown = s.mask(lambda p: (p.rounded_rect((cx - 18, cy - r - 30, cx + 18, cy - r + 4), 6),
                              p.rounded_rect((cx - 30, cy - r - 40, cx + 30, cy - r - 22), 8)))
    button = s.mask(lambda p: p.line([(cx + r * 0.72, cy - r * 0.72), (cx + r * 0.9, cy - r * 0.9)], 18))
    case = s.mask(lambda p: p.circle(cx, cy, r))
    s.shadow(s.union(crown, button, case), dy=5, blur=5, opacity=0.35)
    for part in (crown, button):
        box = part.getbbox()
        s.fill(part, s.vertical_gradient(lighter(blue, 0.3), darker(blue, 0.2), box[1] / s.factor, box[3] / s.factor))
    s.fill(case, s.vertical_gradient(lighter(blue, 0.25), darker(blue, 0.25), cy - r, cy + r))
    s.gloss(case, cy - r, cy - r * 0.1, opacity=0.3)
    face = s.mask(lambda p: p.circle(cx, cy, r * 0.8))
    s.fill(face, s.vertical_gradient((255, 255, 255, 255), (230, 236, 246, 255), cy - r, cy + r))
    s.inner_shade(face, blur=4, opacity=0.45, dy=3)
    # The time still left, as a wedge of the face.
    wedge = s.mask(lambda p: p.pieslice(cx, cy, r * 0.68, -90, 30))
    s.fill(wedge, lighter(blue, 0.55), 0.8)
    ticks = s.mask(lambda p: [p.line([(cx + r * 0.7 * math.cos(math.radians(a)), cy + r * 0.7 * math.sin(math.radians(a))),
                                      (cx + r * 0.76 * math.cos(math.radians(a)), cy + r * 0.76 * math.sin(math.radians(a)))], 4)
                              for a in range(0, 360, 30)])
    s.fill(ticks, (60, 70, 92, 255))
    hand = s.mask(lambda p: p.line([(cx, cy), (cx + r * 0.6 * math.cos(math.radians(30)), cy + r * 0.6 * math.sin(math.radians(30)))], 8))
    s.fill(hand, (30, 36, 52, 255))
    s.fill(s.mask(lambda p: p.circle(cx, cy, 9)), (226, 58, 52, 255))
    return s.finish()


# The language picker's flags, one per language code.
LANGUAGE_FLAGS = {
    "en-US": {"pattern": "starsAndStripes", "colors": ["B22234", "FFFFFF", "3C3B6E"], "ratio": 1.9},
    "de-DE": {"pattern": "stripes", "colors": ["000000", "DD0000", "FFCE00"], "ratio": 1.667},
    "fr-FR": {"pattern": "stripes", "colors": ["0055A4", "FFFFFF", "EF4135"], "direction": "vertical"},
    "es-ES": {"pattern": "stripes", "colors": ["AA151B", "F1BF00", "AA151B"], "weights": [1, 2, 1]},
    "it-IT": {"pattern": "stripes", "colors": ["009246", "FFFFFF", "CE2B37"], "direction": "vertical"},
    "nl-NL": {"pattern": "stripes", "colors": ["AE1C28", "FFFFFF", "21468B"]},
    "pt-BR": {"pattern": "rhombus", "colors": ["009739", "FEDD00", "012169"], "ratio": 1.43},
    "pl-PL": {"pattern": "stripes", "colors": ["FFFFFF", "DC143C"], "ratio": 1.6},
    "el-GR": {"pattern": "cantonCross", "colors": ["0D5EAF", "FFFFFF"]},
    "ru-RU": {"pattern": "stripes", "colors": ["FFFFFF", "0039A6", "D52B1E"]},
}


def _language_flag(code):
    return lambda: flags.paint(LANGUAGE_FLAGS[code])


PICTURES = {
    "Sprites/UI/Button.png": button,
    "Sprites/UI/ButtonRound.png": button_round,
    "Sprites/UI/Panel.png": panel,
    "Sprites/UI/PanelHeader.png": panel_header,
    "Sprites/UI/Star.png": star,
    "Sprites/UI/StarEmpty.png": star_empty,
    "Sprites/UI/Lock.png": lock,
    "Sprites/UI/Pause.png": pause,
    "Sprites/UI/Play.png": play,
    "Sprites/UI/Close.png": close,
    "Sprites/UI/Check.png": check,
    "Sprites/UI/Blocker.png": blocker,
    "Sprites/UI/Node.png": node,
    "Sprites/UI/NodeLocked.png": node_locked,
    "Sprites/UI/NodeRing.png": node_ring,
    "Sprites/UI/NodeDisc.png": node_disc,
    "Sprites/UI/NodeRim.png": node_rim,
    "Sprites/UI/NodeStar.png": node_star,
    "Sprites/UI/Eye.png": eye,
    "Sprites/UI/Banner.png": banner,
    "Sprites/UI/Clock.png": timer,
    "Sprites/UI/Speaker.png": speaker,
    "Sprites/UI/Players.png": players,
    "Sprites/UI/Totals.png": totals,
    "Sprites/UI/Info.png": info,
    "Sprites/UI/Settings.png": settings,
    "Sprites/UI/Reset.png": reset,
    "Sprites/UI/Help.png": help_icon,
    "Sprites/UI/Quit.png": quit_icon,
    **{f"Sprites/UI/Flags/{code}.png": _language_flag(code) for code in LANGUAGE_FLAGS},
}
