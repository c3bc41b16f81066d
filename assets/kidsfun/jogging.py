"""The jogging run: a road to the horizon, what comes down it, and father and son."""

from kidsfun import _backs as backs
from pack import rooms, sound
from pack.art import background, box, circle, compose, darker, gradient, icon, polygon
from pack.catalogue import effect, picture
from pack.puppet import Prop, Puppet, chain, cycle, skeleton
from pack.shapes import (BLUE, CREAM, GOLD, GREEN, RED, SKY, SLATE, WHITE, YELLOW, bar, bar_back, panel, rays,
                         round_button, star)

HORIZON = 400
VANISHING_POINT = (514, 540)


def ground(across, distance):
    """Where a point of the ground is seen: `across` is in half road widths, and the screen's edge is at distance 1."""
    return VANISHING_POINT[0] + across * 400 / distance, VANISHING_POINT[1] * (1 - 1 / distance)


FARTHEST = 1 / (1 - HORIZON / VANISHING_POINT[1])


def strip(left, right, near, far, color):
    near, far = min(near, FARTHEST), min(far, FARTHEST)
    return polygon([ground(left, near), ground(right, near), ground(right, far), ground(left, far)], color)


def road(frame):
    """Stripes and flowers come a quarter of their spacing nearer in each frame."""
    spacing = 0.5
    marks = [0.75 + spacing * (i - frame / 4) for i in range(8)]
    return background(
        rooms.sky(), rooms.sun(130).at(170, 640), rooms.hills(HORIZON), box(-128, 0, 1152, HORIZON, "#74C94F"),
        [rooms.tree(height).on(x, y) for x, y, height in ((310, 388, 110), (160, 365, 170), (-30, 330, 250),
                                                          (720, 388, 110), (880, 365, 170))],
        strip(-1.1, 1.1, 0.9, FARTHEST, WHITE),
        [strip(-1.1, 1.1, near, near + spacing / 2, RED) for near in marks],
        strip(-1, 1, 0.9, FARTHEST, "#9AA3B5"),
        [strip(-0.025, 0.025, near, near + spacing / 2, WHITE) for near in marks],
        [rooms.flower(70 / near).on(*ground(side, near))
         for near in marks if near < FARTHEST for side in (-1.45, 1.45)])


for frame in range(4):
    picture(f"Jogging_Bg_Anim_{frame + 1}.png", road(frame))
picture("Jogging_Cloud.png", rooms.cloud(170))

COIN = circle(100, GOLD, darker(GOLD), 4).add(circle(76, YELLOW), star(56, GOLD, darker(GOLD)))
picture("Jogging_Coin.png", COIN)
picture("WS_Jogging_Coin.png", COIN.sized(56))
picture("Jogging_Hurdle.png", compose(
    180, 100, [[box(x - 6, 0, x + 6, 96, SLATE, 3), box(x - 16, 0, x + 16, 10, SLATE, 4)] for x in (22, 158)],
    box(1, 54, 179, 98, WHITE, 4, darker(RED), 3),
    [polygon([(x, 56), (x + 22, 56), (x + 36, 96), (x + 14, 96)], RED) for x in range(6, 150, 44)]))
picture("WaterBottle.png", compose(80, 140, box(27, 104, 53, 124, SKY), box(23, 120, 57, 139, BLUE, 5),
                                   box(6, 2, 74, 110, gradient("#D5F3FF", SKY), 20, BLUE, 4), box(8, 30, 72, 80, WHITE),
                                   icon("droplet", 42).at(40, 55)))
picture("WaterRays.png", rays(220, 220, WHITE).clip(110))

