"""The father and the baby. Some names say "mom", and "left" and "right" are mostly the father's own."""

from pack.art import box, circle, compose, icon, line, path
from pack.puppet import Prop, Puppet, chain, cycle, motion, portrait, skeleton, spot
from pack.shapes import BROWN, CREAM, GOLD, PINK, SKY, WHITE, YELLOW, heart, star

# The face in the thinking cloud, which the game turns to the left. The pivot turns it nearly upright again.
FACES = {pose: compose(230, 230, circle(230, SKY), portrait("baby", 240, pose).at(115, 102)).clip(115)
         for pose in ("smile", "tearful", "serious", "happy", "joy", "content", "asleep")}


def looks(face, movement):
    return 1.6, {"face": [movement, {"picture": face}]}


skeleton("Cloud baby", [
    Prop("upright", None, (120, 56), turn=-30),
    Prop("face", FACES, on="upright"),
    Prop("zzz", icon("zzz", 80), (-120, 84), on="upright", pose="bob", only=("sleep_3", "sleep_4")),
    Prop("heart", heart(64), (-130, 80), on="upright", pose="pulse",
         only=("happy mode ( hard )( stange_4 )", "last movmetns")),
], {
    "Normal_idel_EB": looks("smile", ()),
    "crying ( stage_1)": looks("tearful", cycle(0.4, {"turn": -5}, {"turn": 5})),
    "normal dle (eyeblink) ( stange_2 )": looks("smile", "sway"),
    "happy idle ( normal )eyeblink( stange_3 )": looks("happy", "sway"),
    "happy mode ( hard )( stange_4 )": looks("joy", "pulse"),
    "last movmetns": looks("joy", cycle(0.5, {"y": 0}, {"y": 12})),
    "sleep_3": looks("content", "sway"),
    "sleep_4": looks("asleep", "bob"),
}, shown_at=0.6)

# The father's hands follow "arms", a point that moves with the baby. A place is (right, up) from where he holds him.
HOME, LEFT, RIGHT, UP, DOWN = (0, 0), (-85, 12), (85, 12), (45, 80), (0, -40)
DOWN_LEFT, DOWN_RIGHT = (-80, -35), (80, -35)
HOLDING = {"near_arm": spot(-50, -30, of="arms"), "far_arm": spot(75, -16, of="arms"), "head": 5, "look": (0, -0.5)}


def father_and_baby(**baby):
    return [Prop("arms", None, (5, 212)), Puppet("father", (0, -76), 600, pose=HOLDING),
            Puppet("baby", (-22, 192), 235, facing="left", pose="cradled serious", **baby)]


def through(*places, seconds=0.7):
    """He carries the baby from place to place, and leans after him."""
    phases = [index / (len(places) - 1) for index in range(len(places))]
    carried = motion({phase: {"x": x, "y": y, "turn": x / 8} for phase, (x, y) in zip(phases, places)})
    return seconds, {"arms": carried,
                     "father": motion({phase: {"lean": x / 9} for phase, (x, _) in zip(phases, places)}),
                     "baby": [carried, "wriggle happy"]}


def resting(place):
    return through(place, place, seconds=2)


