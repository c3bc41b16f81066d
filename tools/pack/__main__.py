"""The command line."""

import argparse
import sys
from pathlib import Path

from . import builder, icons

ROOT = Path(__file__).resolve().parents[2]


def parse_arguments():
    parser = argparse.ArgumentParser(prog="pack", description="Builds the asset pack; see docs/pack.md.")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "pack", help="where Qev/ is made")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets", help="the folder of catalogue folders")
    parser.add_argument("--sheet", nargs="+", metavar=("OUT.png", "PATTERN"),
                        help="build, then draw the pictures whose name, FOLDER or FOLDER/CATALOGUE matches")
    parser.add_argument("--icons", nargs="+", metavar="WORD",
                        help="list the icons whose name holds a word; with --sheet OUT.png, draw them")
    return parser.parse_args()


def write_sheet(path, pictures):
    from . import sheet

    if not pictures:
        sys.exit("pack: no picture matches")
    sheet.write(path, pictures)
    print(f"pack: {len(pictures)} pictures in {path}")


def show_icons(words, sheet_arguments):
    from .art import icon, render

    for word in words:
        print(f"{word}: {' '.join(icons.search(word)) or '(none)'}")
    if sheet_arguments:
        names = dict.fromkeys(name for word in words for name in icons.search(word))
        write_sheet(sheet_arguments[0], [(name, render(icon(name, 112))) for name in names])


def main():
    arguments = parse_arguments()
    out = icons.folder = arguments.out.resolve()
    if arguments.icons:
        return show_icons(arguments.icons, arguments.sheet)
    if not arguments.assets.is_dir():
        sys.exit(f"pack: there is no folder {arguments.assets}")
    status = 0
    try:
        print(builder.build(arguments.assets.resolve(), out))
    except builder.BuildError as error:
        print(error, file=sys.stderr)
        status = 1
    if arguments.sheet:
        from .sheet import built_pictures

        write_sheet(arguments.sheet[0], list(built_pictures(out, arguments.sheet[1:] or ["*"])))
    return status


if __name__ == "__main__":
    sys.exit(main())
