"""Every font that the game asks for."""

from pack.catalogue import font
from pack.fonts import LED, SANS

for name in ("Alpha.ttf", "BD_Cartoon_Shout.ttf", "Big_Bottom_Cartoon.ttf", "Cleopatr_0.ttf", "CooperBlackStd.ttf",
             "Marker Felt.ttf", "bubble_sharp.ttf", "cars_0.ttf", "cute2.ttf"):
    font(name)
font("arialbd_0.ttf", SANS)
font("UniDreamLED.ttf", LED)
