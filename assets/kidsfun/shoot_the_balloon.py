"""Shoot the balloon: a stall at the fair, seen over the son's shoulder."""

from kidsfun import _backs as backs
from pack import rooms, sound
from pack.art import blank, box, circle, compose, darker, ellipse, icon, lighter, line, polygon, region
from pack.catalogue import effect, particles, picture, voice
from pack.puppet.looks import CAST
from pack.shapes import BLUE, BROWN, CREAM, GOLD, GREEN, ORANGE, RED, TEAL, WHITE, WOOD, YELLOW, panel, shadow

STRIPES = [(x, RED if i % 2 else WHITE) for i, x in enumerate(range(130, 930, 50))]
picture("STB_BG.png", rooms.outdoors(
    rooms.tree(330).on(10, 270), rooms.tree(280).on(1060, 280),
    box(149, 410, 911, 740, CREAM), [box(x, 150, x + 22, 740, WOOD, 4, BROWN, 2) for x in (136, 902)],
    box(149, 170, 911, 410, TEAL), [box(x, 170, x + 40, 410, lighter(TEAL, 0.25)) for x in range(190, 880, 80)],
    box(120, 400, 940, 426, WOOD, 8, BROWN, 2),
    [[circle(50, color).at(x + 25, 728), box(x, 728, x + 50, 768, color)] for x, color in STRIPES],
    shadow(230, 44).at(240, 68)))


def balloon(color):
    return compose(72, 80, polygon([(29, 1), (43, 1), (36, 12)], darker(color)),
                   ellipse(70, 73, color, darker(color), 2).on(36, 7),
                   ellipse(13, 20, "#FFFFFFA0").rotate(-30).at(21, 59))


def shreds(color, reach, size):
    """What is left of a balloon: its knot, and pieces that fly apart."""
    piece = polygon([(36 - size, 42 + reach), (36 + size, 42 + reach), (36, 42 + reach - 1.6 * size)], color)
    return compose(72, 80, polygon([(29, 1), (43, 1), (36, 12)], darker(color)),
                   [piece.turn(angle, 36, 42) for angle in range(10, 370, 45)] if size else None)


for number, color in enumerate((RED, GOLD, GREEN, BLUE), 1):
    picture(f"STB_Balloon_{number}.png", balloon(color))
    for frame, (reach, size) in enumerate(((24, 11), (29, 9), (32, 6), (35, 3), (0, 0)), 1):
        picture(f"STB_Balloon_{number}_crack_{frame}.png", shreds(color, reach, size))

picture("STB_ScoreBoard1.png", panel(330, 214, BLUE, CREAM, 24, 6).add(
    line([(24, 107), (306, 107)], lighter(BLUE), 3), icon("stopwatch", 72).at(74, 157),
    [balloon(color).scale(0.75).at(x, 57) for x, color in ((58, RED), (100, GOLD), (142, GREEN))]))


def shooter(*parts):
    """The three pictures share one box, which is the area to grab and so takes in the gun."""
    return region(198 - 215, 248 - 190, 430, 380, *parts)


SON = CAST["son"]
picture("STB_Char.png", shooter([backs.leg("son", 40, 100).on(x, 62) for x in (208, 256)],
                                backs.arm("son", 30, 105).rotate(-14).at(172, 222),
                                backs.torso("son", 104, 135).on(232, 145)))
picture("STB_Char_Part1.png", shooter(backs.head("son", 150).on(232, 262)))
# The arm slides up to 21 points to the right, and must not come off the shoulder.
picture("STB_Char_Part2.png", shooter(line([(280, 232), (298, 192), (328, 175)], SON.skin, 23),
                                      line([(258, 258), (282, 228)], SON.top, 32)))
# Both turn about (0.75, 0.1) of their box.
picture("STB_Hand.png", compose(120, 200, ellipse(52, 36, SON.skin, darker(SON.skin), 2).at(88, 20),
                                [line([(98, y), (110, y)], darker(SON.skin), 2) for y in (14, 25)]))
picture("STB_Gun_1.png", blank(72, 100))
picture("STB_Gun_2.png", compose(60, 200, box(15, 1, 45, 100, ORANGE, 12, darker(ORANGE), 3),
                                 box(18, 130, 42, 190, YELLOW, 4, GOLD, 3),
                                 box(6, 92, 54, 146, GREEN, 18, darker(GREEN), 3),
                                 box(10, 180, 50, 199, RED, 8, darker(RED), 3), circle(18, WHITE).at(30, 120)))
picture("bullet.png", circle(10, BROWN))
particles("gunfire.plist", "particle-star.png", duration=0.08, rate=200, life=(0.15, 0.3), angle=(60, 120),
          speed=(150, 380), size=(14, 28), colors=(YELLOW, ORANGE, WHITE))

effect("gun shoot 1.mp3", sound.pop(300) + sound.whoosh().gain(0.4))
effect("gun shoot 2.mp3", sound.pop(380) + sound.whoosh().gain(0.4))
voice("So shoot as many balloons as possible.mp3", "father", within=3)
voice("Take an aim to hit the.mp3", "father", "Take an aim to hit the balloon.", within=2.5)
voice("Show your skills.mp3", "father", within=2)
