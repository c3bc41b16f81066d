"""The overlay, the mood cloud, and what the child drags and taps. Most of these sizes are hit boxes."""

from math import cos, radians, sin

from pack.art import INK, box, circle, compose, ellipse, icon, path, polygon, rect
from pack.catalogue import particles, picture
from pack.puppet import portrait
from pack.shapes import (BLUE, CREAM, GOLD, GREEN, GREY, LIME, NIGHT, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, SLATE,
                         WHITE, WOOD, YELLOW, arrow, bar, bar_back, glyph, panel, round_button, star)


def baby_badge(size, pose, color=SKY):
    face = portrait("baby", size * 1.05, pose).at(size / 2, size * 0.45)
    return compose(size, size, circle(size, color), face).clip(size / 2).add(circle(size, None, WHITE, size * 0.06))


# The overlay

picture("clock.png", compose(112, 112, circle(112, WHITE, RED, 10),
                             [circle(7, SLATE).at(56, 95).turn(angle, 56, 56) for angle in range(0, 360, 30)]))
picture("kato_1.png", rect(7, 26, INK, 3))
picture("kato_2.png", rect(6, 40, RED, 3))
picture("middal-part.png", circle(15, GOLD))
picture("close_button.png", compose(52, 52, circle(52, WHITE, GREY, 4), glyph("close", 34, GREY)))
picture("close_on.png", compose(52, 52, circle(52, RED, WHITE, 4), glyph("close", 34)))
picture("ph24_progress-paneldote.png", circle(20, GREEN))
particles("touchParticle.plist", "particle-sparkle.png", duration=-1, rate=45, life=(0.3, 0.6), angle=(0, 360),
          speed=(20, 90), size=(16, 32), endScale=0.3, colors=(WHITE, YELLOW, GOLD))

# Each group of dots leads to the baby's next mood.
DOTS = (109, 130, 248, 269, 387, 408, 428, 547, 570, 591)
for number, (color, moods) in enumerate(((ORANGE, ("tearful", "unhappy", "serious", "smile", "joy")),
                                         (PURPLE, ("tearful", "unhappy", "serious", "content", "asleep")),
                                         (PINK, ("serious", "smile", "happy", "content", "joy"))), 1):
    picture(f"common_prog_{number}.png", compose(
        700, 90, panel(630, 40, CREAM, color, 20, 4), [circle(19, WHITE, GREY, 2).at(x, 45) for x in DOTS],
        [baby_badge(64, mood, color).at(x, 45) for x, mood in zip((52, 189, 328, 488, 648), moods)]))

# The drags. The "right" arrows point left.

picture("Ph16_cloud-1.png", compose(330, 200, [
    [circle(size + rim, color).at(x, y) for x, y, size in (
        (56, 66, 104), (112, 124, 116), (186, 134, 122), (256, 112, 136), (222, 66, 110), (134, 62, 108),
        (304, 26, 22), (322, 8, 9))] for rim, color in ((6, BLUE), (0, WHITE))]))
picture("Ph16_star.png", star(50, YELLOW, RED))
picture("Ph16_star_White.png", star(60, WHITE, None))
picture("hidden copy.png", circle(24, WHITE))
picture("indictaion_round.png", round_button("check", 66, GREEN))
picture("indication_close.png", round_button("close", 66, RED))
picture("Wrong_Sign.png", compose(70, 70, glyph("close", 70, RED).outline(3, WHITE)))

BEND = "M240 116C226 -8 80 -8 48 74"
HEAD = [(16, 62), (26, 125), (80, 88)]
CURVED = compose(260, 130, path(BEND, None, INK, 34), polygon(HEAD, INK, INK, 9), path(BEND, None, LIME, 26),
                 polygon(HEAD, LIME))
LEFTWARD, UPWARD = arrow(260, 70, "left", LIME), arrow(240, 70, "up", LIME)

picture("common_rightNew.png", LEFTWARD)
picture("common_upNew.png", UPWARD)
picture("common_right_roundNew.png", CURVED)
picture("common_right_round.png", CURVED.sized(176, 96))
picture("common_right_White.png", LEFTWARD.silhouette(WHITE))
picture("common_up_White.png", UPWARD.silhouette(WHITE))
picture("up-down_White.png", UPWARD.silhouette(WHITE))
picture("common_right_round_White.png", CURVED.sized(176, 96).silhouette(WHITE))

