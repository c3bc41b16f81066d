"""The frog and its lily pads, which the game and the office computer both show."""

from pack import rooms
from pack.art import INK, box, circle, compose, darker, ellipse, gradient, lighter, line, path, polygon
from pack.shapes import GREEN, PINK, SKY, WHITE

SKIN, BELLY, PAD = "#7ED63C", "#F3F7B4", "#2FA65A"
WATER = gradient("#6FD3F2", "#2C8FE0")


def frog(blinking=False):
    """Squatting, and looking to the right."""
    edge = darker(SKIN, 0.45)

    def eye(x, y):
        if blinking:
            return circle(38, SKIN, edge, 3).at(x, y), path(f"M{x - 10} {y}q10-9 20 0", None, INK, 4)
        return (circle(38, SKIN, edge, 3).at(x, y), circle(27, WHITE).at(x + 1, y), circle(15, INK).at(x + 6, y),
                circle(5, WHITE).at(x + 8, y + 3))

    return compose(150, 140, ellipse(36, 14, SKIN, edge, 3).at(118, 9), ellipse(16, 46, SKIN, edge, 3).at(108, 30),
                   ellipse(104, 76, SKIN, edge, 3).rotate(24).at(64, 46), ellipse(44, 48, BELLY).at(86, 40),
                   ellipse(58, 48, SKIN, edge, 3).rotate(-20).at(34, 30), ellipse(54, 15, SKIN, edge, 3).at(40, 8),
                   ellipse(16, 42, SKIN, edge, 3).at(80, 26), ellipse(34, 14, SKIN, edge, 3).at(88, 7),
                   ellipse(106, 62, SKIN, edge, 3).at(93, 86), eye(72, 118), eye(113, 118),
                   path("M74 84Q104 60 132 86", None, INK, 4), ellipse(16, 11, PINK).at(62, 82))


def lily_pad(color=PAD):
    veins = [line([(85, 33), end], lighter(color, 0.25), 3) for end in ((22, 34), (46, 50), (124, 50), (148, 34))]
    outline = "M85 {0}L98 {1}A82 25 0 1 1 72 {1}Z"
    return compose(170, 60, path(outline.format(16, 2), darker(color, 0.3)),
                   path(outline.format(23, 9), color, darker(color, 0.3), 2), veins)


def hop(slots, color=WHITE):
    """A diagram: an arrow from one pad to the next or, for two slots, over a gap."""
    end = 45 + 100 * slots
    return compose(end + 45, 130, [lily_pad().sized(90).on(x, 0) for x in (45, end)], frog().sized(68).on(42, 14),
                   path(f"M62 88Q{end - 24 * slots} {132 + 14 * slots} {end - 5} 62", None, color, 8),
                   polygon([(end - 21, 60), (end + 11, 70), (end + 3, 38)], color, color, 4))


def poster(width, height):
    """The game, as the computer advertises it."""
    return compose(400, 270, box(0, 0, 400, 270, SKY), rooms.sun(80).at(350, 222), rooms.cloud(90).at(70, 226),
                   box(0, 110, 400, 150, GREEN), box(0, 0, 400, 128, WATER), lily_pad().sized(90).at(352, 84),
                   lily_pad().sized(230).at(180, 52), frog().sized(190).on(180, 48)).sized(width, height)
