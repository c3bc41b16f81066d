"""The sea view of the three beach scenes. Its fish and boats want water from y 390 up to the horizon."""

from pack import rooms
from pack.art import box, circle, compose, darker, ellipse, gradient, group, icon, line, path, region
from pack.catalogue import picture
from pack.rooms import LEFT, RIGHT, TOP
from pack.shapes import BROWN, GREEN, LIME, ORANGE, PINK, RED, SAND, WHITE, YELLOW, star

SHORE, HORIZON = 378, 570
WIDTH = RIGHT - LEFT


def strip(bottom, top, *parts):
    """A picture as wide as the screen."""
    return region(LEFT, bottom, WIDTH, top - bottom, *parts)


def sky(bottom, sun_x):
    return strip(bottom, TOP + 1, box(LEFT, bottom, RIGHT, TOP + 1, "#DDF5FF"),
                 box(LEFT, HORIZON, RIGHT, TOP + 1, gradient("#62C2FA", "#DDF5FF")), rooms.sun(140).at(sun_x, 692))


def sand(*things):
    grains = [ellipse(9, 5, darker(SAND, 0.1)).at(LEFT + i * 277 % WIDTH, 10 + i * 89 % 330) for i in range(60)]
    return group(box(LEFT, -2, RIGHT, SHORE + 30, gradient("#FFF1C9", SAND)), grains, *things)


def sea():
    surf = f"M{LEFT - 20} {SHORE}q80-20 160 0" + "t160 0" * 8
    return group(path(f"{surf}v30H{LEFT - 20}Z", "#6ADCE6"), rooms.sea(SHORE + 14, HORIZON),
                 path(surf, None, WHITE, 11))


def island(x, width, palms=0):
    height = width * 0.2
    hill = path(f"M{x - width / 2} {HORIZON - 4}q{width * 0.3} {height * 2} {width * 0.6} {height * 0.6}"
                f"q{width * 0.2} {height * 0.2} {width * 0.4} {-height * 0.6}Z", gradient(LIME, "#5CBF78"))
    return group([icon("palm-tree", height=64).on(x + width * 0.16 + 38 * i, HORIZON + height * 0.3)
                  for i in range(palms)], hill)


def starfish(x, y, color=ORANGE):
    return star(46, color, None, inner=0.42).rotate(x % 50).at(x, y)


def shell(x, y):
    return icon("spiral-shell", 46).at(x, y)


def crab(x, y):
    return icon("crab", 64).at(x, y)


# The walk
picture("BeachWalk_sky.png", sky(389, 960))
picture("BeachWalk_bg.png", strip(-1, 701, island(130, 380, 2), island(760, 240, 1), sand(
    crab(560, 215), shell(790, 340), starfish(1010, 335), starfish(-60, 340, PINK), shell(60, 50), starfish(420, 60),
    icon("volleyball", 60).at(920, 70), crab(1080, 110))))
picture("BeachWalk_water.png", region(-235, 252, 1388, 320, sea()))

# The ice cream. The land is shown mirrored.
picture("BIC_sky.png", sky(HORIZON - 10, 330))
picture("BIC_Mountains.png", strip(0, 700, island(980, 420, 2), island(450, 220), sand(
    crab(1080, 320), shell(700, 40), starfish(560, 330), starfish(960, 30, PINK), shell(-60, 70))))
picture("BIC_water.png", strip(253, HORIZON, sea()))

# The castle. Its sand is shown a quarter taller.
picture("Sky_Bg.png", sky(HORIZON - 10, 170))
picture("Phase01_Send-Bg.png", strip(-1, 769, sand(crab(130, 90), shell(330, 50), starfish(760, 55),
                                                   starfish(10, 40, PINK), shell(1080, 70))).scale(1, 0.8))
picture("Ph04_Mountain.png", strip(0, TOP, island(60, 400), island(880, 260)))
picture("Ph04_Water.png", strip(212, 572, sea()))
picture("Ph04_Water-animation.png", compose(2200, 50, [
    path(f"M{20 + 150 * i} {8 + i * 13 % 30}q14 10 28 0t28 0", None, WHITE, 4).fade(0.7) for i in range(15)]))


def frond(x, y, length, degrees, color=GREEN):
    """A palm leaf that grows from a point, and droops whichever way it points."""
    droop = 1 if abs(degrees) < 90 else -1
    return group(path(f"M0 0Q{length * 0.5} {droop * length * 0.42} {length} {-droop * length * 0.1}"
                      f"Q{length * 0.5} {droop * length * 0.02} 0 0Z", color),
                 path(f"M0 0Q{length * 0.5} {droop * length * 0.22} {length * 0.92} {-droop * length * 0.06}", None,
                      darker(color, 0.18), 3)).turn(degrees).move(x, y)


picture("Ph04_leaf_left.png", compose(300, 240, [
    frond(50, 120, 200, degrees, color) for degrees, color in ((20, "#2FA35A"), (-35, "#2FA35A"), (-8, GREEN))]))
picture("Ph04_Big_Tree.png", compose(
    420, 560, path("M186 0Q250 200 222 430H250Q290 200 240 0Z", "#B9804A"),
    [line([(x - 12, y), (x + 12, y - 4)], BROWN, 4) for x, y in ((228, 60), (243, 140), (249, 220), (247, 300))],
    [frond(236, 430, 180, degrees, "#2FA35A") for degrees in (-28, 208, 38, 142)],
    [frond(236, 430, 180, degrees) for degrees in (4, 176)], frond(236, 430, 120, 100),
    [circle(32, BROWN).at(x, y) for x, y in ((218, 416), (252, 412))]))
picture("Ph04_Leaves.png", compose(380, 200, [
    frond(190, 6, 170, degrees, color)
    for degrees, color in ((75, "#2FA35A"), (52, GREEN), (30, "#2FA35A"), (8, LIME))]))

# What drifts, sails and leaps
picture("Sky_Cloud-1.png", rooms.cloud(150))
picture("Sky_Cloud-2.png", rooms.cloud(110).flip())
WISP = compose(420, 44, box(0, 14, 300, 30, WHITE, 8), box(140, 0, 420, 16, WHITE, 8),
               box(90, 28, 240, 44, WHITE, 8)).fade(0.35)
picture("fog1.png", WISP)
picture("fog2.png", WISP.flip())
picture("Ph7_Boat.png", compose(  # It is shown mirrored.
    110, 110, line([(52, 20), (52, 106)], BROWN, 4), path("M57 30H102Q90 80 57 104Z", WHITE),
    path("M47 30H10Q26 70 47 94Z", YELLOW), path("M2 24H106L94 2H26Q10 8 2 24Z", RED),
    line([(18, 16), (98, 16)], WHITE, 3)))

FISH = icon("tropical-fish", 38).outline(3)


def leap(*parts):
    return compose(110, 100, *parts)


def ripple(x):
    return ellipse(34, 10, None, WHITE, 2).at(x, 22)


picture("Ph7_Fish-0.png", leap())
picture("Ph7_Fish-1.png", leap(ripple(88), FISH.rotate(-55).at(82, 40)))
picture("Ph7_Fish-2.png", leap(ripple(88).fade(0.5), FISH.at(56, 68)))
picture("Ph7_Fish-3.png", leap(FISH.rotate(55).at(28, 42)))
picture("Ph7_Fish-4.png", leap(ripple(22), [circle(6, WHITE).at(x, y) for x, y in ((10, 34), (22, 42), (34, 34))]))
