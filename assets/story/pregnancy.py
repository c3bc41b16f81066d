"""The slides of "Pregnancy Time", and the cover behind which a slide changes."""

from pack import rooms
from pack.art import box, circle, compose, ellipse, icon, line, path, rect
from pack.catalogue import picture
from pack.puppet import Prop, Puppet, cycle, figure
from pack.shapes import BLUE, GOLD, GREY, INK, PINK, PURPLE, RED, SKY, SLATE, TEAL, WHITE, heart
from story._staging import (SWEEPING, broom, bubble, floating, forbidden, in_turn, indoors, kitchen, lounge, placed,
                            staged, standing)

GROUND = 275
SEAT = GROUND + 92  # of a sofa

# It comes and goes 22 times as large: the hole must then clear the screen's corners.
picture("RoundFadeCover.png", compose(1280, 768, path(
    "M0 0H1280V768H0ZM602 384A38 38 0 0 0 678 384A38 38 0 0 0 602 384Z", "#000000")))


def dad(x, pose, facing="right", y=GROUND, height=440):
    return Puppet("father", (x, y), height, facing=facing, pose=pose)


def mum(x, pose, facing="left", y=GROUND, height=420, **look):
    return Puppet("pregnant_mother", (x, y), height, name="mother", facing=facing, pose=pose, **look)


def hearts(x, y):
    return [Prop("heart", heart(76), (x, y), pose="pulse"), floating("small heart", heart(44, PINK), x + 66, y + 44)]


# 1. Breathing exercise
BREATHING = cycle(4, {"near_arm": (-24, -6), "far_arm": (24, 6), "mouth": "surprised"},
                  {"near_arm": (-126, -20), "far_arm": (122, 20), "head": -8, "mouth": "smile"}, eyes="happy")
picture("View1_story1_bg.png", lounge(circle(150, PURPLE).on(950, 300), box(150, 262, 450, 300, TEAL, 16),
                                      box(550, 262, 850, 300, PINK, 16), rooms.wall_picture("lungs").at(500, 680)))
staged("View1_Animation1", (479, -21), [
    dad(310, BREATHING), mum(700, BREATHING),
    Prop("breath", icon("dashing-away", 90).flip(), (590, 560),
         pose=cycle(4, {}, {"x": -50, "opacity": 0}, {"opacity": 0}, {"x": 10, "opacity": 0}))])

# 2. Food cravings. The fruit is in the seventh story too.
placed("View1_story2_Fruit.png", (332, 335), (170, 200), rooms.table(160, 80).on(332, 255),
       icon("grapes", 60).on(296, 352), icon("banana", 64).on(368, 352), icon("red-apple", 52).on(332, 356),
       path("M268 372H396Q390 335 332 335T268 372Z", BLUE))
picture("View1_story2_bg.png", kitchen(rooms.window(220, 190, GOLD).at(300, 640),
                                       rooms.sofa(330, TEAL).on(800, GROUND)))
staged("View1_Animation2", (438, 2), [
    dad(490, "hold happy nod"),
    Prop("tray", compose(170, 90, icon("hamburger", 76).on(46, 12), icon("shortcake", 76).on(126, 12),
                         box(0, 0, 170, 14, GREY, 7)), (50, 48), on="father.near_hand"),
    mum(810, "sit eat", y=SEAT - 10),
    Prop("ice cream", icon("soft-ice-cream", 66), (8, 20), on="mother.near_hand"),
    in_turn("craving", [bubble(food) for food in ("pizza", "cucumber", "doughnut", "watermelon")], 950, 680)])

# 3. Baby love
picture("View1_story3_bg.png", lounge(rooms.cot(230).on(900, 335), wall="#FFDDE6", pattern="dots", rug=SKY))
staged("View1_Animation3", (432, 37), [
    mum(610, "content look_down", height=450), dad(420, ["kneel hug talk", {"lean": 16, "head": 12}]),
    floating("baby", bubble(figure("baby", "floor joy")).scale(1.15), 780, 550), *hearts(400, 690)])

# 4. Don't do that
picture("View1_story4_Key.png", icon("key", 70))
picture("View1_story4_bg.png", lounge(icon("package", 150).on(800, GROUND - 5), icon("package", 110).on(800, 395),
                                      icon("bucket", 100).on(940, GROUND), wall="#D9F0D0"))
staged("View1_Animation4", (677, 47), [
    mum(640, ["surprised look_back", {"near_arm": (50, 14), "far_arm": (64, 10), "lean": 8, "profile": 1}], "right"),
    dad(310, "point talk shake"),
    Prop("no lifting", forbidden("package", 130), (475, 660), pose="pulse")], {("Random", "Tap"): 4})

