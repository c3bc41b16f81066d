"""The `skeleton` verb: samples a cast's motions and writes the files of docs/asset-formats.md."""

import json
from itertools import accumulate
from math import remainder
from pathlib import Path

from .. import art as drawing
from ..catalogue import EntryError, asset, source_digest
from . import atlas
from .rig import Transform, Troupe

_SAMPLES_PER_SECOND = 30
_FEWEST_SAMPLES = 24
# How far a track may stray from its samples to save a key, and the decimals that it is written with.
_PRECISION = {"rotation": (0.5, 1), "translation": (0.35, 1), "scale": (0.004, 3), "color": (0.01, 2)}
_SMALLEST_SCALE = 0.001  # keys multiply the set-up scale, so it must not be 0
_SOURCES = (*sorted(Path(__file__).parent.glob("*.py")), drawing.__file__)  # with the code that renders the atlas


def skeleton(name, cast, animations=None, *, shown_at=1):
    """Defines NAME.json, NAME.atlas and NAME.atlas.png.

    `cast` lists Puppets and Props from back to front. `animations` maps a name, or a tuple of names, to `seconds` or to
    `(seconds, motions)`. `shown_at` is the scale at which the game shows it, so that it is rendered sharp.
    """
    try:
        troupe = Troupe(cast)
        scripts = _scripts(troupe, animations or {})
    except (TypeError, ValueError) as error:
        raise EntryError(f'"{name}.json": {error}') from error

    def make(folder):
        data = describe(troupe, scripts)
        image, regions, data["pictures"] = atlas.pack(_pieces_shown(troupe, data), shown_at)
        image.save(folder / f"{name}.atlas.png")
        for extension, content in (("json", data), ("atlas", {"image": f"{name}.atlas.png", "regions": regions})):
            (folder / f"{name}.{extension}").write_text(json.dumps(content, separators=(",", ":")))

    asset([f"{name}.json", f"{name}.atlas", f"{name}.atlas.png"],
          repr((source_digest(*_SOURCES), cast, scripts, shown_at)), make)


def _scripts(troupe, animations):
    """{animation: (duration, {member: motion})}"""
    scripts = {}
    for names, value in animations.items():
        duration, motions = value if isinstance(value, tuple) else (value, {})
        if not isinstance(duration, (int, float)) or duration <= 0:
            raise ValueError(f"{names!r} needs a duration above 0: seconds, or (seconds, motions)")
        for name in [names] if isinstance(names, str) else names:
            scripts[name] = duration, troupe.parts_for(motions)
    for member in troupe.members.values():
        if unknown := set(member.only or ()) - scripts.keys():
            raise ValueError(f"{member.name} shows only in {sorted(unknown)}, which are not among the animations")
    return scripts


def _pieces_shown(troupe, data):
    shown = {slot.get("picture") for slot in data["slots"]}
    shown |= {key[1] for animation in data["animations"] for tracks in animation["slots"].values()
              for key in tracks.get("picture", ())}
    shown.discard(None)
    pieces = troupe.pictures()
    if unknown := shown - pieces.keys():
        raise ValueError(f"there are no pictures {sorted(unknown)}")
    return {name: pieces[name] for name in sorted(shown)}


def _number(value, decimals):
    value = round(value, decimals)
    return int(value) if value == int(value) else value


def _values(frame, setup):
    """{(section, bone or slot, list): values}, as a key would have to give them."""
    values = {}
    for name, bone in frame.bones.items():
        rest = setup.bones[name]
        values["bones", name, "rotation"] = (bone.rotation - rest.rotation,)
        values["bones", name, "translation"] = bone.x - rest.x, bone.y - rest.y
        values["bones", name, "scale"] = bone.scale_x / rest.scale_x, bone.scale_y / rest.scale_y
    for name, (_, picture, opacity) in frame.slots.items():
        values["slots", name, "picture"] = (picture,)
        values["slots", name, "color"] = 1, 1, 1, opacity
    return values


def _differ(kind, values, others):
    if values == others:
        return False
    return kind == "picture" or any(abs(a - b) > _PRECISION[kind][0] for a, b in zip(values, others))


def _corners(samples, first, last, tolerance):
    """The indices after `first`, up to `last`, that straight lines must pass through to follow the samples."""

    def error(index):
        share = (index - first) / (last - first)
        return max(abs(a + (b - a) * share - c) for a, b, c in zip(samples[first], samples[last], samples[index]))

    worst = max(range(first + 1, last), key=error, default=None)
    if worst is None or error(worst) <= tolerance:
        return [last]
    return _corners(samples, first, worst, tolerance) + _corners(samples, worst, last, tolerance)


def _keys(kind, samples, duration):
    """The fewest keys that play like evenly spaced samples."""
    last = len(samples) - 1
    if kind == "picture":
        kept = [0] + [index for index in range(1, last + 1) if samples[index] != samples[index - 1]]
        return [[_number(duration * index / last, 3), *samples[index]] for index in kept]
    if kind == "rotation":  # take the short way from sample to sample, or a limb would whirl where its angle wraps
        samples = list(accumulate(samples, lambda old, new: (old[0] + remainder(new[0] - old[0], 360),)))
    tolerance, decimals = _PRECISION[kind]
    moves = any(_differ(kind, sample, samples[0]) for sample in samples)
    kept = [0] + (_corners(samples, 0, last, tolerance) if moves else [])
    return [[_number(duration * index / last, 3), *(_number(value, decimals) for value in samples[index])]
            for index in kept]


def _bone(setup, name):
    entry = {"name": name} | ({"parent": setup.parents[name]} if name in setup.parents else {})
    for field, value in setup.bones[name]._asdict().items():
        value = _number(value, 3 if field.startswith("scale") else 1)
        if value != Transform._field_defaults[field]:
            entry[field] = value
    return entry


def _slot(setup, name):
    bone, picture, opacity = setup.slots[name]
    return ({"name": name, "bone": bone} | ({"picture": picture} if picture else {})
            | ({"color": [1, 1, 1, opacity]} if opacity != 1 else {}))


def describe(troupe, scripts):
    """A skeleton's JSON, but for its pictures."""
    setup = troupe.frame({})
    for name, bone in setup.bones.items():
        setup.bones[name] = bone._replace(scale_x=bone.scale_x or _SMALLEST_SCALE,
                                          scale_y=bone.scale_y or _SMALLEST_SCALE)
    samples = {}
    for name, (duration, motions) in scripts.items():
        count = max(_FEWEST_SAMPLES, round(duration * _SAMPLES_PER_SECOND))
        samples[name] = [_values(troupe.frame(motions, duration * (index / count), duration, name), setup)
                         for index in range(count + 1)]

    # The engine resets nothing between animations, so what one of them changes, all of them key.
    tracks = [track for track, rest in _values(setup, setup).items()
              if any(_differ(track[2], values[track], rest) for series in samples.values() for values in series)]
    animations = []
    for name, (duration, _) in scripts.items():
        animation = {"name": name, "duration": duration, "bones": {}, "slots": {}}
        for track in tracks:
            section, target, kind = track
            series = [values[track] for values in samples[name]]
            animation[section].setdefault(target, {})[kind] = _keys(kind, series, duration)
        animations.append(animation)
    return {"bones": [_bone(setup, name) for name in setup.bones],
            "slots": [_slot(setup, name) for name in troupe.slots], "animations": animations}
