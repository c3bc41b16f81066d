"""The splash, the main screen, the lists' backdrop, the introduction, the exit popup and the review screen."""

from pack import rooms
from pack.art import background, box, column, compose, gradient, icon, rect, row, text
from pack.catalogue import music, particles, picture, voice
from pack.puppet import figure, portrait
from pack.shapes import (CREAM, GOLD, GREY, NIGHT, ORANGE, PURPLE, RAINBOW, RED, SKY, TEAL, WHITE, YELLOW,
                         button, crossed, glyph, heart, panel, rays, round_button, star, title)


def logo(size):
    """The game's name, each letter in its own colour and a little askew."""
    letters = [title(letter, size, RAINBOW[i % 8]).rotate(4 if i % 2 else -4) for i, letter in enumerate("Kelmorath")]
    return row(*letters, gap=-size * 0.27).outline(size * 0.06)


def labelled(words, sign):
    return row(text(words, 50, WHITE), sign, gap=12)


picture("Splash.png", compose(1024, 768, rays(1024, 768, SKY), logo(160).at(512, 610),
                              figure("father", "wave", 420).on(450, 70),
                              figure("son", "cheer", 280, facing="left").on(640, 70), heart(80).at(660, 420)))

# The main screen; the baby's ride has the same backdrop.
picture("MS_Title.png", column(logo(140), text("Father & Son", 56, WHITE, NIGHT), gap=-14).fit(660, 250))
picture("MS_play.png", round_button("play", 210, ORANGE))
picture("Setting_Sound_Off.png", crossed(round_button("music", color=GREY)))
picture("Setting_Music_On.png", round_button("speaker", color=PURPLE))  # The "Music" switch is the voices'.
picture("Setting_Music_Off.png", crossed(round_button("speaker", color=GREY)))
voice("Kelmorath.mp3", "narrator")
music("MAIN SCREEN MUSIC.mp3", tempo=116, chords="C Am F G C Am G C F C F G C Am G C", notes="""
    E5 G5 C6 G5 | A5 G5:.5 E5:.5 C5:2 | F5 A5 C6 A5 | G5:1.5 F5:.5 D5:2 |
    E5 G5 C6 G5 | A5 C6:.5 B5:.5 A5 E5 | G5 F5:.5 E5:.5 D5 G5 | C5:3 - |
    A5:1.5 A5:.5 C6 A5 | G5:1.5 G5:.5 E5:2 | F5:.5 G5:.5 A5 F5 C5 | D5 G5 B5:2 |
    C6 G5 E5 G5 | A5 E5:.5 G5:.5 A5:2 | G5 B5 D6 B5 | C6:3 -""")

# The map and the lists: quiet, because thumbnails and blue titles cover it.
picture("LS_Bg.png", background(
    rooms.sky(), rooms.clouds().fade(0.6), rooms.cloud(150).at(1040, 690).fade(0.6), rooms.hills(90), rooms.grass(90),
    rooms.tree(190, fruit=ORANGE).on(-30, 60), rooms.tree(150).on(1090, 70), rooms.house(96).on(530, 66),
    [rooms.flower(44, RAINBOW[i * 3 % 8]).on(x, 16 + i % 2 * 18) for i, x in enumerate(range(110, 1000, 140))]))
picture("Setting_Home-Button.png", round_button("home"))
music("LEVEL SCREEN MUSIC.mp3", tempo=92, instrument="bell", volume=0.16,  # Soft: it plays on under all narration.
      chords="F C Dm Bb F C Bb F Bb F Gm C F Dm C F", notes="""
    A4 C5 F5:2 | E5 D5 C5:2 | D5 F5 A5 F5 | D5:3 - | A4 C5 F5 A5 | G5:2 E5 C5 | D5 F5 D5 Bb4 | A4:3 - |
    D5:2 F5:2 | C5:2 A4:2 | Bb4 D5 G5 F5 | E5:3 - | F5 C5 A4 C5 | D5:2 F5:2 | G5 E5 C5 E5 | F5:3 -""")

picture("IntroPopup.png", panel(660, 410).add(star(54).rotate(15).at(40, 372), star(54).rotate(-15).at(620, 372)))
picture("SkipBTN.png", button(220, 84, labelled("Skip", glyph("skip", 54))))

picture("Exit_Popup.png", panel(520, 300, gradient("#4A5BB0", NIGHT), WHITE))
# The game writes Yes or No ten points above the middle, so the button's face is drawn there.
picture("Exit_PopupBtn.png", compose(128, 96, button(128, 76, color="#E5731C").at(64, 57)))

picture("WriteReview_bg.png", background(
    rooms.sky(), rooms.clouds().fade(0.6), rooms.hills(200), rooms.grass(200),
    box(140, 256, 970, 500, CREAM, 30, ORANGE, 7),
    figure("father", "wave", 380).on(10, 60), figure("son", "cheer", 260, facing="left").on(1050, 60)))
picture("WriteReviewIcon.png", compose(170, 170, rays(170, 170), portrait("father", 150).on(60, 0),
                                       portrait("son", 104, facing="left").on(126, 0)).clip(36).add(
    rect(170, 170, None, 34, WHITE, 7)))
picture("Kelmorath.png", logo(110).fit(480, 150))
picture("WriteReview_Btn.png", button(400, 110, labelled("Write a review", star(58)), ORANGE))
voice("Tell us how your dad is best in the world_ .mp3", "narrator")
particles("GlitterParticle.plist", "particle-sparkle.png", duration=0.8, rate=70, life=(0.6, 1.1), x=(-260, 260),
          y=(-55, 55), angle=(0, 360), speed=(20, 90), size=(20, 44), spin=(-120, 120), colors=(WHITE, YELLOW, GOLD))

# The language picker. The box is shown turned by a quarter.
picture("PopUp_Box.png", panel(640, 760, border=TEAL))
picture("PopUp_Close.png", round_button("close", 80, RED))
GREETINGS = ("Ni hao", "Namaste", "Hello", "Hallo", "Olá", "Ciao", "Halo", "Hej", "Hola", "Hoi", "Bonjour")
for number, greeting in enumerate(GREETINGS):
    picture(f"Language_{number}.png", button(250, 250, column(icon("globe-with-meridians", 110),
                                                              text(greeting, 62, WHITE)), RAINBOW[number % 8]))
