"""Backgrounds that several chapters use."""

from pack import rooms
from pack.art import box, gradient
from pack.catalogue import picture
from pack.shapes import GREEN, LIME, RED

# The main screen and the baby's ride. The dark verge carries the white "Privacy Policy".
picture("View_40_bgi-pad.png", rooms.outdoors(
    rooms.fence(height=90).on(512, 285), rooms.house(230).on(560, 280), rooms.tree(270, fruit=RED).on(-30, 262),
    rooms.tree(330, LIME).on(1090, 258), rooms.bush(130).on(730, 268), rooms.footpath(56, 190),
    box(rooms.LEFT, 0, rooms.RIGHT, 60, gradient(GREEN, "#2C8F45"))))
