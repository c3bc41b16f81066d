"""The castle's flag, and the board that it is painted on."""

from pack import rooms, sound
from pack.art import INK, box, circle, compose, darker, gradient, icon, line, path, polygon, rect, region
from pack.catalogue import effect, picture, voice
from pack.shapes import (BROWN, CREAM, GOLD, GREEN, GREY, RED, SAND, SLATE, WHITE, WOOD, button, panel, round_button,
                         title)

PAINTS = ("#6AECF0", "#DF36DD", "#4020F8", "#6AE98A", "#D1EB00", "#DF5E18")
ROLLED = (*PAINTS[:4], "#F6C800", PAINTS[5])

OUTLINE = "M0 206Q85 232 170 206T340 206L292 110L340 14Q255 -12 170 14T0 14Z"
picture("Ph04_Flag.png", compose(340, 220, path(OUTLINE, WHITE)))

# On the castle the painted flag hangs from x 551, between y 550 and 676.
picture("Ph04_Main_Stick.png", region(533, 501, 140, 200, box(544, 510, 553, 684, BROWN, 3),
                                      circle(20, GOLD, darker(GOLD), 2).at(548.5, 688)))

# The board is large enough to hide the white flag that goes up behind it.
picture("Ph04_Board.png", region(
    92, 0, 840, 768, box(92, 0, 932, 768, gradient("#62C2FA", "#DDF5FF")),
    path("M92 0V120q210 40 420 0t420 0V0Z", SAND), rooms.cloud(130).at(215, 540), rooms.cloud(100).at(835, 450),
    icon("crab", 70).at(220, 70), icon("spiral-shell", 54).at(800, 66), title("Paint your flag!", 64).at(512, 680),
    box(378, 330, 392, 590, BROWN, 4), circle(30, GOLD, darker(GOLD), 3).at(385, 596),
    path(OUTLINE, None, INK, 6).move(392, 362), box(92, 0, 932, 768, None, 0, WOOD, 16)))
picture("Ph04_Paint_Panel.png", panel(500, 88, CREAM, WOOD, 20, 4))
picture("Ph04_Small-dot.png", circle(12, WHITE).pad(1))
picture("Ph04_Thick-dot.png", circle(34, WHITE).pad(1))


def pen(color):
    return compose(64, 76, polygon([(20, 48), (44, 48), (32, 73)], color, darker(color), 2),
                   box(19, 2, 45, 50, color, 4, darker(color), 2), box(21, 18, 43, 34, WHITE).fade(0.6))


def brush(color):
    return compose(64, 68, box(26, 0, 38, 24, WOOD, 5), box(10, 30, 54, 67, color, 9, darker(color), 2),
                   box(10, 20, 54, 35, GREY, 3, SLATE, 2))


def roller(color):
    return compose(68, 72, line([(58, 55), (65, 55), (65, 34), (34, 30), (34, 20)], SLATE, 4),
                   box(28, 1, 40, 24, INK, 5), box(3, 40, 60, 70, color, 8, darker(color), 2))


for number, (paint, rolled) in enumerate(zip(PAINTS, ROLLED), 1):
    picture(f"Ph04_Pen_{number}.png", pen(paint))
    picture(f"Ph04_Color_{number}.png", brush(paint))
    picture(f"Ph04_Roler_0{number}.png", roller(rolled))

ERASER = rect(70, 40, "#FF9EC0", 8, INK, 3).add(box(0, 0, 34, 40, WHITE, 8, INK, 3)).rotate(35)
picture("Ph04_Close.png", round_button("close", 64, RED))
picture("Ph04_Yess.png", round_button("check", 88, GREEN))
for name, tool in (("brush", pen(RED)), ("Colour-brush", brush(RED)), ("Paint-roller", roller(RED)), ("None", ERASER)):
    picture(f"Ph04_{name}.png", button(86, 86, None, "#FFE9A8").add(tool.fit(60, 60).at(43, 46)))

effect("paint object tap.mp3", sound.pop(560))
effect("color tap.mp3", sound.pop(760))
effect("color eraser tap.mp3", sound.whoosh())
effect("right button tap.mp3", sound.chime())
effect("writing.mp3", sound.noise(0.55, 1500, 5000).tremolo(7, 0.8).fade(0.05, 0.1).level(0.12))
voice("Ph04_LET'S MAKE AFLAG FOR THE CASTLE.mp3", "father", "Let's make a flag for the castle!")
voice("Ph04_WOW WHAT AN AMAZING CASTLE .mp3", "father", "Wow, what an amazing castle!")
voice("Ph04_LOOK YOUR CASTLE LOOKS WONDERFUL.mp3", "father", "Look, your castle looks wonderful!")
