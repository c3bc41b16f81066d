"""Sentences spoken by flite, in a voice for each character."""

import re
import subprocess
import tempfile
import wave
from typing import NamedTuple

import numpy as np

from .sound import RATE


class Speaker(NamedTuple):
    voice: str
    pitch: float  # Played this much faster, which also makes the speaker sound smaller.


SPEAKERS = {
    "narrator": Speaker("slt", 1.0),
    "father": Speaker("rms", 1.04),
    "mother": Speaker("slt", 1.08),
    "son": Speaker("slt", 1.27),
    "girl": Speaker("slt", 1.38),
    "baby": Speaker("slt", 1.65),
    "man": Speaker("awb", 1.0),
    "woman": Speaker("slt", 0.93),
}
SHORTEST_SLOT = 0.2
PADDING = 0.08  # An encoder may lengthen a clip by this much.
PEAK = 0.8


def words_of(name):
    """The sentence in a file name, without its extension, its numbering and its underscores."""
    words = re.sub(r"^Ph\d+_|\s*\(\d+\)$", "", name.rpartition(".")[0].strip())
    words = re.sub(r"_+$", "?", words).replace("_", " ").replace("&", " and ")
    words = re.sub(r"\.{2,}", ", ", words)
    return " ".join((words.lower() if words.isupper() else words).split())


def speak(words, speaker, within=None):
    """Returns the samples of a sentence, spoken faster if it would not fit `within` seconds."""
    voice, pitch = SPEAKERS[speaker]
    limit = within - PADDING if within else float("inf")
    stretch = pitch
    for _ in range(4):
        samples, rate = _flite(words, voice, stretch)
        seconds = len(samples) / rate / pitch
        if seconds <= limit:
            break
        stretch *= 0.98 * limit / seconds
    # Resampling shifts the pitch, and squeezes out whatever is still too long.
    samples = np.fft.irfft(np.fft.rfft(samples), int(min(seconds, limit) * RATE))
    return samples * PEAK / np.abs(samples).max()


def _flite(words, voice, stretch):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch:.3f}", "-t", words,
                        "-o", file.name], check=True, capture_output=True)
        with wave.open(file.name) as clip:
            samples, rate = np.frombuffer(clip.readframes(clip.getnframes()), "<i2") / 32768, clip.getframerate()
    loud = np.flatnonzero(np.abs(samples) > 0.02 * np.abs(samples).max())
    margin = rate // 50
    return samples[max(0, loud[0] - margin):loud[-1] + margin], rate
