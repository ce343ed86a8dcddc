"""Looks and symbols shared by the card bodies and the interface pictures."""

from .paint import darker, lighter, star_points

BODY_TOP = (255, 255, 255, 255)
BODY_BOTTOM = (224, 229, 238, 255)
BODY_EDGE = (120, 130, 150, 255)
GOLD = (255, 200, 40, 255)


def light_body(s, mask, top=None, bottom=None, shadow=0.3, edge=0.22):
    """A white-to-pale shape with a soft shadow, a lit top and shaded rim: the
    look of every body the game tints."""
    box = mask.getbbox()
    y0, y1 = box[1] / s.factor, box[3] / s.factor
    if shadow:
        s.shadow(mask, dy=4, blur=5, opacity=shadow)
    s.fill(mask, s.vertical_gradient(BODY_TOP, BODY_BOTTOM, y0, y1))
    s.inner_shade(mask, blur=5, opacity=0.22, colour=(70, 80, 110, 255), dy=-3)
    s.gloss(mask, y0, y0 + (y1 - y0) * 0.45, opacity=0.5)
    if edge:
        s.stroke_ring(mask, 1.3, BODY_EDGE, edge)


def inset_ring(s, mask, inset, width, colour=(200, 206, 218, 255), opacity=1.0):
    """A groove `inset` pixels inside the shape's edge, `width` wide."""
    outer = s.shrunk(mask, inset)
    ring = s.minus(outer, s.shrunk(mask, inset + width))
    s.fill(ring, colour, opacity)
    s.inner_shade(ring, blur=1.2, opacity=0.35, colour=(60, 70, 90, 255), dy=1)


def gold_star(s, cx, cy, outer, colour=GOLD):
    """A plump, shiny five-pointed star."""
    corner = outer * 0.12
    star = s.mask(lambda p: p.rounded_polygon(star_points(cx, cy, outer - corner, (outer - corner) * 0.48), corner))
    box = star.getbbox()
    y0, y1 = box[1] / s.factor, box[3] / s.factor
    s.shadow(star, dy=4, blur=4, opacity=0.35)
    s.fill(star, s.vertical_gradient(lighter(colour, 0.45), darker(colour, 0.12), y0, y1))
    s.inner_shade(star, blur=4, opacity=0.45, colour=darker(colour, 0.45), dy=-3)
    s.gloss(star, y0, (y0 + y1) / 2, opacity=0.4)
    s.stroke_ring(star, 2.0, darker(colour, 0.35), 0.8)
    return star


def speaker_mask(s, cx, cy, size):
    """A loudspeaker with two sound waves, about `size` across."""
    u = size / 2

    def shape(p):
        left = cx - u * 0.95
        p.rounded_polygon([(left, cy - u * 0.28), (cx - u * 0.5, cy - u * 0.28), (cx - u * 0.02, cy - u * 0.7),
                           (cx - u * 0.02, cy + u * 0.7), (cx - u * 0.5, cy + u * 0.28), (left, cy + u * 0.28)],
                          u * 0.07)
        p.arc(cx + u * 0.02, cy, u * 0.42, -42, 42, u * 0.14)
        p.arc(cx + u * 0.02, cy, u * 0.78, -45, 45, u * 0.14)

    return s.mask(shape)


def padlock(s, cx, cy, size, body=(246, 190, 50, 255), metal=(176, 184, 198, 255)):
    """A padlock in colour, about `size` tall, centred on (cx, cy)."""
    u = size / 2
    shackle = s.mask(lambda p: (p.arc(cx, cy - u * 0.22, u * 0.42, 180, 360, u * 0.17),
                                p.line([(cx - u * 0.42, cy - u * 0.22), (cx - u * 0.42, cy + u * 0.1)], u * 0.17),
                                p.line([(cx + u * 0.42, cy - u * 0.22), (cx + u * 0.42, cy + u * 0.1)], u * 0.17)))
    case_box = (cx - u * 0.72, cy - u * 0.1, cx + u * 0.72, cy + u * 0.95)
    case = s.mask(lambda p: p.rounded_rect(case_box, u * 0.2))
    s.shadow(s.union(shackle, case), dy=4, blur=4, opacity=0.35)
    s.fill(shackle, s.vertical_gradient(lighter(metal, 0.5), darker(metal, 0.25), cy - u, cy))
    s.stroke_ring(shackle, 1.2, darker(metal, 0.5), 0.6)
    s.fill(case, s.vertical_gradient(lighter(body, 0.35), darker(body, 0.18), case_box[1], case_box[3]))
    s.inner_shade(case, blur=4, opacity=0.4, colour=darker(body, 0.5), dy=-3)
    s.gloss(case, case_box[1], (case_box[1] + case_box[3]) / 2, opacity=0.35)
    s.stroke_ring(case, 1.5, darker(body, 0.45), 0.7)
    hole = s.mask(lambda p: (p.circle(cx, cy + u * 0.33, u * 0.13),
                             p.polygon([(cx - u * 0.07, cy + u * 0.36), (cx + u * 0.07, cy + u * 0.36),
                                        (cx + u * 0.1, cy + u * 0.68), (cx - u * 0.1, cy + u * 0.68)])))
    s.fill(hole, (70, 46, 10, 255))