# The patting button

picture("View_8_round-1.png", circle(178, ORANGE, WHITE, 6))
picture("View_8_round-up.png", round_button(None, 150, YELLOW))
# A lamp for each pat that the turn asks for, dark until patted.
BULB = icon("light-bulb", 26)
picture("view_21_!-off.png", compose(36, 36, circle(36, WHITE, SLATE, 4), BULB.silhouette(GREY).at(18, 18)))
picture("view_21_!-on.png", compose(36, 36, circle(36, RED, WHITE, 4), BULB.at(18, 18)))
for number in range(1, 7):
    ends = [(115 + 104 * cos(radians(angle)), 115 + 104 * sin(radians(angle)))
            for angle in (142 - 60 * number, 98 - 60 * number)]
    picture(f"View_8_line-{number}.png", compose(230, 230, path(
        "M{:.1f} {:.1f}A104 104 0 0 0 {:.1f} {:.1f}".format(*ends[0], *ends[1]), None, RAINBOW[number], 14)))

# Walking. The heights of the sign and the bar add up to the time that a child has for a tap: half a second.

FOOT = compose(60, 96, path("M30 2C10 2 18 26 12 44C4 72 52 78 52 48C52 30 46 2 30 2Z", WHITE),
               [ellipse(size, size * 1.2, WHITE).at(x, y)
                for x, y, size in ((13, 80, 17), (29, 85, 12), (41, 81, 10), (50, 74, 8), (56, 65, 7))])

picture("#3_ph_20_brown_panel.png", rect(130, 800, "#8D5B3C", 0, WOOD, 8))
picture("#3_ph_20_leg_object.png", compose(100, 130, rect(100, 130, ORANGE, 30, WHITE, 5), FOOT))
picture("#3_ph_20_green_pipe.png", rect(200, 90, "#46E65A88", 20, "#1FA83A", 7))
picture("#3_ph_20_left-leg_button.png", round_button(FOOT.flip(), 124, BLUE))
picture("#3_ph_20_right-leg_button.png", round_button(FOOT, 124, BLUE))
picture("horizontal_prg_panel.png", bar_back(440, 46))
picture("horizontal_prg_panel_red_part.png", bar(424, 30, RED))
# With a spotlight on the right foot button.
picture("BlackBg.png", compose(1328, 834, path(
    "M0 0H1328V834H0Z M896 316a175 150 0 0 0 350 0a175 150 0 0 0 -350 0Z", "#000000").fade(0.5)))

# The music. The hit box and the note reach 125 points between them, which a child who chases the bar a third of a
# second late needs. A note that is left alone then stays in the bar too: only below 88 would it fall out.

picture("View_7_Dummypanel.png", rect(250, 60, WHITE))
picture("View_7_panal-button-3.png", round_button("music", 50, PURPLE))
picture("View_7_panal-1.png", bar_back(400, 66))
picture("View_7_panal-2.png", compose(200, 130, box(0, 0, 200, 82, LIME, 18, WHITE, 5),
                                      polygon([(84, 112), (116, 112), (100, 88)], GREEN, WHITE, 4)))
picture("View_7_progresspanal-1.png", compose(90, 440, panel(90, 440, CREAM, PURPLE), bar_back(54, 352).at(45, 184),
                                              glyph("music", 44, PURPLE).at(54, 394)))
picture("View_7_progresspamal-2.png", bar(42, 340, GREEN))
picture("View_7_poogresspanal-button-3.png", baby_badge(76, "joy", YELLOW))

PHONE = compose(150, 84, rect(150, 84, NIGHT, 14, WHITE, 4), rect(118, 62, SKY, 5), glyph("music", 44, PURPLE))
for number, (degrees, direction, x) in enumerate(((16, "left", 34), (-16, "right", 266)), 1):
    picture(f"View_7_indication-{number}.png",
            compose(300, 130, PHONE.rotate(degrees), arrow(60, 54, direction).at(x, 65)))
