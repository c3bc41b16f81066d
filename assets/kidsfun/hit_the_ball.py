"""Hit the ball: a fairground stage with two belts of toys."""

from pack import rooms, sound
from pack.art import (background, box, circle, compose, darker, ellipse, gradient, group, icon, lighter, line, path,
                      polygon, rect)
from pack.catalogue import effect, particles, picture, voice
from pack.shapes import (BLUE, CREAM, GOLD, NIGHT, ORANGE, PINK, PURPLE, RAINBOW, RED, SLATE, TEAL, WHITE, YELLOW,
                         arrow, panel, shadow, star)

# The arrow on the floor shows which way to swipe.
picture("HTB_BG.png", background(
    box(-128, 0, 1152, 768, gradient("#BFE8FF", "#E9F8FF")),
    [box(x, 250, x + 64, 768, "#FFFFFF70") for x in range(-128, 1152, 128)],
    rooms.floor(top=250), box(-128, 236, 1152, 284, PURPLE),
    [star(24, YELLOW, None).at(x, 254) for x in range(2, 900, 65)],
    ellipse(190, 74, TEAL, WHITE, 5).at(384, 166), ellipse(250, 40, "#00000022").at(649, 138),
    icon("backhand-index-pointing-up", 80).at(392, 108), arrow(70, 40, "up", YELLOW).at(456, 92)))


def drape(left, right):
    folds = round((right - left) / 42)
    width = (right - left) / folds
    return group([box(left + i * width, -20, left + (i + 1) * width + 1, 768,
                      gradient(darker(RED, 0.2), RED, darker(RED, 0.1), across=True)) for i in range(folds)],
                 box(left, 0, right, 22, GOLD))


# Toys come and go behind the right-hand drape.
picture("HTB_couratin.png", background(
    drape(-128, 0), drape(900, 1152), [circle(80, darker(RED, 0.1), GOLD, 5).at(x, 768) for x in range(-88, 1153, 80)]))

# One beam carries the back belt, and its twin is the row of lamps over the stage.
picture("HTB_Track.png", rect(1080, 56, PURPLE).add(
    [circle(18, YELLOW, WHITE, 3).at(x, 14) for x in range(27, 1080, 65)]))

# The slats move as fast as the toys: 19.5 points a frame.
for frame in range(8):
    picture(f"HTB_Roll_{frame + 1}.png", rect(1100, 64, NIGHT).add(
        box(0, 36, 1100, 64, SLATE), [box(x + frame * 19.5, 36, x + frame * 19.5 + 39, 64, lighter(SLATE, 0.3))
                                      for x in range(-156, 1100, 78)]))
picture("HTB_wheek.png", circle(42, GOLD, darker(GOLD), 3).add(
    [line([(21, 6), (21, 36)], darker(GOLD), 4).turn(angle, 21, 21) for angle in (0, 60, 120)], circle(12, RED)))

for number, toy in enumerate(("teddy-bear", "locomotive", "robot", "duck", "drum"), 1):
    art = icon(toy, height=104)
    picture(f"HTB_Object_{number}.png", compose(max(104, art.width), 104, art))
picture("HTB_shadow.png", shadow(96, 22))
picture("HTB_ball.png", circle(84, ORANGE, darker(ORANGE), 3).add(
    path("M14 70Q44 42 14 14M70 70Q40 42 70 14", None, WHITE, 6), star(26, YELLOW, None)))

picture("HTB_box.png", compose(
    220, 100, polygon([(20, 54), (200, 54), (184, 92), (36, 92)], darker(PINK, 0.35), darker(PINK), 4),
    box(20, 2, 200, 56, darker(PINK, 0.35))))
picture("HTB_box_cut.png", compose(220, 56, rect(184, 56, PINK, 4, darker(PINK), 3), rect(26, 54, YELLOW),
                                   [ellipse(40, 22, YELLOW, GOLD, 3).at(x, 34) for x in (88, 132)],
                                   circle(18, GOLD).at(110, 34)))
picture("STB_ScoreBoard.png", compose(194, 130, panel(186, 98, BLUE, CREAM, 18, 5).at(97, 79)))

particles("HTB_BallThrow.plist", "particle-dot.png", duration=-1, rate=60, life=(0.25, 0.45), angle=(0, 360),
          speed=(10, 50), size=(12, 26), endScale=0.3, colors=(YELLOW, ORANGE))
particles("HTB_objectHit.plist", "particle-star.png", duration=0.15, rate=160, life=(0.4, 0.7), angle=(0, 360),
          speed=(140, 300), size=(20, 38), spin=(-240, 240), colors=(GOLD, ORANGE, YELLOW))
particles("HTB_GiftGain.plist", "particle-confetti.png", duration=0.15, rate=160, life=(0.5, 0.9), angle=(50, 130),
          speed=(160, 340), gravity=(0, -500), size=(14, 24), spin=(-300, 300), colors=RAINBOW)

effect("ball throw.mp3", sound.whoosh())
effect("object hit 2.mp3", sound.knock() + sound.boing().gain(0.6))
effect("object hit.mp3", sound.sparkle())
voice("Swipe the ball to hit the.mp3", "father", "Swipe the ball to hit the toys!", within=3)
