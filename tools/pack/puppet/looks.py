"""Who the puppet can be: body proportions, and the wardrobe of the cast."""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Build:
    """Proportions in drawing units. A puppet is scaled from these to the height that it is cast at."""

    head: float  # radius
    torso: float  # from the hips to the neck
    chest: float  # half the torso's width
    arm: float  # each of its two bones
    arm_width: float
    leg: float  # each of its two bones
    leg_width: float
    usual_height: float  # in points

    @property
    def ankle(self):
        return self.leg_width * 0.55

    @property
    def height(self):
        return self.ankle + 2 * self.leg + self.torso + 2.05 * self.head


MAN = Build(head=59, torso=120, chest=44, arm=54, arm_width=25, leg=64, leg_width=35, usual_height=400)
WOMAN = Build(head=57, torso=110, chest=37, arm=50, arm_width=21, leg=62, leg_width=28, usual_height=380)
CHILD = Build(head=54, torso=76, chest=31, arm=36, arm_width=18, leg=37, leg_width=25, usual_height=270)
BABY = Build(head=50, torso=56, chest=30, arm=24, arm_width=18, leg=19, leg_width=23, usual_height=150)

FAIR, TAN, BROWN, DARK = "#ffd3ae", "#f3b98a", "#cf9062", "#a06a45"


@dataclass(frozen=True)
class Look:
    """One character. Colours are "#rrggbb"."""

    build: Build
    hairdo: str
    hair: str
    top: str
    bottom: str
    shoes: str = "#5b4038"
    skin: str = FAIR
    sleeves: str = "short"  # or "long"
    legwear: str = "trousers"  # or "shorts", "skirt"
    extras: str = ""  # words out of EXTRAS
    accent: str = "#ffffff"  # of a tie, a star, stripes, an apron, a bow or a cap


EXTRAS = set("collar tie star stripes apron bib belly necklace lashes glasses shades moustache beard cap bow".split())

_MOTHER = Look(WOMAN, "long", "#7a3f24", "#f2668b", "#f2668b", "#b8375f", legwear="skirt", extras="lashes necklace")

CAST = {
    "father": Look(MAN, "quiff", "#4d3024", "#35a0e8", "#36507f", extras="collar"),
    "office_father": Look(MAN, "quiff", "#4d3024", "#bfe2fa", "#36507f", sleeves="long", extras="collar tie",
                          accent="#e8493f"),
    "mother": _MOTHER,
    "pregnant_mother": replace(_MOTHER, extras="lashes necklace belly"),
    "son": Look(CHILD, "tousled", "#6b3d22", "#f4553f", "#2f74c9", "#ffc531", legwear="shorts", extras="star",
                accent="#ffe066"),
    "baby": Look(BABY, "curl", "#8a5230", "#7fd8e8", "#7fd8e8", "#fff1b0", legwear="shorts", extras="bib"),
    "girl": Look(CHILD, "pigtails", "#d9772b", "#a56be0", "#a56be0", "#f2668b", legwear="skirt", extras="lashes bow",
                 accent="#ff7fa8"),
    "girl2": Look(CHILD, "bun", "#2e2430", "#ffc531", "#22b3a6", "#e8493f", BROWN, legwear="skirt",
                  extras="lashes collar"),
    "boy": Look(CHILD, "curly", "#2e2430", "#4cbf5a", "#6d5a8f", "#e8493f", DARK, legwear="shorts", extras="stripes"),
    "boy2": Look(CHILD, "fringe", "#eab543", "#ff9a2e", "#3d7f6c", extras="glasses collar"),
    "boy3": Look(CHILD, "fringe", "#33262a", "#7a6ff0", "#4a5568", "#f4553f", TAN, legwear="shorts", extras="cap",
                 accent="#22b3a6"),
    "man": Look(MAN, "curly", "#2e2430", "#f5a623", "#55606e", skin=BROWN, extras="collar"),
    "woman": Look(WOMAN, "bob", "#33262a", "#22b3a6", "#47508f", "#e8493f", TAN, extras="lashes necklace"),
    "teacher": Look(WOMAN, "bun", "#5a3a2e", "#7bc05a", "#7c5295", sleeves="long", legwear="skirt",
                    extras="lashes glasses collar"),
    "doctor": Look(MAN, "fringe", "#33262a", "#eef4f8", "#58b5b0", skin=TAN, sleeves="long", extras="glasses tie",
                   accent="#35a0e8"),
    "stranger": Look(MAN, "fringe", "#55463f", "#646779", "#3a3c4a", "#26262e", TAN, sleeves="long",
                     extras="shades beard cap", accent="#3a3c4a"),
    "seller": Look(MAN, "fringe", "#3d2b24", "#ff8a65", "#55606e", skin=TAN, extras="apron moustache cap"),
    "grandfather": Look(MAN, "bald", "#d5d7de", "#b5835a", "#5f6b5a", sleeves="long",
                        extras="glasses moustache collar"),
    "grandmother": Look(WOMAN, "bun", "#d5d7de", "#b58be0", "#6d5a8f", sleeves="long", legwear="skirt",
                        extras="lashes glasses necklace"),
}


def look_of(who, **changes):
    """The look of a member of the cast, with some of its fields changed."""
    if who not in CAST:
        raise ValueError(f"no puppet is called {who!r}; there are: {', '.join(CAST)}")
    look = replace(CAST[who], **changes)
    if unknown := set(look.extras.split()) - EXTRAS:
        raise ValueError(f"unknown extras {sorted(unknown)}; there are: {', '.join(sorted(EXTRAS))}")
    return look