picture("LeftControl.png", round_button("previous", 130, GREEN))
picture("RightControl.png", round_button("next", 130, GREEN))
picture("Km_Back.png", compose(142, 62, panel(124, 50, CREAM, GOLD, 16, 4)))
picture("Jogging_Progress_Back.png", compose(298, 66, bar_back(236, 34).at(149, 33), COIN.sized(46).at(24, 33)))
picture("Jogging_Progress.png", bar(224, 22, GOLD))
picture("WaterProgress_Back.png", compose(84, 322, bar_back(250, 44).rotate(90).at(42, 161),
                                          circle(52, WHITE, BLUE, 3).add(icon("droplet", 34)).at(42, 26)))
picture("WaterProgressbar.png", bar(218, 32, BLUE).rotate(90))

# The father carries his son on his shoulders. They run with their backs to the player, and turn round when they stop.
# His feet are where the game lays their shadow.
FEET = 84
RUNNING = ("Run", "Run_Left", "Run_Right")
STANDING = ("Idle", "injurd", "Idle_To_Energy", "Energy")
STRIDE = 0.45
SIDES = (("left", -1), ("right", 1))
HIPS, SHOULDERS = 80, 150


def hanging(name, art, at, on, turn=0):
    return Prop(name, art, at, pivot=(0.5, 1), turn=turn, on=on, only=RUNNING)


def upright(name, art, at, on):
    return Prop(name, art, at, pivot=(0.5, 0), on=on, only=RUNNING)


FROM_BEHIND = [
    Prop("runner", None, (0, FEET)),
    *(hanging(f"{side}_leg", backs.leg("father", 27, HIPS), (sign * 16, HIPS), "runner") for side, sign in SIDES),
    upright("head", backs.head("father", 78), (0, SHOULDERS - 10), "runner"),
    *(hanging(f"{side}_arm", backs.arm("father", 19, 58), (sign * 30, SHOULDERS - 8), "runner", sign * 24)
      for side, sign in SIDES),
    upright("torso", backs.torso("father", 70, 82), (0, HIPS - 10), "runner"),
    Prop("rider", None, (0, SHOULDERS - 4), on="runner"),
    *(hanging(f"rider_{side}_leg", backs.leg("son", 16, 46), (sign * 12, 10), "rider", sign * 66)
      for side, sign in SIDES),
    *(hanging(f"rider_{side}_arm", backs.arm("son", 12, 42), (sign * 16, 40), "rider", sign * 115)
      for side, sign in SIDES),
    upright("rider_torso", backs.torso("son", 40, 50), (0, 0), "rider"),
    upright("rider_head", backs.head("son", 58), (0, 42), "rider"),
]


def jog(lean=0):
    lifted, down = {"scale_y": 0.55}, {"scale_y": 1}
    return STRIDE, {
        "runner": cycle(STRIDE / 2, {"y": 0}, {"y": 9}, turn=lean),
        "rider": cycle(STRIDE, {"turn": -5}, {"turn": 5}),
        "left_leg": cycle(STRIDE, lifted, down), "right_arm": cycle(STRIDE, lifted, down),
        "right_leg": cycle(STRIDE, down, lifted), "left_arm": cycle(STRIDE, down, lifted),
    }


skeleton("Dad & Boy", [
    Puppet("father", (0, FEET), 230, pose="carry", only=STANDING),
    Puppet("son", height=135, on="father.shoulders", pose="ride happy", only=STANDING),
    *FROM_BEHIND,
], {
    "Idle": 2,
    "Run": jog(),
    "Run_Left": jog(lean=10),
    "Run_Right": jog(lean=-10),
    "injurd": (1.5, {"father": "floor carry tearful", "son": "cry"}),
    "Idle_To_Energy": (0.8, {"father": chain(((), 0.1), ("crouch carry unhappy", 0.7)), "son": "unhappy"}),
    "Energy": (1.5, {"father": "crouch sad carry", "son": "unhappy"}),
})

effect("left right arrow tap.mp3", sound.whoosh())
effect("coin collect.mp3", sound.coin())
effect("object collect.mp3", sound.bubbles(0.5))
effect("hurdle.mp3", sound.thud() + sound.boing().after(0.1))
effect("progressbar fill.mp3", sound.fanfare())
