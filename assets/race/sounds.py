"""The race's voices and effects."""

from pack import sound
from pack.catalogue import effect, voice

voice("Touch on the right or left side of the screen to change the side of the car.mp3", "narrator", within=4.5)
voice("Tap to start button.mp3", "narrator")
voice("Boy Excellent Work.mp3", "son", "Excellent work!")
voice("Sorry level failed.mp3", "narrator", "Sorry, level failed.", within=1.35)
voice("Try again!.mp3", "narrator", within=1.1)

for number, pitch in enumerate((150, 190, 230), 1):
    hum = sound.tone([pitch, pitch, pitch * 0.6], 0.7, "soft").fade(0.25, 0.35)
    effect(f"pass by car_{number}.mp3", (hum + sound.whoosh(0.7)).level(0.25))
effect("car_accident.mp3", sound.crash() + sound.horn().after(0.3))
effect("petrol Collect.mp3", sound.coin())
