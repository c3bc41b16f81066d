"""The father, and the son in all his guises: as skeletons, and as part pictures that the game puts together."""

from helper._things import around, hand_saw, trowel, watering_can
from pack.art import INK, box, circle, compose, darker, ellipse, group, line, path
from pack.catalogue import picture
from pack.puppet import CAST, Prop, Puppet, cutout, motion, skeleton, spot
from pack.shapes import BROWN, GOLD, SLATE, WHITE, YELLOW

# Side-on and left of his origin, so that he hides neither the mended wall nor the fence's tool kit.
skeleton("dad", [Puppet("father", (-38, 0), 370, facing="left", pose={"profile": 1})],
         {"Idle": (3, "still"), "Idle_EB": 3}, shown_at=1.6)
skeleton("Boy_Front", [Puppet("son", (30, 0), 380, facing="left", pose="front")])

# ---- The son at work. Each job places him a little differently, with his hand where its close-up needs it.

HAMMER = compose(120, 190, box(48, 0, 72, 170, BROWN, 10), path("M4 140Q20 186 60 186H92V146H50Q24 156 4 140Z", SLATE),
                 box(88, 138, 120, 190, darker(SLATE), 6))
READY = {"x": -110, "profile": 1, "near_arm": spot(90, 370)}
SWINGS = {"Hammer_2": (279, 508), "Hammer_3": (371, 504), "Hammer_4": (275, 267), "Hammer_5": (373, 269)}


def swing(x, y):
    """Steps up to a screw, and hits it half a second in."""
    low = y < 400
    stance = {"x": x - 290, "profile": 1, "lean": 12 if low else 0}
    hand = (x - 135, y + 10) if low else (x - 95, y - 105)
    tilt = -75 if low else -20
    raised = stance | {"near_arm": spot(hand[0] - 10, hand[1] + 30), "near_tilt": tilt + 40}
    struck = stance | {"near_arm": spot(*hand), "near_tilt": tilt, "mouth": "laugh"}
    return motion({0: READY, 0.3: raised, 0.42: struck, 0.6: struck, 1: READY})


CARRYING = {"profile": 1, "near_arm": spot(170, 400)}
POURING = {"profile": 1, "lean": 8, "near_arm": spot(195, 450), "near_tilt": -24, "mouth": "laugh"}
SAWING = {"scale": 1.45, "x": -60, "profile": 1, "look": (0.3, -0.4)}

skeleton("Side_boy", [
    Puppet("son", height=750),
    Prop("hammer", HAMMER, pivot=(0.5, 0.15), on="son.near_hand", only=["Hammer_Idle", "Hammer_Idle_EB", *SWINGS]),
    Prop("can", watering_can(), pivot=(0.08, 0.5), scale=1.55, on="son.near_hand",
         only=["Water_Tank", "Water_Tank_Idle_Eb"]),
    Prop("saw", hand_saw(), pivot=(0.05, 0.55), scale=1.25, turn=-24, on="son.near_hand",
         only=["Tree_Cut", "Tree_Cut_Idle_Eb"]),
], {
    "Hammer_Idle": (2, [READY, "still"]),
    "Hammer_Idle_EB": (2, [READY]),
    **{name: (1.2, swing(*screw)) for name, screw in SWINGS.items()},
    "Water_Tank_Idle_Eb": (3, [CARRYING]),
    "Water_Tank": (4, motion({0: CARRYING, 0.08: POURING, 0.62: POURING, 0.75: CARRYING, 1: CARRYING})),
    "Tree_Cut_Idle_Eb": (3, [SAWING | {"near_arm": spot(130, 630)}]),
    "Tree_Cut": (0.7, motion({phase / 4: SAWING | {"near_arm": spot(*((220, 580) if phase % 2 else (130, 630)))}
                              for phase in range(5)})),
}, shown_at=0.6)


# ---- Part pictures. Each is cut from one posed puppet, about the point at which the game places it.

NEAR_ARM, FAR_ARM = ("near_arm", "near_forearm"), ("far_arm", "far_forearm")
TRUNK = ("torso", "pelvis", *(f"{side}_{part}" for side in ("near", "far") for part in ("thigh", "shin", "foot")))
FACE = ("head", "features")
BUILD = CAST["son"].build


