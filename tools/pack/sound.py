"""Synthesised sounds: a few primitives, ways to combine them, and a vocabulary of ready effects."""

import re
import subprocess
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

from .catalogue import source_digest

RATE = 32000
PEAK = 0.45  # Of a ready effect: well below the voices.
CODECS = {".mp3": ["-c:a", "libmp3lame", "-q:a", "5"], ".m4a": ["-c:a", "aac", "-b:a", "64k"]}


def encode(samples, path):
    """Writes mono samples in the format that the file's extension names."""
    if len(samples) == 0:
        raise ValueError("the sound is empty")
    samples = samples / max(1, np.abs(samples).max() / 0.95)
    command = ["ffmpeg", "-v", "error", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-", "-bitexact",
               *CODECS[path.suffix.lower()], f"file:{path}"]
    result = subprocess.run(command, input=samples.astype("<f4").tobytes(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"ffmpeg: {result.stderr.decode(errors='replace').strip()}")


def _count(seconds):
    return round(seconds * RATE)


def _times(count):
    return np.arange(count) / RATE


def _overlay(*placed):
    """Adds up (start in seconds, samples) pairs."""
    total = np.zeros(max(_count(start) + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[_count(start):_count(start) + len(samples)] += samples
    return total


def _faded(samples, rise, fall):
    times = _times(len(samples))
    return samples * np.minimum(1, times / max(rise, 1e-4)) * np.minimum(1, times[::-1] / max(fall, 1e-4))


def _levelled(samples, peak):
    return samples * peak / max(np.abs(samples).max(), 1e-9)


def _band(samples, low, high):
    hertz = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(samples) / (1 + (low / hertz) ** 4) / (1 + (hertz / high) ** 4), len(samples))


@dataclass(frozen=True)
class Sound:
    """A sound that is computed only when its file is made. `a + b` plays both at once, `a >> b` one after the other."""

    steps: str
    samples: Callable[[], np.ndarray]

    @property
    def recipe(self):
        return source_digest(__file__) + self.steps

    def __add__(self, other):
        return Sound(f"({self.steps}+{other.steps})", lambda: _overlay((0, self.samples()), (0, other.samples())))

    def __rshift__(self, other):
        return Sound(f"({self.steps}>>{other.steps})", lambda: np.concatenate([self.samples(), other.samples()]))

    def after(self, seconds):
        return silence(seconds) >> self

    def repeat(self, times, every):
        """Starts it several times, `every` seconds apart."""
        return self._then(f"repeat{times, every}", lambda s: _overlay(*((i * every, s) for i in range(times))))

    def gain(self, factor):
        return self._then(f"gain({factor})", lambda s: s * factor)

    def level(self, peak=PEAK):
        """Scales it so that its loudest sample is `peak`, of 1."""
        return self._then(f"level({peak})", lambda s: _levelled(s, peak))

    def fade(self, rise=0.01, fall=0.1):
        return self._then(f"fade{rise, fall}", lambda s: _faded(s, rise, fall))

    def decay(self, rate=5):
        """Lets it die away; at rate 5 it is nearly gone by its end."""
        return self._then(f"decay({rate})", lambda s: s * np.exp(-np.linspace(0, rate, len(s))))

    def tremolo(self, hertz, depth=0.6):
        return self._then(f"tremolo{hertz, depth}",
                          lambda s: s * (1 - depth * np.cos(np.pi * hertz * _times(len(s))) ** 2))

    def band(self, low, high):
        """Keeps the frequencies between two bounds."""
        return self._then(f"band{low, high}", lambda s: _band(s, low, high))

    def lasting(self, seconds):
        """Cuts it, or pads it with silence, to an exact length."""
        count = _count(seconds)
        return self._then(f"lasting({seconds})", lambda s: _faded(np.pad(s, (0, count))[:count], 0, 0.01))

    def _then(self, step, change):
        return Sound(f"{self.steps}.{step}", lambda: change(self.samples()))


# Primitives

_WAVES = {  # The strength of each harmonic.
    "sine": [1],
    "soft": [1, 0.3, 0.1],
    "square": [1, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7],
    "saw": [1 / n for n in range(1, 11)],
}
_INSTRUMENTS = {  # Partials as (multiple, strength, decay a second); attack; how long it rings after the note.
    "marimba": ([(1, 1, 6), (4, 0.25, 22), (9.2, 0.04, 50)], 0.003, 0.3),
    "bell": ([(1, 1, 4), (2, 0.35, 6), (3.01, 0.15, 9), (4.2, 0.06, 14)], 0.002, 0.6),
    "piano": ([(1, 1, 3), (2, 0.45, 4), (3, 0.2, 6), (4, 0.1, 8)], 0.005, 0.15),
    "flute": ([(1, 1, 0.5), (2, 0.2, 1), (3, 0.06, 1)], 0.04, 0.06),
    "brass": ([(n, 1 / n, 1 + n / 3) for n in range(1, 7)], 0.025, 0.06),
}
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _hertz(pitch):
    """A frequency, given as a number or as a note such as "C4", "F#5" or "Bb3"."""
    if not isinstance(pitch, str):
        return pitch
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        raise ValueError(f'"{pitch}" is not a note')
    return 440 * 2 ** ((_SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] - 9) / 12 + int(note[3]) - 4)


def silence(seconds):
    return Sound(f"silence({seconds})", lambda: np.zeros(_count(seconds)))


def tone(pitch, seconds, wave="sine", vibrato=0):
    """One pitch, or a glide through a list of them; `vibrato` is a share of the pitch, such as 0.03."""
    pitches = [_hertz(each) for each in (pitch if isinstance(pitch, (list, tuple)) else [pitch])]
    harmonics = _WAVES[wave]

    def samples():
        times = _times(_count(seconds))
        hertz = np.interp(times, np.linspace(0, seconds, len(pitches)), pitches)
        phase = 2 * np.pi * np.cumsum(hertz * (1 + vibrato * np.sin(2 * np.pi * 7 * times))) / RATE
        mixed = sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))
        return _faded(_levelled(mixed, PEAK), 0.004, 0.01)

    return Sound(f"tone{pitch, seconds, wave, vibrato}", samples)


