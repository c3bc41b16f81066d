"""The planting: a bed of soil in which the roots can be seen, and the three plants."""

from helper._things import LEAF, around, blossom, flower_pot, leaf, watering_can
from pack import rooms, sound
from pack.art import INK, background, blank, box, circle, compose, darker, ellipse, gradient, icon, lighter, line, path
from pack.catalogue import effect, particles, picture
from pack.shapes import (BLUE, BROWN, CREAM, GOLD, GREEN, LIME, ORANGE, PINK, SAND, SKY, WHITE, WOOD, YELLOW, arrow,
                         panel, speech_bubble)

SOIL, DUG = "#A9744A", "#6F4528"
LILY = blossom(104, PINK, WHITE).add(circle(12, GOLD))
SUNFLOWER = blossom(190, YELLOW, BROWN, 14, 46).add(
    circle(9, INK).at(79, 104), circle(9, INK).at(111, 104), path("M79 84q16-16 32 0", None, INK, 4))
FRUIT = icon("tangerine", 70)

# ---- The garden

picture("Phase1_View1background_ipad.png", background(
    rooms.sky(), rooms.hills(330), rooms.grass(330), rooms.fence(height=90).on(512, 318),
    path("M150 40Q110 240 260 270H760Q900 250 880 40Q520 0 150 40Z",
         gradient(SOIL, darker(SOIL, 0.1)), darker(SOIL), 6),
    [ellipse(14, 8, darker(SOIL, 0.2)).at(190 + i * 277 % 650, 55 + i * 89 % 180) for i in range(26)],
    rooms.flower(62, WHITE).on(20, 60), rooms.flower(62).on(-50, 100), rooms.flower(62, YELLOW).on(1060, 50)))
picture("sun.png", rooms.sun(150))
picture("PlantView_cloud.png", rooms.cloud(150).fade(0.9))
picture("Hole_hidden.png", blank(50, 50))
picture("Shovelhidden1.png", blank(190, 290))

for name, plant in (("Lily_Flower", LILY), ("sun_flower", SUNFLOWER), ("orange", FRUIT)):
    picture(f"Phase1_View1{name}.png", compose(108, 108, circle(108, CREAM, ORANGE, 4),
                                               line([(54, 30), (54, 60)], LEAF, 5),
                                               flower_pot(42).on(54, 8), plant.sized(56).at(54, 74)))

for number, size in enumerate((0.5, 0.75, 1), 1):
    heap = compose(160, 100, path("M2 8Q30 30 46 66Q80 120 114 66Q130 30 158 8Q80-6 2 8Z", DUG, lighter(SOIL), 3),
                   [circle(10, SOIL).at(x, y) for x, y in ((60, 30), (90, 56), (110, 24))])
    picture(f"Phase1_View1ground_hole{number}.png", compose(160, 100, heap.scale(size).on(80, 0)))
    hole = ellipse(170 * size, 130 * size, darker(DUG, 0.3), DUG, 10)
    picture(f"Phase1_View1hole{number}.png", compose(200, 150, hole.at(114, 75)))
picture("Phase1_View1shovel_sand.png", compose(60, 40, [circle(size, DUG).at(x, y) for size, x, y in (
    (30, 28, 18), (18, 48, 14), (14, 9, 26))]))
picture("Phase1_View1dote.png", ellipse(26, 36, SAND, GOLD, 3).rotate(-25))
picture("Phase1View1watering_can.png", watering_can())
picture("Phase1View1_woter_sand.png", compose(300, 150, ellipse(250, 120, DUG).at(175, 86)))
picture("Phase1View1_veins3.png", around(0, 0, 220, 220, [
    path(f"M0 0Q{x * 0.2} {y * 0.7} {x} {y}m{-x * 0.4} {-y * 0.2}l{-x * 0.1} -22", None, CREAM, 4)
    for x, y in ((-95, -45), (-50, -80), (4, -84), (56, -78), (98, -40))]))

picture("Phase1_View1arrow.png", arrow(64, 40, "down", YELLOW, ORANGE))
picture("Phase1_View1arrow-pink.png", arrow(70, 50, "right", PINK, WHITE))
picture("Phase1_View1basket_down.png", compose(200, 150, path("M16 80C16 168 184 168 184 80", None, BROWN, 9),
                                               ellipse(190, 44, BROWN).at(100, 76)))
picture("Phase1_View1basket_up.png", compose(
    200, 150, path("M5 74Q100 44 195 74L170 8Q100-6 30 8Z", WOOD, BROWN, 3),
    [line([(x, 58), (100 + (x - 100) * 0.8, 8)], darker(WOOD), 3) for x in range(36, 170, 21)],
    path("M18 40Q100 18 182 40", None, darker(WOOD), 3), path("M7 74Q100 44 193 74", None, lighter(WOOD), 10)))

# ---- The lily. Its picture stands a quarter of its width from its left edge, with a stalk to each leaf and bud.

