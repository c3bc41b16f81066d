"""Popcorn, cups and glasses, for the machines, the checkout and the customers' hands."""

from pack.art import circle, compose, darker, lighter, polygon
from pack.shapes import BLUE, GOLD, LIME, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW

PLAIN = "#FFF6D6"
# An icon and a colour, by number.
FLAVOURS = (("ear-of-corn", YELLOW), ("onion", "#E3B5EE"), ("butter", "#FFE98F"), ("herb", LIME),
            ("cheese-wedge", ORANGE), ("hot-pepper", "#F77A68"), ("honey-pot", GOLD))
JUICES = (("strawberry", PINK), ("watermelon", RED), ("grapes", PURPLE), ("blueberries", darker(BLUE)),
          ("pineapple", GOLD), ("lemon", "#F7EC4E"), ("cherries", "#C22A4D"))


def piece(size, color=PLAIN):
    puffs = ((16, 20, 28), (35, 19, 27), (19, 35, 25), (34, 34, 27))
    return compose(52, 52, [circle(d + 4, darker(color, 0.3)).at(x, y) for x, y, d in puffs],
                   [circle(d, color).at(x, y) for x, y, d in puffs],
                   circle(10, lighter(color, 0.6)).at(21, 35), circle(8, darker(color, 0.2)).at(29, 23)).fit(size)


def heap(color):
    rows = ((54, range(47, 90, 20)), (38, range(30, 105, 18)), (20, range(20, 115, 19)))
    return compose(134, 74, [piece(34, color).rotate(x * 7).at(x, y) for y, xs in rows for x in xs])


def striped_cup(width, height, rim):
    """The canvas goes on above the rim, where the popcorn shows."""
    def edge(share, y):
        inset = 4 + width * 0.14 * (1 - y / rim)
        return inset + share * (width - 2 * inset), y

    def band(left, right, bottom, top, *look):
        return polygon([edge(left, bottom), edge(right, bottom), edge(right, top), edge(left, top)], *look)

    return compose(width, height, [band(i / 7, (i + 1) / 7, 3, rim, WHITE if i % 2 else RED) for i in range(7)],
                   band(0, 1, rim - 16, rim, YELLOW), band(0, 1, 3, rim, None, darker(RED), 4))
