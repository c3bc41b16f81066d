"""The slides of "Mom Is Not At Home"."""

from pack import rooms
from pack.art import box, compose, icon
from pack.catalogue import picture
from pack.puppet import Prop, Puppet, cycle, motion, to
from pack.puppet.looks import FAIR
from pack.shapes import BLUE, GOLD, PINK, PURPLE, RED, SKY, WHITE, WOOD
from story._staging import SNORE, SWEEPING, broom, bubble, floating, indoors, kitchen, lounge, staged

# 1 and 3. In the baby's bed, asleep or with a book
MATTRESS = 385
BEDROOM = indoors(
    rooms.window(240, 210, GOLD, night=True).at(820, 640), rooms.cabinet(200, 140, PINK).on(1040, 340),
    icon("teddy-bear", height=100).on(1040, 478), rooms.lamp(320).on(20, 340),
    [box(x - 6, 340, x + 6, 520, WHITE) for x in range(250, 800, 48)], box(200, 506, 820, 526, WHITE, 8),
    box(200, 290, 820, 330, WOOD), box(205, 325, 815, MATTRESS, SKY, 16), box(222, 375, 370, 415, WHITE, 20),
    [box(x - 14, 225, x + 14, 550, WOOD, 12) for x in (200, 820)], wall="#8792D6", pattern="dots", rug=PURPLE)
for name in ("MNT_View1_bg.png", "MNT_View3_bg.png"):
    picture(name, BEDROOM)

staged("Group 23", (671, -215), [
    Puppet("father", (540, MATTRESS + 16), 500, name="sleeper", only="Sleep",
           pose=["lie sleep", {"near_leg": (60, 100), "far_leg": (44, 60), "near_arm": (20, 50)}]),
    Puppet("baby", (500, MATTRESS - 40), 230, name="sleeping baby", only="Sleep", pose="lie sleep"),
    Prop("blanket", compose(190, 90, box(0, 0, 190, 90, PINK, 30), box(0, 0, 30, 90, WHITE, 14)), (560, 372),
         only="Sleep"),
    Prop("snore", SNORE, (420, 610), pose="bob", only="Sleep"),
    Puppet("father", (690, MATTRESS - 5), 480, facing="left", only="Book_Random", pose="floor read talk"),
    Prop("book", icon("open-book", 130), (34, 30), on="father.near_hand"),
    Puppet("baby", (340, MATTRESS - 5), 240, only="Book_Random", pose="floor clap joy"),
], {("Sleep", "Book_Random"): 4})

# 2. Feeding the baby
picture("MNT_View2_bg.png", kitchen(rooms.window(220, 190, GOLD).at(860, 640),
                                    rooms.chair(330, RED).flip().on(690, 230)))
staged("fEED THE BABY", (481, -346), [
    Puppet("baby", (690, 380), 270, facing="left",
           pose=["sit", cycle(2, {"mouth": "surprised"}, {"mouth": "laugh", "eyes": "happy", "far_arm": (90, 40)})]),
    Puppet("father", (440, 225), 500,
           pose=["happy", cycle(2, {"near_arm": (40, 60), "lean": 4}, {"near_arm": (84, 10), "lean": 14},
                                far_arm=(20, 70), profile=1)]),
    Prop("bowl", icon("bowl-with-spoon", 84), (14, 26), on="father.far_hand"),
    Prop("bottle", icon("baby-bottle", 90), (34, 6), turn=-50, on="father.near_hand")])

# 4. Work and baby. The panel is at the top.
picture("MNT_View4_bg.png", rooms.room(
    rooms.bookcase().on(0, 195), rooms.desk(380).on(860, 130), icon("laptop", width=190).on(800, 298),
    [box(930 + i % 2 * 8, 300 + i * 14, 1030 + i % 2 * 8, 311 + i * 14, WHITE, 3) for i in range(8)],
    icon("teddy-bear", 100).on(200, 70), icon("baby-bottle", 70).on(620, 60), wall_color="#D7E8F2",
    floor_color="#9FB0C9", pattern=None))
staged("Office talk", (428, -15), [
    Puppet("office_father", (430, 70), 480, name="father",
           pose=["phone", {"far_arm": to("belly", 0.9, -0.1), "eyes": "sad"}, cycle(2, {"lean": -4}, {"lean": 4})]),
    Prop("phone", icon("mobile-phone", 66), (0, 10), on="father.near_hand"),
    Puppet("baby", (84, -6), 200, on="father.arms", facing="left", pose="sit cry"),
    floating("work", bubble("chart-increasing", "right"), 220, 490)])

# 5. Cleaning up, and then the chase
picture("MNT_View5_bg.png", lounge(
    icon("teddy-bear", 90).rotate(70).on(130, 280), icon("locomotive", 90).on(960, 285),
    icon("soccer-ball", 60).on(560, 280), icon("socks", 60).on(260, 160), wall="#CDF1E0", pattern="dots", rug=BLUE))
TOSSED = motion({0: {}, 0.5: {"x": -90, "y": 170, "turn": 180}, 1: {"x": -170, "y": -160, "turn": 360}}, 2)
staged("Boy_With_Mom", (506, -196), [
    Puppet("father", (330, 275), 440, pose=[SWEEPING, "unhappy"]), broom("father"),
    Puppet("baby", (790, 275), 240, facing="left", pose="jump joy"),
    Prop("toy", icon("duck", 70), (720, 470), pose=TOSSED)])
staged("Running_Boy", (184, 177), [
    Puppet("baby", (330, 285), 250, facing="left", pose="run joy", top=FAIR, bottom=WHITE, shoes=FAIR, extras="")],
    {"Idle_EB": 2.4})
staged("Running_mother", (776, 172), [
    Puppet("father", (730, 285), 430, facing="left", pose=["run surprised", {"far_arm": (84, 10)}]),
    Prop("shirt", icon("t-shirt", 110), (36, -20), on="father.far_hand", pose="sway")], {"Idle_EB": 2.4})