def noise(seconds, low=100, high=6000):
    """Hiss between two frequencies."""
    steps = f"noise{seconds, low, high}"

    def samples():
        white = np.random.default_rng(zlib.crc32(steps.encode())).normal(size=_count(seconds))
        return _faded(_levelled(_band(white, low, high), PEAK), 0.002, 0.005)

    return Sound(steps, samples)


def scatter(sound, seconds, rate):
    """A sound at random moments, pitches and strengths, `rate` times a second: claps, drops, crackles."""
    def samples():
        chance, one = np.random.default_rng(1), sound.samples()
        copies = ((chance.uniform(0, seconds),
                   chance.uniform(0.3, 1) * np.interp(np.arange(0, len(one), chance.uniform(0.75, 1.35)),
                                                      np.arange(len(one)), one))
                  for _ in range(max(1, round(seconds * rate))))
        return _levelled(_overlay(*copies), PEAK)

    return Sound(f"scatter({sound.steps},{seconds},{rate})", samples).lasting(seconds)


def _note(hertz, seconds, instrument):
    partials, attack, ring = _INSTRUMENTS[instrument]
    times = _times(_count(seconds + ring))
    mixed = sum(strength * np.exp(-decay * times) * np.sin(2 * np.pi * hertz * multiple * times)
                for multiple, strength, decay in partials if hertz * multiple < RATE / 2)
    return _faded(mixed, attack, ring)


def _score(notes, tempo):
    """Reads "C5 E5:0.5 -:2 C5+G5" into a list of (start, hertz, seconds), and the whole length."""
    score, start = [], 0
    for word in notes.replace("|", " ").split():
        pitches, _, beats = word.partition(":")
        seconds = float(beats or 1) * 60 / tempo
        score += [(start, _hertz(pitch), seconds) for pitch in pitches.split("+") if pitch != "-"]
        start += seconds
    return score, start


def _play(score, instrument):
    return _levelled(_overlay(*((start, _note(hertz, seconds, instrument)) for start, hertz, seconds in score)), PEAK)


def melody(notes, tempo=240, instrument="marimba"):
    """Notes such as "C5 E5:0.5 - C5+G5:2": a beat each unless ":" says otherwise; "-" rests, "+" joins."""
    score, _ = _score(notes, tempo)
    return Sound(f"melody{notes, tempo, instrument}", lambda: _play(score, instrument))


def tune(notes, chords="", tempo=110, instrument="marimba"):
    """A melody over chords such as "C Am F G", one for each four beats. Its tail rings into its start, so it loops."""
    score, length = _score(notes, tempo)
    beat, backing = 60 / tempo, []
    for bar, chord in enumerate(chords.split()):
        root, third = _hertz(chord.removesuffix("m") + "3"), 3 if chord.endswith("m") else 4
        for step, semitones in enumerate([[0], [third, 7, 12], [-5], [third, 7, 12]]):
            backing += [((4 * bar + step) * beat, root * 2 ** (each / 12), beat * 0.6) for each in semitones]

    def samples():
        mixed = _play(score, instrument)
        if backing:
            mixed = _overlay((0, mixed), (0, 0.55 * _play(backing, "piano")))
        count = _count(length)
        return np.pad(mixed, (0, -len(mixed) % count)).reshape(-1, count).sum(axis=0)

    return Sound(f"tune{notes, chords, tempo, instrument}", samples)


# Ready effects. Those that take a length can be looped.


def click(pitch=900):
    return tone([pitch, pitch * 0.7], 0.07, "soft").decay()


