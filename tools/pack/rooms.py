"""Scenery. Furniture is Art, to be stood somewhere with `.on(x, y)`; a strip of sky or ground is a placed Part.

Places are 1280 x 768 backgrounds in layer coordinates. The ready-made ones keep their middle and their floor free
for the characters, and draw any further parts on top. Sizes suit a grown-up who is about 450 high.
"""

import math

from .art import (INK, LAYER_HEIGHT as TOP, LAYER_LEFT as LEFT, LAYER_RIGHT as RIGHT, background, box, circle, compose,
                  darker, ellipse, gradient, group, icon, lighter, line, path, polygon, rect, text)
from .shapes import (BLUE, BROWN, CREAM, GOLD, GREEN, GREY, LIME, NIGHT, ORANGE, PINK, PURPLE, RAINBOW, RED, SAND, SKY,
                     SLATE, TEAL, WHITE, WOOD, YELLOW, glow, star)

FLOOR = 220  # Where the wall meets the floor.
HORIZON = 300


# Indoors


def wall(color="#FFE9BF", pattern="stripes"):
    """The pattern is "stripes", "dots", "tiles" or None."""
    pale = lighter(color, 0.4)
    marks = {
        "stripes": lambda: [box(x, 0, x + 40, TOP, pale).fade(0.6) for x in range(LEFT + 20, RIGHT, 80)],
        "dots": lambda: [circle(20, pale).at(x + y // 80 % 2 * 50, y)
                         for x in range(LEFT, RIGHT, 100) for y in range(20, TOP, 80)],
        "tiles": lambda: [[line([(x, 0), (x, TOP)], pale, 3) for x in range(LEFT, RIGHT, 64)],
                          [line([(LEFT, y), (RIGHT, y)], pale, 3) for y in range(0, TOP, 64)]],
        None: list,
    }[pattern]()
    return group(box(LEFT, 0, RIGHT, TOP, color), marks)


def floor(color=WOOD, top=FLOOR):
    seams = [line([(x, top), (512 + (x - 512) * 1.5, 0)], darker(color, 0.08), 3) for x in range(LEFT, RIGHT + 1, 128)]
    return group(box(LEFT, 0, RIGHT, top, gradient(color, lighter(color, 0.18))), seams,
                 box(LEFT, top, RIGHT, top + 20, WHITE), box(LEFT, top - 4, RIGHT, top, darker(color, 0.15)))


def room(*parts, wall_color="#FFE9BF", floor_color=WOOD, pattern="stripes", floor_top=FLOOR):
    return background(wall(wall_color, pattern), floor(floor_color, floor_top), *parts)


def window(width=260, height=230, curtains=RED, night=False):
    """`curtains` is a colour, or None."""
    w, h = width, height
    view = ([icon("crescent-moon", h * 0.26).at(w * 0.63, h * 0.68), star(18, YELLOW, None).at(w * 0.36, h * 0.7),
             star(14, YELLOW, None).at(w * 0.6, h * 0.3)] if night else
            [cloud(w * 0.3).at(w * 0.38, h * 0.68), circle(h * 0.18, YELLOW).at(w * 0.64, h * 0.72),
             path(f"M24 14V{h * 0.25}Q{w * 0.4} {h * 0.42} {w - 24} {h * 0.2}V14Z", LIME)])
    parts = [box(20, 8, w - 20, h - 12, NIGHT if night else SKY), view,
             box(18, 6, w - 18, h - 10, None, 4, WHITE, 12), line([(w / 2, 14), (w / 2, h - 18)], WHITE, 8),
             line([(26, h / 2), (w - 26, h / 2)], WHITE, 8), box(6, 0, w - 6, 14, WHITE, 5)]
    if curtains:
        drape = compose(w * 0.26, h - 20, path(f"M0 {h - 20}H{w * 0.26}Q{w * 0.24} {h * 0.5} {w * 0.1} {h * 0.3}"
                                               f"L{w * 0.15} 0H0Z", curtains),
                        box(0, h * 0.27, w * 0.12, h * 0.32, YELLOW, 4))
        parts += [drape.at(4, 14, (0, 0)), drape.flip().at(w - 4, 14, (1, 0)), box(0, h - 12, w, h, BROWN, 6)]
    return compose(w, h, parts)


def door(height=430, color=WOOD):
    return compose(200, 430, box(0, 0, 200, 430, WHITE, 6), box(14, 0, 186, 416, color),
                   box(38, 236, 162, 390, darker(color, 0.1), 8), box(38, 34, 162, 180, darker(color, 0.1), 8),
                   circle(22, YELLOW, darker(GOLD), 3).at(164, 208)).sized(height=height)


def sofa(width=420, color=TEAL):
    dark, light = darker(color, 0.15), lighter(color, 0.2)
    return compose(420, 220, box(40, 0, 64, 30, BROWN, 5), box(356, 0, 380, 30, BROWN, 5),
                   box(30, 60, 390, 220, dark, 44), box(56, 100, 207, 205, color, 28),
                   box(213, 100, 364, 205, color, 28),
                   box(20, 20, 400, 80, dark, 16), box(54, 62, 209, 110, light, 18), box(211, 62, 366, 110, light, 18),
                   box(0, 24, 62, 150, color, 28), box(358, 24, 420, 150, color, 28),
                   rect(66, 66, YELLOW, 16).rotate(14).at(106, 140)).sized(width)


def table(width=320, height=150, color=WOOD, cloth=None):
    legs = [box(x - 10, 0, x + 10, height - 10, darker(color, 0.15), 5) for x in (width * 0.12, width * 0.88)]
    return compose(width, height, legs, box(width * 0.08, height - 42, width * 0.92, height - 10, darker(color)),
                   box(0, height - 22, width, height, color, 9),
                   box(0, height - 54, width, height, cloth, 12) if cloth else None)


def chair(height=220, color=ORANGE):
    """Seen from the side, facing right; the seat is at 0.45 of its height."""
    return compose(120, 220, box(4, 0, 22, 220, darker(color, 0.15), 8), box(96, 0, 114, 90, darker(color, 0.15), 8),
                   box(14, 36, 104, 46, darker(color, 0.15)), box(0, 78, 120, 100, color, 10),
                   box(8, 128, 34, 212, color, 12)).sized(height=height)


def bed(width=480, color=BLUE):
    """The pillow is on the left."""
    return compose(480, 230, box(20, 36, 460, 80, darker(WOOD, 0.12)), box(24, 72, 456, 122, WHITE, 16),
                   rect(112, 52, CREAM, 24, darker(CREAM, 0.1), 3).rotate(-10).at(92, 140),
                   box(150, 52, 458, 142, color, 24), box(144, 52, 196, 146, lighter(color, 0.55), 18),
                   [star(28, YELLOW, None).at(240 + 58 * i, 84 + i % 2 * 28) for i in range(4)],
                   box(0, 0, 32, 230, WOOD, 15), box(450, 0, 480, 160, WOOD, 15)).sized(width)


def cot(width=300, color=WHITE):
    return compose(300, 220, box(14, 50, 286, 92, SKY, 12), box(30, 84, 96, 112, CREAM, 14),
                   [box(x - 5, 50, x + 5, 180, color) for x in range(46, 270, 35)],
                   box(8, 172, 292, 188, color, 6), box(8, 38, 292, 56, color, 6),
                   [[box(x - 9, 0, x + 9, 204, WOOD, 7), circle(24, GOLD).at(x, 208)] for x in (12, 288)]).sized(width)


def books(count=5, height=70):
    heights = [height * (1 - i * 7 % 4 * 0.08) for i in range(count)]
    return compose(count * 22, height, [[box(i * 22, 0, i * 22 + 20, h, RAINBOW[i * 3 % 8], 3),
                                         box(i * 22 + 4, h * 0.7, i * 22 + 16, h * 0.78, WHITE)]
                                        for i, h in enumerate(heights)])


def shelf(*things, width=240, color=WOOD):
    """A board on the wall, with drawings standing on it."""
    things = things or (books(), icon("potted-plant", height=70))
    return compose(width, 34 + max(thing.height for thing in things),
                   [box(x - 6, 0, x + 6, 24, darker(color), 4) for x in (width * 0.15, width * 0.85)],
                   box(0, 20, width, 34, color, 5),
                   [thing.on(width * (0.08 + 0.84 * (i + 0.5) / len(things)), 34) for i, thing in enumerate(things)])


def bookcase(height=340, color=WOOD):
    return compose(200, 340, box(0, 0, 200, 340, color, 8),
                   [[box(14, y, 186, y + 92, darker(color, 0.3), 4), books(count).at(20, y, (0, 0))]
                    for y, count in ((18, 7), (126, 4), (234, 6))],
                   icon("teddy-bear", height=66).on(148, 126)).sized(height=height)


def cabinet(width=260, height=120, color=WOOD):
    """A low cupboard."""
    count = max(1, round(width / 120))
    pitch = (width - 12) / count
    return compose(width, height, box(0, 0, width, height, darker(color, 0.12), 8),
                   [[box(10 + i * pitch, 10, 2 + (i + 1) * pitch, height - 12, color, 6),
                     rect(30, 8, CREAM, 4).at(6 + (i + 0.5) * pitch, height * 0.68)] for i in range(count)])


def lamp(height=330, color=YELLOW):
    shade = polygon([(4, 236), (126, 236), (98, 326), (32, 326)], color, darker(color, 0.1), 6)
    return compose(130, 330, box(60, 6, 70, 250, BROWN), box(25, 0, 105, 16, BROWN, 8), shade).sized(height=height)


def rug(width=620, color=PINK):
    height = width * 0.2
    return compose(width, height, ellipse(width, height, color), ellipse(width * 0.86, height * 0.76, None, CREAM, 5),
                   ellipse(width * 0.6, height * 0.44, lighter(color, 0.3)))


def wall_picture(subject="sunflower", width=130, height=130, frame=BROWN):
    """The subject is the name of an icon, or an Art."""
    subject = icon(subject) if isinstance(subject, str) else subject
    return compose(width, height, rect(width, height, CREAM, 6, frame, 10), subject.fit(width - 40, height - 40))


def wall_clock(size=100):
    return compose(100, 100, circle(100, WHITE, RED, 9), line([(50, 78), (50, 50), (68, 40)], INK, 5),
                   [circle(5, SLATE).at(50, 85).turn(a, 50, 50) for a in range(0, 360, 30)]).sized(size)


def tv(width=260, screen=None):
    """`screen` is an Art to show on it."""
    return compose(260, 190, box(116, 6, 144, 40, SLATE), box(76, 0, 184, 12, INK, 6), box(0, 30, 260, 190, INK, 12),
                   box(10, 40, 250, 180, gradient(BLUE, SKY), 6),
                   screen.fit(240, 140).clip(6).at(130, 110) if screen else None).sized(width)


def desk(width=380, height=170, color=WOOD):
    pitch = (height - 30) / 3
    return compose(width, height, box(14, 0, 34, height - 10, darker(color, 0.15), 4),
                   box(width - 134, 0, width - 14, height - 10, darker(color, 0.15), 4),
                   [[box(width - 126, 8 + i * pitch, width - 22, 2 + (i + 1) * pitch, color, 4),
                     rect(32, 7, CREAM, 3).at(width - 74, 6 + (i + 0.5) * pitch)] for i in range(3)],
                   box(0, height - 22, width, height, color, 8))


def counter(width=520, color=TEAL):
    """Kitchen cupboards with a tap; the worktop is 190 high."""
    return compose(width, 260, path(f"M{width * 0.3} 186v48q0 20 22 20t22-22", None, GREY, 11),
                   cabinet(width - 12, 174, color).on(width / 2, 0), box(0, 170, width, 190, WHITE, 6),
                   box(width * 0.3 - 30, 184, width * 0.3 + 100, 194, GREY, 4))


def stove(height=190):
    return compose(170, 190, box(0, 0, 170, 184, "#EEF1F6", 8), box(0, 176, 170, 190, INK, 5),
                   box(18, 22, 152, 116, SLATE, 10, GREY, 6), box(24, 124, 146, 132, GREY, 4),
                   [circle(17, RED).at(x, 154) for x in (34, 68, 102, 136)]).sized(height=height)


def fridge(height=400, color="#EEF6FB"):
    return compose(190, 400, rect(190, 400, color, 20, darker(color, 0.14), 5),
                   box(3, 262, 187, 268, darker(color, 0.14)),
                   box(22, 286, 34, 346, SLATE, 6), box(22, 160, 34, 244, SLATE, 6),
                   icon("strawberry", 40).at(128, 330), star(36).at(112, 200)).sized(height=height)


def plant(height=170, pot=ORANGE):
    leaves = [ellipse(34, 112 - abs(a) * 0.4, GREEN if a % 50 else darker(GREEN, 0.12)).on(70, 56).turn(a, 70, 52)
              for a in (-50, 50, -25, 25, 0)]
    return compose(140, 170, leaves, polygon([(46, 0), (94, 0), (104, 54), (36, 54)], pot),
                   box(30, 48, 110, 66, darker(pot, 0.1), 6)).sized(height=height)


def blackboard(width=520, height=260, words="A B C\n1 + 2 = 3"):
    return compose(width, height, rect(width, height, "#2F6B57", 10, WOOD, 14),
                   text(words, height * 0.22, WHITE, max_width=width - 70),
                   box(width - 120, 14, width - 76, 23, WHITE, 3))


def bunting(y=750, left=LEFT, right=RIGHT):
    """A string of little flags, as a placed Part."""
    count = round((right - left) / 64)
    points = [(left + (right - left) * i / count, y - 34 * abs(math.sin(2 * math.pi * i / count)))
              for i in range(count + 1)]
    return group([polygon([(x0 + 5, y0), (x1 - 5, y1), ((x0 + x1) / 2, (y0 + y1) / 2 - 52)], RAINBOW[i % 8])
                  for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:]))], line(points, WHITE, 4))


