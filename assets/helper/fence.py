"""Fencing repair: a picket fence with two loose boards."""

from helper._things import around, screw, screw_head, tufts
from pack import rooms, sound
from pack.art import blank, box, compose, darker, line, polygon
from pack.catalogue import effect, picture, voice
from pack.shapes import LIME, RED, WOOD, YELLOW, glow

PALE, NEW = "#FFF4DC", "#F0B878"
RAILS = [box(-140, y - 13, 1108, y + 13, darker(WOOD, 0.15)) for y in (243, 358)]


def picket(color):
    return compose(46, 262, polygon([(4, 2), (42, 2), (42, 238), (23, 260), (4, 238)], color, darker(color, 0.25), 3),
                   line([(16, 100), (16, 150)], darker(color, 0.1), 2))


def fence(first_loose, *more):
    """The pickets on either side of the two loose ones."""
    places = [first_loose + 46 * i for i in range(-10, 17) if i not in (0, 1)]
    return around(384, 308, 1450, 266, RAILS, [picket(PALE).at(x, 308) for x in places], *more)


picture("Phase7_Normal_Bg_ipad.png", rooms.outdoors(
    rooms.tree(430, fruit=RED).on(-10, 300), rooms.tree(300, LIME).on(600, 330), horizon=360))
picture("Phase7_Normal_Damage Fence.png", fence(337))
picture("Phase7_Zoom_Fance.png", fence(326, [picket(NEW).at(x, 308) for x in (326, 372)]))
picture("Phase7_Normal_Fence_1.png", picket(NEW))
picture("Phase7_Normal_Fence_2.png", picket(NEW))
picture("Phase7_Normal_Fance Grass1.png", tufts(300))
picture("Phase7_Normal_Fance Grass2.png", compose(380, 100, tufts(380).on(190, 12),
                                                  rooms.flower(60, YELLOW).on(60, 12)))

picture("Phase7_Normal_DAMAGE SCROOW 01.png", screw(26).scale(0.8).rotate(150))
picture("Phase7_Normal_DAMAGE SCROOW 02.png", screw(26).scale(0.8).rotate(-30))
# A screw sticks out towards the boy, less at each blow.
picture("Phase7_Zoom_Screw_1.png", compose(80, 60, glow(60, YELLOW), screw(26).scale(0.8).flip().at(28, 30)))
picture("Phase7_Zoom_Screw_2.png", compose(80, 60, glow(60, YELLOW), screw(12).scale(0.8).flip().at(34, 30)))
picture("Phase7_Zoom_Screw_3.png", compose(80, 60, screw_head(22)))
# The game places these above the rails.
picture("Phase7_Normal_Use Screw.png", compose(44, 200, screw_head(20).at(12, 13)))
picture("Phase7_Zoom_Hammar Use.png", blank(520, 480))

effect("fence squeak.mp3", (sound.tone([700, 1000], 0.3, "soft", 9).fade() >> sound.silence(0.7)
                            >> sound.tone([900, 650], 0.3, "soft", 9).fade() >> sound.silence(0.7)).level(0.12))
effect("hammer.mp3", sound.knock() + sound.clang(1100).gain(0.4))
voice("oh no the fence of the garden is broken.mp3", "son", "Oh no, the fence of the garden is broken!")
voice("oh need a hammer.mp3", "son", "Oh, I need a hammer.")
voice("let us fix it.mp3", "son")
voice("oh be careful.mp3", "father", "Oh, be careful!")
voice("aha its done now.mp3", "son", "Aha, it's done now!")
