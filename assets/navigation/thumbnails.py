"""The thumbnails of the map and of the phase lists: each is a little scene, 640 x 470, that shows its subject."""

from pack import rooms
from pack.art import box, circle, compose, ellipse, icon, line, path, polygon, rect, text
from pack.catalogue import picture
from pack.puppet import Puppet, figure, tableau
from pack.puppet.props import spade, stroller
from pack.shapes import (BLUE, BROWN, GOLD, GREEN, GREY, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, WHITE, WOOD,
                         YELLOW, crossed, heart, rays, speech_bubble, star, thumbnail)

WIDTH, HEIGHT, GROUND = 640, 470, 22


def backdrop(place, veil=0.15):
    """A background, paled so that the subject stands out."""
    return compose(WIDTH, HEIGHT, place.sized(height=HEIGHT), rect(WIDTH, HEIGHT, WHITE).fade(veil))


HOME = backdrop(rooms.room(rooms.rug(800, ORANGE).at(512, 90)))
NURSERY = backdrop(rooms.room(rooms.bunting(), rooms.rug(800, SKY).at(512, 90), wall_color="#CDF1E0", pattern="dots"))
BEDTIME = backdrop(rooms.room(rooms.window(night=True, curtains=GOLD).at(230, 590), wall_color="#7F8AD2",
                              pattern="dots"), 0)
KITCHEN = backdrop(rooms.room(wall_color="#FFE7A3", floor_color="#E4C9AC", pattern="tiles"))
OFFICE = backdrop(rooms.office(with_desk=False), 0.3)
SCHOOL = backdrop(rooms.room(rooms.bunting(), wall_color="#E3F3C4", pattern=None))
LAWN = backdrop(rooms.outdoors())
PARK, GARDEN = backdrop(rooms.park(), 0.25), backdrop(rooms.garden(), 0.3)
STREET, BEACH = backdrop(rooms.street(), 0.3), backdrop(rooms.beach())
FAIR = compose(WIDTH, HEIGHT, rays(WIDTH, HEIGHT, "#FFD98A"), box(0, 0, WIDTH, 90, WOOD))


def actor(who, usual_height):
    """Returns a function that stands this character in a scene."""
    def place(x, pose="happy", facing="right", y=GROUND, height=usual_height, **more):
        return figure(who, pose, height, facing=facing, **more).on(x, y)
    return place


dad, mum, stranger = actor("father", 410), actor("pregnant_mother", 390), actor("stranger", 410)
son, baby, girl = actor("son", 310), actor("baby", 250), actor("girl", 300)


def thing(name, size, x, y):
    return icon(name, size).at(x, y)


def forbidden(art):
    return crossed(compose(190, 190, circle(190, WHITE, RED, 14), art.fit(130)))


def saying(art, x, y, tail="left"):
    return speech_bubble(170, 150, tail).add(art.fit(130, 92).at(85, 90)).at(x, y)


def dad_with_baby(x, pose="cradle", baby_pose="cradled joy"):
    return tableau([Puppet("father", height=420, pose=pose),
                  Puppet("baby", height=190, on="father.arms", pose=baby_pose)]).on(x, GROUND)


def piggyback(x, legs):
    return tableau([Puppet("father", height=340, pose=f"{legs} carry happy"),
                  Puppet("son", height=220, on="father.shoulders", pose="ride cheer")], moment=0.1).on(x, 12)


def at_table(*dishes):
    return [dad(140, "happy offer", y=0, height=430), son(520, "joy", "left", y=50),
            rooms.table(600, 150, cloth=RED).on(320, -10),
            [icon(dish, height=100).on(300 + 125 * i - 45 * (len(dishes) - 1), 132) for i, dish in enumerate(dishes)]]


def sand_castle():
    towers = [[box(x - 44, 0, x + 44, top, GOLD),
               [box(x + dx - 11, top, x + dx + 11, top + 24, GOLD) for dx in (-33, 0, 33)],
               rect(22, 38, BROWN, 11).at(x, top - 44)] for x, top in ((50, 170), (160, 250), (270, 170))]
    return compose(320, 360, box(40, 0, 280, 130, "#E8A020"), line([(160, 260), (160, 354)], BROWN, 6),
                   polygon([(163, 356), (230, 330), (163, 304)], RED), towers, box(132, 0, 188, 84, BROWN, 26))


def brick_wall():
    return compose(330, 250, [box(x, 50 * r, x + 76, 50 * r + 45, "#DD6444", 5, WHITE, 3)
                              for r in range(5) for x in range(r % 2 * 38, 260 - max(0, r - 2) * 70, 78)])