# Outdoors


def sky(time="day"):
    """The time is "day", "evening" or "night"."""
    colors = {"day": ("#62C2FA", "#BDEBFF", "#E6F9FF"), "evening": ("#8E7BD8", "#FFB08A", "#FFE7A8"),
              "night": ("#1D2452", NIGHT, "#5563A8")}[time]
    stars = [star(12 + i % 3 * 5, CREAM, None).at(LEFT + i * 331 % 1280, 420 + i * 137 % 330) for i in range(1, 28)]
    return group(box(LEFT, 0, RIGHT, TOP, gradient(*colors)), stars if time == "night" else None)


def sun(size=170):
    return compose(170, 170, glow(170, "#FFF3B0"),
                   [line([(85, 146), (85, 164)], YELLOW, 9).turn(a, 85, 85) for a in range(0, 360, 30)],
                   circle(100, YELLOW), circle(9, BROWN).at(68, 94), circle(9, BROWN).at(102, 94),
                   path("M67 74q18-18 36 0", None, BROWN, 5)).sized(size)


def cloud(width=200, color=WHITE):
    return compose(200, 100, box(0, 0, 200, 52, color, 26), circle(88, color).at(84, 56),
                   circle(64, color).at(138, 46)).sized(width)


def clouds():
    return group(cloud(190).at(90, 650), cloud(130).at(430, 705), cloud(170).flip().at(720, 620))


