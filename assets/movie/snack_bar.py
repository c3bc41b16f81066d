"""The popcorn, flavour and juice machines."""

from movie._snacks import FLAVOURS, JUICES, PLAIN, heap, piece, striped_cup
from pack import rooms, sound
from pack.art import (INK, background, box, circle, compose, darker, ellipse, gradient, icon, lighter, line, path,
                      polygon, rect, region, text)
from pack.catalogue import effect, particles, picture, voice
from pack.shapes import (BLUE, GOLD, GREEN, GREY, NIGHT, ORANGE, PURPLE, RED, SKY, SLATE, TEAL, WHITE, WOOD,
                         YELLOW, round_button, shadow, title)

picture("PCM_BG.png", background(
    rooms.wall("#C9F0E8", "tiles"), rooms.bunting(), box(-128, 0, 1152, 290, gradient(WOOD, lighter(WOOD))),
    box(-128, 284, 1152, 296, darker(WOOD))))
picture("plate_for_juice.png", rect(860, 320, SKY, 50, BLUE, 14))
picture("popcorn_shadow_image.png", compose(200, 140, shadow(200, 26).at(100, 13)))


# ---- The popcorn machine, in the scene's coordinates

def machine_part(number, *parts):
    picture(f"PCV_MachineParts_{number}.png", region(261, 385, 430, 544, *parts))


def lid(degrees, hinge):
    return compose(130, 90, box(10, 38, 120, 50, SLATE, 6).turn(degrees, hinge, 44),
                   circle(16, RED).at(65, 55).turn(degrees, hinge, 44))


machine_part(1, box(280, 470, 672, 790, gradient(NIGHT, "#5868B5")))
machine_part(4, line([(424, 690), (424, 790)], GREY, 5), line([(530, 690), (530, 790)], GREY, 5),
             box(420, 634, 534, 699, gradient(WHITE, GREY), 16, SLATE, 4), icon("ear-of-corn", 46).at(477, 666))
machine_part(5, box(268, 470, 288, 790, RED), box(664, 470, 684, 790, RED), box(263, 388, 689, 486, RED, 14),
             box(263, 474, 689, 488, GOLD, 6))
machine_part(8, box(263, 776, 689, 880, RED, 26), box(263, 772, 689, 788, GOLD, 6),
             title("POPCORN", 64, YELLOW).at(476, 832), [piece(44).at(x, 834) for x in (297, 655)])
picture("PCV_MachineParts_2.png", compose(70, 50, line([(66, 20), (22, 20), (22, 38)], GREY, 7),
                                          circle(22, YELLOW).at(22, 38)))
picture("PCV_MachineParts_3.png", lid(0, 0))
picture("machine_part_open.png", lid(16, 10))
picture("machine_part_open_left.png", lid(-16, 120))
picture("PCV_MachineParts_6.png", region(499, 388, 400, 640, box(684, 388, 896, 456, darker(RED), 10),
                                         box(684, 440, 896, 460, GOLD, 6)))
picture("PCV_MachineParts_7.png", region(590, 640, 220, 140, polygon(
    [(676, 764), (790, 722), (790, 682), (676, 676)], gradient(WHITE, GREY), SLATE, 4),
    box(778, 674, 802, 730, GOLD, 6)))
picture("PCV_MachineParts_9.png", round_button(None, 96, GREEN).add(
    path("M36 66A20 20 0 1 1 60 66M48 52V76", None, WHITE, 7)))
picture("PCV_Popcorn.png", piece(56))

for size, (letter, *cup) in enumerate((("S", 150, 150, 122), ("M", 186, 200, 164), ("L", 226, 265, 228)), 1):
    picture(f"PCV_Plate_{size}.png", striped_cup(*cup))
    picture(f"PCV_PlateUperPart_{size}.png", striped_cup(*cup))
    picture(f"PCV_PopCornPLateText_{size}.png", circle(50, YELLOW, ORANGE, 4).add(text(letter, 36, INK)))
picture("PCV_Plateshadow.png", compose(170, 70, shadow(150, 26).at(75, 14)))


# ---- The flavour and juice machines, in the scene's coordinates

def pouring_machine(x, y, color, words):
    return region(x - 320, y - 270, 640, 540, box(190, 340, 790, 862, color, 34),
                  box(208, 392, 772, 768, lighter(color, 0.75), 20), box(208, 640, 772, 768, lighter(color, 0.45), 20),
                  box(190, 372, 790, 420, GREY, 10),
                  [line([(gx, 382), (gx, 410)], SLATE, 5) for gx in range(220, 780, 30)],
                  title(words, 64, WHITE, darker(color, 0.4)).at(490, 822))