def watering_can():
    return compose(190, 120, circle(80, None, BLUE, 12).at(42, 66), line([(110, 30), (168, 90)], BLUE, 16),
                   box(40, 0, 124, 100, BLUE, 14), ellipse(20, 46, YELLOW).rotate(40).at(170, 94))


def tree_house():
    return compose(400, 460, rooms.tree(460).scale(1.15, 1).on(200, 0), rooms.house(230, WOOD).on(200, 200),
                   box(70, 188, 330, 206, BROWN, 6), [line([(x, 0), (x, 196)], GOLD, 9) for x in (250, 310)],
                   [line([(250, y), (310, y)], GOLD, 9) for y in range(26, 190, 38)])


def hoop():
    return compose(170, 420, box(140, 0, 156, 340, GREY), box(20, 290, 168, 416, WHITE, 10, RED, 8),
                   [line([(x, 300), (55 + (x - 55) * 0.5, 230)], WHITE, 6) for x in range(10, 110, 22)],
                   box(0, 294, 110, 308, ORANGE, 7))


def screen(content, width=330):
    return rooms.tv(width, compose(240, 140, rect(240, 140, SKY), content.fit(220, 120)))


def balloon(color):
    return compose(100, 140, polygon([(50, 26), (40, 8), (60, 8)], color), ellipse(100, 120, color).at(50, 80),
                   ellipse(18, 32, WHITE).rotate(-25).at(28, 104).fade(0.6))


HOOD, BASKET = stroller()
BOOK = icon("open-book", 150)