def hills(base=HORIZON, color="#8FD67A"):
    return group(path(f"M{LEFT} {base - 2}v70q200 130 460 10t460 20q200 70 360-10v-90Z", lighter(color, 0.3)),
                 path(f"M{LEFT} {base - 2}v30q160 50 340 0q260 110 560 0q200 50 380 20v-50Z", color))


def grass(top=HORIZON, color="#74C94F"):
    tufts = [path(f"M{LEFT + i * 277 % 1280} {14 + i * 89 % max(1, int(top) - 40)}m-9 13l7-13l2 18l3-18l8 12", None,
                  darker(color, 0.1), 3) for i in range(1, 26)]
    return group(box(LEFT, 0, RIGHT, top, gradient(color, lighter(color, 0.2))), tufts)


def sand(top=HORIZON):
    grains = [ellipse(9, 5, darker(SAND, 0.1)).at(LEFT + i * 277 % 1280, 10 + i * 89 % max(1, int(top) - 40))
              for i in range(50)]
    return group(path(f"M{LEFT} 0V{top}q160 22 320 0t320 0t320 0t320 0V0Z", gradient("#FFEDBE", SAND), WHITE, 10),
                 box(LEFT, 0, RIGHT, 8, SAND), box(LEFT, 0, LEFT + 6, top - 6, SAND),
                 box(RIGHT - 6, 0, RIGHT, top - 8, SAND), grains)


