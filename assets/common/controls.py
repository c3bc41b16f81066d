"""Buttons, hints, dimmers and popups that the toolkit or several chapters use."""

from pack.art import INK, box, circle, compose, gradient, group, line, path, polygon, rect
from pack.catalogue import picture
from pack.shapes import (BLUE, GREEN, NIGHT, ORANGE, PURPLE, RED, WHITE, YELLOW, arrow, button, dimmer, panel, ring,
                         round_button, shadow, star, title)

picture("Level.png", round_button("home"))
picture("Setting_Next-Button.png", round_button("next", color=GREEN))
picture("Setting_Previous.png", round_button("previous", color=GREEN))
picture("Setting_Replay-Button.png", round_button("replay", 96, BLUE))
picture("Setting_Share-Button.png", round_button("share", color=BLUE))
picture("Setting_Sound_On.png", round_button("music", color=PURPLE))  # The "Sound" switch is the music's.
picture("Setting_skip1.png", button(80, 60, "skip"))

# The fingertip is at the top left corner.
hand = group(path("M-10 -10A10 10 0 0 0 10 -10V-42C14 -35 24 -37 25 -45C29 -39 39 -41 39 -50C44 -46 52 -49 52 -57"
                  "V-76Q52 -90 42 -100H0L-28 -68C-35 -57 -23 -49 -16 -57L-10 -63Z", WHITE, INK, 4),
             [line([(x, y), (x, -60)], INK, 3) for x, y in ((10, -42), (25, -45), (39, -50))],
             box(-6, -114, 48, -97, ORANGE, 6, INK, 4))
picture("IndicationHand.png", compose(104, 118, hand.turn(28).move(8, 114)))
picture("Common_Indication_Round.png", compose(120, 120, ring(120, ORANGE, 14), ring(114, YELLOW, 8)))
picture("Common_ArrowIndication.png", arrow(100, 70))  # Scenes turn it by 90 degrees to point down.
picture("Target_Hint.png", compose(60, 60, ring(48, RED, 6), circle(9, RED), [
    line([(30, 3), (30, 17)], RED, 6).turn(angle, 30, 30) for angle in range(0, 360, 90)]))
picture("dotted_arrow.png", compose(40, 150, [circle(14, WHITE, INK, 2).at(20, y) for y in range(8, 112, 24)],
                                    polygon([(3, 118), (37, 118), (20, 147)], WHITE, INK, 2)))
picture("Shadow.png", shadow(500, 90))

picture("Complete_PopupBg.png", dimmer(0.2))  # Stacked up to five deep.
picture("Complete_PopupBg_black.png", dimmer(0.65))
picture("EP_Transparent_Bg.png", dimmer(0.5))
picture("PopUp_Bg.png", dimmer(0.8))

# The game writes on these two in white.
picture("level_popup.png", panel(560, 430, gradient(BLUE, "#2B66C9"), WHITE, 44, 10).add(
    star(56).rotate(15).at(54, 215), star(56).rotate(-15).at(506, 215)))
picture("Common_gameover.jpg", compose(600, 470, rect(600, 470, YELLOW),
                                       box(12, 12, 588, 458, gradient(BLUE, NIGHT), 20),
                                       title("Game Over", 76).at(300, 405)))

for number, (words, color) in enumerate((("3", RED), ("2", ORANGE), ("1", BLUE), ("GO!", GREEN)), 1):
    picture(f"Common_Counting_{number}.png", round_button(None, 260, color).add(
        title(words, 190, WHITE, max_width=210).at(130, 138)))
