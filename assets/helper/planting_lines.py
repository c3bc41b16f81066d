"""What the planting's narrator says and the child thinks. A line must end before its subtitle goes."""

import struct

from pack.catalogue import asset, texts, voice
from pack.fonts import COMIC


def enlarged_font(name, factor):
    """With fewer units to its em, a font's letters come out larger at every size."""
    def make(folder):
        data = bytearray(COMIC.path().read_bytes())
        (head,) = struct.unpack_from(">I", data, data.index(b"head") + 8)
        (units,) = struct.unpack_from(">H", data, head + 18)
        struct.pack_into(">H", data, head + 18, round(units / factor))
        (folder / name).write_bytes(data)

    asset([name], f"{COMIC.file} x {factor}", make)


def script(clips, keys, speaker, lines):
    for number, (seconds, words) in lines.items():
        voice(clips % number, speaker, words, within=seconds)
        texts({keys % number: words})


# The game sets the subtitles at only 20 points. Their panel holds four lines of about 40 letters.
enlarged_font("cars_0.ttf", 1.25)

script("Ph1_Common%d.mp3", "P1_T%d", "narrator", {
    1: (10.19, "Let's grow a plant! First we need a hole in the ground. Tap the shiny spade in the boy's hand, and he "
               "will dig one."),
    2: (12.15, "What a good hole! Which plant shall we grow: a lily, a sunflower or an orange tree? Drag a pot to the "
               "hole to drop its seed in."),
    3: (7.61, "The seed likes it dark and warm. Push the heap of soil back over the hole."),
    4: (3.9, "Now drag the watering can to the seed."),
})
script("Ph1_Lily%d.mp3", "P1_L%d", "narrator", {
    5: (23.0, "Look, the seed is waking up! Its roots grow down to drink water. Its stalks grow up to the light. "
              "Then come the leaves, which make food from sunshine."),
    6: (3.5, "Tap a leaf, and see what grows!"),
    7: (13.4, "What lovely lilies! Their colour and sweet smell call the bees. Let's pick them. Drag each flower to "
              "the basket."),
    8: (5.8, "Drag all the lilies into the boy's basket."),
    9: (11.9, "Well done! The basket is full of lilies. With soil, water and sunshine, you grew them from one little "
              "seed."),
    10: (3.0, "Tap each bud to open it."),
})
script("Ph1_SunFlower%d.mp3", "P1_S%d", "narrator", {
    5: (7.8, "Look! The roots grow down, and a tall stem grows up."),
    6: (6.0, "Tap the three little leaves on the stem to open them."),
    7: (17.1, "The leaves catch the sunshine, and the roots send water up the stem. That makes the bud open into a big "
              "sunflower. Now drag the sun across the sky!"),
    8: (17.02, "A young sunflower loves the light. All day long it turns its face to follow the sun, from morning "
               "until evening. Drag the sun, and watch it turn."),
    9: (5.9, "Touch the sun, and move it across the sky."),
    10: (6.8, "See? The sunflower turns to look at the sun."),
    11: (11.9, "Well done! You grew a sunflower, and now you know how it got its name."),
})
script("Ph1_Orange%d.mp3", "P1_T%d", "narrator", {
    5: (10.4, "Look! The roots grow down, and a little tree comes up. A young tree is called a sapling."),
    6: (6.4, "Tap the sapling to help it grow big and strong."),
    7: (4.95, "Year after year, it grows into a tall tree."),
    8: (25.2, "The roots drink water, and the trunk carries it up. The leaves make food from sunshine. Now the tree "
              "is ready to blossom. Tap its leaves!"),
    9: (5.45, "Tap the leaves at the top of the tree."),
    10: (10.0, "What pretty white blossoms! Each one can become a fruit. Tap them one by one."),
    11: (11.4, "The oranges are ripe and juicy. Let's pick them! Drag each one to the basket."),
    12: (9.1, "Drag all the oranges into the boy's basket."),
    13: (11.36, "Well done! The basket is full. Inside each orange are seeds, and each seed can become a new tree."),
})
script("ph1_Plants_tab_%d.mp3", "P1_PT%d", "son", {
    1: (6.7, "Plants need soil, water and sunshine to grow."),
    2: (12.0, "Plants give us fruit to eat, shade to play in, and fresh air to breathe. Let's look after them!"),
    3: (3.5, "I love gardening with Dad!"),
    4: (5.24, "I will water my plant every day."),
})

# What the two labels hold before their first line.
texts({"season_tab_4": "I wonder what will grow.", "ph1_season_1": "Let's plant!"})
