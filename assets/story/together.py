"""The dialogues of "Father & Son Time"."""

from pack import rooms
from pack.art import box, circle, compose, ellipse, icon, line, rect
from pack.catalogue import picture
from pack.puppet import Prop, Puppet, chain, cycle
from pack.shapes import GOLD, LIME, NIGHT, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW, star
from story._staging import indoors, kitchen, placed, staged, standing

# The morning walk. Every other copy is mirrored, and none has a sun, which would then rise twice.
picture("MorningWalk_bg.png", rooms.background(
    rooms.sky(), rooms.clouds(), rooms.hills(430), rooms.grass(430), box(rooms.LEFT, 200, rooms.RIGHT, 350, "#F7E0A8"),
    rooms.tree(330, LIME).on(170, 400), rooms.tree(260, fruit=RED).on(830, 410), rooms.bench(190).on(560, 390),
    rooms.bush(140).on(360, 395), [rooms.flower(56, color).on(x, 360) for x, color in ((80, PINK), (700, WHITE),
                                                                                       (950, YELLOW))],
).crop(128, 0, 1024, 768))

# Breakfast
picture("BreakFast_bg.png", kitchen(rooms.window(260, 210, GOLD).at(520, 630)))
staged("Break fast", (480, -20), [
    standing("father's chair", rooms.chair(230), 245, 285), Puppet("father", (250, 388), 450, pose="sit"),
    standing("son's chair", rooms.chair(250).flip(), 780, 285),
    Puppet("son", (775, 398), 320, facing="left", pose="sit"),
    Prop("toast", icon("croissant", 50), (10, 12), on="son.near_hand"),
    standing("table", rooms.table(380, 160, cloth=RED), 520, 285),
    standing("coffee", icon("hot-beverage", 60), 375, 443), standing("pancakes", icon("pancakes", 84), 590, 441),
    standing("milk", icon("glass-of-milk", 60), 672, 443),
], {
    "Idle_EB": (4, {"son": chain(((), 1), ("eat", 2), ((), 1))}),
    "Lipsing_Dad": (1.8, {"father": "explain"}),
    "Lipsing_Boy": (1.8, {"son": "explain"}),
    "Random": (4, {"father": chain(("explain", 1), ("laugh", 1)), "son": chain(("eat", 1), ("explain", 1))}),
})

# The bedtime story
picture("BookReading_bg.png", indoors(
    rooms.window(260, 230, GOLD, night=True).at(240, 590), rooms.bookcase(290).on(-10, 345),
    rooms.lamp(340).on(440, 320), icon("teddy-bear", 100).on(250, 290), wall="#8792D6", pattern="dots", rug=PURPLE))
placed("BookReading_Sofa_full.png", (784, 315), (540, 460), rooms.sofa(540, TEAL).on(784, 255))
placed("BookReading_Sofa_front.png", (907, 304), (260, 250), box(790, 305, 985, 425, GOLD, 34),
       [star(30, WHITE, None).at(825 + 42 * i, 345 + i % 2 * 40) for i in range(4)])
staged("bg_2", (608, 10), [
    Puppet("father", (650, 370), 450, pose="sit read"),
    Prop("book", icon("open-book", 120), (26, 30), on="father.near_hand"),
    Puppet("son", (915, 385), 310, facing="left", pose=["floor", {"lean": -8}], sleeves="long"),
], {
    "Idle_EB": (5, {"son": chain(((), 2), ("yawn", 3))}),
    "Random": (1.6, {"father": "talk"}),
    "Lipsing_Kid": (2.7, {"son": "talk"}),
})


# The video-game evening. The television's parts draw over the panel, so they stand at the top of tall pictures.
def beanbag(color, width):
    return compose(200, 150, ellipse(110, 150, color).on(55, 0), ellipse(200, 84, color).on(100, 0)).sized(width)


def player(name, origin, who, seat, height):
    playing = ["sit hold", cycle(0.6, {"near_tilt": -8}, {"near_tilt": 8, "lean": 3})]
    staged(name, origin, [Puppet(who, seat, height, pose=playing),
                          Prop("controller", icon("video-game", 64), (16, 10), on=f"{who}.near_hand")],
           {("Idle", "Idle_EB"): 1.8, "Happy": (1.8, {who: ["joy", cycle(0.9, {}, {"lean": -8, "head": -6})]})})


AIR_HOCKEY = compose(240, 140, rect(240, 140, NIGHT), rect(220, 120, None, 16, SKY, 5),
                     line([(120, 12), (120, 128)], SKY, 3), circle(44, None, SKY, 3), circle(30, RED).at(50, 60),
                     circle(30, LIME).at(190, 84), circle(16, YELLOW).at(146, 50))
picture("MV_Bg.png", indoors(rooms.window(240, 210, PURPLE, night=True).at(560, 620), rooms.lamp(320).on(-50, 345),
                             rooms.wall_picture("rocket").at(330, 680), wall="#C4E4FF", pattern="dots"))
placed("MV_ChairLowerPart1.png", (323, 295), (330, 300), beanbag(GOLD, 200).on(385, 275))
placed("MV_ChairLowerPart2.png", (140, 261), (260, 380), beanbag(RED, 250).on(140, 255))
player("Boy", (342, 209), "son", (385, 345), 310)
player("video_game_Dad", (198, 75), "father", (135, 345), 440)
placed("MV_MiddleTable1.png", (403, 253), (560, 240), icon("popcorn", 86).on(570, 284),
       icon("cup-with-straw", 66).on(645, 284))
placed("MV_MiddleTable2.png", (527, 215), (400, 150), rooms.table(240, 135).on(600, 152))
placed("MV_TVPart1.png", (960, 80), (380, 640), rooms.cabinet(360, 125).on(960, 272))
placed("MV_TVPart2.png", (1029, 157), (440, 960), rooms.tv(320, AIR_HOCKEY).on(975, 397))
placed("MV_TVPart3.png", (973, 117), (380, 700), icon("joystick", 64).on(822, 397))
picture("MV_TVPart4.png", icon("video-game", 56))
