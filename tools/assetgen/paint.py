"""Supersampled drawing: shapes are drawn as masks at several times the output
size, filled with colours or gradients, shaded, and scaled down at the end so
every edge is smoothly anti-aliased."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SUPERSAMPLE = 3
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BOLD_FONT = FONT_DIR + "/DejaVuSans-Bold.ttf"

_font_cache = {}


def font(path, size):
    key = (path, int(size))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, int(size))
    return _font_cache[key]


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    """Blend colour a towards colour b by t in [0, 1]."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def lighter(colour, t):
    return mix(colour, (255, 255, 255, colour[3]), t)


def darker(colour, t):
    return mix(colour, (0, 0, 0, colour[3]), t)


# Gradients are paints made only for the part of the picture being filled.


class VerticalGradient:
    """Paint running from `top` at y0 to `bottom` at y1."""

    def __init__(self, factor, top, bottom, y0, y1):
        self.top, self.bottom = tuple(top), tuple(bottom)
        self.start, self.span = y0 * factor, max(1e-6, (y1 - y0) * factor)

    def crop(self, box):
        left, upper, right, lower = box
        column = Image.new("RGBA", (1, lower - upper))
        column.putdata([
            mix(self.top, self.bottom, min(1.0, max(0.0, (y - self.start) / self.span))) for y in range(upper, lower)
        ])
        return column.resize((right - left, lower - upper), Image.NEAREST)


class RadialGradient:
    """Paint fading from `inner` at the centre to `outer` at the radius."""

    # The built-in ramp reaches white only in its corners; stretched so that
    # white sits on the inscribed circle.
    _ramp = None

    def __init__(self, factor, cx, cy, radius, inner, outer):
        self.cx, self.cy, self.radius = cx * factor, cy * factor, max(1.0, radius * factor)
        self.inner, self.outer = tuple(inner), tuple(outer)

    @classmethod
    def ramp(cls):
        if cls._ramp is None:
            cls._ramp = Image.radial_gradient("L").point(lambda v: min(255, round(v * 181 / 128)))
        return cls._ramp

    def crop(self, box):
        left, upper, right, lower = box
        size = (right - left, lower - upper)
        field = Image.new("L", size, 255)
        diameter = max(2, round(self.radius * 2))
        field.paste(self.ramp().resize((diameter, diameter), Image.BILINEAR),
                    (round(self.cx - self.radius) - left, round(self.cy - self.radius) - upper))
        return Image.composite(Image.new("RGBA", size, self.outer), Image.new("RGBA", size, self.inner), field)


class Pen:
    """Draws filled shapes on a mask in output-pixel coordinates."""

    def __init__(self, mask, factor):
        self.mask = mask
        self.factor = factor
        self.draw = ImageDraw.Draw(mask)

    def _p(self, value):
        return value * self.factor

    def _pts(self, points):
        return [(x * self.factor, y * self.factor) for x, y in points]

    def circle(self, cx, cy, r):
        f = self.factor
        self.draw.ellipse([(cx - r) * f, (cy - r) * f, (cx + r) * f, (cy + r) * f], fill=255)

    def ellipse(self, box):
        self.draw.ellipse([self._p(v) for v in box], fill=255)

    def rect(self, box):
        self.draw.rectangle([self._p(v) for v in box], fill=255)

    def rounded_rect(self, box, radius):
        radius = max(0, min(radius, (box[2] - box[0]) / 2, (box[3] - box[1]) / 2))
        self.draw.rounded_rectangle([self._p(v) for v in box], radius=self._p(radius), fill=255)

    def polygon(self, points):
        self.draw.polygon(self._pts(points), fill=255)

    def rounded_polygon(self, points, radius):
        """A polygon whose corners are rounded by `radius`: the points are the
        corner-circle centres, so the shape grows by `radius` all round."""
        self.polygon(points)
        self.line(list(points) + [points[0]], radius * 2)

    def line(self, points, width):
        """A polyline with round caps and joints."""
        self.draw.line(self._pts(points), fill=255, width=max(1, round(self._p(width))))
        for x, y in points:
            self.circle(x, y, width / 2)

    def arc(self, cx, cy, r, start, end, width):
        """A stroked arc with round caps; angles in degrees, clockwise from 3 o'clock."""
        f = self.factor
        outer = r + width / 2
        box = [(cx - outer) * f, (cy - outer) * f, (cx + outer) * f, (cy + outer) * f]
        self.draw.arc(box, start, end, fill=255, width=max(1, round(width * f)))
        for angle in (start, end):
            a = math.radians(angle)
            self.circle(cx + r * math.cos(a), cy + r * math.sin(a), width / 2)

    def chord(self, cx, cy, r, start, end):
        """The part of a circle cut off by the line between two angles (degrees,
        clockwise from 3 o'clock)."""
        f = self.factor
        self.draw.chord([(cx - r) * f, (cy - r) * f, (cx + r) * f, (cy + r) * f], start, end, fill=255)

    def pieslice(self, cx, cy, r, start, end):
        f = self.factor
        self.draw.pieslice([(cx - r) * f, (cy - r) * f, (cx + r) * f, (cy + r) * f], start, end, fill=255)

    def text(self, xy, text, path, size, stroke=0):
        """`text` with its ink centred on `xy`."""
        face = font(path, size * self.factor)
        stroke_width = round(stroke * self.factor)
        left, top, right, bottom = face.getbbox(text, anchor="ls", stroke_width=stroke_width)
        origin = (xy[0] * self.factor - (left + right) / 2, xy[1] * self.factor - (top + bottom) / 2)
        self.draw.text(origin, text, font=face, fill=255, anchor="ls",
                       stroke_width=stroke_width, stroke_fill=255)


