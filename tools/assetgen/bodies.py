"""Card bodies, card backs and the decorations that the card styles load.

Bodies are pale so the game's tint shows through; the face-down symbols
("Trans*") are white on a transparent ground for the same reason. The few
pictures the game shows untinted are drawn in colour."""

import math

from .paint import BOLD_FONT, Sketch, darker, heart_points, lighter, regular_polygon, star_points
from .symbols import gold_star, inset_ring, light_body, speaker_mask

SIZE = 256
C = SIZE / 2
ICON_SHADOW = dict(dy=4, blur=4, opacity=0.45, colour=(10, 16, 40, 255))


def _sketch():
    return Sketch(SIZE, SIZE)


def _white_symbol(s, mask):
    """A white face-down symbol with a soft dark shadow and a faint rim, so it
    reads on light and dark card bodies and takes any tint."""
    s.shadow(mask, **ICON_SHADOW)
    s.fill(mask, s.vertical_gradient((255, 255, 255, 255), (232, 236, 244, 255)))
    s.stroke_ring(mask, 1.5, (90, 100, 125, 255), 0.35)


def trans_quest():
    s = _sketch()
    mark = s.mask(lambda p: p.text((C, C), "?", BOLD_FONT, 224))
    _white_symbol(s, mark)
    return s.finish()


def trans_target():
    s = _sketch()
    rings = s.mask(lambda p: (p.arc(C, C, 92, 0, 360, 22), p.arc(C, C, 52, 0, 360, 20), p.circle(C, C, 17)))
    _white_symbol(s, rings)
    return s.finish()


def trans_sound():
    s = _sketch()
    _white_symbol(s, speaker_mask(s, C + 6, C, 196))
    return s.finish()


def _face_down(shape):
    """A white face-down symbol from a shape painted with a pen."""
    s = _sketch()
    _white_symbol(s, s.mask(shape))
    return s.finish()


# The face-down symbols of the playing cards of the styles, one look each so
# that styles tell apart at a glance (the plain styles keep the question mark).
def back_diamond():
    return _face_down(lambda p: p.rounded_polygon(regular_polygon(C, C, 86, 4), 16))


def back_flower():
    def petals(p):
        for step in range(6):
            angle = math.radians(step * 60 - 90)
            p.circle(C + 58 * math.cos(angle), C + 58 * math.sin(angle), 34)
    s = _sketch()
    flower = s.minus(s.mask(petals), s.mask(lambda p: p.circle(C, C, 30)))
    _white_symbol(s, s.union(flower, s.mask(lambda p: p.circle(C, C, 20))))
    return s.finish()


def back_moon():
    s = _sketch()
    moon = s.minus(s.mask(lambda p: p.circle(C - 8, C, 96)), s.mask(lambda p: p.circle(C + 40, C - 26, 80)))
    _white_symbol(s, moon)
    return s.finish()


def back_window():
    return _face_down(lambda p: [p.rounded_rect((x, y, x + 78, y + 78), 14) for x in (44, 134) for y in (44, 134)])


def back_dots():
    return _face_down(lambda p: [p.circle(x, y, 36) for x, y in ((C, C - 52), (C - 60, C + 50), (C + 60, C + 50))])


def back_sun():
    def sun(p):
        p.circle(C, C, 54)
        for step in range(8):
            angle = math.radians(step * 45)
            p.line([(C + 76 * math.cos(angle), C + 76 * math.sin(angle)),
                    (C + 108 * math.cos(angle), C + 108 * math.sin(angle))], 18)
    return _face_down(sun)


def back_pennant():
    return _face_down(lambda p: (p.line([(70, 32), (70, 226)], 20),
                                 p.rounded_polygon([(80, 44), (196, 88), (80, 132)], 8)))


def back_hourglass():
    return _face_down(lambda p: (p.rounded_rect((52, 24, 204, 48), 10), p.rounded_rect((52, 208, 204, 232), 10),
                                 p.rounded_polygon([(74, 56), (182, 56), (C, C)], 8),
                                 p.rounded_polygon([(C, C), (182, 200), (74, 200)], 8)))


def back_traffic_light():
    s = _sketch()
    case = s.mask(lambda p: p.rounded_rect((80, 16, 176, 240), 34))
    lamps = s.mask(lambda p: [p.circle(C, y, 26) for y in (60, C, 196)])
    _white_symbol(s, s.union(s.minus(case, s.mask(lambda p: [p.circle(C, y, 33) for y in (60, C, 196)])), lamps))
    return s.finish()


def back_exclamation():
    return _face_down(lambda p: p.text((C, C), "!", BOLD_FONT, 224))


