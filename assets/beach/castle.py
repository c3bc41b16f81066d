"""The sand castle: its tools, its sand, its nine tiers and the scroll that offers them."""

from pack import sound
from pack.art import (box, circle, compose, darker, ellipse, gradient, group, lighter, line, path, polygon, rect,
                      region)
from pack.catalogue import effect, picture, voice
from pack.shapes import BLUE, BROWN, CREAM, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, star

DRY, WET, CARVED, EDGE = "#E8B862", "#C9985A", "#FBCF62", "#B97F2E"

# ---- The spade. Its shape is also what it scrapes away, so the blade is broad.

picture("Ph04_Send-pick.png", compose(120, 120, group(
    line([(20, 0), (66, 0)], darker(BLUE), 17), line([(20, 0), (66, 0)], BLUE, 11),
    ellipse(28, 38, None, darker(BLUE), 9).at(75, 0),
    path("M26 -35V35H-4Q-44 32 -48 0Q-44 -32 -4 -35Z", RED, darker(RED), 4),
    line([(24, 0), (-14, 0)], lighter(RED), 6)).turn(45).move(45, 45)))
picture("Ph04_Send.png", compose(66, 44, path("M3 12Q14 26 22 34Q33 46 44 34Q52 26 63 12Q33 -6 3 12Z", DRY, EDGE, 3),
                                 [circle(4, EDGE).at(x, y) for x, y in ((20, 16), (34, 27), (44, 14))]))
picture("Pink_Point.png", circle(30, PINK))

# ---- The bucket. Its rim is centred on (61, 76).

picture("Ph04_Doll.png", compose(
    122, 130, path("M3 76Q61 52 119 76L104 10Q61 -6 18 10Z", PURPLE, darker(PURPLE), 3), star(36).at(61, 34),
    path("M5 78C10 142 112 142 117 78", None, ORANGE, 6), ellipse(122, 34, None, lighter(PURPLE), 6).at(61, 76)))
picture("Ph04_BucketPart2.png", ellipse(120, 32, darker(PURPLE, 0.4)))


def water_level(phase):
    return compose(122, 28, ellipse(112, 26, "#4FC3F7"),
                   path(f"M{26 + 12 * phase} 14q6 5 12 0t12 0t12 0", None, WHITE, 3))


def water_flow(phase):
    """Drawn upright from the bucket's lip, then fitted to a sprite that tips with the bucket at half its height."""
    stream = group(path("M6 4Q-44 4 -62 -150Q-40 -166 -16 -150Q-22 -30 8 -10Z", "#4FC3F7").fade(0.9),
                   [line([(x, y), (x - 2, y - 18)], WHITE, 4)
                    for x, y in ((-27, -30 - phase * 9 % 27), (-40, -76 - phase * 17 % 44))],
                   [circle(10, SKY).at(-80 + 20 * i, -146 + (i * 11 + phase * 7) % 26) for i in range(5)])
    return region(-489, -88, 500, 170, stream.turn(-40).move(3, 76)).scale(1, 2)


picture("Ph04_Bucket_Water.png", water_level(0))
for frame in range(1, 4):
    picture(f"Ph04_Ani_Water-{frame}.png", water_level(frame))
for frame in range(1, 16):
    picture(f"Ph04_water_flow_ ({frame}).png", water_flow(frame))

# ---- The sand, in layer coordinates. Each band covers its tier and its checkpoints, and runs on under the next.

BANDS = ("M386 430Q392 486 440 520Q480 566 552 566Q624 566 664 526Q706 496 714 440L690 405H410Z",
         "M338 330Q350 410 382 452Q550 404 718 460Q748 410 756 330L730 305H360Z",
         "M288 160Q286 270 330 356Q550 312 756 356Q820 290 820 170Q812 120 552 120Q300 120 288 160Z")
BAND_SPECKS = ((470, 450, 170, 70), (410, 355, 290, 55), (345, 160, 420, 150))  # left, bottom, width, height


