"""What is said on the walk and at the ice-cream trolley, and the man who keeps it."""

from pack import rooms
from pack.art import box, circle, compose, icon, rect
from pack.catalogue import picture, voice
from pack.puppet import Prop, Puppet, chain, portrait, skeleton
from pack.shapes import BROWN, CREAM, LIME, ORANGE, PINK, SLATE, TEAL, WHITE, YELLOW

voice("This beach is so beautiful. I loved it.mp3", "son", within=3.52)
voice("Yeah it is.mp3", "father", within=1.49)
voice("It is the same beach I used to come in my childhood with my father.mp3", "father", within=4.4)
voice("Oh that's great!.mp3", "son", within=2.3)

voice("Dad! Look, there's an ice cream trolley.mp3", "son", within=3.94)
voice("Yeah. Do you want to have an ice-cream my son_.mp3", "father", within=3.03)
voice("Yes, daddy.mp3", "son", within=1.54)
voice("Come on, then.mp3", "father", within=0.89)
voice("What would you like to have little boy_.mp3", "man", within=2.35)
voice("I want to have an ice-cream.mp3", "son", within=2.87)

picture("CommonStory_ShopKeeper.png", compose(108, 124, rect(108, 124, LIME), portrait("seller", 120).on(54, 0))
        .clip(18).add(rect(108, 124, None, 17, ORANGE, 4)))

# The speech panel hides the trolley's wheels.
CONE = icon("soft-ice-cream", height=96).outline(3, BROWN)
TROLLEY = compose(
    340, 330, [CONE.on(x, 214) for x in (36, 92)], icon("ice-cream", height=70).on(156, 222),
    box(14, 44, 326, 214, CREAM, 14), [box(x, 44, x + 28, 214, PINK) for x in range(44, 300, 56)],
    box(0, 204, 340, 228, TEAL, 10), circle(116, WHITE, TEAL, 6).at(170, 128), CONE.at(170, 128),
    [[circle(76, WHITE, SLATE, 11).on(x, 0), circle(18, YELLOW).at(x, 38)] for x in (66, 274)])


def for_a_moment(what):
    return {"seller": chain(((), 0.01), (what, 1.6), ((), 0.3))}


skeleton("9", [
    Prop("parasol", rooms.parasol(300, PINK).scale(1.4, 1.55), (-150, 305), pivot=(0.5, 0)),
    Puppet("seller", (-50, 260), 420, facing="left"),
    Prop("trolley", TROLLEY, (-130, 205), pivot=(0.5, 0)),
], {
    ("Idle", "Idle_EB"): 2,
    "Left": (2, for_a_moment("look_ahead")),
    "Random": (2, for_a_moment("wave happy")),
    "Random_2": (2, for_a_moment("nod happy")),
    "Lipsing": (1.2, {"seller": "explain"}),
})