class Son:
    def __init__(self, feet, height, pose):
        self.cast = [Puppet("son", feet, height, pose=pose),
                     Prop("trowel", trowel(), pivot=(0.15, 0.75), scale=0.7, on="son.far_hand")]
        points = height / BUILD.height
        self.unit = points * BUILD.head / 100  # A hundredth of the head's radius.
        neck = feet[1] + points * (BUILD.ankle + 2 * BUILD.leg + BUILD.torso)
        self.head = feet[0] + 4 * self.unit, neck + 86 * self.unit
        self.gaze = -17 if "front" in pose else 0

    def part(self, name, slots, centre, scale=1, pose=()):
        picture(name, cutout(self.cast, slots, centre, {"son": [pose]}).scale(1 / scale))

    def on_head(self, name, centre, size, *parts, scale=1):
        """Parts that are drawn about the middle of a head of radius 100."""
        drawing = around(0, 0, 400, 400, *parts).scale(self.unit).at(*self.head)
        picture(name, around(*centre, *size, drawing).scale(1 / scale))

    def eye(self, side, openness):
        x = self.gaze + 18 + 36 * side
        brow = path(f"M{x - 12} 21q12 7 24 0", None, "#5E3426", 4.5)
        if not openness:
            return group(brow, path(f"M{x - 13} -11q13-6 26 0", None, INK, 6))
        return group(brow, ellipse(23, 30 * openness, INK).at(x, -8),
                     circle(9 * openness, WHITE).at(x + 3, -8 + 6 * openness))

    def eyes(self, pattern, frames, centre, size, sides=(-1, 1), scale=1):
        for step, frame in enumerate(frames):
            openness = 1 - step / (len(frames) - 1)
            self.on_head(pattern % frame, centre, size, [self.eye(side, openness) for side in sides], scale=scale)


facing = Son((398, 211), 480, "front")
facing.part("right_normal_hand.png", FAR_ARM, (472.59, 443.24))
facing.part("char1_body_without_lefthand.png", TRUNK + FACE, (398, 441.3))
facing.part("char_lips_normal.png", ["mouth"], (398.71, 573.03))
facing.eyes("char1_eye_ani_L_%d.png", (5, 6, 7), (395.72, 615.96), (140, 140))

profile = Son((405, 146), 420, "smile")
profile.part("char1_right_side_hand.png", FAR_ARM, (440, 330))
profile.part("char1_body_sidenormal.png", TRUNK + FACE + FAR_ARM + ("mouth",), (398, 421.3))
profile.eyes("char1_eye_ani_R_%d.png", (5, 6, 7), (451, 557), (150, 250))

for frame in (1, 2, 3):
    facing.part(f"left_normal_hand_{frame}.png", NEAR_ARM, (336, 561), 0.31, {"near_arm": (-70, -40 - 14 * frame)})
    profile.part(f"char1_left_side_hand_{frame}.png", NEAR_ARM, (401.99, 520.15), pose={"near_arm": (-10, 12 * frame)})

# Proud of his work, in a builder's hat. He stands at the right end of his shadow, beside the mended fence boards.
proud = Son((292, -257), 1100, ["front", "happy", {"far_arm": (75, 75)}])
proud.part("boy_char1_body.png", TRUNK, (42, 343))
proud.part("boy_char1_left_hand.png", NEAR_ARM, (-192, 512))
proud.part("boy_char1_right_hand1.png", FAR_ARM, (295, 497))
proud.part("boy_char1_face.png", FACE + ("mouth",), (37, 1082))
proud.on_head("boy_char1_hair.png", (83, 1242), (700, 1200), path("M-20 60q10-30 40-30q-8 14 0 30Z", CAST["son"].hair))
for side, letter, ear, eyeball, eye in ((-1, "L", (-193, 1005), (-70, 1043), (-75, 1057)),
                                        (1, "R", (257.03, 1005), (135, 1043), (135.29, 1057))):
    proud.on_head(f"boy_char1_ear_{letter}.png", ear, (700, 950), ellipse(30, 40, CAST["son"].skin).at(99 * side, -22),
                  path(f"M{97 * side} -14q{10 * side} -4 {3 * side} -16", None, "#DEB198", 4.5))
    proud.on_head(f"boy_char1_eyeball_{letter}.png", eyeball, (700, 950),
                  ellipse(26, 32, "#F7C49C").at(1 + 36 * side, -8), scale=2)
    proud.eyes(f"boy_char1_eye_ani_{letter}_%d.png", (5, 6, 7, 8), eye, (700, 970), [side])
proud.on_head("boy_char1_cap.png", (28, 1282), (1060, 1200), path("M-106 56C-106 160 106 160 106 56Z", YELLOW),
              box(-16, 60, 16, 140, GOLD, 10), line([(-114, 54), (114, 54)], GOLD, 18))

# The bricklayer stands behind the wall, and carries cement from his bucket to its top.
worker = Son((686, 240), 350, "smile")
worker.part("phase11_char1_body_1.png", TRUNK + FACE + NEAR_ARM + ("mouth",), (643.7, 424.97))
worker.eyes("phase11_eye_ani_%d.png", (1, 2, 3), (637, 543), (220, 150), scale=0.9)
worker.part("Phase11_right_hand_0.png", FAR_ARM, (704, 411), 0.28)
STROKE = [(765, 410), (770, 395), (760, 420), (735, 425), (705, 410), (680, 395), (660, 388), (680, 386), (705, 388),
          (680, 386), (660, 388), (690, 390), (730, 405), (760, 412)]
for frame, hand in enumerate(STROKE, 1):
    worker.part(f"Phase11_right_hand_{frame}.png", FAR_ARM + ("trowel",), (704, 411), 0.28, {"far_arm": spot(*hand)})
