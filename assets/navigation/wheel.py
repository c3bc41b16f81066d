"""The prize wheel, and the loading interlude that its home button opens."""

import math

from pack import rooms
from pack.art import INK, background, circle, compose, icon, lighter, polygon
from pack.catalogue import particles, picture, voice
from pack.shapes import (GOLD, NIGHT, PURPLE, RAINBOW, RED, SKY, WHITE, bar, bar_back, rays, round_button, sector,
                         shadow,
                         title)

PRIZES = ("teddy-bear", "soccer-ball", "lollipop", "racing-car", "wrapped-gift", "kite", "robot", "trophy")
CENTRE, RADIUS = 375, 270  # The picture's size decides which prize stops at the pointer; the disc is smaller.

slices = [sector(CENTRE, CENTRE, RADIUS - 12, 45 * i, 45 * (i + 1), lighter(color, 0.45))
          for i, color in enumerate(RAINBOW)]
bulbs = [circle(11, WHITE).at(CENTRE + (RADIUS - 9) * math.cos(i * math.pi / 12),
                              CENTRE + (RADIUS - 9) * math.sin(i * math.pi / 12)) for i in range(24)]
picture("Spin_Spin1.png", compose(750, 750, slices, circle(2 * RADIUS, None, GOLD, 18), bulbs))
for number, prize in enumerate(PRIZES, 1):
    picture(f"Spin_Object_{number}.png", icon(prize, 92).outline(4))
picture("Spin_BG.png", background(rays(1280, 768, PURPLE), rooms.floor(NIGHT, 90), rooms.bunting(),
                                  polygon([(512, 437), (400, 60), (624, 60)], RED, RED, 20)))
picture("Spin_Side_BTN.png", compose(120, 60, polygon([(4, 30), (116, 56), (116, 4)], RED, WHITE, 6)))
picture("Spin_spinBtn.png", round_button("SPIN", 130, RED))
voice("SPIN THE WHEEL.mp3", "narrator")
particles("ToolCompletionPar.plist", "particle-star.png", duration=0.4, rate=160, life=(0.8, 1.3), angle=(0, 360),
          speed=(180, 440), gravity=(0, -200), size=(24, 48), spin=(-240, 240), colors=RAINBOW)

picture("Loading_BG.png", rays(1024, 768, SKY))
picture("Loading_Remote.png", icon("video-game", width=240))
picture("Loading_Shadow.png", shadow(580, 36))
# The game spaces the nine hopping letters for a narrow fifth one.
for number, letter in enumerate("Loading..", 1):
    picture(f"Loading_Text_{number}.png", title(letter, 92, RAINBOW[(number - 1) % 8]))
picture("Loading_ProgressBG.png", bar_back(516, 60))
picture("Loading_Progress.png", bar(500, 44, GOLD))
picture("Loading_Text.png", title("Please wait", 44, WHITE, INK))
