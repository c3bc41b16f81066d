"""The drawings of a puppet's parts: SVG in drawing units, y down, with the part's joint at the origin."""

from dataclasses import dataclass
from functools import cache

INK = "#3b2626"
LIPS = "#a8323e"
TEAR = "#6cc8f7"

# Bare arms have a darker rim, or a hand would vanish in front of a face.
_RIM, _RIM_SHADE = 2.6, 0.2

# Heads are drawn with a radius of 100 about their centre, which lies this far from the neck joint.
HEAD_CENTRE = (4, -86)


@dataclass(frozen=True)
class Piece:
    """A drawing, and circles (x, y, radius) whose bounds are the drawing's."""

    svg: str
    hull: tuple


def shade(colour, amount):
    """The colour moved towards a warm dark."""
    channels = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(c + (dark - c) * amount):02x}" for c, dark in zip(channels, (70, 20, 50)))


def _oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" fill-opacity="{opacity}"/>'


def _disc(x, y, radius, fill):
    return _oval(x, y, radius, radius, fill)


def _shape(path, fill, rounding=0):
    edge = f' stroke="{fill}" stroke-width="{rounding:g}" stroke-linejoin="round"' if rounding else ""
    return f'<path d="{path}" fill="{fill}"{edge}/>'


def _line(path, colour, width):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def _limb(length, top_width, end_width, fill, cuff=False):
    """A tapering limb that hangs from its joint: round at both ends, or cut off straight like a sleeve."""
    top, end = top_width / 2, end_width / 2
    close = f"q{-end:g} {end * 0.3:g} {-2 * end:g} 0" if cuff else f"a{end:g} {end:g} 0 0 1 {-2 * end:g} 0"
    return _shape(f"M{-top:g} 0a{top:g} {top:g} 0 0 1 {2 * top:g} 0L{end:g} {length:g}{close}Z", fill)


# Limbs. Those on the far side are a little darker, which is all the depth that a flat figure needs.

def _upper_arm(look, depth):
    length, width = look.build.arm, look.build.arm_width
    cloth = shade(look.top, depth + 0.09)
    if look.sleeves == "long":
        svg = _limb(length, width * 1.25, width * 1.08, cloth)
    else:
        svg = (_limb(length, width + _RIM, width * 0.94 + _RIM, shade(look.skin, depth + _RIM_SHADE), cuff=True)
               + _limb(length, width, width * 0.94, shade(look.skin, depth))
               + _limb(length * 0.6, width * 1.3, width * 1.25, cloth, cuff=True))
    return Piece(svg, ((0, 0, width * 0.65), (0, length, width * 0.6)))


def _forearm(look, depth):
    length, width = look.build.arm, look.build.arm_width

    def bare(skin, rim):
        return (_limb(length, width * 0.94 + rim, width * 0.78 + rim, skin)
                + _oval(0, length, width * 0.56 + rim / 2, width * 0.62 + rim / 2, skin)
                + _line(f"M0 {length - width * 0.3:g}l{width * 0.58:g} {width * 0.16:g}", skin, width * 0.4 + rim))

    svg = bare(shade(look.skin, depth + _RIM_SHADE), _RIM) + bare(shade(look.skin, depth), 0)
    if look.sleeves == "long":
        svg += _limb(length - width * 0.7, width * 1.08, width * 1.02, shade(look.top, depth + 0.09), cuff=True)
    return Piece(svg, ((0, 0, width * 0.55), (0, length, width * 0.88)))


def _thigh(look, depth):
    length, width = look.build.leg, look.build.leg_width
    cloth = shade(look.bottom, depth)
    bare = _limb(length, width * 0.9, width * 0.78, shade(look.skin, depth))
    if look.legwear == "skirt":  # half a skirt on each thigh, so that it swings and sits with the legs
        flare = look.build.chest * 1.7
        svg = bare + _limb(length * 0.9, look.build.chest * 1.1, flare, shade(look.bottom, 0.07), cuff=True)
        hem = tuple((side * flare / 2, length * 0.9, 2) for side in (-1, 1))
        return Piece(svg, ((0, 0, width * 0.75), (0, length, width * 0.4)) + hem)
    if look.legwear == "shorts":
        svg = bare + _limb(length * 0.7, width * 1.15, width * 1.12, cloth, cuff=True)
    else:
        svg = _limb(length, width * 1.15, width * 0.96, cloth)
    return Piece(svg, ((0, 0, width * 0.6), (0, length, width * 0.56)))


