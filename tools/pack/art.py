"""Vector drawings, and their composition in the game's coordinates: y points up, angles turn counter-clockwise.

An `Art` has a size but no place. `art.at(x, y)` and `art.on(x, y)` make it a `Part`, which has a place;
`compose` and `background` gather parts into a new `Art`.
"""

import hashlib
import io
import math
import subprocess
from dataclasses import dataclass
from html import escape

from . import fonts, icons

LAYER_LEFT, LAYER_RIGHT, LAYER_HEIGHT = -128, 1152, 768
INK = "#3B2F4A"


def _n(value):
    """Formats a number briefly, and alike on every machine."""
    return f"{round(value, 4) + 0:.10g}"


def _id(content):
    """An id made from what it stands for: two definitions under one id are then the same, and cannot clash."""
    return "d" + hashlib.sha1(content.encode()).hexdigest()[:12]


@dataclass(frozen=True)
class Part:
    """A drawing with a place. Its SVG has the game's origin, and the game's y negated."""

    svg: str

    def move(self, dx, dy):
        return Part(f'<g transform="translate({_n(dx)} {_n(-dy)})">{self.svg}</g>')

    def turn(self, degrees, x=0, y=0):
        """Turns the part counter-clockwise about a point."""
        return Part(f'<g transform="rotate({_n(-degrees)} {_n(x)} {_n(-y)})">{self.svg}</g>')

    def fade(self, opacity):
        return Part(f'<g opacity="{_n(opacity)}">{self.svg}</g>')