def sea(bottom=HORIZON - 30, top=HORIZON + 150):
    ripples = [path(f"M{LEFT + i * 277 % 1280} {bottom + 12 + i * 53 % max(1, int(top - bottom) - 24)}q12 9 24 0t24 0",
                    None, WHITE, 3).fade(0.6) for i in range(20)]
    return group(box(LEFT, bottom, RIGHT, top, gradient("#2C9FE6", "#6ADCE6")), ripples)


def road(bottom=30, top=220):
    middle = (bottom + top) / 2
    return group(box(LEFT, bottom - 12, RIGHT, top + 12, "#DDE1E8"), box(LEFT, bottom, RIGHT, top, SLATE),
                 [box(x, middle - 5, x + 80, middle + 5, WHITE, 3) for x in range(LEFT + 40, RIGHT, 160)])


def footpath(bottom=70, top=190):
    return path(f"M{LEFT} {bottom}q320-30 640 0t640 0V{top}q-320 24-640 0t-640 0Z", SAND)


def tree(height=400, color=GREEN, fruit=None):
    """`fruit` is a colour, or None."""
    crown = [(80, 225, 160), (220, 225, 160), (150, 305, 190), (150, 220, 150)]
    return compose(300, 400, path("M116 0q18 60 14 190h40q-4-130 14-190Z", BROWN),
                   [circle(d, darker(color, 0.12)).at(x, y) for x, y, d in crown],
                   [circle(d - 22, color).at(x - 4, y + 9) for x, y, d in crown],
                   [circle(24, fruit).at(x, y) for x, y in ((70, 230), (130, 330), (160, 240), (200, 310), (236, 215))
                    if fruit]).sized(height=height)


