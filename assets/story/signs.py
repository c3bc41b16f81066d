"""The slides of "Signs Of Kelmorath". The fourteenth has the breakfast's father and son."""

from pack import rooms
from pack.art import box, compose, icon, line, polygon, rect, text
from pack.catalogue import picture
from pack.puppet import Prop, Puppet, cycle, motion
from pack.shapes import BLUE, GOLD, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, WHITE, heart
from story._staging import (HORIZON, SNORE, SWEEPING, broom, bubble, floating, forbidden, indoors, kitchen, lounge,
                            park, placed, staged, standing)

GROUND = 310


def actor(who, usual_height):
    def cast(x, pose, facing="right", y=GROUND, height=usual_height, **more):
        return Puppet(who, (x, y), height, facing=facing, pose=pose, **more)
    return cast


dad, son, stranger = actor("father", 420), actor("son", 300), actor("stranger", 420)


def backdrop(story, art):
    picture(f"View9_Story{story}_bg.png", art)


def street(*parts):
    fronts = ((-20, 300, PINK), (210, 240, GOLD), (1040, 280, TEAL))
    return rooms.outdoors([rooms.building(210, height, color).on(x, HORIZON - 10) for x, height, color in fronts],
                          box(rooms.LEFT, 0, rooms.RIGHT, HORIZON - 8, "#D5DAE3"), rooms.road(40, 250), *parts,
                          horizon=HORIZON)


def school(*parts):
    return indoors(rooms.bookcase(300).on(-10, 345), rooms.blackboard(380, 230, "2 + 2 = ?").at(860, 600), *parts,
                   wall="#E3F3C4", pattern=None, rug=None)


# 1. Strangers not allowed
backdrop(1, street())
picture("View9_Story1_item1.png", bubble(text("No!", 70, RED), "right"))
staged("view-1", (507, 107), [stranger(850, "wave", "left"), son(570, "walk serious shake", "left"),
                              dad(270, "explain"), Prop("keep away", icon("no-entry", 100), (690, 680), pose="pulse")])

# 2. Good in sports, or else
KICKED = motion({0: {}, 0.48: {}, 0.75: {"x": 200, "y": 110, "turn": -300}, 0.95: {"x": 340, "y": 30, "turn": -560},
                 1: {"x": 340, "y": 20, "turn": -600}}, eased=False)
backdrop(2, park(icon("goal-net", width=260).on(930, 325)))
staged("Ph9_Part2_Boy_2", (520, 216), [dad(230, "clap"), son(490, "kick happy"),
                                       Prop("ball", icon("soccer-ball", 70), (580, GROUND + 35), pose=KICKED)],
       {"Idle_EB": 2})
staged("02", (520, 216), [
    standing("bench", rooms.bench(380), 500, GROUND), son(510, "lie sleep", y=GROUND + 100, height=320),
    standing("chips", icon("french-fries", 80), 730, GROUND),
    standing("drink", icon("cup-with-straw", 80), 280, GROUND),
    floating("snore", SNORE, 440, 600)], {"Idle_EB": 3})

# 3. Smart kids
LOLLIPOP = Prop("lollipop", icon("lollipop", 100).flip(), (20, 34), on="stranger.far_hand", pose="sway")
backdrop(3, park(rooms.bench(200).on(960, 370)))
picture("View9_Story3_bg1.png", street())
staged("bed view", (-132, -2), [stranger(730, "offer talk", "left"), LOLLIPOP, son(380, "think"),
                                Prop("danger", icon("warning", 110), (540, 670), pose="pulse")])
staged("good view", (-132, -2), [stranger(880, "offer unhappy", "left"), LOLLIPOP, son(450, "walk content", "left"),
                                 dad(200, "kneel hug"),
                                 Prop("no sweets", forbidden("lollipop"), (640, 650), pose="pulse")])

