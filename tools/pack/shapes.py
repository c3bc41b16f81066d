"""The palette, and the shapes that the game's controls are made of. Every function returns an Art."""

import math

from .art import (INK, Art, circle, compose, darker, ellipse, gradient, lighter, line, path, polygon, radial, rect,
                  text)

WHITE, CREAM, GREY, SLATE, NIGHT = "#FFFFFF", "#FFF7E2", "#B9C0CC", "#66718A", "#2F3A6E"
RED, ORANGE, YELLOW, GOLD = "#F2544B", "#FF9431", "#FFD43B", "#F9B524"
GREEN, LIME, TEAL, BLUE, SKY = "#46BE5A", "#9BDB5A", "#22BDB4", "#3794EE", "#A5E0FF"
PURPLE, PINK, BROWN, WOOD, SAND = "#9567E0", "#FF7FAE", "#8D5B3C", "#DBA066", "#F9DFA2"
RAINBOW = (RED, ORANGE, GOLD, GREEN, TEAL, BLUE, PURPLE, PINK)

_GLYPHS = {  # SVG paths in a square of 100 with y up: what is filled, and what is drawn with a thick pen.
    "play": ("M30 16 L84 50 L30 84Z", ""),
    "pause": ("M26 20h14v60h-14Z M60 20h14v60h-14Z", ""),
    "next": ("M14 40h34v-22l38 32l-38 32v-22h-34Z", ""),
    "previous": ("M86 40h-34v-22l-38 32l38 32v-22h34Z", ""),
    "up": ("M40 14v34h-22l32 38l32-38h-22v-34Z", ""),
    "down": ("M40 86v-34h-22l32-38l32 38h-22v34Z", ""),
    "skip": ("M14 24l32 26l-32 26Z M56 24l32 26l-32 26Z", ""),
    "home": ("M50 88L10 52h13v-35h16v28h22v-28h16v35h13Z", ""),
    "replay": ("M86 58l-28 3l23 24Z", "M70 71A30 30 0 1 1 76 35"),
    "close": ("", "M26 26L74 74M26 74L74 26"),
    "check": ("", "M20 50L41 28L80 72"),
    "plus": ("", "M22 50H78M50 22V78"),
    "minus": ("", "M22 50H78"),
    "music": ("M14 26a11 9 0 1 0 22 0a11 9 0 1 0-22 0Z M56 34a11 9 0 1 0 22 0a11 9 0 1 0-22 0Z "
              "M35 26v52l43 8v-52h-1v42l-41-8v-42Z", ""),
    "speaker": ("M12 39h16l22-19v60l-22-19h-16Z M65 38q9 12 0 24q9-12 0-24Z M77 26q20 24 0 48q20-24 0-48Z", ""),
    "share": ("M14 50a10 10 0 1 0 20 0a10 10 0 1 0-20 0Z M60 76a10 10 0 1 0 20 0a10 10 0 1 0-20 0Z "
              "M60 24a10 10 0 1 0 20 0a10 10 0 1 0-20 0Z M24 50L70 76Z M24 50L70 24Z", ""),
}


def glyph(name, size=60, color=WHITE):
    """A plain sign for a button: play, pause, next, previous, up, down, skip, home, replay, close, check, ..."""
    filled, drawn = _GLYPHS[name]
    return compose(100, 100, path(filled, color, color, 7) if filled else None,
                   path(drawn, None, color, 15) if drawn else None).sized(size)


def _face(content, width, height):
    """What a button shows: an Art, the name of a glyph, or words."""
    if not content:
        return None
    if isinstance(content, Art):
        return content.fit(width, height)
    if content in _GLYPHS:
        return glyph(content, min(width, height))
    return text(content, height * 0.85, WHITE, max_width=width)


def button(width, height, content=None, color=GREEN, radius=None):
    """A raised button with a white rim."""
    radius = min(width, height) * 0.36 if radius is None else radius
    rim, lip = max(2, min(width, height) * 0.05), min(width, height) * 0.06
    top = rect(width - 2 * rim, height - 2 * rim - lip, gradient(lighter(color, 0.22), color), radius - rim)
    face = _face(content, width - min(width, height) * 0.38, height * 0.62)
    return compose(width, height, rect(width, height, darker(color), radius, WHITE, rim),
                   top.at(width / 2, (height + lip) / 2), face and face.at(width / 2, (height + lip) / 2))


def round_button(content, size=88, color=ORANGE):
    return button(size, size, content, color, size / 2)


def crossed(art, color=RED):
    """A drawing struck through: off, or forbidden."""
    ends = [(art.width * 0.22, art.height * 0.8), (art.width * 0.78, art.height * 0.2)]
    return art.add(line(ends, WHITE, art.width * 0.15), line(ends, color, art.width * 0.09))


