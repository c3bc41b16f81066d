"""Tree-house repair: a ladder with a broken step, and the sawing of a new one."""

from helper._things import around, board, shining
from pack import rooms, sound
from pack.art import box, circle, darker, ellipse, line, path, polygon, rect
from pack.catalogue import effect, particles, picture, voice
from pack.shapes import BROWN, GOLD, GREEN, LIME, RED, SAND, WHITE, WOOD, YELLOW

NEW = "#F5C88A"
STEP = around(0, 0, 124, 28, board(-62, -14, 62, 14, NEW))

crown = [circle(size, color).at(x, y) for x, y, size, color in (
    (90, 700, 260, darker(GREEN, 0.12)), (570, 700, 260, darker(GREEN, 0.12)), (200, 760, 300, GREEN),
    (460, 760, 300, GREEN))]
ladder = [[box(x - 9, 245, x + 9, 590, WOOD, 5, BROWN, 3) for x in (280, 376)],
          [board(268, y - 12, 388, y + 12) for y in (285, 342, 455, 512)]]
stump = [box(595, 262, 695, 332, BROWN, 12), ellipse(100, 26, SAND, BROWN, 4).at(645, 332)]
picture("Phase9_Normal_Bg_ipad.png", rooms.outdoors(
    rooms.fence(height=90).on(512, 320), path("M240 270q34 90 26 320h124q-8-230 26-320Z", darker(BROWN, 0.15)), crown,
    rooms.house(250, GOLD).on(328, 572), board(180, 556, 476, 580), ladder, stump, rooms.bush(170).on(1020, 290),
    horizon=340))
picture("Phase9_Damage-Step.png", around(328, 403, 140, 110, board(266, 385, 318, 409).turn(-38, 280, 397),
                                         board(346, 385, 390, 409).turn(48, 376, 397)))
picture("Phase9_Full-Step.png", around(328, 403, 140, 110, STEP.at(328, 397)))
picture("Phase9_Step-Wood.png", STEP.outline(3).pad(8, 28))
picture("Phase9_Step-Wood_HInt.png", shining(rect(124, 28, "#FFFFFFB0", 4, WHITE), 5))


def trestle(x):
    return [line([(x - 34, 240), (x, 385), (x + 34, 240)], BROWN, 14), line([(x - 20, 290), (x + 20, 290)], BROWN, 10)]


def wood(name, *parts):
    """The game shows it at half size."""
    picture(f"Phase9_Zoom_Wood_anim{name}.png", around(503, 359, 500, 280, *parts).scale(2))


picture("Phase9_Zoom_Bg_ipad.png", rooms.outdoors(
    rooms.fence(height=100).on(512, 330), rooms.tree(520, fruit=RED).on(20, 260), rooms.bush(200).on(1000, 290),
    trestle(490), trestle(690), horizon=350))
# The cut is at x 530; the short end on the left is the new step.
SHORT, LONG = board(440, 390, 529, 430, NEW), board(531, 390, 745, 430, NEW)
wood("1", board(440, 390, 745, 430, NEW), line([(530, 394), (530, 428)], RED, 3, (5, 6)))
wood("3", board(440, 390, 745, 430, NEW), polygon([(526, 431), (534, 431), (530, 410)], darker(BROWN)))
for number, gap, tilt in ((4, 0, 0), (5, 4, 3), (6, 14, 12)):
    wood(f"{number}_1", SHORT.move(-gap, 0))
    wood(f"{number}_2", LONG.turn(tilt, 690, 390))

picture("wood_cutter.png", rect(16, 8, SAND, 3, WOOD, 2))
particles("drill_machine_particle.plist", "wood_cutter.png", duration=-1, rate=70, life=0.6, x=10, angle=(20, 160),
          speed=(80, 220), gravity=(0, -900), size=(8, 14), spin=(-400, 400), endAlpha=0.6)
particles("leaves_particle.plist", "particle-drop.png", duration=-1, rate=1.2, life=(6, 8), x=(-220, 320), y=-280,
          angle=(245, 295), speed=(40, 60), size=(20, 28), spin=(-90, 90), colors=(LIME, GREEN, YELLOW), endAlpha=0.4)

effect("saw down.mp3", sound.scrape(0.5, 3))
effect("wood piece fix.mp3", sound.knock(340).repeat(2, every=0.12))
voice("oh no the ladder is broken.mp3", "son", "Oh no, the ladder is broken!", within=1.95)
voice("oh need a new wood piece.mp3", "son", "Oh, I need a new piece of wood.")
voice("aha its perfect now.mp3", "father", "Aha, it's perfect now!")
