"""The checkout. The pieces are drawn in the scene's coordinates."""

from pack import rooms, sound
from pack.art import INK, background, box, circle, compose, darker, gradient, icon, lighter, line, polygon, rect, region
from pack.art import text
from pack.catalogue import effect, picture, voice
from pack.shapes import BLUE, CREAM, GREY, NIGHT, ORANGE, RAINBOW, RED, SLATE, TEAL, WHITE, WOOD, YELLOW, panel, title

picture("BS_bg.png", background(
    rooms.wall("#FFE9BF"), rooms.floor(top=70),
    rooms.shelf(*[icon(name, 64) for name in ("lollipop", "chocolate-bar", "candy")], width=250).on(1000, 640),
    box(-128, 40, 1060, 340, TEAL), box(-128, 350, 1090, 570, gradient(WOOD, lighter(WOOD)), 16),
    box(-128, 326, 1090, 358, darker(WOOD), 10),
    panel(520, 170, NIGHT, YELLOW).add(title("PAY HERE", 72)).at(480, 186),
    icon("popcorn", 130).at(100, 186), icon("cup-with-straw", 130).at(870, 186)))

for frame in range(4):
    picture(f"BS_roll_{frame + 1}.png", region(
        -129, 376, 860, 180, box(-160, 378, 590, 554, GREY, 22), box(-160, 390, 578, 542, SLATE, 14),
        [line([(x, 394), (x, 538)], darker(SLATE), 6) for x in range(-150 + 12 * frame, 570, 48)]))

picture("BS_bill_machine.png", region(
    162, 319, 700, 440, box(704, 560, 744, 670, SLATE), box(646, 650, 802, 742, BLUE, 14),
    box(658, 660, 790, 732, INK, 8), box(604, 400, 850, 590, BLUE, 20),
    [box(x, y, x + 44, y + 30, RAINBOW[(x + y) % 7], 6, WHITE, 3) for x in range(622, 820, 55) for y in (414, 454)]))
picture("BS_machine_uperpart.png", compose(150, 104, rect(150, 104, WHITE, 12, SLATE, 4), box(10, 92, 140, 102, INK, 4),
                                           icon("printer", 60).at(75, 48)))
picture("BS_bill.png", compose(116, 100, rect(116, 100, YELLOW, 10, ORANGE, 4), text("15.0", 38, INK).at(58, 72),
                               box(12, 10, 104, 46, WHITE, 4),
                               [box(x, 14, x + 2 + x % 4, 42, INK) for x in range(18, 98, 7)]))
picture("BS_Scaner.png", region(498, 496, 100, 180, box(552, 510, 572, 590, GREY), box(530, 498, 594, 518, NIGHT, 8),
                                box(520, 556, 592, 616, NIGHT, 16), box(512, 562, 530, 610, RED, 6),
                                circle(12, CREAM).at(570, 600)))
picture("BS_Scaner_light.png", region(393, 496, 160, 140,
                                      polygon([(514, 600), (514, 572), (396, 500), (396, 630)], RED + "90")))

for name in ("Take the price tag and stick to the box.mp3", "Take out the tag and stick it on the tub.mp3",
             "Scan the juice glass.mp3", "Tear the tag and stick on the glass.mp3"):
    voice(name, "narrator", within=3)
effect("Barcode scanner.mp3", sound.beep(1400, 0.12).repeat(2, 0.35))
effect("Barcode apply.mp3", sound.thud(260))
