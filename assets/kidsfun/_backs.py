"""Father and son seen from behind, a limb at a time, for the games that look over their shoulders."""

from pack.art import circle, compose, darker, ellipse, line, path, rect
from pack.puppet.looks import CAST
from pack.shapes import WHITE, star


def head(who, size):
    look = CAST[who]
    hair = path("M11 50Q8 92 42 95L44 108L56 98L68 109L72 94Q104 90 101 50Q96 18 56 14Q16 18 11 50Z", look.hair)
    return compose(112, 112, [circle(20, look.skin, darker(look.skin), 2).at(x, 42) for x in (11, 101)],
                   circle(90, look.skin, darker(look.skin), 2).at(56, 48), hair,
                   path("M38 76Q54 86 70 78", None, darker(look.hair), 3)).sized(size)


def torso(who, width, height):
    """From the neck to the hips."""
    look = CAST[who]
    shirt = rect(width, height * 0.8, look.top, width * 0.22, darker(look.top), 2)
    badge = star(width * 0.5, look.accent, None) if who == "son" else None
    return compose(width, height, rect(width * 0.94, height * 0.4, look.bottom, width * 0.12).on(width / 2, 0),
                   shirt.add(badge).on(width / 2, height * 0.2))


def leg(who, width, length):
    look = CAST[who]
    cloth = length * (0.45 if look.legwear == "shorts" else 0.85)
    shoe = rect(width * 1.1, width * 0.75, look.shoes, width * 0.3).add(
        line([(width * 0.2, 3), (width * 0.9, 3)], WHITE, 4))
    return compose(width * 1.1, length, rect(width * 0.7, length - 6, look.skin, 4), shoe.on(width * 0.55, 0),
                   rect(width, cloth, look.bottom, 4).on(width * 0.55, length - cloth))


def arm(who, width, length):
    """Hanging down."""
    look = CAST[who]
    sleeve = rect(width, length * 0.45, look.top, width * 0.45, darker(look.top), 1.5)
    return compose(width, length, rect(width * 0.75, length - 4, look.skin, width * 0.37, darker(look.skin), 1.5),
                   ellipse(width, width, look.skin, darker(look.skin), 1.5).on(width / 2, 0),
                   sleeve.on(width / 2, length * 0.55))