class Sketch:
    """An RGBA picture under construction, addressed in output pixels."""

    def __init__(self, width, height, factor=SUPERSAMPLE):
        self.width = width
        self.height = height
        self.factor = factor
        self.big = (width * factor, height * factor)
        self.image = Image.new("RGBA", self.big, (0, 0, 0, 0))

    # Masks -----------------------------------------------------------------

    def mask(self, paint_shape=None):
        mask = Image.new("L", self.big, 0)
        if paint_shape is not None:
            paint_shape(Pen(mask, self.factor))
        return mask

    def pen(self, mask):
        return Pen(mask, self.factor)

    @staticmethod
    def union(*masks):
        result = masks[0]
        for mask in masks[1:]:
            result = ImageChops.lighter(result, mask)
        return result

    @staticmethod
    def minus(mask, cut):
        return ImageChops.subtract(mask, cut)

    @staticmethod
    def intersect(mask, other):
        return ImageChops.multiply(mask, other)

    def shifted(self, mask, dx, dy):
        return ImageChops.offset(mask, round(dx * self.factor), round(dy * self.factor))

    def blurred(self, mask, radius):
        box = mask.getbbox()
        if radius <= 0 or box is None:
            return mask
        if radius >= 2 and self.factor > 1:
            # Wide blurs lose nothing at output size, and cost far less there.
            small = mask.reduce(self.factor).filter(ImageFilter.GaussianBlur(radius))
            return small.resize(mask.size, Image.BILINEAR)
        sigma = radius * self.factor
        reach = math.ceil(sigma * 3)
        region = (max(0, box[0] - reach), max(0, box[1] - reach),
                  min(mask.width, box[2] + reach), min(mask.height, box[3] + reach))
        result = Image.new("L", mask.size, 0)
        result.paste(mask.crop(region).filter(ImageFilter.GaussianBlur(sigma)), region[:2])
        return result

    def shrunk(self, mask, amount):
        soft = self.blurred(mask, amount / 1.9)
        return soft.point(lambda v: 255 if v > 247 else max(0, (v - 215) * 8))

    # Fills -----------------------------------------------------------------

    def vertical_gradient(self, top, bottom, y0=0, y1=None):
        """Paint running from `top` at y0 to `bottom` at y1."""
        return VerticalGradient(self.factor, top, bottom, y0, self.height if y1 is None else y1)

    def radial_gradient(self, cx, cy, radius, inner, outer):
        """Paint of `inner` at (cx, cy) fading to `outer` at `radius` and beyond."""
        return RadialGradient(self.factor, cx, cy, radius, inner, outer)

    def fill(self, mask, paint, opacity=1.0):
        """Composite `paint` through `mask`: a colour, a gradient, or a
        full-size RGBA image."""
        box = mask.getbbox()
        if box is None:
            return
        # Work only where the mask is, which is most often a small part.
        coverage = mask.crop(box)
        if isinstance(paint, tuple):
            layer = Image.new("RGBA", coverage.size, paint)
        else:
            layer = paint.crop(box)
        alpha = ImageChops.multiply(layer.getchannel("A"), coverage)
        if opacity < 1.0:
            alpha = alpha.point(lambda v: round(v * opacity))
        layer.putalpha(alpha)
        self.image.alpha_composite(layer, box[:2])

    def shadow(self, mask, dx=0, dy=3, blur=4, opacity=0.35, colour=(0, 0, 0, 255)):
        soft = self.blurred(self.shifted(mask, dx, dy), blur)
        self.fill(soft, colour, opacity)

    def inner_shade(self, mask, blur, opacity, colour=(0, 0, 0, 255), dx=0, dy=0):
        """Darkens the inside of the shape near its edges (from an offset edge
        when dx/dy are given), as a rim in shadow."""
        outside = ImageChops.invert(self.shifted(mask, dx, dy))
        band = ImageChops.multiply(self.blurred(outside, blur), mask)
        self.fill(band, colour, opacity)

    def gloss(self, mask, top, bottom, opacity=0.45):
        """A soft white sheen over the part of the shape between `top` and `bottom` (y)."""
        sheen = self.vertical_gradient((255, 255, 255, 255), (255, 255, 255, 0), top, bottom)
        band = self.mask(lambda p: p.rect((0, top, self.width, bottom)))
        self.fill(ImageChops.multiply(mask, band), sheen, opacity)

    def stroke_ring(self, mask, width, paint, opacity=1.0):
        """Fills the band of `width` just inside the edge of `mask`."""
        self.fill(self.minus(mask, self.shrunk(mask, width)), paint, opacity)

    # Output ----------------------------------------------------------------

    def finish(self):
        small = self.image.resize((self.width, self.height), Image.LANCZOS)
        return bleed_edges(small)


