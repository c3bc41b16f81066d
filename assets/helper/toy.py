"""Repairing the toy: a truck that has lost its front wheel."""

from helper._things import STEEL, around, screw, screw_head
from pack import rooms, sound
from pack.art import INK, box, circle, compose, darker, group, icon, line, path, rect
from pack.catalogue import effect, picture, voice
from pack.shapes import BLUE, GOLD, GREEN, PURPLE, RED, SKY, SLATE, WHITE, YELLOW, shadow, star

# The screw and the screwdriver point to the left, and this far up.
SLANT = -17
WHEEL = compose(110, 110, circle(110, INK), circle(62, YELLOW, GOLD, 5), circle(16, SLATE))


def truck(whole):
    """In the close-up's coordinates: the front axle is at (143, 264)."""
    return group(box(-100, 300, 84, 420, GOLD, 14), star(76, WHITE, None).at(-8, 368),
                 path("M92 270V450H176L228 372V270Z", RED, RED, 14), path("M112 378V432H168L204 378Z", SKY),
                 box(-104, 256, 238, 300, BLUE, 12), circle(26, YELLOW).at(222, 330), WHEEL.at(-36, 264),
                 WHEEL.at(143, 264) if whole else [circle(104, darker(BLUE, 0.4), WHITE, 4).at(143, 264),
                                                   circle(24, STEEL, WHITE, 3).at(143, 264)])


def small_truck(whole):
    return around(177, 334, 570, 260, truck(whole)).scale(0.55)


def block(size, color):
    return rect(size, size, color, size / 8).add(star(size * 0.6, WHITE, None))


def screwdriver(turned):
    """Its tip is at (-72, 21) from the middle of the picture."""
    grooves = [line([(128, y), (196, y)], darker(GREEN), 4) for y in ((0,) if turned else (-9, 9))]
    return around(0, 0, 300, 150, group(line([(4, 0), (110, 0)], SLATE, 13), line([(4, 0), (110, 0)], STEEL, 8),
                                        box(100, -22, 216, 22, GREEN, 18), box(96, -15, 114, 15, YELLOW, 5),
                                        grooves).turn(SLANT).move(-72, 21))


picture("Phase6_Normal_Bg_ipad.png", rooms.room(
    rooms.window(curtains=GOLD).at(600, 590), rooms.bed(440).on(920, 270), rooms.shelf(
        rooms.books(4), icon("rocket", 70)).at(230, 620), rooms.rug(760, PURPLE).at(230, 170),
    icon("teddy-bear", height=120).on(720, 130), block(60, GREEN).on(840, 90), wall_color="#C4E4FF", pattern="dots",
    floor_top=340))
picture("phase6_normal_Toy Shadow.png", around(0, 0, 620, 70, shadow(420, 50).at(-95, -12)))
picture("phase6_Normal_Toy_Damadge.png", small_truck(False))
picture("phase6_Normal_Toy_Repaired.png", small_truck(True))
picture("phase6_zoom_scroow.png", screw(50))

picture("Phase6_Zoom_Bg_ipad.png", rooms.room(
    rooms.rug(1900, "#CDB8F2").at(400, 240), icon("teddy-bear", height=340).on(930, 340),
                                              block(130, GREEN).on(620, 420),
    block(110, RED).on(630, 550), wall_color="#C4E4FF", pattern="dots", floor_top=500))
picture("phase6_zoom_Toy SHadow.png", around(0, 0, 1400, 520, shadow(760, 90).at(-320, -205)))
picture("phase6_zoom_use_toywithout-weel.png", around(177, 334, 570, 260, truck(False)))
picture("phase6_zoom_use_toy_weel-1.png", WHEEL)
picture("phase6_zoom_use_toy_weel-2.png", WHEEL.outline(3))
for number, length in ((1, 50), (2, 36), (3, 20)):
    picture(f"phase6_Zoom_Screw Animation{number}.png", around(
        0, 0, 110, 90, screw(length).outline(2).at(0, 0, (0, 0.5)).turn(SLANT).move(-22, 11)))
picture("phase6_Zoom_Screw Animation4.png", around(0, 0, 110, 90, screw_head(32).at(-20, 11)))
picture("phase6_zoom_Scroow-Driver.png", screwdriver(False))
picture("phase6_zoom_Scroow-Driver2.png", screwdriver(True))

effect("wheel tap.mp3", sound.pop(320))
effect("tap toy.mp3", sound.click(700))
effect("wheel.mp3", sound.knock(520) >> sound.chime())
effect("scruwdriver.mp3", sound.click(1300).repeat(8, every=0.12))
voice("oh my toy is broken.mp3", "son", "Oh, my toy is broken!")
voice("fix the tire of the toy.mp3", "father")
voice("hey yipeee its done.mp3", "son", "Hey, yippee! It's done!")
