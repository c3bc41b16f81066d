"""Renders a skeleton's pictures, trims them and packs them into one image."""

from math import ceil, floor, sqrt

from ..art import Art, render
from .rig import bounds

PADDING = 2
_SLACK = 6  # pixels round a piece's hull, for strokes that stick out of it


def _shelves(sizes):
    """Places {name: (width, height)} in rows, tallest first. Returns {name: (x, y)} and the size of the whole."""
    area = sum((width + PADDING) * (height + PADDING) for width, height in sizes.values())
    limit = max([ceil(sqrt(area) * 1.15)] + [width + 2 * PADDING for width, _ in sizes.values()])
    places, x, y, right, bottom = {}, PADDING, PADDING, PADDING, PADDING
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + width + PADDING > limit:
            x, y = PADDING, bottom
        places[name] = x, y
        x += width + PADDING
        right, bottom = max(right, x), max(bottom, y + height + PADDING)
    return places, (right, bottom)


def _cut_outs(pieces, density):
    """{name: (image, x, y)}: each piece trimmed, and its centre in pixels from its joint, y down."""
    cells = {}
    for name, (piece, scale) in pieces.items():
        left, top, right, bottom = (edge * scale * density for edge in bounds(piece.hull))
        left, top = floor(left) - _SLACK, floor(top) - _SLACK
        cells[name] = left, top, ceil(right) + _SLACK - left, ceil(bottom) + _SLACK - top
    # One drawing holds them all, since starting the renderer costs more than a limb does.
    places, size = _shelves({name: cell[2:] for name, cell in cells.items()})
    sheet = render(Art(*size, "".join(
        f'<svg x="{places[name][0]}" y="{places[name][1]}" width="{width}" height="{height}" '
        f'viewBox="{left} {top} {width} {height}"><g transform="scale({pieces[name][1] * density})">'
        f"{pieces[name][0].svg}</g></svg>" for name, (left, top, width, height) in cells.items())))
    cut_outs = {}
    for name, (left, top, width, height) in cells.items():
        x, y = places[name]
        image = sheet.crop((x, y, x + width, y + height))
        if ink := image.getchannel("A").getbbox():
            # A clear pixel all round keeps the edges smooth when the picture turns.
            ink = ink[0] - 1, ink[1] - 1, ink[2] + 1, ink[3] + 1
        else:  # a blank is a hit box
            ink = _SLACK, _SLACK, width - _SLACK, height - _SLACK
        cut_outs[name] = image.crop(ink), left + (ink[0] + ink[2]) / 2, top + (ink[1] + ink[3]) / 2
    return cut_outs


def pack(pieces, density):
    """The image, the atlas's regions and the skeleton's pictures for {name: (piece, points per unit)}."""
    from PIL import Image

    cut_outs = _cut_outs(pieces, density)
    places, size = _shelves({name: image.size for name, (image, _, _) in cut_outs.items()})
    sheet, regions, pictures = Image.new("RGBA", size), {}, {}
    for name, (image, x, y) in cut_outs.items():
        sheet.paste(image, places[name])
        regions[name] = [*places[name], *image.size]
        pictures[name] = {"region": name, "x": round(x / density, 2), "y": round(-y / density, 2)}
        if density != 1:
            pictures[name] |= {"width": round(image.width / density, 2), "height": round(image.height / density, 2)}
    return sheet, regions, pictures