def bush(width=200, color=GREEN, blossom=PINK):
    return compose(200, 110, [circle(d, darker(color, 0.1)).at(x, y) for x, y, d in ((42, 36, 84), (158, 36, 84))],
                   circle(124, color).at(100, 48),
                   [circle(14, blossom).at(x, y) for x, y in ((36, 44), (84, 78), (118, 40), (164, 48))
                    if blossom]).clip().sized(width)


def flower(height=70, color=PINK):
    return compose(44, 70, line([(22, 2), (22, 44)], darker(GREEN), 4), ellipse(18, 9, GREEN).rotate(30).at(31, 18),
                   [circle(18, color).at(22, 60).turn(a, 22, 48) for a in range(0, 360, 72)],
                   circle(14, YELLOW if color != YELLOW else ORANGE).at(22, 48)).sized(height=height)


def fence(width=1280, height=130, color=WHITE):
    return compose(width, height, [box(0, height * y, width, height * y + 14, darker(color, 0.1)) for y in (0.2, 0.58)],
                   [polygon([(x, 0), (x + 34, 0), (x + 34, height - 20), (x + 17, height), (x, height - 20)], color)
                    for x in range(8, int(width) - 33, 53)])


def house(width=380, color=CREAM, roof=RED):
    return compose(380, 340, box(270, 240, 310, 320, darker(roof)), box(36, 0, 344, 210, color),
                   polygon([(8, 200), (372, 200), (190, 332)], roof, roof, 14), circle(48, SKY, WHITE, 7).at(190, 252),
                   box(156, 0, 224, 134, BROWN, 6), circle(10, YELLOW).at(210, 66),
                   [window(124, 110, None).scale(0.85).at(x, 112) for x in (94, 286)]).sized(width)


