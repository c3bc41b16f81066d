"""The cinema hall, seen from the screen, and the two customers, who also come to the ticket window."""

from movie._snacks import FLAVOURS, heap, striped_cup
from pack import sound
from pack.art import INK, background, blank, box, compose, darker, ellipse, gradient, icon, lighter, line, region
from pack.catalogue import effect, picture, voice
from pack.puppet import Prop, Puppet, chain, skeleton, tableau, to
from pack.shapes import GREY, NIGHT, PINK, RED, SKY, SLATE, TEAL, WHITE, YELLOW, glow, shadow

VELVET = "#A82743"

# ---- The rows, from back to front. Each hides the legs of those who sit behind it.

picture("MV_bg_1.png", background(box(-128, 0, 1152, 768, gradient(darker(NIGHT), "#4B4A94")),
                                  [glow(90, YELLOW).at(x, 750) for x in range(60, 1100, 150)]))


def seats(top, pitch, first, count, color, depth):
    return [[box(x - pitch * 0.47, top - depth, x + pitch * 0.47, top, color, pitch * 0.22, darker(color), 3),
             box(x - pitch * 0.3, top - pitch * 0.32, x + pitch * 0.3, top - pitch * 0.1, lighter(color, 0.15), 10)]
            for x in range(first, first + pitch * count, pitch)]


def seat_row(number, top, bottom, pitch, first, count, *more):
    """The game centres it on the window, and it is no larger than that takes."""
    half_width = min(640, max(512 - first, first + pitch * (count - 1) - 512) + pitch // 2 + 16)
    half_height = max(top - 384, 384 - bottom) + 4
    between = box(first, bottom + pitch * 0.2, first + pitch * (count - 1), top - pitch * 0.2, darker(VELVET, 0.55))
    parts = between, seats(top, pitch, first, count, darker(VELVET, 0.06 * (7 - number)), top - bottom), more
    picture(f"MV_bg_{number}.png", region(512 - half_width, 384 - half_height, 2 * half_width, 2 * half_height, *parts))


seat_row(2, 730, 640, 84, 218, 8)
seat_row(3, 690, 580, 96, 166, 8)
seat_row(4, 622, 500, 110, 202, 7)
seat_row(5, 556, 430, 124, 80, 8)
seat_row(6, 478, 330, 146, 74, 7)
FRONT = range(96, 1100, 184)
seat_row(7, 385, 150, 184, FRONT[0], len(FRONT),
         [box(x - 84, 170, x + 84, 232, lighter(VELVET, 0.2), 20, darker(VELVET), 3) for x in FRONT],
         [box(x - 12, 130, x + 12, 268, SLATE, 10) for x in range(FRONT[0] - 92, 1140, 184)])


# ---- Three more viewers, each with a patch of shut eyes

def pictured_viewer(number, who, height, body, eyes):
    def piece(pose, centre, width, size):
        whole = tableau([Prop("frame", blank(996, 996)), Puppet(who, (0, -0.81 * height), height, pose=pose)])
        return whole.crop(500 + centre[0] - eyes[0] - width / 2, 500 + centre[1] - eyes[1] - size / 2, width, size)

    picture(f"MovieView_Char_{number}.png", piece("still front", body, 180, 2 * (eyes[1] - body[1] + 80)).clip())
    picture(f"MovieView_Char_{number}_EB.png", piece(["still front", {"eyes": "blink"}], eyes, 70, 44))


pictured_viewer(1, "grandfather", 240, (646, 596), (646, 701))
pictured_viewer(2, "father", 290, (576, 480), (565, 619))
pictured_viewer(3, "woman", 260, (752, 494), (747, 627))

# ---- What is handed out. The game sets each thing 50 to the right of its dish's middle.

GLASSES = compose(130, 48, box(0, 26, 130, 40, WHITE, 5, INK, 3), box(6, 2, 124, 46, WHITE, 12, INK, 3),
                  box(13, 9, 59, 39, RED + "D0", 8), box(71, 9, 117, 39, TEAL + "D0", 8))
picture("MV_dish.png", compose(340, 130, ellipse(220, 64, WHITE, GREY, 4).at(220, 40),
                               ellipse(170, 40, SKY).at(220, 42)))
picture("MV_glasstrey.png", compose(170, 130, GLASSES.scale(1.25).on(85, 12)))
picture("GlassShadow.png", compose(170, 130, shadow(170, 24).on(85, 0)))
picture("MovieewView_Strow.png", compose(90, 380, line([(72, 110), (58, 340), (20, 368)], WHITE, 11),
                                         line([(72, 110), (58, 340), (20, 368)], RED, 11, dash=(8, 26)).fade(0.8)))


# ---- The customers. They sit, which the ticket window's counter hides.

def a_while(what):
    return chain(((), 0.2), (what, 1.6), ((), 0.3))


def tub(color):
    return compose(226, 320, heap(color).scale(1.5).at(113, 262), striped_cup(226, 265, 228).on(113, 0)).scale(0.42)


POPCORN = [f"Popcorn{number}" for number in range(2, 9)]
skeleton("Boy_movie_ view", [
    Puppet("son", (72, 478), 400, pose="sit front"),
    Prop("glass", GLASSES, on="son.face"),
    *[Prop(f"tub of {name}", tub(color), (-20, 30), on="son.far_hand", layer="front", only=animation)
      for animation, (name, color) in zip(POPCORN, FLAVOURS)],
], {
    ("Idle_EB", "Idle"): 3,
    "Idle2": (2.5, a_while("look_ahead happy")),
    "Lipsing2": (2.4, "talk"),
    tuple(POPCORN): (6, ["eat", {"far_arm": to("belly", 0.75, -0.1)}]),
})

skeleton("Ellena", [
    Puppet("girl", (-44, 432), 400, pose="sit front", hairdo="bob"),
    Prop("glass", GLASSES, on="girl.face"),
    Prop("Straw-1", compose(30, 70, line([(22, 2), (20, 52), (4, 64)], PINK, 7)), (0, 50), on="girl.near_hand",
         only="Drink"),
    Prop("juies", compose(56, 80, box(3, 2, 53, 72, SKY, 12, WHITE, 4), icon("star", 34).at(28, 38)), (8, 8),
         on="girl.near_hand", only="Drink"),
    Prop("15", None),
    Prop("16", None),
], {
    ("Idle_EB", "Idle", "Idle_2"): 3,
    "Happy": (2, a_while("joy clap")),
    "Left": (2.5, a_while("look_back")),
    "Right": (2.5, a_while("look_ahead")),
    "Drink": (5, "drink"),
})

voice("Give them the 3D glasses.mp3", "narrator", "Give them the three D glasses.")
voice("I cant watch movie without popcorn.mp3", "son", "I can't watch movie without popcorn.")
voice("I have same thing with juice.mp3", "girl")
# A viewer's animation is heard if there is a clip of its name.
for animation in POPCORN:
    effect(f"MV1_{animation}.mp3", sound.noise(0.09, 900, 4000).fade().gain(0.5).repeat(6, 0.3).after(0.5))
effect("MV2_Drink.mp3", sound.bubbles(1.4).after(0.7))