def _shin(look, depth):
    length, width = look.build.leg, look.build.leg_width
    if look.legwear == "trousers":
        svg = _limb(length, width * 0.96, width * 0.8, shade(look.bottom, depth))
    else:
        svg = _limb(length, width * 0.78, width * 0.64, shade(look.skin, depth))
    return Piece(svg, ((0, 0, width * 0.5), (0, length, width * 0.4)))


def _foot(look, depth):
    size = look.build.leg_width / 20
    shoe = (_shape("M-9 0Q-9-3-6-2Q0 0 6-2C13-1 21 1 21 8Q21 10 18 10H-7Q-10 10-10 7Z", shade(look.shoes, depth))
            + _line("M-8.5 9.6H19.5", shade("#f4efe9", depth + 0.04), 2.8))
    hull = tuple((x * size, y * size, 2 * size) for x, y in ((-8, -1), (-8, 9), (19, 9), (17, 3)))
    return Piece(f'<g transform="scale({size:g})">{shoe}</g>', hull)


def _pelvis(look):
    half = look.build.chest * (0.9 if look.legwear == "skirt" else 0.72)
    colour = shade(look.bottom, 0.07) if look.legwear == "skirt" else look.bottom
    return Piece(_oval(0, 0, half, half * 0.5, colour), ((-half / 2, 0, half / 2), (half / 2, 0, half / 2)))


# What is printed on or worn over a torso, which is drawn 100 wide from the hips (y 0) to the neck (y -130).
_TRIMMINGS = {
    "belly": lambda look: _oval(30, -32, 52, 46, look.top) + _line("M56-58Q70-48 71-32", "#ffffff70", 5),
    "stripes": lambda look: "".join(_shape(f"M-49.5 {y}q50 8 99 0v13q-50 8-99 0Z", look.accent) for y in (-80, -48)),
    "star": lambda look: _shape("M12-90l7 15 16 2-12 12 3 17-14-8-14 8 3-17-12-12 16-2Z", look.accent, 5),
    "apron": lambda look: (_shape("M-14-88H34L43-40V2H-30V-40Z", look.accent, 8)
                           + _line("M-12-88L-16-124M32-88L26-124", look.accent, 6)
                           + _shape("M-8-42H28Q28-18 10-18T-8-42Z", look.top)),
    "bib": lambda look: _oval(8, -104, 33, 42, look.accent) + _disc(10, -84, 8, "#ffc531"),
    "tie": lambda look: _shape("M8-113l-5 8 3 6-6 42 9 11 9-11-7-42 3-6Z", look.accent, 4),
    "collar": lambda look: _shape("M-15-129L7-113L-8-103L-20-120ZM24-129L9-113L22-104L29-120Z", "#ffffff", 4),
    "necklace": lambda look: "".join(_disc(x, y, 4.2, "#fff6dc") for x, y in
                                     ((-16, -117), (-10, -109), (-2, -104), (7, -102), (16, -104), (23, -110))),
}


def _torso(look):
    build, extras = look.build, look.extras.split()
    waist = 38 if look.legwear == "skirt" else 50
    svg = _shape(f"M-16-130H18Q50-126 50-92Q{waist} -45 50-4Q50 5 0 6Q-50 5-50-4Q{-waist} -45-50-92Q-50-126-16-130Z",
                 look.top)
    svg += _shape("M-13-146H21V-128Q19-114 6-113Q-11-114-13-128Z", shade(look.skin, 0.08))
    svg += "".join(draw(look) for name, draw in _TRIMMINGS.items() if name in extras)
    half = build.chest
    hull = [(0, -build.torso * 1.13 + half, half), (-half + 6, 0, 6), (half - 6, 0, 6)]
    if "belly" in extras:
        hull.append((half * 0.6, -build.torso * 0.25, half * 1.05))
    return Piece(f'<g transform="scale({half / 50:g} {build.torso / 130:g})">{svg}</g>', tuple(hull))


