"""The frog game, with its help, its pause screen and its result."""

import math

from office._frog import PAD, WATER, frog, hop, lily_pad
from pack import rooms, sound
from pack.art import box, circle, compose, darker, ellipse, gradient, icon, path, rect, region
from pack.catalogue import effect, particles, picture, voice
from pack.puppet import Prop, cycle, motion, skeleton
from pack.shapes import (BLUE, BROWN, CREAM, GOLD, GREEN, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, TEAL,
                         WHITE, YELLOW, bar, bar_back, button, panel, round_button, star, title)

SHORE = 450  # Where the water meets the far bank.


def reeds():
    return compose(60, 100, [[path(f"M30 0Q{x} 30 {x} {top}", None, darker(GREEN), 4),
                              rect(10, 28, BROWN, 5).at(x, top)] for x, top in ((10, 66), (30, 84), (50, 72))])


picture("Lv2_sKY.jpg", rect(1280, 512, gradient("#62C2FA", "#E6F9FF", "#E6F9FF")))
picture("Lv2_Sun.png", rooms.sun(112))
picture("Lv2_cLLOD.png", rooms.cloud(220))
picture("Lv2_wATER.png", compose(1536, 850, box(0, 0, 1536, SHORE, WATER)))
picture("Frog_river_animtion.png", compose(2048, 380, [
    path(f"M{20 + i * 613 % 1950} {14 + i * 97 % 350}q14 10 28 0t28 0", None, WHITE, 4).fade(0.45) for i in range(56)]))
# Every other copy is mirrored, so the ends meet whatever is drawn. It is centred on the middle of the window.
picture("LV2_Bg.png", region(
    0, 148, 1024, 472, path(f"M0 {SHORE}V540C180 540 260 580 420 560S800 510 1024 530V{SHORE}Z", "#A9E28F"),
    box(0, SHORE - 14, 1024, SHORE + 10, SAND), box(0, SHORE, 1024, SHORE + 44, "#74C94F"),
    rooms.tree(130, fruit=RED).on(110, 474), rooms.tree(110, LIME).on(690, 480), rooms.tree(140).on(900, 470),
    rooms.bush(90).on(250, 468), rooms.bush(80, blossom=YELLOW).on(790, 466),
    [reeds().scale(0.8).on(x, SHORE - 16) for x in (30, 350, 610, 985)]))

for name, color in (("Lv2_Paddle.png", PAD), ("froge_stand_White.png", "#F4F8F0"), ("froge_stand_Green.png", LIME),
                    ("froge_stand_GrennDark.png", "#1E7048"), ("froge_stand_Red.png", RED), ("froge_stand.png", GOLD)):
    picture(name, lily_pad(color))
picture("Lv2_tIMR.png", icon("alarm-clock", 76).outline(4))

BLINK = motion(lambda phase: {"picture": "shut" if 0.8 < phase < 0.86 else "open"})
skeleton("turtle cartoon", [Prop("frog", {"open": frog(), "shut": frog(blinking=True)}, (0, 26), pivot=(0.5, 0))],
         {"Idle_EB": (3, [cycle(1.5, {"scale_y": 1}, {"scale_y": 1.05}), BLINK])})


def ripple(progress):
    width = 170 + 60 * progress
    return compose(230, 80, ellipse(width, width * 0.28, None, WHITE, 5).fade(1 - 0.7 * progress).at(115, 47))


def splash(progress):
    """The water is 60 below the middle. Drops fly and fall, and the frog's eyes peep out."""
    rise = math.sin(math.pi * min(1, progress * 1.25))
    drops = [circle(24 - 10 * progress, WHITE if i % 2 else SKY).at(
        120 + i * (12 + 22 * progress), 60 + rise * (150 - 11 * i * i)) for i in range(-3, 4) if rise > 0.1]
    showing = 90 - 42 * min(1, progress * 2)
    return compose(240, 240, ellipse(130 + 100 * progress, 36 + 26 * progress, None, WHITE, 5).at(120, 56),
                   ellipse(124, 30, "#D6F3FF").at(120, 56), frog().crop(0, 140 - showing, 150, showing).on(104, 54),
                   drops)


for frame in range(1, 9):
    picture(f"Water_Ring_Anim1{frame}.png", ripple(frame / 8))
for frame in range(1, 11):
    picture(f"Frog_Down_Water_Anim{frame}.png", splash(frame / 10))

SINGLE, DOUBLE = button(230, 140, hop(1), ORANGE), button(280, 140, hop(2), PURPLE)
picture("Lv2_1Step.png", SINGLE)
picture("Lv2_2Step.png", DOUBLE)
picture("Setting_Pause.png", round_button("pause", color=BLUE))
picture("mouse_Help_button.png", round_button(title("?", 70, WHITE), color=PINK))
picture("mouse_Time_Pannel.png", compose(330, 84, panel(270, 76, NIGHT, WHITE, 26).at(140, 44),
                                         icon("alarm-clock", 58).at(44, 45)))
picture("mouse_Progress_Back.png", compose(290, 52, bar_back(244, 44).at(145, 27),
                                           icon("cheese-wedge", 44).outline(2).at(262, 27)))
picture("mouse_Progress_Cheese.png", bar(230, 30, YELLOW).add(
    [circle(7 + i % 3 * 3, GOLD).at(14 + 22 * i, 10 + i % 2 * 10) for i in range(10)]))
particles("new_Frog_Small_Particle.plist", "particle-star.png", duration=0.2, rate=120, life=(0.4, 0.8), x=(-90, 90),
          angle=(0, 360), speed=(60, 180), size=(16, 32), spin=(-200, 200), colors=(YELLOW, GOLD, WHITE))

# The game writes on the help and the result in white, and on the pause box in blue.
BOARD = gradient(BLUE, "#2B66C9")
picture("Hint_2.png", panel(660, 450, BOARD, WHITE).add(
    [[box(x - 145, 30, x + 145, 325, "#6FD3F2", 24), hop(slots, NIGHT).scale(0.92).on(x, 180),
      control.scale(0.8).at(x, 104), icon("backhand-index-pointing-up", height=70).at(x + 70, 48)]
     for x, slots, control in ((175, 1, SINGLE), (485, 2, DOUBLE))]))
picture("Lc_Levl_Background.png", panel(760, 560, BOARD, WHITE).add(
    lily_pad().sized(150).on(358, 36), frog().sized(116).on(358, 58), star(54).rotate(15).at(52, 476),
    star(54).rotate(-15).at(714, 476)))
picture("pause_BOx.png", panel(520, 430, CREAM, TEAL))
picture("pause_PLay.png", round_button("play", 170).sized(144, 170))  # Round, on a screen that is not squeezed.

voice("It was a fun game.mp3", "son", within=1.0)
voice("frog_hey collect the coins.mp3", "father", "Hey, collect the coins!")
voice("OOPS .mp3", "son", "Oops!", within=0.6)
voice("TRY AGAIN .mp3", "son", "Try again!", within=0.7)
for name, words in (("better luck next time", "Better luck next time."), ("oh", "Oh!"),
                    ("come on you can do better", "Come on, you can do better."),
                    ("ops you fall in the water", "Oops, you fell in the water."),
                    ("you falled down under water", "You fell down under water.")):
    voice(f"frog_{name}.mp3", "father", words, within=2.0)
effect("fall in water.mp3", sound.splash())
effect("frog_time increase.mp3", sound.coin())
effect("magic stars.mp3", sound.sparkle() >> sound.fanfare())