def _rounded_square(radius, margin=10):
    return lambda p: p.rounded_rect((margin, margin - 2, SIZE - margin, SIZE - margin - 2), radius)


def _body(shape):
    s = _sketch()
    light_body(s, s.mask(shape))
    return s.finish()


def square():
    return _body(_rounded_square(10))


def rounded():
    return _body(_rounded_square(44))


def circle():
    return _body(lambda p: p.circle(C, C - 2, 116))


def clock():
    """A round body with a raised rim and hour marks around it."""
    s = _sketch()
    body = s.mask(lambda p: p.circle(C, C - 2, 116))
    light_body(s, body)
    face = s.mask(lambda p: p.circle(C, C - 2, 98))
    s.fill(face, s.vertical_gradient((246, 248, 252, 255), (255, 255, 255, 255), 30, 226))
    s.inner_shade(face, blur=4, opacity=0.35, colour=(60, 70, 100, 255), dy=3)
    marks = s.mask(lambda p: [p.circle(C + 107 * math.cos(math.radians(a)), C - 2 + 107 * math.sin(math.radians(a)),
                                       3.2 if a % 90 == 0 else 2.2) for a in range(0, 360, 30)])
    s.fill(marks, (170, 178, 194, 255))
    return s.finish()


def star():
    s = _sketch()
    corner = 10
    light_body(s, s.mask(lambda p: p.rounded_polygon(star_points(C, C + 10, 110 - corner, 52), corner)))
    return s.finish()


def heart():
    s = _sketch()
    red = (236, 52, 78, 255)
    mask = s.mask(lambda p: p.polygon(heart_points(C, C, 250)))
    s.shadow(mask, dy=5, blur=5, opacity=0.35)
    s.fill(mask, s.vertical_gradient(lighter(red, 0.3), darker(red, 0.2), 15, 240))
    s.inner_shade(mask, blur=6, opacity=0.4, colour=darker(red, 0.55), dy=-4)
    shine = s.mask(lambda p: p.ellipse((56, 52, 104, 84)))
    s.fill(s.intersect(s.blurred(shine, 7), mask), (255, 255, 255, 255), 0.4)
    s.gloss(mask, 15, 110, opacity=0.2)
    s.stroke_ring(mask, 1.5, darker(red, 0.5), 0.5)
    return s.finish()


def _alarm_parts(s):
    """Masks of an alarm clock's bells, feet, handle, case and face."""
    cx, cy, r = C, C + 14, 88

    def at(angle, distance):
        a = math.radians(angle - 90)
        return cx + distance * math.cos(a), cy + distance * math.sin(a)

    def bell(p, angle):
        # A dome whose flat side faces the middle of the clock, with a knob.
        p.chord(*at(angle, r * 0.9), 38, angle - 180, angle)
        p.circle(*at(angle, r * 0.9 + 44), 7)

    bells = s.mask(lambda p: [bell(p, a) for a in (-40, 40)])
    feet = s.mask(lambda p: [p.line([at(a, r * 0.8), at(a, r * 1.18)], 14) for a in (-142, 142)])
    handle = s.mask(lambda p: (p.line([at(0, r), at(0, r * 1.16)], 10), p.line([at(-15, r * 1.2), at(15, r * 1.2)], 12)))
    case = s.mask(lambda p: p.circle(cx, cy, r))
    face = s.mask(lambda p: p.circle(cx, cy, r * 0.8))
    return (cx, cy, r), bells, feet, handle, case, face


def alarm_clock():
    s = _sketch()
    _, bells, feet, handle, case, _ = _alarm_parts(s)
    for part in (feet, handle, bells):
        light_body(s, part, shadow=0.25)
    light_body(s, case)
    inset_ring(s, case, 16, 3)
    return s.finish()