skeleton("1_2_4", father_and_baby(), {
    ("p_34_35_idle_iblink", "p_34_35_idle", "p_2_mom_with_baby_left_to_right_idle_i_blink",
     "p_2_mom_with_baby_normal_to_left_idle_i_blink"): (2.4, {"baby": "wriggle"}),
    ("p_34_35_right_idle_with_iblink", "p_34_35_right_idle",
     "p_2_mom_with_baby_normal_to_right_idle_i_blink"): resting(LEFT),
    "p_34_35_idle_to_right": through(HOME, LEFT),
    "p_34_35_right_to_idle": through(LEFT, HOME),
    "p_34_35_idle_to_left": through(HOME, RIGHT),
    "p_34_35_left_to_idle": through(RIGHT, HOME),
    "p_34_35_right_to_left": through(LEFT, RIGHT, seconds=1),
    "p_34_35_mom_with_baby_take_up_i_blink": through(HOME, UP, HOME, seconds=1.2),
    "p_34_35_mom_with_baby_take_Down_i_blink": through(HOME, DOWN, HOME, seconds=1.2),
    "p_34_35_mom_with_baby_take_right_down_i_blink": through(HOME, DOWN_LEFT, HOME, seconds=1.2),
    "p_34_35_mom_with_baby_take_left_down_i_blink": through(HOME, DOWN_RIGHT, HOME, seconds=1.2),
    ("p_34_35_mom_with_baby_take_right_down_to_idle",
     "p_34_35_mom_with_baby_take_left_down_to_idle"): through(HOME, HOME, seconds=0.4),
})

# One skeleton serves three phases: the swinging, the patting and the rocking bed.
PAT = cycle(0.4, {"near_arm": spot(-30, 55, of="arms")}, {"near_arm": spot(-45, 100, of="arms")})
IN_HIS_ARMS = {
    "p_32_normal_idle_with_iblink": (2, {"baby": "smile"}),
    "p_32_take_normal_to_up_idle_With_iblink": resting(UP),
    "p_32_normal_to_left": through(HOME, RIGHT),
    "p_32_left_to_normal": through(RIGHT, HOME),
    "p_32normal_to_right": through(HOME, LEFT),
    "p_32right_to_normal": through(LEFT, HOME),
    "p_32_take_normal_to_up": through(HOME, UP),
    "p_32_take_up_to_normal": through(UP, HOME),
    ("p_18_28_mom_with_baby_play_idle", "p_18_28_mom_with_baby_play_idle_iblink"): 2,
    "p_18_28_mom_with_baby_play": (1.2, {"father": [PAT, "happy"], "baby": "wriggle happy"}),
}

BED_X, BED_TOP = 150, 400
STAND = compose(340, 480, [line([(x, 8), (170, 460)], WHITE, 16) for x in (14, 326)], circle(34, GOLD).at(170, 460))
ROPES = compose(280, 210, [line([(x, 4), (140, 206)], BROWN, 5) for x in (14, 266)], box(20, 0, 260, 20, CREAM, 10))
BASKET = compose(280, 90, path("M4 82H276Q270 0 190 0H90Q10 0 4 82Z", PINK), line([(8, 82), (272, 82)], WHITE, 14),
                 [star(34, YELLOW, None).at(x, 42) for x in (80, 140, 200)])
BESIDE_THE_BED = {"x": -45, "y": 16, "scale": 0.86, "near_arm": (-12, 12), "far_arm": spot(-135, -195, of="bed")}


def rocking(start, end, baby="content", seconds=0.7):
    return seconds, {"bed": motion({0: {"turn": start}, 1: {"turn": end}}), "father": [BESIDE_THE_BED], "sleeper": baby}


IN_BED = {
    ("p_22_idle_cry", "p_22_idle_with_mom_iblink_cry"): rocking(0, 0, "wriggle tearful", 2),
    ("p_22_idle", "p_22_idle_with_mom_iblink"): rocking(0, 0, "asleep", 2),
    "p_22_jula_normal_to_right_animations_with_iblink": rocking(0, 16),
    "p_22_jula_right_to_nonmal_animations_with_iblink": rocking(16, 0),
    "p_22_jula_nonmal_to_left_animations_with_iblink": rocking(0, -16),
    "p_22_jula_left_to_normal_animations_with_iblink": rocking(-16, 0),
}


def names_of(animations):
    return tuple(name for names in animations for name in ([names] if isinstance(names, str) else names))


