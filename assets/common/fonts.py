"""The fonts that the game asks for. The planting makes its own."""

from pack.catalogue import font
from pack.fonts import HEAVY, LED, SANS

for name in ("Alpha.ttf", "BD_Cartoon_Shout.ttf", "Cleopatr_0.ttf", "CooperBlackStd.ttf", "Marker Felt.ttf",
             "bubble_sharp.ttf", "cute2.ttf"):
    font(name)
font("Big_Bottom_Cartoon.ttf", HEAVY)  # Written as small as 15 points, and under thick outlines.
font("arialbd_0.ttf", SANS)
font("UniDreamLED.ttf", LED)
