"""The tool kit and the picker of the five repairs, and their celebration."""

from helper._things import hand_saw, shining, trowel, watering_can
from pack import sound
from pack.art import icon, rect
from pack.catalogue import effect, particles, picture
from pack.shapes import CREAM, ORANGE, RAINBOW, RED, WOOD, panel, round_button

KIT = icon("toolbox", width=140)
picture("Tool Kit.png", KIT.pad(10))
picture("Tool Kit with Glow.png", shining(KIT, 10))

picture("tool_Panal.png", panel(620, 610, WOOD, RED, border_width=14))
picture("tool_Close Button.png", round_button("close", 76, RED))

# The jobs need the 6th, 7th, 9th, 11th and 12th.
TOOLS = [*map(icon, ("paintbrush", "scissors", "straight-ruler", "flashlight", "broom", "screwdriver", "hammer",
                     "magnet")),
         hand_saw().rotate(-30), icon("wrench"), trowel().rotate(-25), watering_can(),
         *map(icon, ("pencil", "magnifying-glass-tilted-left", "key"))]
for number, tool in enumerate(TOOLS, 1):
    picture(f"tool_normal_{number}.png", rect(140, 140, CREAM, 24, ORANGE, 5).add(tool.fit(118)))

particles("level_complete3.plist", "particle-confetti.png", duration=1, rate=30, life=3, x=(-600, 600), angle=270,
          speed=(250, 400), spin=(-200, 200), colors=RAINBOW)

effect("toolbox open.mp3", sound.click(500) >> sound.clang(700).gain(0.6))
effect("tool selection.mp3", sound.chime())
effect("WRONG TAP.mp3", sound.buzz())
effect("appreciation.mp3", sound.applause(2.6) + sound.fanfare())