def alarm_clock_idle():
    """The untinted alarm clock of the target card, showing ten past ten."""
    s = _sketch()
    (cx, cy, r), bells, feet, handle, case, face = _alarm_parts(s)
    red, gold, metal = (228, 62, 58, 255), (250, 196, 60, 255), (96, 104, 120, 255)
    s.shadow(s.union(bells, feet, handle, case), dy=5, blur=5, opacity=0.35)
    for part, colour in ((feet, metal), (handle, metal), (bells, gold)):
        box = part.getbbox()
        s.fill(part, s.vertical_gradient(lighter(colour, 0.35), darker(colour, 0.15), box[1] / s.factor, box[3] / s.factor))
        s.stroke_ring(part, 1.3, darker(colour, 0.45), 0.6)
    s.fill(case, s.vertical_gradient(lighter(red, 0.25), darker(red, 0.2), cy - r, cy + r))
    s.inner_shade(case, blur=5, opacity=0.4, colour=darker(red, 0.5), dy=-4)
    s.gloss(case, cy - r, cy - r * 0.2, opacity=0.35)
    s.fill(face, s.vertical_gradient((255, 255, 255, 255), (232, 236, 244, 255), cy - r, cy + r))
    s.inner_shade(face, blur=4, opacity=0.45, dy=3)
    fr = r * 0.8
    ticks = s.mask(lambda p: [p.line([(cx + fr * 0.78 * math.cos(math.radians(a)), cy + fr * 0.78 * math.sin(math.radians(a))),
                                      (cx + fr * 0.9 * math.cos(math.radians(a)), cy + fr * 0.9 * math.sin(math.radians(a)))],
                                     4 if a % 90 == 0 else 2.2) for a in range(0, 360, 30)])
    s.fill(ticks, (60, 66, 84, 255))
    hands = s.mask(lambda p: (p.line([(cx, cy), (cx + fr * 0.42 * math.cos(math.radians(-150)),
                                                 cy + fr * 0.42 * math.sin(math.radians(-150)))], 7),
                              p.line([(cx, cy), (cx + fr * 0.66 * math.cos(math.radians(-30)),
                                                 cy + fr * 0.66 * math.sin(math.radians(-30)))], 4.5)))
    s.shadow(hands, dx=1, dy=2, blur=1.5, opacity=0.3)
    s.fill(hands, (30, 36, 52, 255))
    s.fill(s.mask(lambda p: p.circle(cx, cy, 6)), red)
    return s.finish()


def smiley():
    """A round body with a gentle smile pressed into its lower rim."""
    s = _sketch()
    body = s.mask(lambda p: p.circle(C, C - 2, 116))
    light_body(s, body)
    smile = s.mask(lambda p: p.arc(C, C - 2, 100, 40, 140, 6))
    s.fill(smile, (196, 204, 218, 255))
    s.inner_shade(smile, blur=1.2, opacity=0.4, colour=(60, 70, 90, 255), dy=1)
    return s.finish()


def smiley_star():
    """A smiling golden star: the face-down picture of the smiley-star style."""
    s = _sketch()
    gold_star(s, C, C + 8, 122)
    eyes = s.mask(lambda p: (p.ellipse((C - 30, C - 4, C - 14, C + 22)), p.ellipse((C + 14, C - 4, C + 30, C + 22))))
    s.fill(eyes, (92, 52, 10, 255))
    glints = s.mask(lambda p: (p.circle(C - 24, C + 3, 3), p.circle(C + 20, C + 3, 3)))
    s.fill(glints, (255, 255, 255, 255))
    s.fill(s.mask(lambda p: p.arc(C, C + 22, 22, 25, 155, 6)), (92, 52, 10, 255))
    cheeks = s.mask(lambda p: (p.ellipse((C - 52, C + 24, C - 32, C + 38)), p.ellipse((C + 32, C + 24, C + 52, C + 38))))
    s.fill(s.blurred(cheeks, 1.5), (255, 110, 110, 255), 0.55)
    return s.finish()


def _outlined(radius):
    """A body with a groove around it, so the bare outline reads as a card."""
    s = _sketch()
    body = s.mask(_rounded_square(radius))
    light_body(s, body)
    inset_ring(s, body, 10, 4)
    return s.finish()


def squary():
    return _outlined(22)


def roundy():
    return _outlined(64)


def flag_round():
    s = _sketch()
    body = s.mask(lambda p: p.circle(C, C - 2, 116))
    light_body(s, body)
    inset_ring(s, body, 7, 3)
    return s.finish()


def europe_round():
    """A round blue badge with its ring of twelve gold stars."""
    s = _sketch()
    blue = (28, 70, 180, 255)
    rim = s.mask(lambda p: p.circle(C, C - 2, 116))
    light_body(s, rim)
    disc = s.mask(lambda p: p.circle(C, C - 2, 104))
    s.fill(disc, s.radial_gradient(C - 30, C - 40, 170, lighter(blue, 0.25), darker(blue, 0.3)))
    s.inner_shade(disc, blur=5, opacity=0.5, colour=(5, 15, 50, 255), dy=4)
    stars = s.mask(lambda p: [p.polygon(star_points(C + 66 * math.sin(math.radians(a)), C - 2 - 66 * math.cos(math.radians(a)),
                                                    12, 12 * 0.382)) for a in range(0, 360, 30)])
    s.shadow(stars, dy=1.5, blur=1.2, opacity=0.4)
    s.fill(stars, (255, 210, 30, 255))
    s.gloss(disc, C - 106, C - 10, opacity=0.18)
    return s.finish()


