"""Every font that the game asks for."""

from pack.catalogue import font
from pack.fonts import LED, SANS, Typeface

HEAVY = Typeface("DejaVu Sans", "DejaVuSans-Bold.ttf", "fonts-dejavu-core")

for name in ("Alpha.ttf", "BD_Cartoon_Shout.ttf", "Cleopatr_0.ttf", "CooperBlackStd.ttf", "Marker Felt.ttf",
             "bubble_sharp.ttf", "cars_0.ttf", "cute2.ttf"):
    font(name)
font("Big_Bottom_Cartoon.ttf", HEAVY)  # Written as small as 15 points, and under thick outlines.
font("arialbd_0.ttf", SANS)
font("UniDreamLED.ttf", LED)
