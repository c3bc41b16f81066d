"""The air-hockey table."""

from pathlib import PurePath

from pack import sound
from pack.art import background, box, circle, compose, darker, icon, lighter, line, path, row
from pack.catalogue import effect, picture, voice
from pack.puppet import portrait
from pack.shapes import CREAM, LIME, ORANGE, PINK, SKY, WHITE, YELLOW, panel, title

COMPUTER, PLAYER = "#FF5C8A", "#35D6FF"


def glowing(draw, color):
    """`draw(color, width)` as a neon tube."""
    return [draw(color, 22).fade(0.22), draw(color, 10), draw(lighter(color, 0.75), 3)]


def half(color, back, goal_line):
    """One side's cushions, and the goal behind its line."""
    left, right = sorted((back, goal_line))
    bulge = goal_line + (170 if back < goal_line else -170)
    return [box(left, 100, right, 670, color).fade(0.3),
            line([(goal_line, 104), (goal_line, 666)], color, 5, dash=(14, 14)),
            path(f"M{goal_line} 255C{bulge} 255 {bulge} 515 {goal_line} 515", None, color, 4).fade(0.6),
            glowing(lambda tint, width: line([(530, 676), (back, 676), (back, 94), (530, 94)], tint, width), color)]


picture("VG_Bg.png", background(
    box(-128, 0, 1152, 768, "#191447"), box(154, 94, 906, 676, "#262B72"),
    [circle(4, "#4A52A8").at(x, y) for x in range(250, 850, 40) for y in range(125, 670, 40)],
    line([(530, 100), (530, 670)], SKY, 4).fade(0.7), circle(170, None, SKY, 4).at(530, 385).fade(0.7),
    half(COMPUTER, 154, 210), half(PLAYER, 906, 850),
    portrait("father", 170, "happy").at(20, 385), portrait("son", 170, "happy", facing="left").at(1035, 385)))
picture("Ph3_4_up-panel.png", panel(220, 72, CREAM, ORANGE, 22, 5))
picture("VG_Timer1.png", panel(180, 72, CREAM, ORANGE, 22, 5).crop(0, -14, 180, 86))


# A piece's height sets its body's radius. A larger puck could not reach the goal line, a smaller one could skip it.
def mallet(color):
    return compose(80, 80, circle(80, color, WHITE, 4), circle(54, darker(color)), circle(34, lighter(color, 0.6)))


picture("Ph3_4_player-1.png", mallet(COMPUTER))
picture("Ph3_4_player-2.png", mallet(PLAYER))
picture("Ph3_4_stick.png", compose(56, 56, circle(56, YELLOW).fade(0.3), circle(46, YELLOW),
                                   circle(28, None, ORANGE, 4)))

picture("Hocky_Win.png", row(icon("star-struck", 90), title("GOAL!", 80, LIME), gap=12).fit(380, 120))
picture("Hocky_Lose.png", row(icon("face-with-open-mouth", 90), title("Oops!", 80, PINK), gap=12).fit(380, 120))

effect("Hockey Shot 01.mp3", sound.knock(700))
effect("Hockey Shot 02.mp3", sound.knock(560))
effect("Goal Cheer.mp3", sound.cheer(1.4))
effect("Fail Cheer.mp3", sound.melody("G4 E4 C4:2", 320))
effect("goal.m4a", sound.coin())

for name in ("awesome man !!.m4a", "awesome.m4a", "fantastic.m4a", "great.m4a", "marvellous.m4a", "nice done.m4a",
             "oh yeah.m4a", "perfect.m4a", "superb.m4a", "thats great.m4a", "very nice.m4a", "wow ! thats great !!.m4a",
             "yes !!.m4a"):
    voice(name, "son", PurePath(name).stem.replace("thats", "that's"), within=1.5)
for name in ("too good.mp3", "beautiful.mp3", "excellent.mp3", "fantastic.mp3", "genius.mp3", "gorgeous.mp3",
             "very unique.mp3", "wonderful.mp3"):
    voice(name, "father", within=1.2)
for name, words in {"thast wonderful.mp3": "That's wonderful!", "thast perfect.mp3": "That's perfect!",
                    "i love it 2.mp3": "I love it!", "lovely 2.mp3": "Lovely!", "mindbblowing.mp3": "Mind blowing!",
                    "welldone.mp3": "Well done!"}.items():
    voice(name, "father", words, within=1.2)