skeleton("Mom-Level1-3-4-5-9", [
    Prop("stand", STAND, (BED_X, BED_TOP), pivot=(0.5, 460 / 480), only=names_of(IN_BED)),
    Prop("bed", None, (BED_X, BED_TOP)),
    *father_and_baby(only=names_of(IN_HIS_ARMS)),
    Prop("ropes", ROPES, pivot=(0.5, 1), on="bed", only=names_of(IN_BED)),
    Puppet("baby", (-25, -215), 195, name="sleeper", on="bed", facing="left", pose="cradled", only=names_of(IN_BED)),
    Prop("basket", BASKET, (0, -195), pivot=(0.5, 1), on="bed", only=names_of(IN_BED)),
], IN_HIS_ARMS | IN_BED, shown_at=1.1)

# Held at arm's length, and lifted high.
LOW, HIGH = {"y": 0}, {"y": 150, "x": 12}
LOOKING_UP = {"head": -12, "lean": -3, "mouth": "laugh"}

skeleton("Level-8MomBaby", [
    Prop("hands", None, (75, 190)),
    Puppet("father", (-50, -110), 590,
           pose={"near_arm": spot(-14, 0, of="hands"), "far_arm": spot(20, 8, of="hands"), "profile": 1}),
    Puppet("baby", (34, -82), 225, on="hands", facing="left", pose="wriggle"),
], {
    "P_13_38_idle_mom_cry": (2.4, {"baby": "tearful", "father": "unhappy"}),
    "P_13_38_idle_mom_with_iblink": 2.4,
    "P_13_38_baby_Down_to_up": (0.7, {"hands": motion({0: LOW, 0.7: HIGH | {"y": 185}, 1: HIGH}),
                                      "father": motion({0: {}, 1: LOOKING_UP}), "baby": "happy"}),
    "P_13_38_baby_Down_to_up_idle_iblink": (2.4, {"hands": [HIGH], "father": [LOOKING_UP], "baby": "happy"}),
    "P_13_38_baby_up_to_down": (0.7, {"hands": motion({0: HIGH, 1: LOW}), "father": motion({0: LOOKING_UP, 1: {}}),
                                      "baby": "happy"}),
})

# First steps, with the father behind to steady him.
TODDLING = {"near_arm": (-115, -20), "far_arm": (110, 20), "look": (-1, 0), "profile": 0}
STEADYING = {"near_arm": spot(-70, 240), "far_arm": spot(85, 240), "look": (-0.6, -0.6), "head": 6, "profile": 0}
RIGHT_FORWARD = {"near_leg": (30, 10), "far_leg": (-18, 6), "lean": -4}
LEFT_FORWARD = {"near_leg": (-22, 6), "far_leg": (30, 10), "lean": 4}


def step(start, end):
    return 1.2, {"baby": motion({0: start, 0.5: {"hop": 0.06}, 1: end}, mouth="laugh"),
                 "father": [chain(("stand", 0.05), ("walk", 1), ("stand", 0.2)), STEADYING]}


skeleton("Phase_14_baby", [Puppet("father", (0, 90), 470, pose=STEADYING),
                           Puppet("baby", (6, 56), 215, pose=TODDLING)], {
    ("happy_idle", "happy_idle_eyeblink"): 2,
    ("walk_right_idel", "walk_right_idel_with_eyeblink"): (2, {"baby": [RIGHT_FORWARD]}),
    ("walk_left_idel", "walk_left_idel_with_eye_blink"): (2, {"baby": [LEFT_FORWARD]}),
    "walk_right": step({}, RIGHT_FORWARD),
    "walk_left_to_right": step(LEFT_FORWARD, RIGHT_FORWARD),
    "walk_right_to_left": step(RIGHT_FORWARD, LEFT_FORWARD),
    "happy_nack_movment": (1.4, {"baby": "nod joy", "father": "joy"}),
})

# Sitting up in the cradle.
skeleton("phase_5_baby", [Puppet("baby", (-20, 230), 560, pose="floor")], {
    "crying ani": (1, "cry"),
    "final happy with blink": (1.8, "clap"),
}, shown_at=0.5)
