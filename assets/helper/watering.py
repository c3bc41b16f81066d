"""Watering the plant: a wilted flower in its pot, and a close-up of it that the game shows at 0.6."""

from helper._things import LEAF, around, blossom, flower_pot, leaf
from pack import rooms, sound
from pack.art import blank, compose, darker, ellipse, path
from pack.catalogue import effect, particles, picture, voice
from pack.shapes import BLUE, LIME, PINK, PURPLE, RED, SKY, WHITE, YELLOW, shadow

DRY, FADED = "#A9A04A", "#B98A86"
FLOWER = blossom(150, PINK, petals=8)


def bud(color, stalk):
    """70 long, pointing right from the middle of its left edge."""
    return compose(70, 60, [leaf(62, shade, 0.5).on(8, 30).turn(angle - 90, 8, 30)
                            for angle, shade in ((22, darker(color, 0.1)), (-22, darker(color, 0.1)), (0, color))],
                   ellipse(22, 26, stalk).at(11, 30))


def puddle(width):
    return ellipse(width, width * 0.2, SKY, WHITE, width / 60)


def potted(*plant):
    return around(311, 560, 260, 380, *plant, flower_pot(110).on(311, 420))


def side_leaves(x, y, color, angle):
    return [leaf(74, color).on(x, y).turn(side * angle, x, y) for side in (-1, 1)]


picture("Phase12_Normal_Bg_ipad.png", rooms.garden(rooms.table(230, 190).on(311, 226)))
picture("Phase12_Normal_Water.png", around(314, 504, 150, 190, ellipse(130, 18, BLUE).at(311, 421)))
picture("Phase12_Flower-Port-SHadow.png", around(332, 529, 180, 250, shadow(140, 12).at(325, 412)))
picture("Phase12_Flower-Port-SHadow_REPAIRED.png", around(332, 529, 180, 250, shadow(170, 12).at(332, 412)))
picture("Phase12_Flower-port.png", potted(path("M311 500C300 660 372 670 380 600", None, DRY, 9),
                                          side_leaves(311, 566, DRY, 125), bud(FADED, DRY).rotate(-85).at(382, 572)))
picture("Phase12_Flower-port_repaired.png", potted(path("M311 500V660", None, LEAF, 9), side_leaves(311, 540, LEAF, 50),
                                                   FLOWER.at(311, 660)))

picture("Phase12_Zoom_Bg_ipad.png", rooms.outdoors(
    rooms.fence(height=90).on(512, 450), rooms.tree(330, LIME).on(1060, 420), rooms.bush(160).on(20, 430),
    rooms.footpath(130, 250), [rooms.flower(90, color).on(x, 20 + x % 50) for x, color in (
        (-40, RED), (130, WHITE), (420, PURPLE), (670, YELLOW), (880, PINK), (1060, WHITE))], horizon=470))
picture("Phase12_Zoom_Water.png", puddle(480))
picture("Phase12_Zoom_Port-Shadow.png", around(337, 440, 420, 140, shadow(200).at(240, 392)))
picture("Phase12_Zoom_Port-Shadow_Full.png", around(337, 440, 480, 150, shadow(260, 44).at(240, 392)))
picture("Phase12_Zoom_Port.png", around(245, 542, 200, 420, path("M245 500Q232 660 251 743", None, LEAF, 12),
                                        side_leaves(241, 610, LEAF, 65), flower_pot(160).on(245, 385)))
picture("Phase12_Zoom_Leaf_1.png", around(0, 0, 170, 260, path("M-61 20Q0 70 20 0", None, DRY, 15),
                                          bud(FADED, DRY).scale(1.6).rotate(-80).at(28, -44)))
picture("Phase12_Zoom_Leaf_2.png", compose(150, 110, bud(PINK, LEAF).scale(1.6).at(24, 50, (0, 0.5))))
picture("Phase12_Zoom_Leaf_3.png", FLOWER.sized(190))
picture("Phase12_Zoom_Tool.png", blank(520, 500))

particles("Water_Can_Particle.plist", "particle-drop.png", duration=-1, rate=70, life=0.36, y=(20, 40),
          angle=(175, 215),
          speed=(110, 190), gravity=(0, -900), size=(16, 24), colors=(BLUE, SKY), endAlpha=0.7)

effect("plant watering.mp3", sound.pour(2))
effect("particle.mp3", sound.sparkle("G6 C7 E7"))
voice("oh my flower will perish.mp3", "son", "Oh, my flower will perish!", within=2.45)
voice("it needs water.mp3", "son")
voice("its blooming now.mp3", "son", "It's blooming now!", within=2)
