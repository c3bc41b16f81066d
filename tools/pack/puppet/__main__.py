"""The preview command."""

import argparse
import sys
from pathlib import Path

from . import preview
from .looks import CAST


def main():
    parser = argparse.ArgumentParser(prog="pack.puppet", description="Draws a contact sheet; see docs/puppets.md.")
    parser.add_argument("sheet", metavar="OUT.png")
    parser.add_argument("names", metavar="NAME", nargs="*", help="built skeletons, without .json; none: the cast")
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[3] / "build" / "pack",
                        help="where the pack was built")
    parser.add_argument("--frames", type=int, default=3, help="moments of each animation")
    parser.add_argument("--size", type=int, default=300, help="of a frame, in pixels")
    parser.add_argument("--motions", metavar="WHO", choices=CAST, help="draw the library of motions instead")
    arguments = parser.parse_args()
    try:
        cells = [cell for name in arguments.names
                 for cell in preview.skeleton_cells(arguments.out / "Qev", name, arguments.frames, arguments.size)]
    except FileNotFoundError as error:
        sys.exit(f"pack.puppet: {error.filename} is not built")
    if arguments.motions:
        cells += preview.motion_cells(arguments.motions)
    preview.write_sheet(arguments.sheet, cells or preview.cast_cells())


if __name__ == "__main__":
    main()
