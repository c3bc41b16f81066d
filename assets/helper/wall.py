"""Wall construction: the garden wall seen from the road, with two bricks and a coping stone missing."""

from helper._things import CLAY, around, board, shining, trowel
from pack import rooms, sound
from pack.art import background, box, compose, darker, ellipse, lighter, line, path, polygon, rect, region
from pack.catalogue import effect, picture, voice
from pack.shapes import BLUE, BROWN, CREAM, GREY, INK, LIME, SAND, WOOD, YELLOW

FOOT, TOP, COURSE, BRICK_LENGTH = 215, 363, 37, 74
GAPS = (612, 686)
CEMENT, MORTAR, PAVING = "#8F98A8", "#F3E3CC", "#D5D9E2"
BRICK = rect(BRICK_LENGTH - 4, COURSE - 4, CLAY, 4)


def brickwork(left, right, missing=0):
    """Up to two bricks are missing from the top course; the left one is put back first."""
    gaps = GAPS[2 - missing:]
    bricks = [(x, y) for row, y in enumerate(range(TOP - COURSE, FOOT - 1, -COURSE))
              for x in range(612 - 11 * BRICK_LENGTH - row % 2 * 37, right, BRICK_LENGTH) if row or x not in gaps]
    return region(left, FOOT, right - left, TOP - FOOT, [
        [box(x, y, x + BRICK_LENGTH + 1, y + COURSE + 1, MORTAR), BRICK.at(x + BRICK_LENGTH / 2, y + COURSE / 2)]
        for x, y in bricks]).clip().at(left, FOOT, (0, 0))


def damage(missing):
    """What shows where the wall is broken: the missing bricks' outlines, cracks below them, and rubble."""
    return [[
        line([(x + 3, TOP - 34), (x + 3, TOP), (x + 71, TOP), (x + 71, TOP - 34)], YELLOW, 5, dash=(8, 10)),
        line([(x + 30, 325), (x + 44, 306), (x + 32, 292), (x + 48, 270)], INK, 4),
        line([(x + 44, 306), (x + 62, 298)], INK, 3),
        [BRICK.crop(0, 0, width, 33).rotate(angle).on(x + 110 + dx, 180) for dx, width, angle in (
            (0, 34, 20), (36, 24, -35))],
    ] for x in GAPS[2 - missing:]]


# The loose bricks wait on the stack, and the coping stone on the rack over it.
rack = [[box(x - 7, 340, x + 7, 520, BROWN) for x in (30, 290)], board(0, 514, 310, 532)]
stack = [BRICK.at(163 + (i - (count - 1) / 2) * 72, y) for y, count in ((450, 2), (415, 3), (380, 3), (345, 3))
         for i in range(count)]
picture("Phase11_Normal_Bg_ipad.png", background(
    rooms.outdoors(rooms.house(330).on(1000, 330), rooms.tree(380, LIME).on(-50, 300), horizon=380), rack, stack,
    box(rooms.LEFT, 0, rooms.RIGHT, FOOT, PAVING), box(460, FOOT, 610, 300, SAND)))
picture("Phase11_Normal_Bg_ROAD.png", around(573, 117, 1410, 200, box(-132, 17, 1278, 217, PAVING),
                                             rooms.road(29, 100)))
# The gate is shut, or it would be taken for the gap.
picture("Phase11_Normal_Bg_STARI.png", around(
    534, 333, 220, 380, box(448, 186, 620, 206, lighter(GREY), 4), box(462, 204, 606, 222, CREAM, 4),
    [box(x, 218, x + 24, 384 - abs(x - 516) / 4, WOOD, 8, BROWN, 2) for x in range(468, 588, 24)],
    [board(466, y, 590, y + 16) for y in (246, 334)],
    [box(x, 200, x + 22, 396, CREAM, 5, darker(CREAM, 0.15), 3) for x in (446, 588)]).scale(1, 1 / 1.2))
picture("phase11_left_side_wall.png", around(194, 310, 644, 190, brickwork(-128, 460)))
for number in (1, 2, 3):
    picture(f"phase11_right_side_wall{number}.png",
            around(915, 327, 610, 300, brickwork(610, 1220, 3 - number), damage(3 - number)))

# The pieces are padded, so that a finger finds them.
COPING = rect(288, 26, CREAM, 6, darker(CREAM, 0.25), 3)
for name, piece, size in (("stone", rect(74, 37, CLAY, 4, darker(CLAY), 3), (120, 90)), ("stick", COPING, (304, 80))):
    picture(f"Phase11_Cement_{name}_1.png", compose(*size, piece))
    picture(f"Phase11_Cement_{name}_2.png", compose(*size, shining(piece)))

patch = compose(56, 30, path("M1 0Q0 16 14 14Q22 26 34 16Q56 20 55 0Z", CEMENT))
picture("Phase11_Cement_reaper-cament_1.png", patch)
picture("Phase11_Cement_reaper-cament_2.png", patch.flip())
picture("Phase11_Cement_use_bucket.png", around(
    783.5, 324, 130, 160, polygon([(762, 300), (822, 300), (836, 386), (748, 386)], BLUE, BLUE),
    ellipse(96, 24, CEMENT, darker(BLUE), 5).at(792, 388)))
picture("Phase11_Cement_use_tool.png", compose(170, 170, shining(trowel().flip().rotate(50), 5).at(100, 112)))

effect("shovel 1.mp3", sound.scrape(1.2, 3))
effect("brick stack.mp3", sound.thud(170) + sound.knock(300).gain(0.5))
voice("o ho the compound wall is broken.mp3", "son", "Oh no, the garden wall is broken!", within=3.6)
voice("lets fix it.mp3", "son", "Let's fix it!")
voice("aha thats nice.mp3", "father", "Aha, that's nice!")