# 5. I am here
picture("View1_story5_bg.png", lounge(rooms.sofa(520, PURPLE).on(530, GROUND - 15), wall="#D5E8FA"))
staged("View1_Animation5", (501, -66), [
    dad(430, "sit hug", y=SEAT, height=450), mum(600, "sit sad", "right", y=SEAT, height=430),
    floating("mood", icon("cloud-with-rain", 100), 720, 695), *hearts(270, 650)], {("Random", "Tap"): 4})

# 6. Compensation: at the basin, doing the housework, and at the doctor's
BASIN = compose(190, 250, box(75, 0, 115, 140, "#E4EBF2"), path("M150 180v40q0 18-22 18t-22-20", None, SLATE, 11),
                path("M0 186H190Q182 116 95 116T0 186Z", WHITE, GREY, 4))
picture("View1_story6_1_bg.png", indoors(
    BASIN.on(800, 265), ellipse(130, 170, "#E6F9FF", GOLD, 10).at(1040, 640), icon("toilet", 190).flip().on(1040, 320),
    icon("bathtub", 300).on(70, 320), wall="#BFE9F0", pattern="tiles", floor="#DDE5EE", rug=None))
staged("View1_Animation601", (844, -47), [
    mum(630, ["unhappy", cycle(2, {"lean": 14}, {"lean": 24, "mouth": "surprised"}, near_arm=(60, 20),
                               far_arm=(66, 16), head=12, profile=1)], "right", y=255, skin="#d9e8ae"),
    dad(470, ["unhappy", cycle(0.6, {"far_arm": (78, 10)}, {"far_arm": (66, 30)}, near_arm=(10, 80))], y=255),
    Prop("water", icon("glass-of-milk", 56), (6, 18), on="father.near_hand"),
    floating("sickness", bubble("nauseated-face"), 860, 670)])

picture("View1_story6_2_WashintMachine.png", compose(
    200, 250, rect(200, 250, WHITE, 16, GREY, 5), box(5, 192, 195, 197, GREY), circle(26, SLATE).at(160, 220),
    box(22, 210, 90, 230, SKY, 5), circle(144, SKY, SLATE, 14).at(100, 98), icon("t-shirt", 76).rotate(30).at(100, 96)))
picture("View1_story6_2_bg.png", rooms.room(
    rooms.counter(340).on(40, 200),
    [ellipse(110, 18, WHITE, GREY, 3).on(130 + i % 2 * 8, 388 + i * 13) for i in range(8)],
    icon("bubbles", 80).at(-10, 470), icon("basket", 150).on(1010, 130), icon("socks", 80).rotate(30).at(640, 90),
    icon("jeans", 110).rotate(80).at(860, 80), icon("bucket", 110).on(170, 70), line([(900, 560), (1152, 580)], SLATE),
    icon("t-shirt", 100).at(970, 520), icon("dress", 110).at(1080, 520), wall_color="#FFE7A3", pattern="tiles"))
staged("View1_Animation602", (361, 17), [
    dad(400, [SWEEPING, "unhappy"], y=100, height=460), broom("father"),
    floating("sweat", icon("sweat-droplets", 70).flip(), 300, 500)])

# The washing machine is still in the room, so the scanner stands in front of it.
SCANNER = compose(230, 420, rooms.cabinet(230, 270, "#DDE9F5").on(115, 0), rect(60, 18, RED).at(115, 90),
                  rect(18, 60, RED).at(115, 90),
                  rooms.tv(210, compose(240, 140, rect(240, 140, INK), figure("baby", "cradled asleep").fit(200, 120)))
                  .on(115, 268))
picture("View1_story6_3_bg.png", rooms.room(
    rooms.window(220, 220, TEAL).at(60, 520), rooms.wall_picture("stethoscope", frame=TEAL).at(1040, 640),
    rooms.table(300, 130, GREY, SKY).on(470, 110), wall_color="#DDF3F0", floor_color="#B9CBDD", pattern=None))
staged("View1_Animation603", (502, -64), [
    standing("scanner", SCANNER, 803, 160), mum(490, "sit laugh", y=240),
    dad(210, "explain joy", y=110), Puppet("doctor", (1010, 100), 430, facing="left", pose="nod offer happy"),
    Prop("stethoscope", icon("stethoscope", 76), (0, 76), on="father.torso")])

# 7. No work
picture("View1_story7_bg.png", indoors(
    rooms.window(240, 220).at(60, 570), rooms.lamp(300).on(1080, 345), icon("spiral-calendar", 120).at(970, 680),
    rooms.sofa(520, TEAL).on(700, GROUND - 15)))
staged("View1_Animation7", (438, 2), [
    dad(590, "sit hug", y=SEAT, height=450), mum(790, "sit content", y=SEAT, height=430),
    Prop("no work", forbidden("briefcase", 180), (330, 590), pose="pulse"), *hearts(680, 700)])
