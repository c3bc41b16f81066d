"""Dad's office, and the menu of its computer. The office is laid out in its play area's coordinates."""

from office._frog import poster
from pack import rooms, sound
from pack.art import INK, blank, box, circle, compose, darker, gradient, group, icon, line, polygon, rect, region, row
from pack.catalogue import effect, picture, voice
from pack.puppet import Prop, Puppet, chain, cycle, skeleton, spot
from pack.shapes import BLUE, GREY, NIGHT, ORANGE, RED, SKY, SLATE, WHITE, arrow, button, round_button, shadow, title

PLAY_AREA_X = -122
DAD_ORIGIN, BOY_ORIGIN = (537, -54), (638, -131)
MONITOR, MONITOR_SIZE = (134, 452), (190, 132)
SEAT = (436, 282)
BOY_HEIGHT = 320


def keyboard(width, height, columns):
    pitch_x, pitch_y = (width - height * 0.2) / columns, height * 0.2
    keys = [rect(pitch_x * 0.8, pitch_y * 0.78, WHITE, pitch_y * 0.15).at(height * 0.1 + (x + 0.5) * pitch_x,
                                                                          (y + 1) * pitch_y)
            for x in range(columns) for y in range(4)]
    return compose(width, height, rect(width, height, SLATE, height * 0.12, INK, height * 0.04), keys)


def swivel_chair(x, y):
    """Facing left, with the top of its seat at the point."""
    return group(shadow(190, 30).at(x, 112), box(x - 8, 140, x + 8, y - 20, SLATE),
                 line([(x - 66, 130), (x, 146), (x + 66, 130)], INK, 14),
                 [circle(24, INK).at(x + dx, 118) for dx in (-66, 0, 66)],
                 line([(x, y - 30), (x + 74, y - 24), (x + 78, y + 70)], SLATE, 14),
                 box(x + 48, y + 26, x + 92, y + 196, RED, 22, darker(RED), 4),
                 box(x - 66, y - 32, x + 66, y + 2, RED, 16, darker(RED), 4))


furniture = group(
    rooms.window(340, 250, None).at(720, 590), rooms.wall_clock().at(420, 680), rooms.bookcase(400).on(1140, 200),
    rooms.wall_picture("chart-increasing", 140, frame=SLATE).at(250, 650), rooms.plant(190).on(640, 205),
    rooms.desk(370, 190).flip().on(195, 110), box(120, 310, 148, 390, SLATE), box(84, 298, 184, 312, INK, 6),
    rect(212, 154, INK, 12).at(*MONITOR), rect(*MONITOR_SIZE, NIGHT, 4).at(*MONITOR),
    keyboard(164, 58, 9).at(280, 327), swivel_chair(*SEAT), shadow(220, 36).at(920, 112))
picture("phase_7_Background.png", rooms.room(
    furniture.move(PLAY_AREA_X, 0), wall_color="#D7E8F2", floor_color="#9FB0C9", pattern=None).sized(1284, 768))
picture("arrow (4).png", arrow(84, 64, "down"))
picture("close1.png", blank(24, 24))  # Seven times this is the keyboard's hit box.


def from_dad(x, y):
    return x - DAD_ORIGIN[0], y - DAD_ORIGIN[1]


def hands(near_y, far_y):
    return {"near_arm": spot(*from_dad(362, near_y)), "far_arm": spot(*from_dad(346, far_y))}


desktop = compose(*MONITOR_SIZE, rect(*MONITOR_SIZE, gradient(BLUE, SKY), 4),
                  row(icon("file-folder", 46), icon("bar-chart", 46), icon("frog", 46), gap=12))
TYPING = cycle(0.3, hands(362, 340), hands(338, 364))
skeleton("daddy's office celebration", [
    Prop("3-11", desktop, from_dad(*MONITOR)),
    Prop("Layer 631", poster(*MONITOR_SIZE), from_dad(*MONITOR)),
    Puppet("office_father", from_dad(920, 110), 520, name="father", facing="left"),
    Puppet("son", from_dad(*SEAT), BOY_HEIGHT, facing="left", pose=["sit", {"lean": 6}, hands(344, 348)],
           only=("Idle_EB", "Random")),
], {
    "Dad_EB": 3,
    "Idle_EB": (3, {"father": "happy"}),
    "Random": (1.4, {"son": [TYPING, "happy"], "father": chain(((), 0.01), ("clap", 1), ("happy", 0.3))}),
})
skeleton("Boy_cross_Idle", [Puppet("son", (46, 20 - BOY_ORIGIN[1]), BOY_HEIGHT, facing="left")], {"Idle": 3})

voice("seat on the chair.mp3", "father", "Sit on the chair.", within=1.83)
voice("tap the keyboard.mp3", "father", within=1.3)
voice("Tap it again.mp3", "father", within=1.4)
effect("Computer Key Tap.mp3", sound.click().repeat(6, every=0.13))

# The menu, in layer coordinates. The thumbnail lies on the monitor, and OK on the keyboard.
picture("mini_game_Computer.png", region(
    112, 24, 800, 720, polygon([(505, 380), (605, 380), (625, 316), (485, 316)], GREY),
    box(430, 304, 680, 324, WHITE, 10), box(285, 356, 825, 728, WHITE, 28), box(305, 376, 805, 708, NIGHT, 14),
    keyboard(660, 170, 13).at(558, 206)))
picture("fist_mini_game_1.png", poster(460, 300).clip(16))
picture("mini_game_Ok.png", button(230, 130, title("OK", 90, WHITE)))
picture("Back.png", round_button("previous", 110, ORANGE))
voice("Tap the ok button to start the game.mp3", "father", "Tap the okay button to start the game.")