def band(index, color):
    left, bottom, width, height = BAND_SPECKS[index]
    specks = [ellipse(10, 6, darker(color, 0.12) if i % 3 else lighter(color, 0.25))
              .at(left + i * 113 % width, bottom + i * 47 % height) for i in range(width * height // 1100)]
    return group(path(BANDS[index], gradient(lighter(color, 0.12), color), darker(color, 0.12), 3), specks)


picture("Ph04_Send-ruff.png", region(252, 119, 572, 452, [band(index, DRY) for index in range(3)]))
for number, index in enumerate((0, 1, 2, 2), 1):  # The fourth is never shown.
    picture(f"Send water{number}.png", region(252, 96, 572, 480, band(index, WET)).sized(520, 400))

# ---- The tiers, in three designs: battlements, pointed roofs and domes.

MIDDLE = 552


def block(left, bottom, right, top, color=CARVED):
    return box(left, bottom, right, top, color, 3, EDGE, 3)


def battlements(x, y, width):
    count = max(3, round(width / 32))
    pitch = (width - 18) / (count - 1)
    return [block(x - width / 2 + i * pitch, y - 4, x - width / 2 + i * pitch + 18, y + 16) for i in range(count)]


def square_top(x, y, width):
    return [battlements(x, y + 14, width + 8), block(x - width / 2 - 4, y - 4, x + width / 2 + 4, y + 14)]


def pointed_top(x, y, width):
    return polygon([(x - width / 2 - 5, y), (x + width / 2 + 5, y), (x, y + 40)], RED, darker(RED), 3)


def domed_top(x, y, width):
    half = width / 2 + 2
    return path(f"M{x - half} {y}C{x - half} {y + 30} {x - 8} {y + 26} {x} {y + 40}"
                f"C{x + 8} {y + 26} {x + half} {y + 30} {x + half} {y}Z", TEAL, darker(TEAL), 3)


DESIGNS = ((square_top, star(24, ORANGE, None)), (pointed_top, circle(16, BLUE, WHITE, 3)),
           (domed_top, star(24, PINK, None, points=8, inner=0.7)))

# The wall as (half width, bottom, top), the door's height, and the towers as (x from the middle, width, top).
TIERS = (((84, 410, 466), 0, ((-66, 46, 480), (66, 46, 480), (0, 70, 506))),
         ((140, 300, 408), 0, ((-128, 52, 394), (128, 52, 394))),
         ((200, 146, 298), 104, ((-180, 76, 288), (180, 76, 288))))


def arch(x, y, width, height):
    return path(f"M{x - width / 2} {y}v{height - width / 2}a{width / 2} {width / 2} 0 0 0 {width} 0V{y}Z", BROWN)


def tier(design, wall, door, towers):
    top_of, ornament = design
    half, bottom, top = wall
    parts = [battlements(MIDDLE, top, 2 * half - 20),
             block(MIDDLE - half, bottom, MIDDLE + half, top, darker(CARVED, 0.06))]
    if half > 100:
        parts += [ornament.at(MIDDLE + dx, top - 22) for dx in range(60 - half, half - 59, 40)]
        parts += [arch(MIDDLE + dx, top - 82, 22, 36) for dx in ((-88, 88) if door else (-50, 0, 50))]
    if door:
        parts += [arch(MIDDLE, bottom + 2, 76, door), line([(MIDDLE, bottom + 4), (MIDDLE, bottom + door)], EDGE, 3)]
    for dx, width, height in towers:
        x = MIDDLE + dx
        parts += [block(x - width / 2, bottom - (8 if door else 0), x + width / 2, height), top_of(x, height, width),
                  arch(x, height - 44, 18, 30)]
    return group(parts)


for number, design in enumerate(DESIGNS, 1):
    for level, (wall, door, towers) in enumerate(TIERS, 1):
        drawing = tier(design, wall, door, towers)
        picture(f"Ph04_Castel0{number}_Object-{level}.png", region(308, 124, 500, 440, drawing))
        half, bottom, _ = wall
        peak = max(top for *_, top in towers) + 44
        alone = region(MIDDLE - half - 30, bottom - 10, 2 * half + 60, peak - bottom + 10, drawing)
        picture(f"Ph04_Castel0{number}_Thumb0{level}.png", rect(136, 92, SKY, 14, BLUE, 3).add(alone.fit(128, 82)))

# ---- The scroll. Each rod has a picture as tall as the whole, and moves with it.

PAPER = compose(172, 380, box(8, 0, 164, 380, CREAM, 0, WOOD, 3))
ROD = rect(172, 28, gradient(lighter(ORANGE), ORANGE), 14, darker(ORANGE), 3)
picture("Ph04_Panel_Full.png", PAPER.add(ROD.at(86, 366), ROD.at(86, 14)))
picture("Ph04_Panel_Trans.png", PAPER)
picture("Ph04_Panel_Top.png", compose(172, 388, ROD.at(86, 374)))
picture("Ph04_Panel_Bottom.png", compose(172, 388, ROD.at(86, 22)))

# ---- Sounds

effect("sand drop.mp3", sound.noise(0.9, 900, 5000).fade(0.05, 0.6).level(0.25))
effect("sand pick.mp3", sound.scrape(0.38))
effect("remove sand with shovel.mp3", sound.scrape(0.35))
effect("water pout on sand heap.mp3", sound.pour(1.4))
effect("castle Swoosh.mp3", sound.whoosh())
effect("castle panel open.mp3", sound.melody("C5 E5 G5 C6", 600))
effect("castle panel close.mp3", sound.melody("C6 G5 E5 C5", 600))
# It is repeated under the instructions, so it is kept faint.
effect("Girl6_Random.mp3", sound.tone([520, 640, 560], 0.22, "soft", 0.03).fade(0.04, 0.1).level(0.04))

# What the father says, and how many seconds he has for it.
LINES = {"MAKE A HEAP OF SAND ": 2.5, "ADD SOME WATER TO IT ": 2.5, "LET'S MAKE THE CASTLE NOW ": 1.95,
         "REMOVE THE EXTRA SAND ": 2.5, "DO IT CAREFULLY ": 2, "HEY YOUR CASTLE IS READY": 2.8,
         "THAT'S NICE ": 1.2, "LOVELY ": 0.91, "NICE CHOICE ": 1.49, "SO NICE ": 1.54, "VERY ARTISTIC ": 1.49,
         "BEAUTIFUL": 1.36, "THAT'S BEAUTIFUL": 1.43, "THIS IS AWESOME ": 1.59, "NICE ": 1.12, "WOW ": 0.83,
         "GOOD CHOICE ": 1.3, "PERFECT ": 1.02}
for name, seconds in LINES.items():
    voice(f"Ph04_{name}.mp3", "father", name.strip().capitalize() + "!", within=seconds)
voice("Ph04_HEY YOY DID IT .mp3", "father", "Hey, you did it!", within=1.46)
