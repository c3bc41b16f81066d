"""The library of stances, faces and motions. Each sets as few channels as it can, so that they combine."""

from math import cos, sin, tau

from .posing import LIBRARY, REST, as_motion, cycle, motion, to


def _gait(period, stride, knee_lift, arm_swing, elbow, bounce=0, **held):
    """Legs that swing against each other, bending as they come forward, and arms that swing against the legs."""

    def pose(phase):
        channels = {"hop": bounce * abs(cos(phase * tau))}
        for side, angle in (("near", phase * tau), ("far", (phase + 0.5) * tau)):
            bend = knee_lift * max(0, -sin(angle - 5.7)) + 4
            channels[f"{side}_leg"] = (stride * cos(angle) + bend * 0.35, bend)
            channels[f"{side}_arm"] = (-arm_swing * cos(angle) + (6 if side == "far" else -8), elbow)
        return channels

    return motion(pose, period, profile=0.8, **held)


def _arms(near, far, **others):
    return dict(near_arm=near, far_arm=far, **others)


STANCES = {
    "stand": {channel: REST[channel] for channel in ("seated", "roll", "near_leg", "far_leg")},
    "sit": dict(seated=1, profile=0.4, near_leg=(82, 82), far_leg=(88, 80), near_arm=(2, 72), far_arm=(16, 56)),
    "floor": dict(seated=1, profile=0.4, near_leg=(88, 0), far_leg=(104, 22), near_arm=(2, 66), far_arm=(16, 52)),
    "kneel": dict(near_leg=(-4, 92), far_leg=(84, 86)),
    "crouch": dict(near_leg=(62, 112), far_leg=(74, 116), lean=18, head=-10, near_arm=(20, 40), far_arm=(34, 36)),
    "lie": dict(seated=1, roll=90, profile=0.7, near_leg=(0, 4), far_leg=(8, 14), near_arm=(4, 20), far_arm=(0, 10),
                head=8),
    "ride": dict(seated=1, lean=-8, near_leg=(26, 30), far_leg=(40, 40), near_arm=(-110, -30),
                 far_arm=(70, 30)),
    "cradled": dict(seated=1, roll=70, near_leg=(34, 20), far_leg=(56, 30), near_arm=(0, 24), far_arm=(40, 30),
                    head=14),
}

FACES = {
    "smile": dict(eyes="open", mouth="smile"),
    "happy": dict(mouth="laugh"),
    "joy": dict(eyes="happy", mouth="laugh"),
    "content": dict(eyes="happy", mouth="smile"),
    "serious": dict(mouth="flat"),
    "unhappy": dict(eyes="sad", mouth="sad"),
    "tearful": dict(eyes="cry", mouth="cry"),
    "surprised": dict(eyes="wide", mouth="surprised"),
    "angry": dict(eyes="angry", mouth="sad"),
    "asleep": dict(eyes="closed", mouth="flat"),
    "front": dict(look=(-1, 0)),
    "look_back": dict(look=(-2, 0), head=-4),
    "look_ahead": dict(look=(0.5, 0), head=2),
    "look_up": dict(look=(0, 0.7), head=-12),
    "look_down": dict(look=(0, -0.5), head=13),
}

_HANDS_APART = _arms(to("chest", 0.2, -0.2), to("chest", 0.85, 0), profile=1)
_HANDS_TOGETHER = _arms(to("chest", 0.56, -0.05), to("chest", 0.64, 0), profile=1)
_AT_THE_TABLE = dict(near_arm=to("belly", 0.55, 0.2))
_CRADLE = _arms(to("belly", 0.16, -0.22), to("belly", 0.85, -0.12), head=5, look=(0.1, -0.5))
_ARMS_UP = _arms((-120, -22), (116, 22), profile=0)
_ARMS_OUT = _arms((70, 10), (88, 8), lean=8, profile=1)