def _hair(look):
    """The hair behind the body, the hair over the face, and the hull of both."""
    hair, back = look.hair, shade(look.hair, 0.18)
    parted = _shape("M-104 30C-126-60-66-116 4-114C76-114 118-62 102 14C92-14 62-34 42-66C16-34-36-22-74-18"
                    "Q-80 4-86 16Z", hair) + _line("M-66-70Q-44-94-10-96", "#ffffff30", 9)
    crown = ((0, -6, 112),)
    if look.hairdo == "quiff":
        return "", _shape("M-98 8C-122-44-100-92-58-100C-30-128 40-128 84-116C98-112 98-98 92-86C108-66 106-36 99-12"
                          "Q92-40 74-56C36-38-20-44-54-58Q-56-32-72-22L-76 14Q-84 18-86 6Z", hair) + _line(
                              "M-40-92Q0-112 50-104", "#ffffff28", 9), crown + ((20, -70, 54), (80, -100, 20))
    if look.hairdo == "tousled":
        return "", _shape("M-98 10C-120-40-98-88-52-102L-58-118Q-36-120-20-110Q-8-128 14-128L12-110C80-112 116-60 99-8"
                          "Q90-34 78-46Q72-36 58-32Q56-46 48-54Q30-34 4-32Q10-44 8-54Q-20-30-52-32Q-62-24-72-20"
                          "L-76 10Z", hair, 5) + _line("M-68-68Q-50-88-24-92", "#ffffff28", 9), crown + ((0, -90, 41),)
    if look.hairdo == "fringe":
        return "", _shape("M-98 10C-124-60-66-112 2-112C74-112 116-60 99-6Q94-28 84-42Q10-32-58-44Q-64-26-73-20"
                          "L-77 12Z", hair), crown
    if look.hairdo == "curly":
        curls = ((-90, -22, 22), (-80, -56, 30), (-50, -82, 33), (-10, -92, 35), (32, -88, 34), (66, -70, 29),
                 (88, -42, 19))
        return "", "".join(_disc(*curl, hair) for curl in curls), crown + curls
    if look.hairdo == "bald":
        return "", _oval(-90, -22, 20, 30, hair) + _oval(96, -26, 9, 22, hair), ((0, 0, 110),)
    if look.hairdo == "curl":
        return "", _line("M2-88C-8-116 26-126 30-106C32-96 18-94 16-102M-6-88Q-22-96-22-108", hair, 9), crown + (
            (14, -100, 22),)
    if look.hairdo == "long":
        return _shape("M-106-20C-114 40-136 84-122 122C-108 156-50 152 0 146C50 152 104 150 112 116"
                      "C120 82 108 40 104-20Z", back), parted, crown + ((-80, 102, 48), (68, 100, 48))
    if look.hairdo == "bob":
        return _shape("M-108-20C-126 50-122 98-76 100H70C116 98 118 50 104-20Z", back), parted, crown + (
            (-72, 52, 48), (66, 52, 48))
    if look.hairdo == "bun":
        return _disc(-52, -104, 42, back), parted, crown + ((-52, -104, 42),)
    if look.hairdo == "pigtails":
        tail = "M96-34C140-50 160 0 150 40Q146 62 128 76C128 50 96 40 96-34Z"
        tails = _shape(tail, back) + f'<g transform="translate(-6 0) scale(-1 1)">{_shape(tail, back)}</g>'
        return tails, parted, crown + ((112, 20, 42), (-118, 20, 42))
    raise ValueError(f"unknown hairdo {look.hairdo!r}")


def _head(look, hair):
    extras = look.extras.split()
    svg = _shape("M-98-6C-98-66-54-98 2-98C60-98 100-62 100-4C106 60 62 94 8 94C-52 94-98 60-98-6Z", look.skin)
    if "beard" in extras:
        svg += _shape("M-86 30Q-50 60-20 44Q20 26 60 44Q84 54 98 32C92 76 56 102 8 102C-44 102-80 74-86 30Z",
                      look.hair)
    svg += hair + _oval(-95, 22, 17, 20, look.skin) + _line("M-92 14Q-103 18-95 30", shade(look.skin, 0.18), 4.5)
    if "cap" in extras:
        svg += (_shape("M-104-36C-104-96-54-120 0-120C56-120 98-94 101-48Z", look.accent)
                + _line("M-96-40Q10-60 122-48", shade(look.accent, 0.16), 17))
    if "bow" in extras:
        svg += (_shape("M-62-88L-96-88L-78-54ZM-62-88L-48-118L-28-86Z", look.accent, 12)
                + _disc(-62, -86, 11, shade(look.accent, 0.18)))
    return svg


def _features(look):
    """What never changes in a face, and lies over the eyes and the mouth."""
    extras = look.extras.split()
    svg = _oval(-42, 44, 17, 11, "#ff6f6f", 0.36) + _oval(73, 44, 13, 10, "#ff6f6f", 0.36)
    svg += _line("M20 24Q33 32 20 37", shade(look.skin, 0.24), 5)
    if "moustache" in extras:
        svg += _shape("M20 42C4 34-8 46-18 48C-8 60 12 58 20 50C28 58 46 60 56 48C46 46 36 34 20 42Z", look.hair)
    if "glasses" in extras:
        svg += _line("M-44 8a26 25 0 1 0 52 0a26 25 0 1 0-52 0M29 8a25 25 0 1 0 50 0a25 25 0 1 0-50 0M8 4Q18-2 29 4",
                     "#5b4a6b", 5)
    if "shades" in extras:
        svg += _shape("M-46-10H80V12Q78 30 54 30T26 2H12Q8 30-18 30T-46 12Z", "#26262e", 4)
        svg += _line("M-32 12L-20 0M42 12L54 0", "#ffffff60", 5)
    return svg


