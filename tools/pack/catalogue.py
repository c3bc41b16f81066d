"""The verbs of a catalogue. Each one only records an entry; the builder makes those that are out of date."""

import functools
import hashlib
import inspect
import plistlib
import shutil
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from . import art as drawing
from . import fonts

TEXTS_FILE = "MultiLanguage.plist"
LANGUAGE_COUNT = 11


class EntryError(Exception):
    """A catalogue entry that cannot be made. The message starts with its name."""


@dataclass(frozen=True)
class Entry:
    names: tuple
    digest: str
    make: Callable[[Path], None]
    origin: str  # "assets/FOLDER/FILE.py:LINE"


@dataclass
class Registry:
    """What the catalogues have defined so far."""

    entries: list = field(default_factory=list)
    origins: dict = field(default_factory=dict)
    texts: dict = field(default_factory=dict)
    source: Path | None = None  # The catalogue being read,
    label: str = "the builder"  # and what messages call it.

    def origin(self):
        """The catalogue's outermost line that is running."""
        frame, place = inspect.currentframe(), self.label
        while frame:
            if frame.f_code.co_filename == str(self.source):
                place = f"{self.label}:{frame.f_lineno}"
            frame = frame.f_back
        return place


registry = Registry()


def asset(names, recipe, make):
    """Defines files of any kind: `make(folder)` writes all of `names`, and runs again whenever `recipe` changes."""
    origin = registry.origin()
    for name in names:
        if not name or "/" in name or name in (".", ".."):
            raise EntryError(f'"{name}": not a plain file name')
        if name in registry.origins:
            raise EntryError(f'"{name}": defined twice, first in {registry.origins[name]}')
        registry.origins[name] = origin
    digest = hashlib.sha256("\0".join([*names, recipe]).encode()).hexdigest()[:24]
    registry.entries.append(Entry(tuple(names), digest, make, origin))


@functools.cache
def source_digest(*files):
    """A hash of source files, for the recipe of something that their code makes."""
    return hashlib.sha256(b"".join(Path(file).read_bytes() for file in files)).hexdigest()


def _require(condition, name, complaint):
    if not condition:
        raise EntryError(f'"{name}": {complaint}')


def picture(name, art):
    """A PNG or JPEG, by the name's extension, as large as the drawing."""
    _require(isinstance(art, drawing.Art), name, f"needs an Art, not a {type(art).__name__}")
    extension = Path(name).suffix.lower()
    _require(extension in (".png", ".jpg", ".jpeg"), name, "a picture is a .png or a .jpg")
    # The code that draws and writes it is as much its recipe as the drawing is.
    recipe = source_digest(drawing.__file__) + drawing.document(art)
    asset([name], recipe, lambda folder: drawing.save(art, folder / name))


def _clip(name, recipe, samples):
    from . import sound

    _require(Path(name).suffix.lower() in sound.CODECS, name, "a clip is a .mp3 or a .m4a")
    asset([name], recipe, lambda folder: sound.encode(samples(), folder / name))


def voice(name, speaker, text=None, within=None):
    """A spoken clip, no longer than `within` seconds. Without a text it says its own name."""
    from . import sound, speech

    _require(speaker in speech.SPEAKERS, name, f'no speaker "{speaker}"; there are {", ".join(speech.SPEAKERS)}')
    _require(within is None or within >= speech.SHORTEST_SLOT, name, f"{within} s is too short to say anything")
    words = text or speech.words_of(name)
    _require(any(letter.isalnum() for letter in words), name, "has no words to say")
    recipe = repr((source_digest(speech.__file__, sound.__file__), speaker, words, within))  # sound encodes it
    _clip(name, recipe, lambda: speech.speak(words, speaker, within))


def effect(name, sound):
    """A synthesised clip; see `pack.sound`."""
    from .sound import Sound

    _require(isinstance(sound, Sound), name, f"needs a Sound, not a {type(sound).__name__}")
    _clip(name, sound.recipe, sound.samples)


def music(name, notes, chords="", tempo=110, instrument="marimba", volume=0.3):
    """A tune that loops; see `pack.sound.tune`."""
    from .sound import tune

    effect(name, tune(notes, chords, tempo, instrument).level(volume))


def _plist(name, content):
    try:
        data = plistlib.dumps(content)
    except TypeError as error:
        raise EntryError(f'"{name}": {error}') from error
    asset([name], data.decode(), lambda folder: (folder / name).write_bytes(data))


_PARTICLE_KEYS = {"x", "y", "angle", "speed", "gravity", "size", "endScale", "spin", "colors", "endAlpha", "additive"}


def particles(name, texture, duration, rate, life, **keys):
    """A particle system, with the keys of docs/asset-formats.md. Colours may be "#RRGGBB" or "#RRGGBBAA"."""
    unknown = keys.keys() - _PARTICLE_KEYS
    _require(not unknown, name, f"unknown keys {sorted(unknown)}")
    if "colors" in keys:
        keys["colors"] = [[channel / 255 for channel in bytes.fromhex((color + "FF")[1:9])]
                          if isinstance(color, str) else color for color in keys["colors"]]
    _plist(name, {"texture": texture, "duration": duration, "rate": rate, "life": life, **keys})


def _point(point):
    return f"{{ {point[0]:g},{point[1]:g} }}"


def fixture(*polygons, radius=None, centre=(0, 0), density=1.0, friction=0.2, restitution=0.0, category=1,
            mask=0xFFFF, group=0, sensor=False, id=None):
    """For `body`: convex polygons, each a list of 3 to 8 points, or a circle of `radius`."""
    keys = {"density": float(density), "friction": float(friction), "restitution": float(restitution),
            "filter_categoryBits": category, "filter_maskBits": mask, "filter_groupIndex": group,
            "isSensor": int(sensor)}
    if id is not None:
        keys["id"] = id
    if radius is not None:
        return keys | {"fixture_type": "CIRCLE", "circle": {"radius": float(radius), "position": _point(centre)}}
    if not polygons or not all(3 <= len(points) <= 8 for points in polygons):
        raise ValueError("a fixture needs a radius, or polygons of 3 to 8 points")
    return keys | {"fixture_type": "POLYGON", "polygons": [[_point(point) for point in points] for points in polygons]}


def body(*fixtures, anchor=(0.5, 0.5)):
    """For `shapes`."""
    return {"anchorpoint": _point(anchor), "fixtures": list(fixtures)}


def shapes(name, bodies, ptm_ratio=32, format=1):
    """Physics shapes: `bodies` maps a name to a `body(fixture(...), ...)`."""
    _plist(name, {"metadata": {"format": format, "ptm_ratio": ptm_ratio}, "bodies": bodies})


def font(name, typeface=fonts.COMIC):
    """One of `pack.fonts`, under the name that the game asks for."""
    asset([name], typeface.file, lambda folder: shutil.copyfile(typeface.path(), folder / name))


def texts(table):
    """Adds {key: text} to the game's texts. Two catalogues may give one key only if they agree on it."""
    for key, text in table.items():
        _require(isinstance(text, str), key, "a text is a string")
        known, origin = registry.texts.setdefault(key, (text, registry.origin()))
        _require(known == text, key, f"this text is defined twice, first in {origin}")


def finish():
    """Defines the file that all catalogues contribute to."""
    _plist(TEXTS_FILE, {key: [text] * LANGUAGE_COUNT for key, (text, _) in registry.texts.items()})