MOTIONS = {
    "idle": cycle(2.5, dict(breath=0), dict(breath=1)),
    "blink": motion({0: {}, 0.45: dict(eyes="blink"), 0.52: {}}, 3),
    "still": dict(breath=0, eyes="open"),
    "talk": motion({0: dict(mouth="talk"), 0.2: {}, 0.35: dict(mouth="laugh"), 0.55: {}, 0.7: dict(mouth="talk"),
                    0.85: {}}, 0.8),
    "explain": ["talk", cycle(1.6, dict(far_arm=(26, 66), head=-2), dict(far_arm=(44, 76), head=3))],
    "nod": cycle(0.7, {}, dict(head=13, look=(0, -0.4))),
    "shake": cycle(0.6, dict(look=(0.3, 0)), dict(look=(-1.6, 0))),
    "walk": _gait(1.0, stride=23, knee_lift=42, arm_swing=22, elbow=18, lean=2),
    "run": _gait(0.6, stride=40, knee_lift=90, arm_swing=46, elbow=84, bounce=0.04, lean=10, head=-6),
    "jump": cycle(0.8, dict(near_leg=(28, 56), far_leg=(34, 56)), _ARMS_UP | dict(hop=0.14), mouth="laugh"),
    "dance": cycle(1.0, _arms((-120, -30), (30, 70), lean=6, near_leg=(14, 30)),
                   _arms((-40, 60), (124, 30), lean=-6, far_leg=(30, 44)), mouth="laugh"),
    "cheer": cycle(0.7, _arms((-104, -50), (104, 50)), _ARMS_UP | dict(hop=0.03, head=-5), eyes="happy", mouth="laugh"),
    "clap": cycle(0.45, _HANDS_APART, _HANDS_TOGETHER, mouth="laugh"),
    "wave": cycle(0.6, dict(far_arm=(104, 50)), dict(far_arm=(100, 10)), mouth="laugh", head=-3),
    "reach": motion({0: {}, 0.35: _ARMS_OUT, 0.7: _ARMS_OUT, 1: {}}),
    "point": cycle(1.2, dict(far_arm=(92, 6)), dict(far_arm=(86, 18))),
    "hold": _arms(to("chest", 0.5, -0.25), to("chest", 0.8, -0.2), profile=1),
    "offer": dict(far_arm=(56, 30), lean=4),
    "hug": cycle(2, _arms((62, 40), (70, 36), lean=6), _arms((58, 52), (66, 48), lean=9), eyes="happy", head=6,
                 profile=1),
    "think": cycle(2.5, dict(head=-4), dict(head=-8), near_arm=to("mouth", 0, -0.22), look=(0.2, 0.6), mouth="flat"),
    "phone": ["talk", dict(near_arm=(-84, -132), head=-5, profile=0)],
    "sad": cycle(3, dict(head=11), dict(head=15), lean=4, look=(0, -0.4), eyes="sad", mouth="sad"),
    "cry": cycle(0.5, _arms((-62, -140), (62, 110), head=-4), _arms((-72, -146), (72, 112), head=2), eyes="cry",
                 mouth="cry", profile=0),
    "laugh": cycle(0.4, dict(lean=-3, head=-8), dict(lean=0, head=-3), near_arm=to("belly"), eyes="happy",
                   mouth="laugh"),
    "sleep": cycle(3, dict(head=9), dict(head=13), eyes="closed", mouth="flat"),
    "yawn": motion({0: {}, 0.25: dict(near_arm=to("mouth", 0.1, -0.15), head=-10, eyes="closed", mouth="surprised"),
                    0.75: dict(near_arm=to("mouth", 0.1, -0.15), head=-12, eyes="closed"), 1: {}}, 3),
    "wriggle": cycle(0.6, _arms((-10, 70), (80, 30), near_leg=(60, 60), far_leg=(25, 15)),
                     _arms((50, 40), (40, 60), near_leg=(20, 15), far_leg=(70, 60))),
    "eat": motion({0: _AT_THE_TABLE, 0.25: dict(near_arm=to("mouth", 0, -0.2), near_tilt=15, mouth="talk"),
                   0.42: dict(near_arm=to("mouth", 0, -0.16), near_tilt=20, eyes="happy", mouth="flat"),
                   0.65: _AT_THE_TABLE, 0.78: _AT_THE_TABLE | dict(mouth="flat"), 0.9: _AT_THE_TABLE}, 2, profile=1),
    "drink": motion({0: _AT_THE_TABLE, 0.3: dict(near_arm=to("mouth", 0.3, -0.28), near_tilt=25, mouth="surprised"),
                     0.5: dict(near_arm=to("mouth", 0.32, -0.16), near_tilt=50, head=-8, eyes="closed",
                               mouth="surprised"),
                     0.7: dict(near_arm=to("mouth", 0.3, -0.28), near_tilt=25), 1: _AT_THE_TABLE}, 2.5, profile=1),
    "read": ["hold", cycle(2, dict(look=(-0.2, -0.5)), dict(look=(0.3, -0.5)), head=9)],
    "write": cycle(0.5, dict(near_arm=to("belly", 0.5, 0.2)), dict(near_arm=to("belly", 0.6, 0.24), near_tilt=-10),
                   far_arm=(30, 55), lean=7, head=10, look=(0, -0.5), profile=1),
    "type": cycle(0.35, _arms((42, 52), (26, 52)), _arms((42, 38), (26, 68)), lean=5, head=2, profile=1),
    "hammer": motion({0: dict(near_arm=(66, 14), near_tilt=-60), 0.6: dict(near_arm=(68, 38), near_tilt=-8, lean=-4),
                      0.85: dict(near_arm=(66, 14), near_tilt=-60)}, 0.6, lean=5, far_arm=(30, 30), profile=1),
    "saw": cycle(0.7, dict(near_arm=(-10, 90), lean=7), dict(near_arm=(54, 24), lean=13), far_arm=(44, 24), head=4,
                 profile=1),
    "pour": motion({0: dict(near_arm=(48, 34)), 0.25: dict(near_arm=(76, 20), near_tilt=-38, lean=6, head=6),
                    0.75: dict(near_arm=(78, 20), near_tilt=-44, lean=7, head=6), 1: dict(near_arm=(48, 34))},
                   profile=1),
    "dig": motion({0: _arms((24, 50), (20, 50), lean=4),
                   0.35: _arms((50, 14), (42, 14), lean=24, near_tilt=-18, near_leg=(6, 30), far_leg=(36, 44)),
                   0.7: _arms((44, 60), (40, 56), lean=0, near_tilt=32), 1: _arms((24, 50), (20, 50), lean=4)}, 0.9,
                  profile=1),
    "throw": motion({0: {}, 0.35: _arms((205, 30), (70, 10), lean=-10, far_leg=(20, 6), near_leg=(-8, 14)),
                     0.55: _arms((85, 4), (-10, 30), lean=14, far_leg=(24, 20), near_leg=(-22, 10), mouth="laugh"),
                     1: {}}),
    "shoot": motion({0: _HANDS_TOGETHER, 0.3: _HANDS_TOGETHER | dict(near_leg=(30, 60), far_leg=(36, 62), lean=8),
                     0.55: _arms((128, 8), (132, 8), hop=0.08, head=-12), 0.75: _arms((112, 8), (120, 8), head=-10),
                     1: {}}),
    "kick": motion({0: {}, 0.35: _arms((34, 30), (-20, 20), near_leg=(-40, 74), lean=8),
                    0.55: _arms((-54, 20), (70, 20), near_leg=(74, 4), lean=-12, mouth="laugh"), 1: {}}),
    "guard": cycle(0.9, _arms((-52, -24), (52, 24), near_leg=(-16, 0), far_leg=(18, 2)),
                   _arms((-66, -34), (66, 34), near_leg=(-6, 22), far_leg=(32, 28)), look=(-1, 0)),
    "dive": motion({0: {}, 0.2: dict(near_leg=(26, 54), far_leg=(34, 56), lean=12),
                    0.6: _arms((-150, -20), (150, 20), roll=-66, hop=0.2, seated=0.5, near_leg=(-14, 20)),
                    1: _arms((-150, -20), (155, 15), roll=-84, seated=1, near_leg=(-6, 20))}),
    "push": _arms((40, 36), (34, 44), lean=7, head=-3, profile=1),
    "cradle": _CRADLE,
    "rock": cycle(1.6, _CRADLE | dict(lean=-6), _CRADLE | dict(lean=7)),
    "lift": cycle(1.6, _arms((46, 50), (30, 60)), _arms((112, 14), (112, 14), lean=-5, head=-14), mouth="laugh",
                  profile=1),
    "carry": dict(near_arm=(-34, -152), profile=0),
    # For props, and for whole puppets.
    "show": dict(shown=True),
    "hide": dict(shown=False),
    "bob": cycle(2, dict(y=0), dict(y=10)),
    "sway": cycle(2, dict(turn=-5), dict(turn=5)),
    "pulse": cycle(1, dict(scale=1), dict(scale=1.08)),
    "spin": motion({0: dict(turn=0), 1: dict(turn=-360)}, 1, eased=False),
}

for _name, _value in (STANCES | FACES | MOTIONS).items():
    LIBRARY[_name] = as_motion(_value)