def _eyes(look):
    lashes = "lashes" in look.extras.split()
    brow_colour = shade(look.hair, 0.2)

    def pair(draw):
        """Draws the eye on the right of the picture, and mirrors it for the other."""
        return (f'<g transform="translate(54 8)">{draw(1)}</g>'
                f'<g transform="translate(-18 8) scale(-1 1)">{draw(-1)}</g>')

    def brows(path):
        return pair(lambda side: _line(path, brow_colour, 4.5 if lashes or look.build.head < 55 else 7))

    def opened(size):
        return pair(lambda side: _oval(0, 0, 11.5 * size, 15 * size, INK) + _disc(3.5 * side, -6, 4.6, "#fff")
                    + _disc(-4 * side, 6, 2.2, "#ffffffb0") + (_line("M8-8L17-13M10-2L19-4", INK, 3.5) * lashes))

    def shut(path):
        return pair(lambda side: _line(path, INK, 6))

    calm, worried, raised = brows("M-11-29Q1-36 13-28"), brows("M-12-33Q0-25 14-23"), brows("M-11-34Q1-42 13-33")
    tears = pair(lambda side: _shape("M14 12Q2 32 6 38Q14 48 22 38Q26 32 14 12Z", TEAR))
    return {
        "open": calm + opened(1),
        "blink": calm + shut("M-13 3Q0 8 13 3"),
        "closed": calm + shut("M-13 2Q0 15 13 2"),
        "happy": calm + shut("M-13 6Q0-13 13 6"),
        "sad": worried + opened(1),
        "cry": worried + shut("M13-7L-11 3L13 8") + tears,
        "wide": raised + opened(1.22),
        "angry": brows("M-14-19L13-30") + opened(0.92),
    }


def _mouths():
    def opened(outline, tongue):
        return _shape(outline, LIPS, 4) + _oval(*tongue, "#ff8b8b")

    return {
        "smile": _line("M-3 53Q19 75 42 53", LIPS, 6),
        "talk": opened("M4 55Q19 58 35 55Q34 76 19 76T4 55Z", (19, 71, 9, 5)),
        "laugh": (opened("M-6 51Q19 56 45 51Q42 82 19 82T-6 51Z", (19, 75, 13, 7))
                  + _line("M3 56Q19 59 36 56", "#fff", 6)),
        "sad": _line("M4 68Q19 53 35 68", LIPS, 6),
        "cry": opened("M-3 76Q-1 50 19 50T42 76Q19 82-3 76Z", (19, 74, 13, 5)),
        "surprised": _oval(19, 65, 10, 13, LIPS),
        "flat": _line("M7 62Q19 65 32 62", LIPS, 6),
    }


@cache
def parts_of(look):
    """Every drawing of a look, by name. Eyes and mouths are called "eyes-open", "mouth-smile" and so on."""
    size = look.build.head / 100

    def on_head(svg, hull=((18, 20, 80),)):
        x, y = HEAD_CENTRE
        return Piece(f'<g transform="scale({size:g}) translate({x} {y})">{svg}</g>',
                    tuple(((cx + x) * size, (cy + y) * size, radius * size) for cx, cy, radius in hull))

    back_hair, front_hair, hull = _hair(look)
    if "cap" in look.extras.split():
        hull += ((120, -48, 12), (0, -20, 102))
    parts = {"pelvis": _pelvis(look), "torso": _torso(look), "head": on_head(_head(look, front_hair), hull),
             "features": on_head(_features(look))}
    if back_hair:
        parts["hair"] = on_head(back_hair, hull)
    for side, depth in (("near", 0), ("far", 0.07)):
        for name, draw in (("arm", _upper_arm), ("forearm", _forearm), ("thigh", _thigh), ("shin", _shin),
                           ("foot", _foot)):
            parts[f"{side}_{name}"] = draw(look, depth)
    parts |= {f"eyes-{name}": on_head(svg) for name, svg in _eyes(look).items()}
    parts |= {f"mouth-{name}": on_head(svg) for name, svg in _mouths().items()}
    return parts