STALK_ENDS = ((622, 330), (722, 416), (619, 491), (553, 401), (678, 389), (716, 319), (775, 537), (619, 610),
              (537, 506),
              (582, 386), (727, 398), (654, 519))
picture("Phase1_View1L_tree.png", around(786, 394, 520, 450, [
    path(f"M656 172Q{656 + (x - 656) * 0.1} {(172 + y) / 2 + 30} {x} {y}", None, darker(LEAF, 0.1), 7)
    for x, y in STALK_ENDS]))
picture("Phase1_View1L_tree_leaf.png", compose(90, 110, leaf(110, plumpness=0.45)))
picture("Phase1_View1L_Flower_Lily.png", LILY.pad(13))
picture("Phase1_View1L_Full_flower.png", LILY.outline(4))

# ---- The sunflower

picture("Phase1_View1S_tree_line1.png", compose(40, 410, box(12, 0, 30, 410, LEAF, 9)))
# Pale and rimmed, so that it shows against the grass while it is still a fifth of this size.
SUN_LEAF = leaf(190, LIME, 0.7).pad(8, 0).outline(7, darker(LEAF, 0.3))
BROAD_LEAF = compose(200, 170, SUN_LEAF.on(0, 0).turn(-48).move(4, 20))
picture("Phase1_View1S_tree_leaf1.png", BROAD_LEAF)
picture("Phase1_View1S_tree_leaf2.png", BROAD_LEAF.flip())
picture("Phase1_View1S1.png", compose(80, 84, ellipse(46, 60, YELLOW).at(40, 52),
                                      [leaf(66).on(40, 2).turn(angle, 40, 2) for angle in (-28, 28, 0)]))
picture("Phase1_View1S_sun-flower.png", SUNFLOWER)
for number, lean in enumerate((0, 10, 20, -10, -20), 1):
    leaves = [SUN_LEAF.scale(0.8).on(656, y).turn(side * 52 + lean, 656, y)
              for y, side in ((236, -1), (360, -1), (306, 1))]
    picture(f"Phase1_View1tree_leafAni{number}.png",
            around(650, 334, 390, 420, box(649, 142, 663, 495, LEAF, 7), leaves).scale(1 / 0.85))

# ---- The orange tree. Both pictures stand at 0.56 of their width.

picture("Phase1_View1O_tree2.png", compose(
    250, 320, line([(140, 6), (140, 230)], BROWN, 14),
    [leaf(96).on(140, y).turn(angle, 140, y) for y, angle in ((110, 62), (140, -62), (185, 50), (205, -45), (222, 0))]))
picture("Phase1_View1O_tree4.png", around(
    631, 462, 500, 612, path("M625 156q22 120 8 330h50q-8-210 14-330Z", BROWN),
    ellipse(380, 290, darker(LEAF, 0.25)).at(612, 622),
    [path(f"M658 440Q{(658 + x) / 2} 480 {x} {y}", None, BROWN, 18) for x, y in ((510, 610), (620, 680), (735, 620))]))
picture("Phase1_View1O_tree_leaf.png", compose(110, 110, [
    leaf(56, color, 0.7).on(55, 55).turn(72 * i + 10, 55, 55)
    for i, color in enumerate((LEAF, GREEN, LEAF, GREEN, LIME))]))
picture("Phase1_View1O_flower.png", blossom(76, WHITE, petals=5))
picture("Phase1_View1O_orange.png", FRUIT.fit(76, margin=3))

# ---- What is said and thought. Each panel is drawn about the place where the game puts its text.

# The text is placed from the picture's corner, so a large empty picture brings it down below the garden's work.
picture("dialogBox1 copy.png", compose(756, 830, panel(540, 140, radius=20).at(270, 81)))
picture("ph1_character_thinking.png", compose(400, 340, speech_bubble(360, 200).at(200, 140)))

particles("ShovelStarPartical.plist", "particle-sparkle.png", duration=-1, rate=8, life=0.8, x=(-320, -240), y=(0, 80),
          size=(14, 26), colors=(WHITE, YELLOW))
particles("WaterParticle.plist", "particle-drop.png", duration=-1, rate=60, life=0.45, x=(0, 16), y=(-24, -8),
          angle=(-60, -10), speed=(80, 150), gravity=(0, -500), size=(12, 18), colors=(BLUE, SKY), endAlpha=0.6)

effect("P1_Ldig in land.mp3", sound.scrape(2.5, 4))
effect("P1_Lsoil put out side.mp3", sound.thud(110))
effect("P1_Lseed put in dig.mp3", sound.pop(300))
effect("P1_Lwater pour.mp3", sound.pour(2))
effect("P1_Lplant grow.mp3", sound.melody("C5 E5 G5 C6", 560))
effect("P1_Lflower grow.mp3", sound.sparkle("E6 G6 C7"))
effect("P1_Lflower give.mp3", sound.chime())