PREGNANCY = [
    (HOME, dad(130, "content cheer"), mum(380, "cheer content"), thing("wind-face", 120, 560, 230)),
    (KITCHEN, dad(130, "hold happy"), mum(520, "joy", "left"), thing("pizza", 130, 325, 360),
     thing("doughnut", 120, 330, 220), thing("watermelon", 120, 330, 80)),
    (HOME, dad(210, "kneel hug"), mum(420, "content", "left"), heart(110).at(200, 405)),
    (HOME, dad(110, "point surprised"), mum(530, "reach", "left"), forbidden(icon("broom")).at(335, 170)),
    (HOME, dad(230, "hug"), mum(400, "sad", "left"), heart(90, PINK).at(550, 380), heart(70).at(80, 350)),
    (KITCHEN, dad(170, "offer"), mum(470, "unhappy", "left"), thing("glass-of-milk", 100, 310, 220),
     thing("nauseated-face", 100, 585, 400)),
    (HOME, dad(120, "joy"), mum(290, "content", "left"), forbidden(icon("briefcase")).at(510, 240)),
]
BABY_CARE = [
    (NURSERY, baby(320, "floor tearful", height=460), thing("sweat-droplets", 110, 520, 300)),
    (LAWN, rooms.sun(270).at(530, 370), dad_with_baby(260, "cradle happy")),
    (NURSERY, baby(320, "floor angry", height=420), thing("grinning-face", 120, 90, 290),
     thing("crying-face", 120, 550, 290)),
    (NURSERY, dad(150, "dance"), baby(430, "floor unhappy", "left", height=320), thing("teddy-bear", 120, 570, 90)),
    (LAWN, dad(230, "lift", moment=0.5), baby(410, "cheer", "left", y=220, height=220),
     path("M430 150q110 10 140 150", None, WHITE, 14)),
    (PARK, dad(150, "walk push happy"), HOOD.on(420, GROUND), baby(450, "floor happy", "left", y=150, height=210),
     BASKET.on(420, GROUND)),
    (NURSERY, dad(170, "floor clap", height=450), baby(470, "floor cheer", "left", height=290),
     thing("balloon", 130, 350, 350)),
    (HOME, dad(190, "crouch reach happy", moment=0.5, height=450), baby(460, "walk happy guard", height=290),
     thing("footprints", 100, 560, 390)),
    (NURSERY, baby(320, "floor joy", y=130, height=330), path("M120 60q200-80 400 0", None, BROWN, 20),
     rooms.cot(420, PINK).scale(1, 0.7).on(320, 44)),
    (NURSERY, baby(210, "floor clap joy", height=390), thing("drum", 190, 480, 120),
     thing("musical-notes", 170, 480, 330)),
]
TOGETHER = [
    (PARK, dad(230, "walk happy"), son(430, "walk happy")),
    (KITCHEN, at_table("pancakes", "glass-of-milk")),
    (HOME, screen(icon("alien-monster"), 380).on(420, 170), son(120, "cheer"), thing("video-game", 190, 420, 90)),
    (LAWN, son(320, "cheer", height=370), thing("basketball", 160, 100, 280), thing("soccer-ball", 160, 540, 110)),
    (rays(WIDTH, HEIGHT, PURPLE), thing("clapper-board", 250, 160, 270), thing("popcorn", 300, 400, 220),
     thing("cup-with-straw", 190, 550, 130)),
    (LAWN, box(0, 0, WIDTH, 130, "#66718A"), [box(x, 30, x + 80, 42, WHITE) for x in range(20, WIDTH, 140)],
     icon("automobile", width=480).flip().on(320, 60)),
    (BEDTIME, son(190, "floor joy", y=90), rooms.bed(400).on(220, GROUND), dad(530, "read", "left"), BOOK.at(450, 210)),
]
SEASIDE = [
    (BEACH, dad(240, "walk happy"), son(430, "walk happy")),
    (BEACH, sand_castle().on(410, 40), son(140, "kneel reach happy", height=350, moment=0.5)),
    (BEACH, son(190, "cheer", height=350), icon("soft-ice-cream", 360).outline(8, BROWN).at(450, 235)),
]
HELPER = [
    (LAWN, son(150, "hold happy", height=360), spade().sized(height=260).on(290, GROUND),
     thing("seedling", 240, 470, 150)),
    (LAWN, brick_wall().scale(1.15).on(430, GROUND), son(130, "point happy", height=360)),
    (LAWN, rooms.fence(220, 150, WOOD).scale(1.8).on(430, GROUND), son(130, "point happy", height=360),
     thing("hammer", 170, 350, 340)),
    (LAWN, son(120, "offer happy", height=360), watering_can().rotate(-25).at(310, 270),
     thing("sweat-droplets", 80, 440, 280), thing("sunflower", 230, 520, 135)),
    (LAWN, tree_house().on(420, 8), son(120, "point look_up happy")),
    (HOME, son(120, "kneel happy", height=360), thing("locomotive", 270, 440, 150), thing("screwdriver", 150, 330, 360),
     thing("wrench", 130, 510, 370)),
]
FUN = [
    (FAIR, son(120, "point happy", height=340), thing("wrapped-gift", 170, 360, 130),
     thing("teddy-bear", 180, 540, 135),
     ellipse(200, 80, None, RED, 20).rotate(14).at(390, 330)),
    (FAIR, [balloon(RAINBOW[i]).scale(1.1).at(90 + i * 115, 360 - i % 2 * 50) for i in range(5)],
     icon("water-pistol", 220).flip().rotate(25).at(300, 120)),
    (PARK, piggyback(270, "run"), thing("coin", 90, 470, 150), thing("coin", 90, 570, 210)),
]
ALONE = [
    (BEDTIME, rooms.bed(560).on(320, GROUND), baby(240, "lie asleep", y=150, height=290),
     box(270, 84, 570, 260, BLUE, 50), text("Z z z", 130, WHITE).rotate(12).at(450, 370)),
    (KITCHEN, dad(160, "kneel offer happy", height=460), baby(500, "floor happy", "left", height=320),
     icon("baby-bottle", 150).at(345, 200)),
    (BEDTIME, dad(470, "floor read", "left", height=480), BOOK.at(340, 140), baby(140, "floor joy", height=300)),
    (OFFICE, dad_with_baby(180, "cradle surprised"), rooms.table(280, 150).on(470, GROUND),
     icon("laptop", width=210).on(470, 170)),
    (HOME, dad(170, "run reach surprised", moment=0.5), baby(450, "run joy", height=270),
     thing("t-shirt", 110, 350, 330),
     thing("broom", 140, 565, 380)),
]
SIGNS = [
    (STREET, stranger(520, "wave", "left"), son(130, "walk serious", "left"), thing("no-entry", 160, 320, 260)),
    (LAWN, dad(110, "clap"), son(340, "kick happy", moment=0.6), thing("soccer-ball", 130, 550, 150)),
    (PARK, stranger(520, "offer", "left"), son(110, "guard serious"), forbidden(icon("lollipop")).at(320, 240)),
    (PARK, son(170, "offer happy", height=360), thing("wastebasket", 230, 470, 135), thing("banana", 110, 400, 330)),
    (SCHOOL, rooms.blackboard(340, 240).at(440, 270), son(140, "point happy"), thing("light-bulb", 100, 140, 400),
     thing("books", 120, 540, 80)),
    (HOME, dad(170, "kneel hug"), son(350, "hug", "left"), thing("alarm-clock", 170, 535, 340)),
    (LAWN, dad(130, "clap"), son(360, "cheer"), thing("trophy", 180, 540, 250)),
    (HOME, dad(140, "offer happy"), son(510, "cheer", "left"), thing("wrapped-gift", 170, 325, 220)),
    (HOME, dad(140, "point serious"), son(510, "sad", "left"), forbidden(icon("video-game")).at(335, 130)),
    (HOME, dad(140, "kneel explain"), son(510, "smile", "left"), forbidden(icon("oncoming-fist")).at(335, 350)),
    (KITCHEN, dad(130, "hold happy"), thing("broom", 220, 260, 130), son(520, "hold joy", "left"),
     thing("bucket", 120, 410, 90), thing("sparkles", 110, 370, 350)),
    (HOME, dad(130, "kneel offer"), son(510, "sad", "left"), icon("amphora", 130).rotate(80).at(340, 80),
     saying(icon("mending-heart"), 320, 380)),
    (PARK, piggyback(260, "stand"), thing("flexed-biceps", 160, 510, 260)),
    (KITCHEN, at_table("spaghetti"), saying(icon("grinning-face"), 340, 370)),
    (LAWN, thing("rainbow", 260, 510, 330), dad(230, "kneel hug", height=460), son(400, "hug", "left"),
     heart(100).at(80, 380)),
]
BALL_GAMES = [
    (LAWN, hoop().on(520, GROUND), son(160, "cheer"), thing("basketball", 140, 330, 370)),
    (LAWN, icon("goal-net", width=290).on(480, 120), son(130, "kick happy", moment=0.6),
     thing("soccer-ball", 140, 360, 110)),
]
CHAPTERS = [
    (HOME, dad(200, "happy offer"), mum(430, "content", "left"), heart(90).at(320, 400)),
    (NURSERY, dad_with_baby(250, "cradle happy"), thing("baby-bottle", 150, 510, 290),
     thing("teddy-bear", 150, 510, 100)),
    (OFFICE, figure("office_father", "happy", 410).on(100, GROUND), son(260, "cheer"),
     rooms.desk(280, 150).on(490, GROUND), screen(icon("frog"), 250).on(490, 170)),
    (PARK, dad(210, "wave"), son(420, "cheer", "left"), thing("kite", 140, 555, 380)),
    (SCHOOL, son(300, "explain happy", y=70, height=340), box(190, 0, 410, 150, BROWN, 12), star(90).at(300, 80),
     thing("microphone", 110, 410, 200), saying(heart(), 520, 350)),
    (BEACH, dad(130, "wave"), son(300, "cheer"), sand_castle().scale(0.7).on(510, 30)),
    (GARDEN, son(190, "cheer", height=370), thing("toolbox", 200, 470, 110), thing("hammer-and-wrench", 170, 470, 320)),
    (FAIR, piggyback(320, "stand"), balloon(RED).scale(1.2).at(100, 340), balloon(GREEN).at(130, 170),
     balloon(BLUE).scale(1.2).at(540, 340), thing("wrapped-gift", 130, 530, 100)),
    (KITCHEN, dad_with_baby(240, "cradle surprised", "cradled tearful"), thing("broom", 200, 510, 120),
     thing("cooking", 150, 510, 340)),
    (rays(WIDTH, HEIGHT), dad(200, "cheer"), thing("1st-place-medal", 280, 480, 240)),
    (rays(WIDTH, HEIGHT, SKY), thing("memo", 260, 320, 300), [star(110).at(80 + 120 * i, 85) for i in range(5)]),
]

for prefix, scenes, frame in (
        ("MainLevelScreen", CHAPTERS, GOLD), ("LevelScreen1", PREGNANCY, PINK), ("LevelScreen2", BABY_CARE, PURPLE),
        ("LevelScreen4", TOGETHER, BLUE), ("LevelScreen6", SEASIDE, ORANGE), ("LevelScreen7", HELPER, GREEN),
        ("LevelScreen8", FUN, RED), ("LevelScreen9", ALONE, PURPLE), ("LevelScreen10", SIGNS, ORANGE),
        ("LevelScreenMinigame", BALL_GAMES, BLUE)):
    for number, parts in enumerate(scenes, 1):
        picture(f"{prefix}Thumb_{number}.png", thumbnail(compose(WIDTH, HEIGHT, parts), color=frame))
