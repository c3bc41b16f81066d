"""The free typefaces that the pack is made with."""

import functools
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Typeface:
    family: str
    file: str
    package: str

    @functools.cache
    def path(self):
        for path in Path("/usr/share/fonts").rglob(self.file):
            return path
        raise FileNotFoundError(f"{self.file} is missing; install the package {self.package}")

    def width(self, words):
        """The width of a line of text at size 1."""
        return self._measurer().getlength(words) / 1000

    @functools.cache
    def _measurer(self):
        from PIL import ImageFont

        return ImageFont.truetype(str(self.path()), 1000, layout_engine=ImageFont.Layout.BASIC)


COMIC = Typeface("Comic Neue", "ComicNeue-Bold.otf", "fonts-comic-neue")
SANS = Typeface("Liberation Sans", "LiberationSans-Bold.ttf", "fonts-liberation")
LED = Typeface("DSEG7 Classic", "DSEG7Classic-Bold.ttf", "fonts-dseg")
HEAVY = Typeface("DejaVu Sans", "DejaVuSans-Bold.ttf", "fonts-dejavu-core")