@dataclass(frozen=True)
class Art:
    """An SVG fragment, in ordinary y-down coordinates from the top left corner of a width x height box."""

    width: float
    height: float
    svg: str = ""

    def at(self, x, y, anchor=(0.5, 0.5)):
        """Places the centre (or another anchor: (0, 0) is the bottom left corner) at a point."""
        return Part(self.svg).move(x - anchor[0] * self.width, y + (1 - anchor[1]) * self.height)

    def on(self, x, y):
        """Stands the drawing on a point: places the middle of its bottom edge."""
        return self.at(x, y, (0.5, 0))

    def scale(self, x, y=None):
        y = x if y is None else y
        return self._transformed(f"scale({_n(x)} {_n(y)})", self.width * x, self.height * y)

    def sized(self, width=None, height=None):
        """Scales to a width or a height; given both, stretches."""
        if width is None or height is None:
            return self.scale(height / self.height if width is None else width / self.width)
        return self._transformed(f"scale({_n(width / self.width)} {_n(height / self.height)})", width, height)

    def fit(self, width, height=None, margin=0):
        """The largest undistorted copy, centred in a box of exactly this size."""
        height = width if height is None else height
        factor = min((width - 2 * margin) / self.width, (height - 2 * margin) / self.height)
        return compose(width, height, self.scale(factor))

    def pad(self, x, y=None):
        """Adds an empty margin on every side."""
        return compose(self.width + 2 * x, self.height + 2 * (x if y is None else y), self)

    def flip(self):
        """Mirrors left and right."""
        return self._transformed(f"matrix(-1 0 0 1 {_n(self.width)} 0)", self.width, self.height)

    def flip_y(self):
        return self._transformed(f"matrix(1 0 0 -1 0 {_n(self.height)})", self.width, self.height)

    def rotate(self, degrees):
        """Turns counter-clockwise about the centre; the box grows to hold the turned box."""
        cos, sin = abs(math.cos(math.radians(degrees))), abs(math.sin(math.radians(degrees)))
        width, height = self.width * cos + self.height * sin, self.width * sin + self.height * cos
        return compose(width, height, self.at(0, 0).turn(degrees).move(width / 2, height / 2))

    def fade(self, opacity):
        return Art(self.width, self.height, f'<g opacity="{_n(opacity)}">{self.svg}</g>')

    def recolor(self, colors):
        """Replaces colours, given as {"#old": "#new"}."""
        svg = self.svg
        for old, new in colors.items():
            svg = svg.replace(f'"{old.lower()}"', f'"{new}"').replace(f'"{old.upper()}"', f'"{new}"')
        return Art(self.width, self.height, svg)

    def silhouette(self, color=INK):
        return self._filtered(f'<feFlood flood-color="{color}"/><feComposite operator="in" in2="SourceAlpha"/>')

    def grey(self):
        return self._filtered('<feColorMatrix type="saturate" values="0"/>')

    def blur(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{_n(radius)}"/>')

    def outline(self, width=4, color="white"):
        """A rim round the drawing, like a sticker's; the box grows by its width."""
        return self.pad(width)._filtered(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{_n(width / 1.8)}"/><feComponentTransfer result="rim">'
            f'<feFuncA type="linear" slope="14" intercept="-0.4"/></feComponentTransfer>'
            f'<feFlood flood-color="{color}"/><feComposite operator="in" in2="rim"/>'
            '<feComposite operator="over" in="SourceGraphic"/>')

    def clip(self, radius=0):
        """Cuts off what lies outside the box, with rounded corners."""
        shape = f'<rect width="{_n(self.width)}" height="{_n(self.height)}" rx="{_n(radius)}"/>'
        name = _id(shape)
        return Art(self.width, self.height,
                   f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{self.svg}</g>')

    def crop(self, left, bottom, width, height):
        """A rectangle of the drawing, measured from its bottom left corner."""
        return compose(width, height, self.at(-left, -bottom, (0, 0))).clip()

    def add(self, *parts):
        """Draws more on top, measured from the bottom left corner."""
        return compose(self.width, self.height, self, *parts)

    def _transformed(self, transform, width, height):
        return Art(width, height, f'<g transform="{transform}">{self.svg}</g>')

    def _filtered(self, steps):
        name = _id(steps)
        return Art(self.width, self.height,
                   f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%" '
                   f'color-interpolation-filters="sRGB">{steps}</filter><g filter="url(#{name})">{self.svg}</g>')


# Composition


def _gather(parts, centre):
    for part in parts:
        if isinstance(part, Part):
            yield part.svg
        elif isinstance(part, Art):
            yield part.at(*centre).svg
        elif isinstance(part, str):
            raise TypeError(f'"{part}" is not a drawing; use icon() or text()')
        elif part is not None:
            yield from _gather(part, centre)


def group(*parts):
    """Several parts as one."""
    return Part("".join(_gather(parts, (0, 0))))


def compose(width, height, *parts):
    """Draws parts in order, from the bottom left corner. A bare Art is centred, lists are opened, None is skipped."""
    svg = "".join(_gather(parts, (width / 2, height / 2)))
    return Art(width, height, f'<g transform="translate(0 {_n(height)})">{svg}</g>')


def region(left, bottom, width, height, *parts):
    """A picture of one rectangle of a scene, from parts placed in that scene's coordinates."""
    scene = Part("".join(_gather(parts, (left + width / 2, bottom + height / 2))))
    return compose(width, height, scene.move(-left, -bottom))


def background(*parts):
    """A 1280 x 768 picture from parts placed in layer coordinates: x from -128 to 1152."""
    return region(LAYER_LEFT, 0, LAYER_RIGHT - LAYER_LEFT, LAYER_HEIGHT, *parts)


def row(*arts, gap=0):
    """Drawings side by side, standing on one line."""
    parts, x = [], 0
    for art in arts:
        parts.append(art.at(x, 0, (0, 0)))
        x += art.width + gap
    return compose(x - gap, max(art.height for art in arts), parts)


def column(*arts, gap=0):
    """Drawings one below the other, centred."""
    width, parts, y = max(art.width for art in arts), [], 0
    for art in reversed(arts):
        parts.append(art.on(width / 2, y))
        y += art.height + gap
    return compose(width, y - gap, parts)


# Paint


@dataclass(frozen=True)
class Gradient:
    """A fill that can stand wherever a colour does."""

    tag: str
    attributes: str
    colors: tuple

    def definition(self):
        """Returns its id and its SVG."""
        last = len(self.colors) - 1
        stops = "".join(f'<stop offset="{_n(i / last)}" stop-color="{color}"/>' for i, color in enumerate(self.colors))
        name = _id(self.tag + self.attributes + stops)
        return name, f'<{self.tag} id="{name}" {self.attributes}>{stops}</{self.tag}>'


def gradient(*colors, across=False):
    """From top to bottom, or from left to right."""
    return Gradient("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', colors)


def radial(*colors):
    """From the centre outwards. "#RRGGBB00" is a transparent colour."""
    return Gradient("radialGradient", "", colors)


def mix(color, other, share):
    """Blends a share of another "#RRGGBB" into a colour."""
    channels = (int(color[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def lighter(color, share=0.35):
    return mix(color, "#FFFFFF", share)


def darker(color, share=0.22):
    return mix(color, "#201030", share)


def _element(tag, geometry, fill, stroke, stroke_width, content=""):
    definition = ""
    if isinstance(fill, Gradient):
        name, definition = fill.definition()
        fill = f"url(#{name})"
    pen = (f' stroke="{stroke}" stroke-width="{_n(stroke_width)}" stroke-linejoin="round" stroke-linecap="round"'
           if stroke else "")
    return f'{definition}<{tag} {geometry} fill="{fill or "none"}"{pen}>{content}</{tag}>'


# Shapes with a size. Their strokes lie inside the box.


def blank(width, height):
    """A transparent picture, for an invisible hit box."""
    return Art(width, height)


def rect(width, height, fill, radius=0, stroke=None, stroke_width=4):
    inset = stroke_width if stroke else 0
    geometry = (f'x="{_n(inset / 2)}" y="{_n(inset / 2)}" width="{_n(width - inset)}" height="{_n(height - inset)}" '
                f'rx="{_n(min(radius, (width - inset) / 2, (height - inset) / 2))}"')
    return Art(width, height, _element("rect", geometry, fill, stroke, stroke_width))


def ellipse(width, height, fill, stroke=None, stroke_width=4):
    inset = stroke_width if stroke else 0
    geometry = (f'cx="{_n(width / 2)}" cy="{_n(height / 2)}" '
                f'rx="{_n((width - inset) / 2)}" ry="{_n((height - inset) / 2)}"')
    return Art(width, height, _element("ellipse", geometry, fill, stroke, stroke_width))


def circle(diameter, fill, stroke=None, stroke_width=4):
    return ellipse(diameter, diameter, fill, stroke, stroke_width)


# Shapes given by points, and so already placed.


def box(left, bottom, right, top, fill, radius=0, stroke=None, stroke_width=4):
    return rect(right - left, top - bottom, fill, radius, stroke, stroke_width).at(left, bottom, (0, 0))


def _points(points):
    return 'points="' + " ".join(f"{_n(x)},{_n(-y)}" for x, y in points) + '"'


def polygon(points, fill, stroke=None, stroke_width=4):
    return Part(_element("polygon", _points(points), fill, stroke, stroke_width))


def line(points, color=INK, width=4, dash=None):
    """A line through points, with round ends; `dash` is (drawn, skipped)."""
    dashes = f' stroke-dasharray="{_n(dash[0])} {_n(dash[1])}"' if dash else ""
    return Part(_element("polyline", _points(points) + dashes, None, color, width))


def path(commands, fill=None, stroke=None, stroke_width=4):
    """SVG path commands, with y up."""
    if isinstance(fill, Gradient) and fill.attributes == 'x2="0" y2="1"':
        fill = gradient(*reversed(fill.colors))  # The mirror below would turn it upside down.
    return Part(_element("path", f'd="{commands}" transform="scale(1 -1)"', fill, stroke, stroke_width))


# Icons and text


def icon(name, size=None, *, width=None, height=None):
    """A drawing of the icon set, without margins: fitted into a square of `size`, or `sized(width, height)`."""
    body, (left, top, ink_width, ink_height) = icons.find(name)
    art = Art(ink_width, ink_height, f'<g transform="translate({_n(-left)} {_n(-top)})">{body}</g>')
    if width or height:
        return art.sized(width, height)
    return art.fit(size or 128)


def text(words, size=40, color=INK, outline=None, outline_width=None, font=fonts.COMIC, max_width=None):
    """Centred lines of text, shrunk if wider than `max_width`."""
    lines = str(words).split("\n")
    rim = (outline_width or size / 9) if outline else 0
    width = max(font.width(words) for words in lines) * size + 2 * rim + size * 0.08
    geometry = (f'x="{_n(width / 2)}" font-family="{font.family}" font-weight="bold" font-size="{_n(size)}" '
                'text-anchor="middle" xml:space="preserve"')
    weight = size / 30 if isinstance(color, str) else 0  # The typeface alone is thin beside flat drawings.
    passes = [(outline, outline, 2 * rim + weight)] if outline else []
    passes.append((color, color if weight else None, weight))
    svg = "".join(_element("text", f'{geometry} y="{_n(rim + size * (0.9 + 1.15 * i))}"', *paint, escape(words))
                  for paint in passes for i, words in enumerate(lines))
    art = Art(width, size * 1.15 * len(lines) + 2 * rim, svg)
    return art.sized(width=max_width) if max_width and width > max_width else art


# Pixels


def pixel_size(art, scale=1):
    return max(1, round(art.width * scale)), max(1, round(art.height * scale))


def document(art, scale=1):
    """The drawing as a whole SVG file."""
    width, height = pixel_size(art, scale)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
            f'height="{height}" viewBox="0 0 {_n(art.width)} {_n(art.height)}" preserveAspectRatio="none">'
            f"{art.svg}</svg>")


def render(art, scale=1):
    """Rasterises a drawing to an RGBA `PIL.Image`."""
    from PIL import Image

    result = subprocess.run(["rsvg-convert", "--unlimited"], input=document(art, scale).encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"rsvg-convert: {result.stderr.decode(errors='replace').strip()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def save(art, path):
    """Writes a drawing as a PNG or, by the path's extension, a JPEG."""
    image = render(art)
    if path.suffix.lower() != ".png":
        image.convert("RGB").save(path, "JPEG", quality=92, subsampling=0)
    else:
        opaque = image.getchannel("A").getextrema()[0] == 255
        (image.convert("RGB") if opaque else image).save(path, "PNG", compress_level=4)