# 4. Manners
BIN = compose(150, 180, polygon([(20, 0), (130, 0), (142, 160), (8, 160)], BLUE), box(0, 154, 150, 180, SLATE, 8),
              icon("recycling-symbol", 80).silhouette(WHITE).at(75, 80))
BINNED = motion({0: {}, 0.4: {}, 0.7: {"x": 110, "y": 110, "turn": -120}, 1: {"x": 190, "y": -50, "turn": -240}}, 2)
LITTER = (("banana", 250, 30), ("beverage-box", 370, 70), ("newspaper", 660, -20), ("canned-food", 770, 80),
          ("red-apple", 860, 0))
backdrop(4, park())
staged("Manner_view-1", (627, 118), [dad(260, "point happy"), son(510, "offer happy"),
                                     Prop("peel", icon("banana", 70), (600, 440), pose=BINNED),
                                     standing("bin", BIN, 790, GROUND)])
staged("Manner_view-2", (521, 35), [
    standing("bin", BIN.rotate(90), 980, GROUND), son(510, "dance"),
    *(standing(thing, icon(thing, 76).rotate(turn), x, GROUND - 6) for thing, x, turn in LITTER),
    floating("fly", icon("fly", 50), 760, 470), floating("wrong", icon("thumbs-down", 110), 730, 640)])

# 5. Intelligence
DESK = [standing("desk", rooms.table(250, 130), 600, GROUND), standing("books", rooms.books(4), 670, GROUND + 130)]
STOOL = standing("chair", rooms.chair(200), 450, GROUND)
backdrop(5, school())
staged("idea", (513, -44), [dad(230, "explain"), STOOL, son(455, "sit write happy", y=GROUND + 90, height=320), *DESK,
                            Prop("idea", icon("light-bulb", 100), (470, 705), pose="pulse")])
staged("pose-6 with bg", (501, -61), [
    dad(230, "sad"), STOOL, son(455, "sit think", y=GROUND + 90, height=320), *DESK,
    Prop("puzzled", text("? ? ?", 80, RED, outline=WHITE), (480, 700), pose="sway")])

# 6. Making time
backdrop(6, lounge(icon("briefcase", 110).on(150, GROUND), rooms.wall_clock(130).at(540, 670)))
staged("view", (540, -54), [
    Puppet("office_father", (330, GROUND), 470, pose="floor offer joy"), son(790, "floor clap", "left", height=330),
    standing("train", icon("locomotive", 110), 600, GROUND, pose=cycle(4, {"x": 20}, {"x": -30}))])

# 7. The tournament: the son leads the race
backdrop(7, rooms.outdoors(
    rooms.bunting(), box(rooms.LEFT, 150, rooms.RIGHT, 390, "#E8795A"),
    [line([(rooms.LEFT, y), (rooms.RIGHT, y)], WHITE, 5) for y in (150, 230, 310, 350, 390)],
    box(770, 150, 790, 390, WHITE), icon("chequered-flag", 130).on(830, 385), horizon=HORIZON))
placed("View9_Story7_Extra.png", (504, 132), (900, 70),
       [polygon([(x - 24, 100), (x + 24, 100), (x, 164)], ORANGE, WHITE, 3) for x in range(104, 905, 200)])
staged("view9_Boy1", (517, 193), [son(620, "run happy"), dad(990, "cheer", "left")], {"Idle_EB": 2.4})
staged("view9_Boy2", (316, 144), [Puppet("boy", (130, GROUND), 290, pose="run")], {"Idle_EB": 2.4})
staged("view9_Boy3", (694, 164), [Puppet("boy3", (370, GROUND + 20), 290, pose="run")], {"Idle_EB": 2.4})

# 8. A reward
backdrop(8, lounge(rooms.cabinet(170, 120).on(900, 340), icon("trophy", 110).on(900, 458), wall="#FFDDE6", rug=TEAL))
staged("Reaward your children", (447, 37), [
    dad(380, "hold joy"), Prop("gift", icon("wrapped-gift", 130), (50, 44), on="father.near_hand", pose="pulse"),
    son(680, "cheer", "left"), Prop("medal", icon("1st-place-medal", 64), (0, 44), on="son.torso")])