def panel(width, height, color=CREAM, border=ORANGE, radius=None, border_width=None):
    """A board for text or controls."""
    least = min(width, height)
    return rect(width, height, color, min(34, least * 0.2) if radius is None else radius, border,
                min(9, max(3, least * 0.03)) if border_width is None else border_width)


def arrow(length=160, thickness=70, direction="right", color=YELLOW, outline=INK):
    """Fills a box of length x thickness, or thickness x length when it points up or down."""
    pen, middle, neck = max(2, thickness * 0.06), thickness / 2, length - min(thickness * 0.75, length * 0.55)
    low, high = thickness * 0.29, thickness * 0.71
    points = [(pen, low), (neck, low), (neck, pen), (length - pen, middle), (neck, thickness - pen), (neck, high),
              (pen, high)]
    art = compose(length, thickness, polygon(points, color, outline, pen))
    return art.rotate({"right": 0, "up": 90, "left": 180, "down": 270}[direction])


def bar(width, height, color=GREEN):
    """The filling of a progress bar."""
    return rect(width, height, gradient(lighter(color), color, color), min(width, height) / 2)


def bar_back(width, height, color=NIGHT, border=WHITE):
    """The trough that a bar lies in."""
    return rect(width, height, color, min(width, height) / 2, border, max(2, min(width, height) * 0.08))


def speech_bubble(width, height, tail="left", color=WHITE, border=INK):
    """The tail hangs at the bottom "left", "middle" or "right", and takes a fifth of the height, 44 at most."""
    drop, x = min(44, height * 0.2), width * {"left": 0.25, "middle": 0.5, "right": 0.75}[tail]
    r, lean = min(36, (height - drop) * 0.3, width * 0.12), {"left": -1, "middle": 0, "right": 1}[tail]
    half, right, top = min(drop * 0.5, width * 0.1), width - 2, height - 2
    return compose(width, height, path(
        f"M{2 + r} {drop}H{x - half}L{x + lean * drop * 0.8} 2L{x + half} {drop}H{right - r}q{r} 0 {r} {r}V{top - r}"
        f"q0 {r} {-r} {r}H{2 + r}q{-r} 0 {-r} {-r}V{drop + r}q0 {-r} {r} {-r}Z", color, border, 4))


def star(size=60, color=YELLOW, outline=ORANGE, points=5, inner=0.52):
    pen = size * 0.06
    corners = [((size / 2 - pen / 2) * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    centre_y = size * (0.46 if points == 5 else 0.5)
    return compose(size, size, polygon([(size / 2 + r * math.sin(a), centre_y + r * math.cos(a)) for r, a in corners],
                                       color, outline or color, pen))


def heart(size=60, color=RED):
    return compose(100, 100, path("M50 6C20 30 2 46 2 68C2 96 38 102 50 76C62 102 98 96 98 68C98 46 80 30 50 6Z",
                                  color)).sized(size)


def ring(size=120, color=YELLOW, thickness=10):
    return circle(size, None, color, thickness)


def sector(x, y, radius, start, end, color):
    """A slice of a disc between two angles, as a placed Part."""
    (x1, y1), (x2, y2) = ((x + radius * math.cos(math.radians(a)), y + radius * math.sin(math.radians(a)))
                          for a in (start, end))
    return path(f"M{x} {y}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}Z", color)


def rays(width, height, color=YELLOW, count=12):
    """A sunburst, to stand behind something splendid."""
    step = 360 / count
    return compose(width, height, rect(width, height, radial(lighter(color, 0.7), color)),
                   [sector(width / 2, height / 2, width + height, i * step, (i + 0.5) * step, WHITE).fade(0.22)
                    for i in range(count)]).clip()


def glow(size=64, color=WHITE):
    """A soft spot of light."""
    return circle(size, radial(color, color + "99", color + "00"))


def shadow(width=200, height=None):
    """What a thing casts on the ground."""
    return ellipse(width, height or width * 0.2, "#000000").fade(0.16)


def dimmer(opacity=0.6, width=1280, height=768, color="#000000"):
    return rect(width, height, color).fade(opacity)


def title(words, size=80, color=YELLOW, outline=None, max_width=None):
    """Big, outlined lettering."""
    return text(words, size, color, outline or darker(color, 0.7), size / 10, max_width=max_width)


def thumbnail(scene, width=230, height=170, color=WHITE):
    """A drawing in a rounded frame; it is scaled to cover the frame, and cut."""
    cover = scene.scale(max((width - 8) / scene.width, (height - 8) / scene.height))
    return compose(width, height, compose(width - 8, height - 8, cover).clip(22),
                   rect(width, height, None, 23, color, 8), rect(width, height, None, 26, darker(color, 0.3), 2))
