"""The icon set: installed with npm on first use, with the box of each drawing's ink measured once."""

import base64
import difflib
import functools
import hashlib
import json
import os
import re
import subprocess
import tarfile
import tempfile
from pathlib import Path

PACKAGE = "@iconify-json/fluent-emoji-flat"
VERSION = "1.2.6"
SHA512 = "RY47RgPb47fYUiyrA64sIOL0+UU02s29sXpNBbIQRBUlPlfNFTKUmZDERGuxDs/7yNGWqQYvuaSYM1M4fRXlUw=="
SKIN_TONES = ("light", "medium-light", "medium", "medium-dark", "dark")
GRID = 32  # Every icon is drawn in a square of this side.

folder = Path(__file__).resolve().parents[2] / "build" / "pack"  # The builder points this at its --out.


def find(name):
    """Returns an icon's SVG and the (left, top, width, height) of its ink."""
    icons = _icons()
    if name not in icons:
        near = ", ".join(difflib.get_close_matches(name, icons, 5)) or "nothing"
        raise ValueError(f'no icon is called "{name}" (nearest: {near})')
    return icons[name]


def search(word):
    """Lists the names that contain a word, without the variants for skin tones."""
    icons = _icons()
    variants = {f"{name}-{tone}" for name in icons for tone in SKIN_TONES}
    return [name for name in icons if word.lower() in name and name not in variants]


@functools.cache
def _icons():
    # Measured by this module and drawn by art: the index of other code is measured again, as a clean build would.
    code = hashlib.sha256(b"".join(Path(__file__).with_name(name).read_bytes() for name in ("icons.py", "art.py")))
    index = folder / f"icons-{VERSION}-{code.hexdigest()[:16]}.json"
    if not index.exists():
        _install(index)
    return json.loads(index.read_bytes())


def _install(index):
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=folder) as scratch:
        npm = subprocess.run(["npm", "pack", "--prefer-offline", "--ignore-scripts", "--loglevel=error",
                              f"{PACKAGE}@{VERSION}"], cwd=scratch, capture_output=True, text=True)
        if npm.returncode != 0:
            raise RuntimeError(f"npm could not fetch {PACKAGE}: {npm.stderr.strip()}")
        archive = next(Path(scratch).glob("*.tgz"))
        if hashlib.sha512(archive.read_bytes()).digest() != base64.b64decode(SHA512):
            raise RuntimeError(f"{PACKAGE} {VERSION} does not have the pinned checksum")
        with tarfile.open(archive) as tar:
            icons = json.load(tar.extractfile("package/icons.json"))["icons"]
        bodies = {name: _own_ids(name, icon["body"]) for name, icon in icons.items()}
        staged = Path(scratch, index.name)
        staged.write_text(json.dumps(dict(zip(bodies, zip(bodies.values(), _measure(list(bodies.values())))))))
        os.replace(staged, index)
    for old in folder.glob("icons-*.json"):
        if old != index:
            old.unlink(missing_ok=True)


def _own_ids(name, body):
    """Prefixes the ids in a drawing, so that two icons can share a picture."""
    return re.sub(r'(\bid="|url\(#|href="#)', rf"\g<1>{name}-", body)


def _measure(bodies, columns=57, cell=64):
    from .art import Art, render  # Here, because art imports this module.

    corners = [(i % columns * cell, i // columns * cell) for i in range(len(bodies))]
    cells = (f'<svg x="{x}" y="{y}" width="{cell}" height="{cell}" viewBox="0 0 {GRID} {GRID}">{body}</svg>'
             for (x, y), body in zip(corners, bodies))
    ink = render(Art(columns * cell, corners[-1][1] + cell, "".join(cells))).getchannel("A")
    for x, y in corners:
        left, top, right, bottom = ink.crop((x, y, x + cell, y + cell)).getbbox() or (0, 0, cell, cell)
        yield [value * GRID / cell for value in (left, top, right - left, bottom - top)]