# 9. A fair punishment
backdrop(9, lounge(wall="#D5E8FA", rug=PURPLE))
staged("View9_Boy9", (458, 77), [dad(330, "point serious talk"), son(740, "sad", "left"),
                                 Prop("no games", forbidden("video-game"), (560, 650), pose="pulse")])

# 10. Not with anger, but kindly
backdrop(10, lounge(wall="#D9F0D0"))
staged("View9_Boy10_1", (458, 77), [dad(330, "point angry"), son(740, "cry", "left"),
                                    Prop("no violence", forbidden("oncoming-fist", 170), (560, 650), pose="pulse")])
staged("View9_Boy10_2", (530, 99), [dad(410, "kneel explain"), son(660, "nod happy", "left"),
                                    Prop("heart", heart(90), (560, 680), pose="pulse")])

# 11. A helping hand
backdrop(11, kitchen(rooms.window(220, 190, GOLD).at(520, 640)))
staged("final view", (735, 3), [dad(800, [SWEEPING, "happy"], "left"), broom("father")])
staged("ui animation", (244, -38), [
    son(330, "walk hold happy"),
    Prop("plates", compose(100, 56, [rect(100, 13, WHITE, 6, BLUE, 3).on(50, 14 * i) for i in range(4)]), (26, 34),
         on="son.near_hand"),
    Prop("shine", icon("sparkles", 80), (530, 400), pose="pulse")])

# 12. Mistakes
VASE = icon("amphora", 130).rotate(80)
backdrop(12, lounge(rooms.table(130, 130).on(900, 335), icon("soccer-ball", 70).on(1000, GROUND)))
staged("Main Pose", (653, -38), [
    standing("foot", VASE.crop(0, 0, VASE.width / 2, VASE.height).rotate(20), 770, GROUND - 25),
    standing("neck", VASE.crop(VASE.width / 2, 0, VASE.width / 2, VASE.height).rotate(-25), 870, GROUND - 25),
    son(600, "sad", "left"), dad(400, "kneel offer content nod"),
    floating("forgiven", bubble("mending-heart"), 560, 690)])

# 13. Support: the first ride on a bicycle
PEDALLING = cycle(1, {"near_leg": (70, 90), "far_leg": (30, 30)}, {"near_leg": (30, 30), "far_leg": (70, 90)},
                  seated=1, near_arm=(62, 10), far_arm=(62, 10), lean=12, profile=1)
backdrop(13, park(rooms.footpath(240, 360)))
staged("Realize that a father's job is never done1", (529, 24), [
    dad(370, "walk push happy"), standing("bicycle", icon("bicycle", width=260).flip(), 590, GROUND),
    son(555, [PEDALLING, "happy"], y=GROUND + 140, height=290)])

# 14. Meal time
backdrop(14, kitchen(rooms.wall_clock(90).at(640, 700), rooms.window(190, 160, GOLD).at(865, 680)))
staged("girl", (319, 157), [Puppet("girl", (480, 425), 300, pose="sit laugh front")], {"Ideal_EB": 4})

# 15. Always there, come rain or shine
RAIN = compose(330, 300, [line([(14 + i * 43, 30 + i * 67 % 230), (6 + i * 43, i * 67 % 230)], BLUE, 6)
                          for i in range(8)])
backdrop(15, park(icon("cloud-with-rain", 190).at(190, 660)))
staged("Always be there", (561, -19), [
    Prop("rain", RAIN, (170, 450), pose=motion({0: {"y": 20}, 1: {"y": -20}}, 0.5, eased=False)),
    dad(440, ["kneel content", {"far_arm": (96, 50)}], height=370), son(640, "joy", "left", height=250),
    Prop("umbrella", icon("umbrella", 250), (0, 105), on="father.far_hand", layer="behind"),
    Prop("heart", heart(70), (760, 540), pose="pulse")])
