"""Drawings that several of the chapter's scenes use."""

from pack.art import box, circle, compose, darker, ellipse, group, lighter, line, path, polygon, region
from pack.shapes import BROWN, GREEN, GREY, RED, SLATE, TEAL, WHITE, WOOD, YELLOW

STEEL = "#AEB9CC"
CLAY = "#E07B4A"
LEAF = "#3DAE4F"


def around(x, y, width, height, *parts):
    """The picture for a sprite at (x, y), from parts placed in the scene's coordinates."""
    return region(x - width / 2, y - height / 2, width, height, *parts)


def shining(art, rim=7):
    return art.outline(rim, YELLOW)


def trowel():
    """130 x 70, pointing right."""
    return compose(130, 70, line([(40, 52), (58, 52), (62, 26)], SLATE, 7),
                   polygon([(50, 22), (68, 44), (127, 20), (66, 3)], STEEL, SLATE, 3),
                   line([(10, 52), (38, 52)], RED, 18))


def watering_can(color=TEAL):
    """190 x 120, with its spout to the right."""
    dark = darker(color)
    return compose(190, 120, path("M46 84C-6 104-4 28 46 30", None, dark, 10),
                   path("M56 88C58 124 112 124 114 88", None, dark, 9),
                   polygon([(120, 18), (120, 46), (168, 72), (174, 62)], dark, dark),
                   ellipse(18, 44, YELLOW, darker(YELLOW), 3).rotate(32).at(174, 70),
                   box(42, 4, 128, 92, color, 14), box(38, 82, 132, 95, lighter(color), 6),
                   path("M85 66Q100 46 100 38A15 15 0 0 0 70 38Q70 46 85 66Z", WHITE))


def hand_saw():
    """200 x 70, pointing right."""
    teeth = [(196 - 7 * i, 26 - i * 0.9 - i % 2 * 8) for i in range(21)]
    return compose(200, 70, polygon([(54, 62), (196, 46), *teeth], STEEL, SLATE, 2),
                   box(2, 8, 62, 66, None, 18, RED, 16))


def flower_pot(width=100, color=CLAY):
    return compose(100, 84, polygon([(22, 2), (78, 2), (90, 64), (10, 64)], color, color),
                   box(0, 58, 100, 84, darker(color, 0.1), 7)).sized(width)


def leaf(length=100, color=LEAF, plumpness=0.5):
    """Upright, on its stalk."""
    side = 100 * plumpness
    return compose(side, 100, path(f"M{side / 2} 0C{-side * 0.3} 30 {side * 0.15} 72 {side / 2} 100"
                                   f"C{side * 0.85} 72 {side * 1.3} 30 {side / 2} 0Z", color),
                   line([(side / 2, 3), (side / 2, 74)], lighter(color), 3)).sized(height=length)


def blossom(size, color, heart=YELLOW, petals=6, heart_size=26):
    """Seen from the front."""
    petal = ellipse(min(40, 200 / petals), 50, color, darker(color, 0.15), 1.5)
    return compose(100, 100, [petal.on(50, 50).turn(360 / petals * i, 50, 50) for i in range(petals)],
                   circle(heart_size, heart)).sized(size)


def screw_head(size):
    return compose(30, 30, circle(30, GREY, SLATE, 3), line([(9, 15), (21, 15)], SLATE, 3),
                   line([(15, 9), (15, 21)], SLATE, 3)).sized(size)


def screw(length):
    """Its point is on the left, and its head on the right."""
    return compose(length + 14, 34, polygon([(1, 17), (8, 24), (length, 24), (length, 10), (8, 10)], STEEL, SLATE, 2),
                   [line([(x, 9), (x + 4, 25)], SLATE, 2) for x in range(9, length - 4, 8)],
                   path(f"M{length - 2} 2v30q15-2 15-15t-15-15Z", GREY, SLATE, 3))


def board(left, bottom, right, top, color=WOOD):
    """A length of wood, as a Part."""
    middle, grain = (bottom + top) / 2, darker(color, 0.15)
    return group(box(left, bottom, right, top, color, 4, BROWN, 3),
                 line([(left + 12, middle + 4), ((left + right) / 2, middle + 4)], grain, 2),
                 line([((left + right) / 2 - 10, middle - 4), (right - 12, middle - 4)], grain, 2))


def tufts(width, color=GREEN):
    """A strip of tall grass, 90 high."""
    blades = [(x, i % 3 * 12 - 6, 48 + i * 17 % 22, color if i % 2 else darker(color, 0.1))
              for i, x in enumerate(range(8, width - 30, 15))]
    return compose(width, 90, [path(f"M{x} 0Q{x + 4} 30 {x + lean} {height}Q{x + 14} 30 {x + 22} 0Z", shade)
                               for x, lean, height, shade in blades])
