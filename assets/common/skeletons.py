"""The skeletons that several chapters show."""

from pack.puppet import Prop, Puppet, chain, motion, skeleton, spot
from pack.puppet.props import spade, stroller
from pack.shapes import WHITE, YELLOW, star

# Father with the stroller, on the main screen and in the baby's ride. He pushes it to the left and draws it back.
PUSHED = -110
HOOD, BASKET = stroller()
STRIDE = chain(("stand", 0.05), ("walk", 1), ("stand", 0.2))
HANDS_ON_THE_HANDLE = ["push", {"near_arm": spot(-18, 281, of="ride"), "far_arm": spot(0, 285, of="ride")}]
CRYING = {"baby": "wriggle tearful", "father": "unhappy"}


def roll(start, end):
    return {"ride": motion({0: {"x": start}, 1: {"x": end}}), "father": [STRIDE, HANDS_ON_THE_HANDLE]}


skeleton("view-11", [
    Prop("ride", None, facing="left"),
    Puppet("father", (-150, 0), 540, on="ride", pose=HANDS_ON_THE_HANDLE),
    Prop("hood", HOOD, (135, 0), pivot=(0.5, 0), scale=1.08, on="ride"),
    Puppet("baby", (168, 160), 215, on="ride", facing="left",
           pose=["floor happy", {"lean": -10, "near_arm": (-30, 40), "far_arm": (80, 40)}]),
    Prop("basket", BASKET, (135, 0), pivot=(0.5, 0), scale=1.08, on="ride"),
], {
    "Phase_29_idle_with_iblink": 3,
    "Phase_29_idle_cry_with_iblink": (3, CRYING),
    "Phase_29_front_walk_forword_with_trolly": (1.3, roll(0, PUSHED)),
    "Phase_29_front_walk_forword_with_trolly_idle": (3, {"ride": {"x": PUSHED}}),
    "Phase_29_front_walk_forword_with_trolly_idle_cry": (3, CRYING | {"ride": {"x": PUSHED}}),
    "Phase_29_front_walk_back_with_trolly": (1.3, roll(PUSHED, 0)),
})


# Father and son hand in hand, in the park and on the beach. The three steps, the second twice, last the 3.3 s that the
# walk to the ice-cream cart takes.
GROUND = 190  # Above the origin, so that they walk clear of the speech panel.
FATHERS_HAND = {"far_arm": spot(30, GROUND + 178)}
SONS_HAND = {"near_arm": (-98, -8)}


def hand_in_hand(legs):
    return {"father": [legs, FATHERS_HAND], "son": [legs, SONS_HAND]}


skeleton("MorningWalk", [Puppet("father", (-66, GROUND), 430, pose=FATHERS_HAND),
                         Puppet("son", (126, GROUND), 290, pose=SONS_HAND)], {
    ("Idle", "Idle_EB"): 3,
    "Walk_step_1": (0.75, hand_in_hand(chain(("stand", 0.01), ("walk", 1)))),
    "Walk_step_2": (0.9, hand_in_hand("walk")),
    "Walk_step_3": (0.75, hand_in_hand(chain(("walk", 1), ("stand", 0.35)))),
})


# The son with his spade, which the planting shows and the sand castle hides. It shines, since nothing else tells the
# child to tap it.
SHINING_SPADE = spade().outline(9, YELLOW).pad(26, 0).add(
    [star(size, WHITE, YELLOW, points=4, inner=0.34).at(x, y) for size, x, y in ((40, 22, 104), (34, 106, 124),
                                                                                 (26, 112, 26))])


def for_a_moment(what):
    return chain(((), 0.01), (what, 1.6), ((), 0.3))


skeleton("Boy_2", [
    Puppet("son", height=330, pose={"near_arm": (-26, 4), "near_tilt": -46}),
    Prop("Tool", SHINING_SPADE, pivot=(0.5, 0.88), scale=0.85, on="son.near_hand"),
], {
    ("Idle", "idle", "Idle_EB"): 3,
    "Idle_Looking_Left": (2, for_a_moment("look_back")),
    "Idle_Looking_Right": (3, for_a_moment("look_ahead point happy")),
    "Idle_Looking_Down": (2, for_a_moment("look_down")),
    "happy": (0.7, "cheer"),
    ("Happy", "Happy_EB"): (1.6, for_a_moment(["joy", {"far_arm": (108, 30)}, "nod"])),
    "Clapping_Step_1": (0.6, chain(((), 0.01), ("clap", 1))),
    "Clapping_Step_2": (0.45, "clap"),
    "Clapping_Step_3": (1.2, chain(("clap", 0.9), ((), 0.3))),
    "Random_Tool": (0.8, {"son": "dig", "Tool": {"turn": 40}}),
})
