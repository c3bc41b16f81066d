"""Contact sheets: many pictures at a glance, each with its name and size."""

from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import fonts
from .builder import PACK_FOLDER, Manifest

WIDTH, CAPTION = 1920, 30


def built_pictures(out, patterns):
    """Yields (name, image) for each picture whose name or catalogue matches a pattern."""
    for name, record in sorted(Manifest(out).files.items(), key=lambda item: (item[1]["catalogue"], item[0])):
        source = Path(record["catalogue"])
        keys = (name, source.parent.name, f"{source.parent.name}/{source.stem}")
        if name.lower().endswith((".png", ".jpg", ".jpeg")) and any(
                fnmatchcase(key, pattern) for key in keys for pattern in patterns):
            yield name, Image.open(out / PACK_FOLDER / name)


def write(path, pictures):
    """Lays out (name, image) pairs; the fewer they are, the larger."""
    columns = min(12, max(2, round((len(pictures) * 1.3) ** 0.5)))
    width = WIDTH // columns
    height = min(width * 3 // 4, max(image.height for _, image in pictures) + 8) + CAPTION
    sheet = Image.new("RGB", (WIDTH, height * -(-len(pictures) // columns)), "#8E99A8")
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(fonts.SANS.path()), 12)
    for i, (name, image) in enumerate(pictures):
        left, top = i % columns * width, i // columns * height
        small = image.convert("RGBA")
        small.thumbnail((width - 8, height - CAPTION - 8))
        sheet.paste(small, (left + (width - small.width) // 2, top + (height - CAPTION - small.height) // 2), small)
        pen.rectangle((left, top + height - CAPTION, left + width, top + height), "#2B303B")
        pen.text((left + 4, top + height - CAPTION), f"{name}\n{image.width} x {image.height}", "white", font,
                 spacing=2)
    sheet.save(path)