def building(width=220, height=380, color=PINK):
    columns, rows = max(1, int(width // 66)), max(1, int((height - 100) // 72))
    return compose(width, height, box(5, 0, width - 5, height, color),
                   box(0, height - 18, width, height, darker(color), 4),
                   [rect(36, 44, "#EAF8FF", 4).at(width * (c + 1) / (columns + 1), height - 60 - 72 * r)
                    for c in range(columns) for r in range(rows)], rect(54, 76, darker(color, 0.4), 4).on(width / 2, 0))


def bench(width=280, color=ORANGE):
    return compose(280, 150, [box(x, 0, x + 14, 146, INK, 5) for x in (30, 236)],
                   [box(10, y, 270, y + 24, color, 7) for y in (92, 124)],
                   box(0, 54, 280, 76, darker(color, 0.1), 8)).sized(width)


def parasol(height=300, color=RED):
    return compose(280, 300, box(135, 0, 145, 296, BROWN, 5), path("M0 200C20 320 260 320 280 200Z", color),
                   path("M56 200Q72 280 140 290Q208 280 224 200Z", WHITE),
                   path("M108 200Q114 270 140 290Q166 270 172 200Z", color)).sized(height=height)


def outdoors(*parts, time="day", horizon=HORIZON):
    """Sky, hills and grass."""
    light = icon("crescent-moon", 110) if time == "night" else sun()
    land = ("#3F7C6A", "#3C8657") if time == "night" else ("#8FD67A", "#74C94F")
    return background(sky(time), light.at(960, 660), clouds().fade(0.2 if time == "night" else 0.95),
                      hills(horizon, land[0]), grass(horizon, land[1]), *parts)


# Ready-made places


def living_room(*parts, night=False):
    return room(window(night=night).at(512, 540), sofa().on(110, 180), wall_picture("sailboat", 170).at(130, 540),
                lamp().on(750, 195), cabinet(290).on(985, 190), tv(240).on(985, 310), wall_clock().at(985, 630),
                rug(640, ORANGE).at(512, 95), *parts)


def bedroom(*parts, night=False, with_bed=True):
    return room(window(curtains=GOLD, night=night).at(560, 550), bed().on(150, 160) if with_bed else None,
                shelf(books(4), icon("rocket", 70)).at(170, 560), bookcase().on(1010, 195), lamp(300).on(820, 195),
                rug(560, PURPLE).at(600, 90), *parts, wall_color="#8792D6" if night else "#C4E4FF", pattern="dots")


def nursery(*parts, night=False):
    return room(window(curtains=PINK, night=night).at(512, 530), bunting(), cot().on(60, 185),
                wall_picture("giraffe", frame=GOLD).at(110, 540), cabinet(240, 150, PINK).on(1000, 190),
                icon("teddy-bear", height=100).on(960, 338), icon("baby-bottle", 64).on(1060, 338),
                shelf(icon("duck", 60), icon("locomotive", 70)).at(940, 560), rug(660, SKY).at(512, 100), *parts,
                wall_color="#8FA9CF" if night else "#CDF1E0", pattern="dots")


def kitchen(*parts):
    return room(window(240, 200, GOLD).at(560, 570), counter(440).on(100, 195), stove().on(400, 195),
                icon("pot-of-food", width=90).on(400, 380), icon("teapot", width=76).on(230, 385),
                cabinet(380, 130, TEAL).at(140, 590), fridge().on(1030, 190), wall_clock(90).at(820, 630), *parts,
                wall_color="#FFE7A3", floor_color="#E4C9AC", pattern="tiles")


def office(*parts, with_desk=True):
    furniture = [desk(360).on(930, 180), tv(190, icon("bar-chart").pad(14)).on(900, 350), books(3).on(1060, 350)]
    return room(window(380, 260, None).at(480, 540), bookcase().on(0, 195), plant().on(190, 195),
                wall_picture("chart-increasing", 150, frame=SLATE).at(1010, 610), wall_clock().at(790, 640),
                furniture if with_desk else None, *parts, wall_color="#D7E8F2", floor_color="#9FB0C9", pattern=None)


def classroom(*parts):
    return room(blackboard().at(512, 520), bunting(), window(220, 230, GOLD).at(70, 510), door().on(1030, FLOOR),
                table(240, 130).on(50, 170), icon("globe-showing-americas", 80).on(10, 300), books(3).on(110, 300),
                wall_clock(84).at(850, 600), *parts, wall_color="#E3F3C4", pattern=None)


def garden(*parts, time="day"):
    flowers = [flower(62, color).on(x, y) for x, y, color in ((-70, 60, PINK), (-20, 30, YELLOW), (40, 70, WHITE),
                                                              (1010, 50, RED), (1070, 90, WHITE), (1110, 30, PURPLE))]
    return outdoors(fence(height=110).on(512, 285), house().on(60, 270), tree(fruit=RED).on(1020, 240),
                    bush(170).on(300, 262), bush(150, blossom=YELLOW).on(840, 262), flowers, *parts, time=time)


def park(*parts, time="day"):
    return outdoors(footpath(), tree(240, LIME).on(260, 285), tree(200).on(700, 292), tree(440).on(0, 220),
                    tree(340, LIME).on(1070, 250), bench(230).on(870, 225), bush(150).on(150, 230), *parts, time=time)


def street(*parts, time="day"):
    fronts = ((-20, 220, 400, PINK), (200, 200, 300, GOLD), (620, 220, 350, TEAL), (830, 180, 260, PURPLE),
              (1050, 230, 290, ORANGE))
    return outdoors([building(w, h, lighter(color, 0.25)).on(x, 280) for x, w, h, color in fronts],
                    box(LEFT, 0, RIGHT, 284, "#C9CFDA"), road(14, 190), tree(250).on(405, 262), *parts, time=time)


def beach(*parts, time="day"):
    return background(sky(time), sun().at(960, 660), clouds(), sea(), icon("sailboat", 90).on(700, 420), sand(),
                      icon("palm-tree", height=400).on(10, 210), parasol(260).rotate(8).on(1010, 170),
                      star(44, ORANGE, None).rotate(20).at(150, 70), icon("spiral-shell", 46).at(900, 60), *parts)
