"""The ticket window, seen from the clerk's side."""

from pack import rooms, sound
from pack.art import INK, background, box, circle, compose, darker, gradient, icon, lighter, line, polygon, rect, region
from pack.art import row, text
from pack.catalogue import effect, picture, voice
from pack.shapes import (BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PURPLE, RAINBOW, RED, SKY, TEAL, WHITE, WOOD,
                         YELLOW, button, panel, round_button)

GENRES = (("Space", "rocket"), ("Funny", "clown-face"), ("Magic", "unicorn"), ("Dino", "sauropod"), ("Robot", "robot"),
          ("Race", "racing-car"), ("Ghost", "ghost"), ("Pirate", "pirate-flag"))
SILL = 440


def seat():
    return compose(38, 40, box(6, 12, 32, 40, RED, 9), box(0, 6, 38, 22, darker(RED), 5), box(8, 8, 30, 18, RED, 3),
                   box(5, 0, 11, 8, INK), box(27, 0, 33, 8, INK))


def poster(name, color):
    return panel(120, 160, color, GOLD, 8).add(icon(name, 84))


picture("TV_BG_1.png", background(rooms.wall("#BFE6F5"), poster("rocket", NIGHT).at(125, 660),
                                  poster("sauropod", CREAM).at(885, 660)))
picture("TV_BG_2.png", background(
    [[box(left, SILL, left + 180, 768, RED), [box(x, SILL, x + 14, 768, darker(RED, 0.12))
                                             for x in range(left + 16, left + 180, 44)]] for left in (-128, 972)],
    box(44, SILL, 58, 768, GOLD), box(966, SILL, 980, 768, GOLD),
    box(-128, 300, 1152, SILL, gradient(WOOD, lighter(WOOD))), box(-128, SILL - 6, 1152, SILL + 12, darker(WOOD)),
    icon("clapper-board", 110).on(900, 335)))
picture("TV_BG_2Cut.png", background(
    box(-128, 0, 1152, 315, darker(WOOD)), box(110, -30, 920, 315, gradient(BLUE, NIGHT), 26),
    [box(x - 104, 84, x + 104, 306, SKY, 18) for x in (267, 516, 768)], box(300, 305, 714, 315, INK),
    [circle(26, color).at(372 + 40 * i, 42) for i, color in enumerate(RAINBOW)]))

for number, (words, color) in enumerate((("Movie", ORANGE), ("2D / 3D", PURPLE), ("Seats", TEAL)), 1):
    tick = round_button("check", 44, GREEN)
    picture(f"TV_Tag_{number}.png", button(190, 68, row(text(words, 32, WHITE), tick, gap=8), color))
picture("TV_Common_gren.png", rect(160, 60, WHITE, 10, GREEN, 5))
UP = compose(96, 42, polygon([(8, 9), (88, 9), (48, 39)], YELLOW, INK, 4))
picture("TV_Common_up.png", UP)
picture("TV_Common_down.png", UP.flip_y())

for number, (words, name) in enumerate(GENRES, 1):
    picture(f"TV_MovieType_{number}.png", rect(150, 52, lighter(RAINBOW[number - 1], 0.5), 9).add(
        icon(name, 48).at(30, 26), text(words, 30, INK, max_width=84).at(102, 26)))
for number, (words, color) in enumerate((("2D", GREEN), ("3D", PURPLE)), 1):
    picture(f"TV_MovieFormat_{number}.png", rect(100, 48, color, 9).add(text(words, 44, WHITE)))
for number in (1, 2, 3):
    picture(f"TV_MovieSeat_{number}.png", compose(130, 42, row(*[seat()] * number, gap=5)))

picture("TV_tickt.png", compose(
    390, 200, rect(390, 200, YELLOW, 14, ORANGE, 6), box(62, 8, 328, 186, CREAM, 10),
    [[line([(x, 12), (x, 188)], ORANGE, 3, dash=(7, 7)), icon("star", 34).at(star_x, 100)]
     for x, star_x in ((52, 28), (338, 362))], text("TICKET", 42, RED).at(195, 94)))
picture("MTRight_button.png", round_button(icon("printer", 56), 88, GREEN))

PUFFS = ((130, 66, 118), (72, 68, 92), (188, 68, 92), (24, 22, 24), (8, 8, 10))
picture("Ticket_Thinking.png", region(0, 0, 260, 130, [circle(d + 7, INK).at(x, y) for x, y, d in PUFFS],
                                      [circle(d, WHITE).at(x, y) for x, y, d in PUFFS]))

voice("Let's book the ticket first.mp3", "son", within=2)
for name in ("Select the genre of the movie.mp3", "Choose the format of the movie.mp3",
             "Now select the number of seats.mp3", "Give tickets to the customer.mp3"):
    voice(name, "narrator")
effect("Arrow up down tap.mp3", sound.click(700))
effect("bill come out from machine.mp3", sound.scrape(0.9, 12))