def pop(pitch=400):
    return tone([pitch, pitch * 2.6], 0.09).decay(3)


def bang():
    return (noise(0.2, 200, 5000).decay(9) + thud(150).gain(0.6)).level()


def thud(pitch=130):
    return (tone([pitch * 1.5, pitch, pitch * 0.7], 0.2, "soft").decay() + noise(0.05, 100, 900).decay()).level()


def knock(pitch=420):
    return (tone([pitch, pitch * 0.8], 0.09, "soft").decay(7) + noise(0.03, 600, 3500).decay()).level()


def clang(pitch=900):
    return (tone(pitch, 0.4) + tone(pitch * 2.76, 0.25).gain(0.5) + noise(0.02, 1500, 7000)).decay(7).level()


def crash():
    return (noise(0.9, 150, 4000).decay(6) + thud(90) + clang(520).gain(0.5).after(0.06)).level()


def boing():
    return tone([160, 420, 330, 380], 0.4, "soft", vibrato=0.08).decay(3)


def beep(pitch=880, seconds=0.15):
    return tone(pitch, seconds, "soft").gain(0.7)


def buzz(seconds=0.35):
    """Wrong."""
    return tone([190, 150], seconds, "square").fade().gain(0.55)


def chime(notes="E6 A6"):
    return melody(notes, 520, "bell")


def coin():
    return melody("B5 E6", 800, "bell").lasting(0.45).fade(0, 0.25)


def sparkle(notes="C6 E6 G6 C7 E7"):
    return melody(notes, 1000, "bell").gain(0.7)


def fanfare():
    return (melody("G4 C5 E5 G5:2 E5 C5+E5+G5:5", 460, "brass") + sparkle().after(0.8).gain(0.6)).level()


def sad():
    """Lost."""
    return melody("G4 F#4 F4 E4:3", 220, "brass").gain(0.7)


def whoosh(seconds=0.35):
    return noise(seconds, 500, 2500).fade(seconds * 0.45, seconds * 0.55).gain(0.7)


def splash():
    return (noise(0.6, 500, 5000).decay(4).fade(0.02) + bubbles(0.5).gain(0.5)).level()


def bubbles(seconds=1.0):
    return scatter(tone([500, 1100], 0.05).decay(3), seconds, 22)


def pour(seconds=2.0):
    return (noise(seconds, 700, 4000).gain(0.5) + bubbles(seconds).gain(0.6)).fade(0.1, 0.15)


def scrape(seconds=1.0, strokes=4):
    """Sawing, digging, brushing: so many strokes a second."""
    return noise(seconds, 700, 3200).tremolo(strokes, 1)


def tick(seconds=1.0):
    """A clock: tick and tock in each second."""
    return (knock(1300) + knock(950).after(0.5)).repeat(max(1, round(seconds)), 1).lasting(seconds).gain(0.7)


def engine(seconds=2.0, pitch=70):
    """A motor; a list of pitches revs it."""
    return (tone(pitch, seconds, "saw").tremolo(22, 0.5) + noise(seconds, 60, 500).gain(0.4)).level(0.3)


def horn():
    return (tone(400, 0.18, "saw") + tone(500, 0.18, "saw")).repeat(2, 0.25).level(0.3)


def whistle(seconds=0.5):
    return tone(2300, seconds).tremolo(30).fade(0.02, 0.06).gain(0.5)


def shutter():
    return noise(0.04, 1200, 7000).decay().repeat(2, 0.09)


def applause(seconds=2.5):
    return scatter(noise(0.04, 700, 3500).decay(), seconds, 70).fade(0.15, seconds / 3)


def cheer(seconds=2.0):
    voices = scatter(tone([330, 470, 440, 350], 0.9, "saw", 0.02).band(500, 1800).fade(0.2, 0.4), seconds, 16)
    return (voices.fade(0.1, seconds / 2) + applause(seconds)).level()


def baby_cry(seconds=2.0):
    wail = tone([380, 520, 500, 470, 340], 0.7, "saw", 0.025).band(700, 2600).fade(0.08, 0.2)
    return wail.repeat(max(1, round(seconds / 0.9)), 0.9).lasting(seconds).level(0.35)


def baby_laugh(seconds=1.2):
    giggle = (tone([560, 660, 500], 0.11, "saw").band(600, 2400) + noise(0.11, 1200, 3000).gain(0.15)).fade(0.03, 0.05)
    return giggle.repeat(max(1, int(seconds / 0.17)), 0.17).lasting(seconds).decay(1).level(0.35)


def birds(seconds=2.0):
    return scatter(tone([2400, 3300, 2700], 0.08).fade(0.02, 0.03).repeat(2, 0.11), seconds, 2).gain(0.4)


def waves(seconds=4.0):
    return noise(seconds, 200, 2200).tremolo(1 / seconds, 0.85).gain(0.6)
