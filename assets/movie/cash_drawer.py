"""The cash drawer and its money."""

from pack import sound
from pack.art import INK, background, box, circle, column, compose, darker, ellipse, gradient, lighter, rect, text
from pack.catalogue import effect, picture, voice
from pack.shapes import BLUE, GOLD, GREEN, GREY, NIGHT, ORANGE, PINK, PURPLE, SLATE, WHITE, WOOD

# By value: a colour, and the middle of the compartment.
COINS = {1: (ORANGE, 592), 2: (GREY, 412), 5: (GOLD, 230)}
NOTES = {10: (GREEN, 792), 20: (BLUE, 602), 100: (PINK, 413), 500: (PURPLE, 224)}


def coin(value):
    color = COINS[value][0]
    return circle(90, color, darker(color), 5).add(circle(66, lighter(color)), text(str(value), 58, INK))


def note(value):
    color = NOTES[value][0]
    return rect(160, 84, color, 7, darker(color), 4).add(
        rect(142, 66, None, 5, lighter(color, 0.6), 3), ellipse(100, 56, lighter(color, 0.7)),
        text(str(value), 44, INK))


def compartment(x, bottom, top, value, color, hollow):
    """Its floor has the money's colour and outline, and its front edge the value."""
    return [box(x - 86, bottom, x + 86, top, lighter(color, 0.55), 12), hollow,
            box(x - 86, bottom, x + 86, bottom + 58, darker(color, 0.15), 12),
            text(str(value), 50, WHITE).at(x, bottom + 29)]


picture("CC_Bg_1.png", background(
    box(-128, 0, 1152, 768, "#FFE9BF"), box(100, 70, 916, 600, SLATE, 24), box(118, 116, 898, 600, NIGHT, 14),
    box(420, 84, 596, 102, GREY, 9),
    [compartment(x, 332, 560, value, color, note(value).fade(0.3).at(x, 446)) for value, (color, x) in NOTES.items()],
    [compartment(x, 132, 316, value, color, coin(value).fade(0.3).at(x, 253)) for value, (color, x) in COINS.items()],
    box(698, 132, 878, 316, SLATE, 12)))
picture("CC_Bg_2.png", compose(1280, 240, rect(1280, 240, gradient(lighter(WOOD), WOOD)),
                               box(0, 0, 1280, 24, darker(WOOD))))
picture("CC_Drawer.png", rect(400, 260, NIGHT, 14, SLATE, 12))
picture("CC_DrawerTop.png", rect(400, 60, SLATE, 14))

for value in COINS:
    picture(f"CC_Coin_{value}_Big.png", coin(value))
    picture(f"CC_Coin_{value}.png", coin(value).fit(50))
for value in NOTES:
    picture(f"CC_note_{value}.png", note(value))
    picture(f"CC_noteBunch_{value}.png", column(*[note(value)] * 3, gap=-76))

voice("Put all the money into their right categories.mp3", "narrator")
voice("brilliant.mp3", "father", within=1.5)
voice("great work.mp3", "father", within=1.5)
effect("Coin Put in Drawer.mp3", sound.coin())
effect("currency put in drawer.mp3", sound.whoosh(0.2))