def flag_square():
    s = _sketch()
    body = s.mask(_rounded_square(26))
    light_body(s, body)
    inset_ring(s, body, 7, 3)
    return s.finish()


def _sign_plate(shape):
    """A blank sign plate: a white face inside a thin metal edge."""
    s = _sketch()
    outline = s.mask(shape)
    s.shadow(outline, dy=4, blur=5, opacity=0.3)
    s.fill(outline, s.vertical_gradient((196, 202, 212, 255), (132, 140, 154, 255)))
    face = s.shrunk(outline, 3.5)
    s.fill(face, s.vertical_gradient((255, 255, 255, 255), (226, 230, 238, 255)))
    s.gloss(face, 10, 120, opacity=0.4)
    s.inner_shade(face, blur=3, opacity=0.25, colour=(60, 70, 90, 255), dy=2)
    return s.finish()


def traffic():
    return _sign_plate(lambda p: p.circle(C, C - 2, 116))


def traffic_danger():
    return _sign_plate(lambda p: p.rounded_polygon(regular_polygon(C, C + 24, 122, 3), 16))


def card_back():
    """The plain back of a card: deep blue with a fine lattice and a star."""
    s = _sketch()
    top, bottom = (92, 112, 240, 255), (52, 40, 160, 255)
    outline = s.mask(_rounded_square(28, margin=8))
    s.shadow(outline, dy=4, blur=5, opacity=0.35)
    s.fill(outline, s.vertical_gradient(top, bottom, 8, 248))
    inner_box = (22, 20, SIZE - 22, SIZE - 24)
    inner = s.mask(lambda p: p.rounded_rect(inner_box, 16))
    lattice = s.mask(lambda p: [p.polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)])
                                for y in range(0, SIZE + 24, 24) for x in range((y // 24 % 2) * 12, SIZE + 24, 24)])
    s.fill(s.intersect(lattice, inner), (255, 255, 255, 255), 0.1)
    s.stroke_ring(inner, 3, (255, 255, 255, 255), 0.85)
    emblem = s.mask(lambda p: p.circle(C, C - 2, 44))
    s.fill(emblem, (255, 255, 255, 255), 0.16)
    gold_star(s, C, C + 1, 38)
    s.inner_shade(outline, blur=5, opacity=0.35, colour=(10, 10, 60, 255), dy=-3)
    s.gloss(outline, 8, 110, opacity=0.22)
    return s.finish()


def card_front():
    """The face of a card: white with a thin frame inside its edge."""
    s = _sketch()
    body = s.mask(_rounded_square(28, margin=8))
    light_body(s, body)
    inset_ring(s, body, 9, 2, colour=(214, 220, 232, 255))
    return s.finish()


PICTURES = {
    "Sprites/TransQuest.png": trans_quest,
    "Sprites/TransTarget.png": trans_target,
    "Sprites/TransSound.png": trans_sound,
    "Sprites/TransDiamond.png": back_diamond,
    "Sprites/TransFlower.png": back_flower,
    "Sprites/TransMoon.png": back_moon,
    "Sprites/TransWindow.png": back_window,
    "Sprites/TransDots.png": back_dots,
    "Sprites/TransSun.png": back_sun,
    "Sprites/TransPennant.png": back_pennant,
    "Sprites/TransHourglass.png": back_hourglass,
    "Sprites/TransLight.png": back_traffic_light,
    "Sprites/TransExclamation.png": back_exclamation,
    "Sprites/_Square.png": square,
    "Sprites/_Rounded.png": rounded,
    "Sprites/_Circle.png": circle,
    "Sprites/_Clock.png": clock,
    "Sprites/_Star.png": star,
    "Sprites/_Heart.png": heart,
    "Sprites/_AlarmClock.png": alarm_clock,
    "Sprites/AlarmClockIdle.png": alarm_clock_idle,
    "Sprites/_Smiley.png": smiley,
    "Sprites/_SmileyStar.png": smiley_star,
    "Sprites/_Squary.png": squary,
    "Sprites/_Roundy.png": roundy,
    "Sprites/_FlagRound.png": flag_round,
    "Sprites/_EuropeRound.png": europe_round,
    "Sprites/_FlagSquare.png": flag_square,
    "Sprites/_Traffic.png": traffic,
    "Sprites/_TrafficDanger.png": traffic_danger,
    "Sprites/CardBack.png": card_back,
    "Sprites/CardFront.png": card_front,
}