def bleed_edges(image):
    """Gives fully transparent pixels the colour of their visible neighbours, so
    filtered scaling in the renderer draws no dark fringe around shapes."""
    alpha = image.getchannel("A")
    spread = image.convert("RGBa").filter(ImageFilter.GaussianBlur(3)).convert("RGBA")
    visible = alpha.point(lambda v: 255 if v > 0 else 0)
    result = Image.composite(image, spread, visible)
    result.putalpha(alpha)
    return result


def fit_centred(picture, size, margin):
    """Scales `picture` (cropped to its visible part) to fit a square of `size`
    less `margin` on each side, and centres it on a transparent square."""
    box = picture.getbbox()
    if box is None:
        return Image.new("RGBA", (size, size), (0, 0, 0, 0))
    picture = picture.crop(box)
    room = size - 2 * margin
    scale = room / max(picture.width, picture.height)
    target = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    picture = picture.resize(target, Image.LANCZOS)
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    canvas.alpha_composite(picture, ((size - target[0]) // 2, (size - target[1]) // 2))
    return canvas


def drop_shadow(picture, dy=3, blur=3, opacity=0.22):
    """Lays a faint soft shadow of the picture's own outline under it."""
    alpha = picture.getchannel("A")
    soft = ImageChops.offset(alpha, 0, dy).filter(ImageFilter.GaussianBlur(blur))
    soft = soft.point(lambda v: round(v * opacity))
    result = Image.new("RGBA", picture.size, (20, 24, 40, 0))
    result.putalpha(soft)
    result.alpha_composite(picture)
    return result


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def heart_points(cx, cy, size, steps=180):
    """A heart about `size` wide centred on (cx, cy)."""
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size / 34, cy - (y + 2.5) * size / 34))
    return points


def regular_polygon(cx, cy, radius, sides, rotation=-90):
    return [
        (
            cx + radius * math.cos(math.radians(rotation + i * 360 / sides)),
            cy + radius * math.sin(math.radians(rotation + i * 360 / sides)),
        )
        for i in range(sides)
    ]


CARD_SIZE = 256
CARD_MARGIN = 12
