"""The basketball court."""

from balls._netting import netting
from pack import rooms, sound
from pack.art import INK, background, box, circle, darker, ellipse, icon, line, path, polygon, region
from pack.catalogue import body, effect, fixture, picture, shapes, voice
from pack.puppet import Prop, Puppet, chain, motion, skeleton
from pack.shapes import BLUE, NIGHT, RED, SLATE, WHITE, arrow, panel, shadow

COURT = "#F0A35E"
BALL = icon("basketball", 50)

# The arrow on the court shows which way to pull.
picture("basket_BG.png", background(
    rooms.sky(), rooms.cloud(170).at(480, 650), rooms.cloud(130).at(1060, 590), rooms.hills(400), rooms.grass(400),
    rooms.tree(230).on(590, 370), rooms.tree(180).on(930, 380), rooms.bush(130).on(-70, 350),
    box(-128, 0, 1152, 290, COURT), box(-128, 282, 1152, 292, WHITE),
    shadow(150, 30).at(755, 100), arrow(170, 64, "down").rotate(20).at(900, 180)))
picture("BottomBorder.png", region(-128, 40, 1024, 240, [
    polygon([(-128, 90), (330, 90), (350, 210), (-128, 210)], darker(COURT, 0.12), WHITE, 6),
    path("M330 90C470 90 480 210 350 210", None, WHITE, 6),
    path("M-128 46H380C690 46 680 256 400 256H-128", None, WHITE, 6)]))
picture("BasketBall_Banch.png", rooms.bench(220))
picture("LabelBG.png", panel(194, 102, BLUE, WHITE, 22, 5))

picture("basket_BALL.png", BALL)
picture("basketballShadow.png", shadow(56, 16))
picture("dot.png", circle(13, WHITE, INK, 2))

# The hoop, seen from the side. Each picture is centred where the game puts it.
NET = [(88, 688), (222, 688), (200, 596), (108, 596)]
picture("Basket_attechment.png", region(-24, 97, 100, 600, box(14, 140, 38, 697, SLATE, 4),
                                        box(-20, 122, 72, 150, NIGHT, 10), box(6, 146, 46, 300, BLUE, 10)))
picture("basket_netBoard.png", region(-6, 582, 110, 260,
                                      polygon([(20, 612), (80, 588), (80, 838), (20, 812)], WHITE, RED, 7),
                                      polygon([(42, 690), (70, 682), (70, 752), (42, 746)], None, RED, 5)))
picture("basket_net_back.png", region(31, 601, 80, 100, polygon([(60, 696), (92, 696), (92, 684), (60, 664)], SLATE)))
picture("basket_net_front.png", region(76, 571, 180, 140, ellipse(148, 24, None, RED, 8).at(156, 690)))
picture("basket_net_front2.png", region(76, 553, 180, 130, netting(NET, 6, 4, SLATE, 5), netting(NET, 6, 4, WHITE, 3)))

# The board goes on far above the screen, so that a throw that is too long drops back into the hoop. It comes to a
# point and the net is open below, since a ball that came to rest up here would never be replaced.
shapes("basketx.plist", {
    "basket_netBoard": body(fixture([(1, -22), (31, -22), (31, 690), (16, 730), (1, 690)]),
                            fixture([(1, -122), (51, -122), (31, -22), (1, -22)])),
    "basket_net_front": body(fixture(radius=5, centre=(60, 49)), fixture([(58, 47), (62, 47), (38, -41), (34, -41)])),
})

# The boy's origin is at (459, -80). He lifts the ball behind his head, which is where the game starts its flight.
HOLDING = {"near_arm": (30, 50), "far_arm": (40, 50), "profile": 1}
RAISED = {"near_arm": (215, 10), "far_arm": (100, 20), "lean": -2, "head": -8}
DRAWN_BACK = RAISED | {"near_arm": (235, 10), "lean": -9, "near_leg": (10, 30), "far_leg": (24, 30)}
FOLLOWED_THROUGH = {"near_arm": (105, 5), "far_arm": (20, 30), "lean": 10, "head": -12}
EMPTY_HANDED = {"near_arm": (-12, 12), "far_arm": (12, 12), "profile": 0}

skeleton("Basketball", [
    Puppet("son", (296, 180), 300, facing="left", pose=HOLDING),
    Prop("9", BALL, (14, 8), on="son.near_hand"),
], {
    ("Idle_2", "Idle_EB_2"): 2,
    ("Idle", "Idle2", "Idle_EB"): (2, [EMPTY_HANDED, "look_up"]),
    "Step_1": (0.15, motion({0: {}, 1: RAISED})),
    "Step_2": (0.5, motion({0: RAISED, 1: DRAWN_BACK})),
    "Step_3": (0.3, motion({0: DRAWN_BACK, 0.5: FOLLOWED_THROUGH, 1: FOLLOWED_THROUGH})),
})


def briefly(what):
    return chain(((), 0.01), (what, 1.6), ((), 0.3))


# The father's origin is at (354, 150), far below his bench.
skeleton("BasketDad", [Puppet("father", (-8, 218), 270, pose="sit")], {
    ("Idle", "Idle_EB"): 2,
    "Idle2": (2, briefly("clap")),
    "Laugh": (2, briefly("laugh")),
    "Up": (2, briefly("look_up")),
    "Right": (2, briefly("wave")),
})

effect("basket ball throw.mp3", sound.whoosh())
effect("basket ball in hoop.mp3", sound.whoosh(0.2) + sound.chime().after(0.05))
for number, loudness in enumerate((1, 0.7, 0.4), 1):
    effect(f"basket ball {number}.mp3", sound.thud(150).gain(loudness))
voice("superb.mp3", "father", within=1.5)
voice("bravo.mp3", "father", within=1.5)
