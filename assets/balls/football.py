"""The penalty kick."""

from balls._netting import netting
from pack import rooms, sound
from pack.art import INK, background, box, circle, group, icon, line, path, polygon, region
from pack.catalogue import body, effect, fixture, particles, picture, shapes
from pack.puppet import Puppet, motion, skeleton
from pack.puppet.looks import BROWN, FAIR, TAN
from pack.shapes import NIGHT, RAINBOW, RED, SAND, SLATE, WHITE, YELLOW, shadow

GRASS, MOWN = "#5DBB46", "#6FCB55"
CORD = "#FFFFFFB0"


def spectator(seat, row):
    x, y = -110 + 52 * seat + 26 * (row % 2), 500 + 58 * row
    return group(box(x - 17, y - 26, x + 17, y + 2, RAINBOW[(3 * seat + 5 * row) % len(RAINBOW)], 10),
                 circle(24, (FAIR, TAN, BROWN)[(seat + 2 * row) % 3]).at(x, y + 12)).fade(0.45)


picture("FootBall_bg.png", background(
    rooms.sky(), box(-128, 440, 1152, 660, "#4C5F96"), [spectator(seat, row) for row in range(3) for seat in range(25)],
    box(-128, 440, 1152, 478, "#2F74C9"), box(-128, 0, 1152, 444, GRASS),
    [box(-128, bottom, 1152, top, MOWN) for bottom, top in ((0, 70), (160, 235), (300, 350), (392, 420))],
    line([(-128, 392), (1152, 392)], WHITE, 6), line([(-30, 392), (-110, 240), (1150, 240), (1085, 392)], WHITE, 6),
    circle(70, WHITE).scale(1, 0.35).at(512, 104)))

# The goal. Each picture is centred where the game puts it.
picture("basket_net_shadow.png", region(27, 392, 1000, 48, polygon(
    [(40, 394), (1014, 394), (930, 438), (122, 438)], "#00000024")))
picture("basket_net_1.png", region(36, 392, 100, 348, netting(
    [(46, 708), (124, 690), (124, 440), (46, 396)], 3, 9, CORD)))
picture("basket_net_2.png", region(120, 436, 810, 272, netting(
    [(124, 690), (926, 690), (926, 440), (124, 440)], 26, 9, CORD)))
picture("basket_net_3.png", region(915, 392, 100, 348, netting(
    [(926, 690), (1008, 708), (1008, 396), (926, 440)], 3, 9, CORD)))
FRAME = [(44, 396), (44, 706), (1010, 706), (1010, 396)]
picture("basket_net_pipe_1.png", region(31, 384, 1000, 360, line(FRAME, SLATE, 20)))
picture("basket_net_pipe_2.png", region(31, 384, 1000, 360, line(FRAME, WHITE, 15)))


def net_bar(bottom):
    """From the centre net at (525, 572). The ball stops beneath it, inside the posts, and drops into the goal."""
    return body(fixture([(-415, bottom), (415, bottom), (415, bottom + 60), (-415, bottom + 60)]))


# A harder kick is caught higher up. The last bar is always solid, and lies above every other.
shapes("Football.plist", {f"basket ({net})": net_bar(6 * (net - 5)) for net in range(2, 13)}
       | {"basket (13)": net_bar(190)})

picture("FootBall.png", icon("soccer-ball", 162))
picture("Ball_shadow.png", shadow(170, 40))
particles("footballDust.plist", "particle-dot.png", duration=0.45, rate=50, life=(0.3, 0.6), x=(-50, 50),
          angle=(20, 160), speed=(60, 170), gravity=(0, -300), size=(8, 18), colors=[SAND, MOWN, WHITE])

# The child's own leg, swinging in from below the screen. The toe is at the origin, and meets the ball after frame 2.
LEG = group(box(-56, -620, 56, -300, FAIR, 30), box(-50, -340, 50, -130, RED, 16), box(-50, -318, 50, -292, WHITE),
            path("M-48 -160Q-66 -60 -38 -16Q0 16 38 -16Q66 -60 48 -160Q0 -190 -48 -160Z", YELLOW, INK, 5),
            [line([(-20, y), (20, y)], NIGHT, 7) for y in (-70, -94, -118)])
HIP = 800, -260
SWING = (14, 400), (31, 470), (35, 560), (36, 590), (33, 530), (26, 440), (16, 340)  # angle, reach
for frame, (angle, reach) in enumerate(SWING, 1):
    picture(f"FootballLegAnim{frame}.png",
            region(411, 0, 860, 768, LEG.move(HIP[0], HIP[1] + reach).turn(angle, *HIP)))


def dive(distance, height):
    """To the right, or for a negative distance to the left."""
    return ["dive", motion({0: {}, 0.2: {}, 0.6: {"x": distance * 0.8, "y": height}, 1: {"x": distance}},
                           scale_x=1 if distance > 0 else -1)]


# The keeper's origin is at (512, 23), far below the goal line.
skeleton("Foot ball", [Puppet("father", (0, 362), 270, pose="guard", top=YELLOW, sleeves="long", legwear="shorts")], {
    ("Idle", "Idle_EB"): 2.7,
    "Left": (1, dive(-190, 70)),
    "Left_down": (1, dive(-290, 0)),
    "Right": (1, dive(190, 70)),
    "Right_down": (1, dive(290, 0)),
    "Jump": (1, "jump surprised"),
    "Center": (1, motion({0: {}, 0.4: {"near_leg": (-20, 60), "far_leg": (60, 80), "near_arm": (-100, -10),
                                       "far_arm": (100, 10), "mouth": "surprised"}, 1: {}})),
})

effect("referee whistle.mp3", sound.whistle())
effect("ball throw1.mp3", sound.whoosh(0.25))
effect("kick.mp3", sound.thud(170))
effect("short cheer.mp3", sound.cheer(1.3))
effect("goal save.mp3", sound.melody("E4 C4:2", 260, "brass"))
effect("crowd oh cheer.mp3", sound.tone([330, 220], 0.8, "soft", 5).fade(0.1, 0.4) + sound.applause(0.8).gain(0.3))
