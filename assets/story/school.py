"""The stage of "Father's Day In School"."""

from pack.art import box, compose, darker, ellipse, icon, line, path, rect, text
from pack.catalogue import picture
from pack.puppet import Prop, Puppet, portrait
from pack.puppet.looks import FAIR
from pack.shapes import BLUE, BROWN, GOLD, INK, LIME, ORANGE, PURPLE, RED, SKY, SLATE, WHITE, heart, panel, star
from story._staging import indoors, placed, staged

ANCHOR = dict(top="#6d5a8f", sleeves="long", extras="collar tie", accent=GOLD)
IDLE = {("Idle", "Idle_EB"): 2}
SEAT = 415

picture("CommonStory_Anchor.png", compose(108, 124, rect(108, 124, LIME), portrait("man", 120, **ANCHOR).on(54, 0))
        .clip(18).add(rect(108, 124, None, 17, ORANGE, 4)))

picture("Compitition_bg.png", indoors(
    panel(210, 120).add(text("Father's\nDay", 42, RED)).at(640, 655), heart(70).at(990, 640), star(60).at(980, 540),
    wall="#BFD9FF", rug=None))
DRAPE = compose(130, 768, path("M0 768H130Q120 480 50 380L70 240H0Z", RED), box(0, 370, 58, 392, GOLD, 8),
                [path(f"M{x} 768Q{x} 500 {x * 0.4} 394", None, darker(RED), 4) for x in (40, 84)])
picture("Compitition_bgCurtain.png", compose(1280, 768, DRAPE.on(65, 0), DRAPE.flip().on(1215, 0),
                                             [ellipse(170, 76, RED, GOLD, 6).at(x, 768) for x in range(80, 1280, 160)]))

picture("Compitition_JudgeTable.png", compose(390, 136, box(6, 0, 384, 120, BLUE), box(0, 112, 390, 136, WHITE, 8),
                                              [star(54).at(x, 56) for x in (115, 195, 275)]))
picture("Compitition_chair.png", rect(112, 130, PURPLE, 30, GOLD, 7))
picture("Compitition_Water.png", compose(24, 44, rect(24, 44, "#E6F9FF", 4, SLATE, 2), box(3, 3, 21, 30, SKY, 2)))
picture("Compitition_coffee.png", icon("hot-beverage", 40))
placed("Compitition_Anchor_tabel.png", (803, 355), (190, 250), box(735, 270, 871, 460, BROWN),
       box(712, 450, 894, 478, darker(BROWN), 8), star(76).at(803, 380))
picture("Compitition_Anchor_mike.png", compose(50, 70, line([(12, 8), (12, 30), (30, 50)], SLATE, 5),
                                               ellipse(22, 30, INK).rotate(-40).at(34, 54), box(0, 4, 30, 12, INK, 4)))
placed("Boy_Mike.png", (599, 329), (200, 290), line([(672, 275), (672, 420), (654, 440)], SLATE, 7),
       ellipse(70, 16, INK).at(672, 274), ellipse(26, 36, INK).rotate(45).at(646, 448))

# Her two hands are drawn by a second copy of her, over the table. They lie still, so the two cannot drift apart.
HAND = ellipse(32, 20, FAIR, darker(FAIR, 0.12), 2)
staged("Girl_1", (300, 355), [Puppet("teacher", (300, SEAT), 370, pose={"seated": 1, "near_leg": (82, 82),
                                                                       "far_leg": (88, 80)}),
                              Prop("Hand_F_L_G_2", HAND, (288, 460)), Prop("hand", HAND, (330, 460))], IDLE)
staged("BoyJudge", (632, 304), [Puppet("grandfather", (452, SEAT), 380, pose="sit")],
       IDLE | {"Clap": (1.35, {"grandfather": "clap"})})
staged("Father_1_Front", (799, 235), [Puppet("man", (835, 295), 410, facing="left", **ANCHOR)],
       IDLE | {"Lipsing_2": (2.8, {"man": "explain"})}, scale=0.45)
staged("Compititiondad", (159, 280), [Puppet("father", (115, 305), 410)],
       IDLE | {"Lipsing": (3.7, {"father": "explain"}), "Clap": (1.35, {"father": "clap"})})
staged("CompititionBoy", (63, 279), [Puppet("son", (10, 305), 280)],
       IDLE | {"Walk": (1, {"son": "walk"}), "Lipsing": (2.05, {"son": "talk"})}, scale=0.5)
