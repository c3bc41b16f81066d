"""Stages a picture in layer coordinates, wherever the game puts the node that shows it."""

from copy import copy

from pack import rooms
from pack.art import circle, compose, icon, region, text
from pack.catalogue import picture
from pack.puppet import Prop, cycle, skeleton
from pack.shapes import ORANGE, RED, WHITE, WOOD, crossed, speech_bubble

# The text panel hides the bottom third of the screen, so the floor reaches higher than in other chapters.
FLOOR = 370
HORIZON = 410


def staged(name, origin, cast, animations=None, scale=1):
    """A skeleton that the game puts at `origin`, scaled by `scale`. Unless told otherwise it loops its cast's poses."""
    stage = Prop("stage", None, (-origin[0] / scale, -origin[1] / scale), pose={"scale": 1 / scale})
    members = [copy(member) for member in cast]
    for member in members:
        member.on = member.on or stage.name
    skeleton(name, [stage, *members], animations or {"Random": 4})


def placed(name, centre, size, *parts):
    """A picture whose centre the game puts at `centre`."""
    picture(name, region(centre[0] - size[0] / 2, centre[1] - size[1] / 2, *size, *parts))


def standing(name, art, x, y, **more):
    return Prop(name, art, (x, y), pivot=(0.5, 0), **more)


def indoors(*parts, wall="#FFE9BF", pattern="stripes", floor=WOOD, rug=ORANGE):
    return rooms.room(rooms.rug(1000, rug).at(512, 230) if rug else None, *parts, wall_color=wall, pattern=pattern,
                      floor_color=floor, floor_top=FLOOR)


def lounge(*parts, **look):
    """A living room whose middle is free."""
    return indoors(rooms.window(240, 220).at(80, 570), rooms.plant(190).on(-60, 345), rooms.lamp(300).on(1080, 345),
                   rooms.wall_picture("sailboat", 140, 120).at(950, 660), *parts, **look)


def kitchen(*parts):
    return indoors(rooms.counter(330).scale(0.85).on(20, 350), icon("teapot", width=66).on(100, 512),
                   rooms.fridge(340).on(1060, 345), *parts, wall="#FFE7A3", pattern="tiles", floor="#E4C9AC", rug=None)


def park(*parts):
    return rooms.outdoors(rooms.tree(330).on(-10, 370), rooms.bush(150).on(130, 385), rooms.bush(170).on(1080, 380),
                          *parts, horizon=HORIZON)


def forbidden(thing, size=150):
    return crossed(compose(190, 190, circle(190, WHITE, RED, 14), icon(thing, 124))).sized(size)


def bubble(content, tail="left"):
    """The content is the name of an icon, or an Art."""
    content = icon(content) if isinstance(content, str) else content
    return speech_bubble(150, 135, tail).add(content.fit(116, 78).at(75, 82))


def floating(name, art, x, y):
    return Prop(name, art, (x, y), pose="bob")


def in_turn(name, arts, x, y, period=4):
    """Shows each of the drawings for its share of the period."""
    return Prop(name, {str(i): art for i, art in enumerate(arts)}, (x, y),
                pose=cycle(period, *({"picture": str(i)} for i in range(len(arts)))))


def broom(who):
    return Prop(f"{who}'s broom", icon("broom", 190).flip().rotate(-20), pivot=(0.42, 0.8), on=f"{who}.near_hand")


SNORE = text("Z z z", 64, WHITE, outline="#47508F").rotate(14)
SWEEPING = cycle(1, {"near_arm": (20, 30), "far_arm": (10, 30), "near_tilt": -8, "lean": 6},
                 {"near_arm": (44, 24), "far_arm": (34, 24), "near_tilt": 16, "lean": 10}, profile=1)
