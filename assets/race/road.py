"""The road and what is on it, seen from above."""

from pack.art import background, box, circle, compose, darker, ellipse, icon, lighter, line, polygon, rect
from pack.catalogue import picture
from pack.shapes import (BLUE, GREEN, GREY, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, SLATE, TEAL, WHITE, YELLOW,
                         glow, star)

GRASS, TARMAC = "#7CCB5B", "#666C78"

# For each of the five tiles: (icon, x, y). The strip that shows the way to the finish keeps x 100..190 free.
VERGES = (
    (("deciduous-tree", -30, 160), ("tulip", 30, 480), ("house-with-garden", 1010, 300), ("deciduous-tree", 950, 600)),
    (("evergreen-tree", 10, 560), ("sunflower", -50, 220), ("deciduous-tree", 1060, 140), ("tulip", 930, 440)),
    (("house-with-garden", -20, 340), ("evergreen-tree", 940, 200), ("evergreen-tree", 1070, 540)),
    (("deciduous-tree", 0, 620), ("evergreen-tree", -50, 200), ("sunflower", 960, 120), ("deciduous-tree", 1030, 460)),
    (("tulip", -60, 600), ("deciduous-tree", 10, 280), ("house-with-garden", 1040, 580), ("sunflower", 930, 260)),
)


def tile(left, right, lanes, verge):
    """Stripes are long, so that they do not flicker at top speed, and divide 768, so that tiles join."""
    kerbs = [box(x, y, x + 18, y + 128, WHITE if y % 256 else RED)
             for x in (left - 18, right) for y in range(0, 768, 128)]
    dashes = [rect(10, 130, "#E9ECF2", 4).at(left + (right - left) * lane / lanes, y)
              for lane in range(1, lanes) for y in range(128, 768, 256)]
    plants = [icon(name, 60 if name in ("tulip", "sunflower") else 140).at(x, y) for name, x, y in verge]
    return background(box(-128, 0, 1152, 768, GRASS), box(left, 0, right, 768, TARMAC), kerbs, dashes, plants)


# A car that crashes at the road's edge just touches the kerb.
for number, verge in enumerate(VERGES, 1):
    picture(f"CarRaceView_Road{number}.jpg", tile(228, 813, 4, verge))
    picture(f"CarRaceView_Small_Road{number}.jpg", tile(293, 748, 3, verge))


def chequers(columns, rows, side):
    return compose(columns * side, rows * side, rect(columns * side, rows * side, WHITE), [
        box(x * side, y * side, (x + 1) * side, (y + 1) * side, INK)
        for x in range(columns) for y in range(rows) if (x + y) % 2])


picture("CarRaceView_EndLine.png", chequers(19, 3, 30))

# Each bump costs time and so fuel. With cars 60 wide, even a quick driver often runs dry in the last level.
CAR_WIDTH = 50


def car(color, *marks):
    """Nose up. It fills its box, which is its hit box."""
    glass = lighter(SKY, 0.45)
    return compose(
        60, 120,
        [rect(12, 24, INK, 4).at(x, y) for x in (6, 54) for y in (26, 92)],
        rect(52, 120, color, 20, darker(color, 0.4), 2), marks,
        polygon([(11, 84), (30, 88), (49, 84), (44, 66), (16, 66)], glass, NIGHT, 2),
        polygon([(16, 34), (44, 34), (47, 22), (13, 22)], glass, NIGHT, 2),
        [ellipse(11, 8, "#FFF6B0").at(x, 111) for x in (17, 43)],
        [rect(10, 5, darker(RED), 2).at(x, 7) for x in (18, 42)])


# Only the child's car is red, and only it has stripes and a star.
PLAYER = car(RED, box(23, 2, 28, 118, WHITE), box(32, 2, 37, 118, WHITE), star(28).at(30, 50))
picture("CarRaceView_PlayerCar.png", PLAYER.sized(CAR_WIDTH))
picture("broken_car1.png", PLAYER.add(icon("collision", 46).at(30, 96)).sized(CAR_WIDTH))
picture("broken_car2.png", PLAYER.add(
    line([(14, 40), (28, 30), (22, 22), (40, 12)], INK, 3),
    [circle(size, GREY).at(x, y) for size, x, y in ((26, 14, 66), (30, 44, 62), (20, 30, 54))],
    icon("collision", 60).at(30, 90)).sized(CAR_WIDTH))

for number, color in enumerate((PURPLE, BLUE, YELLOW, GREEN, TEAL, PINK), 1):
    picture(f"CarRaceView_Car{number}.png",
            car(color, rect(30, 24, lighter(color), 6).at(30, 50)).sized(CAR_WIDTH))
for number in (1, 2, 3):
    for end, color in (("Back", RED), ("Front", YELLOW)):
        picture(f"CarRaceView_Car{number}_{end}Light.png",
                compose(60, 24, [glow(24, color).at(x, 12) for x in (16, 44)]))

picture("CarRaceView_Spike.png", compose(
    60, 30, [polygon([(x - 7, 10), (x, 29), (x + 7, 10)], WHITE, INK, 1.5) for x in (9, 23, 37, 51)],
    box(0, 0, 60, 11, YELLOW, 3, INK, 1.5), [box(x, 1, x + 7, 10, INK) for x in (6, 20, 34, 48)]))
picture("PetrolPump.png", circle(110, "#FFF3A8", ORANGE, 6).add(icon("fuel-pump", 70)))

# The way to the finish in small. The house and the line stand 7 left of the strip's middle, and the car 3 right of it.
picture("CarRace_SideRoad.png", compose(
    60, 680, box(11, 0, 55, 600, SLATE, 12, WHITE, 3), [rect(4, 18, WHITE).at(33, y) for y in range(60, 560, 40)]))
picture("CarRace_SideStarting-Line.png", compose(60, 10, chequers(8, 2, 5).at(40, 5)))
picture("CarRace_SideCar.png", PLAYER.scale(0.55))
picture("CarRace_SideHouse.png", compose(84, 64, icon("house", 64).at(52, 32)))
