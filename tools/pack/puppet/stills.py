"""Puppets as still drawings."""

from math import ceil, hypot

from ..art import Art
from .rig import Prop, Puppet, Troupe, apply, bounds, multiply

_FLIP = (1, 0, 0, -1, 0, 0)
_MARGIN = 2


def _draw(cast, motions, moment, slots=None):
    """SVG with the skeleton's origin at (0, 0), and its bounds."""
    troupe = Troupe(cast)
    # So short a duration that every motion makes one pass.
    frame = troupe.frame(troupe.parts_for(motions), moment * 0.01, 0.01)
    pictures = troupe.pictures()
    svg, circles = [], []
    for slot in troupe.slots:
        bone, picture, opacity = frame.slots[slot]
        if picture is None or (slots and slot.rpartition(".")[2] not in slots):
            continue
        part, scale = pictures[picture]
        matrix = multiply(_FLIP, multiply(frame.world[bone], (scale, 0, 0, -scale, 0, 0)))
        numbers = " ".join(f"{value:.4f}" for value in matrix)
        svg.append(f'<g transform="matrix({numbers})" opacity="{opacity:g}">{part.svg}</g>')
        circles += [(*apply(matrix, x, y), radius * hypot(*matrix[:2])) for x, y, radius in part.hull]
    return "".join(svg), bounds(circles or [(0, 0, 0)])


def tableau(cast, motions=(), moment=0):
    """Puppets and props at a `moment` (0 to 1) of their motions, as an Art just large enough for them."""
    svg, (left, top, right, bottom) = _draw(cast, motions, moment)
    return Art(ceil(right - left) + 2 * _MARGIN, ceil(bottom - top) + 2 * _MARGIN,
               f'<g transform="translate({_MARGIN - left:.2f} {_MARGIN - top:.2f})">{svg}</g>')


def cutout(cast, slots, centre, motions=(), moment=0):
    """Some slots of a cast, as an Art centred on a point of it: one part of a figure that the game puts together."""
    svg, (left, top, right, bottom) = _draw(cast, motions, moment, slots)
    x, y = centre[0], -centre[1]
    half_width, half_height = ceil(max(x - left, right - x)) + _MARGIN, ceil(max(y - top, bottom - y)) + _MARGIN
    return Art(2 * half_width, 2 * half_height,
               f'<g transform="translate({half_width - x:.2f} {half_height - y:.2f})">{svg}</g>')


def figure(who, pose="idle", height=None, *, moment=0, holding=None, facing="right", **changes):
    """One puppet, `height` tall if it stood, perhaps `holding` an Art in its near hand."""
    cast = [Puppet(who, height=height, facing=facing, pose=pose, **changes)]
    if holding:
        cast.append(Prop("held", holding, on=f"{who}.near_hand"))
    return tableau(cast, moment=moment)


def portrait(who, size=160, pose="smile", *, facing="right", **changes):
    """Head and shoulders, in a square."""
    puppet = Puppet(who, facing=facing, pose=pose, **changes)
    svg, _ = _draw([puppet], (), 0)
    _, (left, top, right, _) = _draw([puppet], (), 0, slots=("head", "hair"))
    side = 3.25 * puppet.look.build.head * puppet.scale
    box = f"{(left + right - side) / 2:.2f} {top - side * 0.03:.2f} {side:.2f} {side:.2f}"
    return Art(size, size, f'<svg width="{size}" height="{size}" viewBox="{box}">{svg}</svg>')
