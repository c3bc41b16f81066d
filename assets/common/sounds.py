"""The toolkit's effects and lines, and those that several chapters share."""

from pack import sound
from pack.catalogue import effect, voice

effect("Other button.mp3", sound.pop())
effect("otherbutton.mp3", sound.pop(480))
effect("Tap Button.mp3", sound.click())
effect("window pop up open.mp3", sound.melody("C5 G5", 700))
effect("window pop up close.mp3", sound.melody("G5 C5", 700))
effect("put sound.mp3", sound.thud(200))
effect("tool entry.mp3", sound.whoosh())
effect("Sparkle 2.mp3", sound.sparkle("C6 E6 G6 C7"))
effect("Sparkle 3.mp3", sound.sparkle("D6 G6 B6 D7"))
effect("Sparkle 4.mp3", sound.sparkle("E7 C7 G6 C7"))
effect("Sparkle 5.mp3", sound.sparkle("F6 A6 F6 C7"))
effect("PARTICLE.mp3", sound.fanfare())
effect("PARTICLE 1.mp3", sound.sparkle())
effect("Time clock.mp3", sound.tick(2))

# The ball games and the balloons show a number every 0.7 s; the race, which has the second name too, takes about 4 s.
effect("321 go.mp3", sound.beep("E5").repeat(3, 0.7) + sound.beep("E6", 0.5).fade().after(2.1))
effect("321go.mp3", sound.beep("E5").repeat(3, 1.0) + sound.beep("E6", 0.6).fade().after(3.0))
effect("game over.mp3", sound.sad())

# The vocal player: calling the child back, consoling the baby, praising the baby.
for name in ("Hey come back where are you.mp3", "Hey come back.mp3", "Hey where are you.mp3",
             "Oh, my little boy!! don't cry.mp3", "Daddy's here.mp3", "Come on!.mp3",
             "That's my boy.mp3", "You're smiling now.mp3", "Aha!! Having fun.mp3", "Cute smile!.mp3",
             "You're loving it.mp3", "I love your smile.mp3"):
    voice(name, "father", within=2.5)
voice("O..oh!! What happened with my son_.mp3", "father", "Uh oh! What happened with my son?", within=2.5)
voice("Ohw!! Stop crying, my son.mp3", "father", "Oh! Stop crying, my son.", within=2.5)

# Hits and misses in the games.
for name in ("Nice shot.mp3", "amazing.mp3", "awesome.mp3", "good job.mp3", "good one.mp3", "great job.mp3",
             "great.mp3", "intelligent.mp3", "lovely.mp3", "marvellous.mp3", "nice.mp3", "perfect.mp3",
             "not there.mp3", "try again.mp3", "you missed it.mp3"):
    voice(name, "father", within=1.5)
voice("fantatic.mp3", "father", "Fantastic!", within=1.5)
voice("a aw.mp3", "father", "Uh oh!", within=1.5)
voice("ops.mp3", "father", "Oops!", within=1.5)

# Both the office and its introduction say this.
voice("Let's have some fun in dad's office.mp3", "narrator", within=2.66)
