"""Contact sheets: of a built skeleton, played from its files alone, and of the cast and the motions."""

import json
from math import ceil, floor

from PIL import Image, ImageDraw

from ..art import render
from .looks import CAST
from .posing import LIBRARY, mix
from .rig import IDENTITY, Transform, apply, bounds, invert, multiply
from .stills import figure

_PAPER, _PEN, _MARK = "#e4f1e8", "#303040", "#e0203c"
_SHEET_WIDTH = 1900
_CAPTION = 14


def _value(keys, time, default):
    if not keys:
        return default
    before = next((key for key in reversed(keys) if key[0] <= time), keys[0])
    after = next((key for key in keys if key[0] > time), before)
    share = 0 if after is before else (time - before[0]) / (after[0] - before[0])
    return mix(tuple(before[1:]), tuple(after[1:]), share)


class BuiltSkeleton:
    """A skeleton's three files, posed as the engine poses them."""

    def __init__(self, folder, name):
        self.data = json.loads((folder / f"{name}.json").read_text())
        atlas = json.loads((folder / f"{name}.atlas").read_text())
        image = Image.open(folder / atlas["image"]).convert("RGBA")
        self.regions = {key: image.crop((x, y, x + w, y + h)) for key, (x, y, w, h) in atlas["regions"].items()}
        self.animations = {animation["name"]: animation for animation in self.data["animations"]}

    def bones(self, animation=None, time=0):
        """{bone: its matrix in the skeleton's space}"""
        tracks, world = self.animations[animation]["bones"] if animation else {}, {}
        for bone in self.data["bones"]:
            keys = tracks.get(bone["name"], {})
            rest = Transform(**{field: bone[field] for field in Transform._fields if field in bone})
            turn, = _value(keys.get("rotation"), time, (0,))
            x, y = _value(keys.get("translation"), time, (0, 0))
            wide, tall = _value(keys.get("scale"), time, (1, 1))
            local = Transform(rest.x + x, rest.y + y, rest.rotation + turn, rest.scale_x * wide, rest.scale_y * tall)
            world[bone["name"]] = multiply(world.get(bone.get("parent"), IDENTITY), local.matrix())
        return world

    def quads(self, animation=None, time=0):
        """(image, matrix from its pixels to the skeleton's space, opacity) for each slot that shows something."""
        tracks, world = self.animations[animation]["slots"] if animation else {}, self.bones(animation, time)
        for slot in self.data["slots"]:
            keys = tracks.get(slot["name"], {})
            name, = _value(keys.get("picture"), time, (slot.get("picture"),))
            if name is None:
                continue
            picture = self.data["pictures"][name]
            image = self.regions[picture["region"]]
            width, height = picture.get("width", image.width), picture.get("height", image.height)
            local = (width / image.width, 0, 0, -height / image.height,
                     picture["x"] - width / 2, picture["y"] + height / 2)
            opacity = _value(keys.get("color"), time, slot.get("color", (1, 1, 1, 1)))[3]
            yield image, multiply(world[slot["bone"]], local), opacity

    def box(self, animation=None, time=0):
        """(left, bottom, right, top), which is also its hit box."""
        corners = [(*apply(matrix, x, y), 0) for image, matrix, _ in self.quads(animation, time)
                   for x in (0, image.width) for y in (0, image.height)]
        return bounds(corners or [(0, 0, 0)])

    def draw(self, box, animation=None, time=0):
        """What lies in a box of the skeleton's space, a pixel to a point."""
        left, bottom, right, top = box
        canvas = Image.new("RGBA", (right - left, top - bottom))
        for image, matrix, opacity in self.quads(animation, time):
            a, b, c, d, e, f = invert(multiply((1, 0, 0, -1, -left, top), matrix))
            layer = image.transform(canvas.size, Image.AFFINE, (a, c, e, b, d, f), Image.BILINEAR)
            if opacity < 1:
                layer.putalpha(layer.getchannel("A").point(lambda alpha: round(alpha * opacity)))
            canvas.alpha_composite(layer)
        return canvas


def skeleton_cells(folder, name, frames, size):
    """(caption, image) for the set-up pose and for moments of each animation, with a cross at the origin."""
    built = BuiltSkeleton(folder, name)
    moments = [(None, 0)] + [(key, animation["duration"] * (index + 0.5) / frames)
                             for key, animation in built.animations.items() for index in range(frames)]
    left, bottom, right, top = zip((-12, -12, 12, 12), *(built.box(*moment) for moment in moments))
    box = floor(min(left)), floor(min(bottom)), ceil(max(right)), ceil(max(top))
    print(f"{name}: set-up box (left, bottom, right, top) {tuple(round(edge) for edge in built.box())}")
    for animation, time in moments:
        image = built.draw(box, animation, time)
        x, y = -box[0], box[3]
        ImageDraw.Draw(image).line([(x - 12, y), (x + 12, y), (x, y), (x, y - 12), (x, y + 12)], _MARK, 3)
        image.thumbnail((size, size), Image.LANCZOS)
        yield f"{time:.2f} {animation}" if animation else name, image


def cast_cells():
    return [(who, render(figure(who))) for who in CAST]


def motion_cells(who):
    return [(name, render(figure(who, name, 190, moment=0.5))) for name in LIBRARY]


def write_sheet(path, cells):
    """Lays (caption, image) cells out like words on a page."""
    rows, x = [[]], 0
    for caption, image in cells:
        if rows[-1] and x + image.width > _SHEET_WIDTH:
            rows.append([])
            x = 0
        rows[-1].append((x, caption, image))
        x += max(image.width, 70) + 10
    heights = [max(image.height for _, _, image in row) + _CAPTION + 6 for row in rows]
    sheet, bottom = Image.new("RGBA", (_SHEET_WIDTH, sum(heights)), _PAPER), 0
    for row, height in zip(rows, heights):
        bottom += height
        for x, caption, image in row:
            sheet.alpha_composite(image, (x, bottom - _CAPTION - image.height))
            ImageDraw.Draw(sheet).text((x, bottom - _CAPTION), caption[:max(image.width, 70) // 6], _PEN)
    sheet.convert("RGB").save(path)
