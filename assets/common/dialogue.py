"""The speech panel of the stories and the beach, and the portraits on it."""

from pack.art import compose, rect
from pack.catalogue import picture
from pack.puppet import portrait
from pack.shapes import ORANGE, SKY, YELLOW, panel

picture("CommonStory_Panel.png", panel(700, 152, radius=20))

for name, who, color in (("CommonStory_Dad.png", "father", YELLOW), ("CommonStory_Boy.png", "son", SKY)):
    picture(name, compose(108, 124, rect(108, 124, color), portrait(who, 120).on(54, 0)).clip(18).add(
        rect(108, 124, None, 17, ORANGE, 4)))