def spout(name, color, pouring):
    return compose(72, 110, polygon([(22, 26), (50, 26), (43, 2), (29, 2)], GREEN if pouring else SLATE),
                   box(2, 22, 70, 100, color, 14, WHITE if pouring else darker(color), 4),
                   box(8, 96, 64, 109, SLATE, 5),
                   circle(58, WHITE).at(36, 60), icon(name, 46).at(36, 60))


picture("PCM_Machine.png", pouring_machine(505, 601, ORANGE, "FLAVOURS"))
picture("PCF_Flavor_Machine_Flavor_Popcorn_Default.png", heap(PLAIN))
for number, (name, color) in enumerate(FLAVOURS, 1):
    picture(f"popcorn_flavour_ON_{number}.png", spout(name, color, pouring=False))
    picture(f"popcorn_flavour_Off_{number}.png", spout(name, color, pouring=True))
    picture(f"PCF_MachineParts_{number}.png", heap(color))
for name, colors in (("Corn", (YELLOW, GOLD)), ("Onion", (PURPLE, GREEN)), ("Butter", (YELLOW, WHITE)),
                     ("Chilly", (RED, darker(RED)))):
    particles(f"Phs7_{name}_Popcorn.plist", "particle-dot.png", duration=-1, rate=90, life=0.4, x=(-4, 4), y=-14,
              angle=(245, 295), speed=(50, 110), gravity=(0, -160), size=(3, 6), colors=colors, endAlpha=0.8)

picture("PCJ_fruitsMachine.png", pouring_machine(517, 596, TEAL, "JUICE"))
for number, (name, color) in enumerate(JUICES, 1):
    picture(f"Juice_off_{number}.png", spout(name, color, pouring=False))
    picture(f"Juice_On_{number}.png", spout(name, color, pouring=True))
    picture(f"PCJ_JUceInGlass_{number}.png", compose(
        112, 250, path("M0 236H112V50Q112 0 56 0Q0 0 0 50Z", color), box(0, 222, 112, 238, lighter(color)),
        icon(name, 64).outline(3).at(56, 120)))
for name, color in (("Straberry", RED), ("Grapes", PURPLE), ("Pineapple", YELLOW)):
    particles(f"Phs7_{name}_Pour.plist", "particle-drop.png", duration=-1, rate=110, life=0.45, x=(-2, 2), y=-16,
              angle=270, speed=(130, 150), gravity=(0, -300), size=(9, 13), colors=[color], endAlpha=0.8)


def bowl(left, right, bottom, top):
    """Clockwise if `left` is the lesser. One drawn the other way round makes a hole in it."""
    bend, middle = bottom + 50, (left + right) / 2
    return f"M{left} {top}H{right}V{bend}Q{right} {bottom} {middle} {bottom}Q{left} {bottom} {left} {bend}Z"


# The walls are thick: the hall draws the juice wider than the machine does, and they hide the difference.
GLASSES = ((126, 275, 24, 41), (146, 315, 26, 68), (160, 345, 24, 86))
for size, (width, height, wall, floor) in enumerate(GLASSES, 1):
    outside = bowl(2, width - 2, floor - 20, height - 4)
    inside = bowl(width - wall, wall, floor, height - 4)
    picture(f"PCJ_CupBottle_{size}.png", compose(
        width, height, box(width / 2 - 12, 10, width / 2 + 12, floor, SKY, 0, BLUE, 3),
        ellipse(width * 0.8, 22, SKY, BLUE, 3).on(width / 2, 2), path(outside, "#EFFAFF", BLUE, 4)))
    picture(f"PCV_Glass_UpperPart_{size}.png", compose(
        width, height, path(outside + inside, SKY), path(outside, None, BLUE, 4),
        line([(14, floor + 50), (14, height - 30)], WHITE, 6)))

voice("The movie is incomplete without popcorns. So let's make popcorns.mp3", "narrator", within=3.7)
voice("Add your favourite flavour.mp3", "narrator", within=2.4)
voice("Select the size of the cup.mp3", "narrator")
voice("Select the juice you want to buy.mp3", "narrator")
effect("popcorn machine on off.mp3", sound.knock(300))
effect("popcorn pop.mp3", sound.scatter(sound.pop(520), 2, 9))
effect("pop corn take in bucket.mp3", sound.scatter(sound.knock(700).gain(0.5), 1, 12))
effect("Red arrow tap.mp3", sound.chime())
effect("salt tap.mp3", sound.scrape(1.0, 6))
effect("Juice Pour.mp3", sound.pour(2.0))
