"""The rooms, the garden and the path."""

from pack import rooms
from pack.art import box, circle, compose, darker, ellipse, icon, line, path, rect
from pack.catalogue import picture
from pack.shapes import (BLUE, BROWN, CREAM, GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RED, SAND, SKY, TEAL, WHITE, WOOD,
                         YELLOW, shadow, star)

BRICK = "#D9785B"

picture("#3_ph_20_character_shadow.png", shadow(260, 50).fade(0.7))

# The fire burns at (918, 392).
FIREPLACE = [
    box(810, 310, 1026, 520, BRICK),
    [line([(812, y), (1024, y)], darker(BRICK, 0.12), 3) for y in range(340, 520, 30)],
    path("M850 320V420a68 62 0 0 0 136 0V320Z", "#3A2A33"),
    [rect(104, 20, BROWN, 10).rotate(degrees).at(918, 342) for degrees in (10, -10)],
    box(794, 298, 1042, 324, CREAM, 8), box(794, 514, 1042, 540, WOOD, 8),
    icon("teddy-bear", height=70).on(860, 540), icon("baby-bottle", 54).on(975, 540),
]
picture("View_4_background-ipad.png", rooms.room(
    rooms.window(220, 200, TEAL).at(10, 520), rooms.plant(150).on(1100, 300), FIREPLACE,
    rooms.rug(820, SKY).at(512, 100), wall_color="#FFE3B3", floor_top=330))

for number, (width, height, degrees) in enumerate(((84, 96, 0), (78, 104, 4), (88, 90, -4)), 1):
    picture(f"Ph4_FireAnim_{number}.png",
            compose(110, 110, icon("fire", width=width, height=height).on(55, 4).turn(degrees, 55, 4)))

# The dog sits at the picture's right edge, to look out from behind the father.
picture("VIew_42_dog.png", compose(480, 170, icon("dog", height=120).flip().at(480, 0, (1, 0))))
picture("VIew_42_book.png", compose(130, 150, rooms.table(70, 74).on(95, 10), icon("books", 54).on(95, 84)))
picture("VIew_42_rat.png", icon("rat", 80))

picture("Ph16_ipad-bg.png", rooms.garden())
picture("background-Phase38.png", rooms.outdoors(
    rooms.tree(360, fruit=ORANGE).on(-10, 230), rooms.tree(300, LIME).on(1060, 250), rooms.bench(220).on(180, 235),
    [rooms.flower(62, color).on(x, y) for x, y, color in ((-50, 70, PINK), (20, 40, WHITE), (1020, 60, RED),
                                                          (1090, 100, YELLOW))]))

# The path scrolls up from one picture to the next, so nothing lies across their edges.
for number in range(1, 6):
    picture(f"Phase_31_Back_{number}.png", compose(
        1280, 768, rect(1280, 768, "#86D35F"), box(470, 0, 810, 768, SAND),
        [box(x, 0, x + 12, 768, CREAM) for x in (464, 804)],
        [ellipse(46, 20, darker(SAND, 0.08)).at(510 + (i + number) * 97 % 260, 48 + 96 * i) for i in range(8)],
        [rooms.flower(60, (PINK, WHITE, RED, PURPLE)[(i + number) % 4]).on(
            (300, 870)[i % 2] + (i + number) * 53 % 120, 20 + 92 * i) for i in range(8)],
        [rooms.bush(110).on(x, y) for x, y in ((62, 120), (62, 480), (1218, 300), (1218, 620))]))

# The cradle, in two halves with the baby between them, and the mobile that hangs over it.
picture("View_7_tools-shadow-3.png", compose(460, 260, shadow(420, 70).on(207, 0)))
picture("View_7_tolls-1.png", compose(
    440, 340, path("M20 190A150 150 0 0 0 170 338L150 190Z", YELLOW), ellipse(390, 60, CREAM).at(220, 196),
    [line([(150, 192), end], GOLD, 4) for end in ((50, 274), (104, 322))]))
picture("View_7_tolls-2.png", compose(
    440, 340, [line([(x, 90), (x + lean, 40)], BROWN, 14) for x, lean in ((140, -20), (300, 20))],
    path("M50 66Q220 0 390 66", None, WOOD, 16), path("M20 190H420Q420 76 300 76H140Q20 76 20 190Z", TEAL),
    line([(22, 190), (418, 190)], WHITE, 16), [star(36, YELLOW, None).at(x, 138) for x in (90, 350)]))
TOYS = ((40, 70, star(56)), (120, 50, icon("musical-notes", 54)), (200, 66, icon("crescent-moon", 54)),
        (280, 54, icon("duck", 56)))
picture("View_7_toy-1.png", compose(
    320, 360, line([(160, 358), (160, 170)], BLUE, 6),
    [[line([(x, 150), (x, y)], WHITE, 3), toy.at(x, y)] for x, y, toy in TOYS],
    path("M30 146Q160 196 290 146", None, PINK, 14), circle(26, GREEN).at(160, 172)))
