"""The dashboard, the start overlay, the countdown and the failed popup."""

from pack.art import box, compose, gradient, icon, rect, row, text
from pack.catalogue import particles, picture
from pack.shapes import (BLUE, CREAM, GREEN, GREY, NIGHT, ORANGE, RED, WHITE, YELLOW, arrow, bar, bar_back, button,
                         glyph, heart, panel, round_button, title)

picture("Img_Care_Race_Up_Side_Panle1.png", compose(1026, 82, box(0, 14, 1026, 82, gradient(BLUE, "#2B66C9")),
                                                    box(0, 10, 1026, 14, WHITE)))
picture("Img_timer_Panel4.png", compose(200, 56, panel(180, 56).at(90, 28), icon("stopwatch", 40).at(32, 28)))
picture("Img_Patrol_Panle_2.png", panel(220, 54).add(icon("fuel-pump", 38).at(32, 27), bar_back(156, 32).at(133, 27)))
picture("Img_Patrol_Progress_3.png", bar(146, 22))
picture("Car_Race_Hart_Panle_5.png", panel(176, 56))
picture("Life_Race_View_1.png", heart(42))
picture("Life_Race_View_2.png", heart(42, GREY).fade(0.5))
particles("progress.plist", "particle-sparkle.png", duration=0.3, rate=90, life=(0.5, 0.8), angle=(0, 360),
          speed=(60, 180), size=(16, 30), colors=(YELLOW, GREEN, WHITE))

HAND = icon("backhand-index-pointing-up", height=84)
FLAG = icon("chequered-flag", 120).outline(3, WHITE)
picture("Race_text-Hint.png", title("Touch the left or right side\nto steer the car", 58, WHITE))
picture("Race_Start.png", button(240, 104, row(glyph("play", 56), text("START", 48, WHITE), gap=8)))
picture("Race_flag1.png", FLAG.flip())
picture("Race_Flag.png", FLAG)
picture("Race_Arrow1.png", arrow(170, 110, "left"))
picture("Race_Arrow.png", arrow(170, 110, "right"))
# The game writes the level's name on the screen of this one.
picture("Race_Device-Hint.png", compose(
    400, 190, rect(400, 150, NIGHT, 24, WHITE, 5).at(200, 105), rect(356, 116, BLUE, 10).at(200, 105),
    HAND.flip().at(62, 62), HAND.at(338, 62)))

for number, (words, color) in enumerate((("3", RED), ("2", ORANGE), ("1", BLUE), ("GO!", GREEN)), 1):
    picture(f"Racesount{number}.png", round_button(words, 200, color))

picture("Popup_Car_Race_Replaypopup.png", panel(480, 290, CREAM))
picture("Replay_text_Car_Race.png", text("Try again!", 68, RED))
picture("REplay_Car_Race_btn.png", round_button("replay", 130, GREEN))
