"""Puppets and props as bones and slots, and what a pose does to them."""

from dataclasses import dataclass, field
from math import acos, atan2, copysign, cos, degrees, hypot, radians, sin
from typing import NamedTuple

from .looks import look_of
from .parts import HEAD_CENTRE, Piece, parts_of
from .posing import REST, Blend, Reach, as_motion, mix

IDENTITY = (1, 0, 0, 1, 0, 0)  # matrices are in SVG's order

_SHORTEST_WITH_BLINK = 1.5  # seconds; a shorter loop would flutter


class Transform(NamedTuple):
    """A bone in its parent's space."""

    x: float = 0
    y: float = 0
    rotation: float = 0
    scale_x: float = 1
    scale_y: float = 1

    def matrix(self):
        c, s = cos(radians(self.rotation)), sin(radians(self.rotation))
        return c * self.scale_x, s * self.scale_x, -s * self.scale_y, c * self.scale_y, self.x, self.y


def apply(matrix, x, y):
    a, b, c, d, e, f = matrix
    return a * x + c * y + e, b * x + d * y + f


def multiply(outer, inner):
    linear = outer[:4] + (0, 0)
    return apply(linear, *inner[0:2]) + apply(linear, *inner[2:4]) + apply(outer, *inner[4:6])


def invert(matrix):
    a, b, c, d, e, f = matrix
    det = a * d - b * c or 1e-9
    return d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det


@dataclass
class Frame:
    """A cast at one moment."""

    parents: dict = field(default_factory=dict)  # bone: its parent
    bones: dict = field(default_factory=lambda: {"root": Transform()})
    world: dict = field(default_factory=lambda: {"root": IDENTITY})
    slots: dict = field(default_factory=dict)  # slot: (bone, picture or None, opacity)

    def add_bone(self, name, parent, transform):
        self.parents[name] = parent
        self.bones[name] = transform
        self.world[name] = multiply(self.world[parent], transform.matrix())


class Member:
    """What puppets and props share: a name, a place, perhaps a carrier, and a pose beneath all their motions."""

    def __init__(self, name, at, facing, pose, on, layer, only):
        if facing not in ("left", "right") or layer not in (None, "behind", "front"):
            raise ValueError(f'{name}: facing is "left" or "right", and layer is "behind" or "front"')
        self.name, self.at, self.facing, self.on, self.layer = name, tuple(at), facing, on, layer
        self.pose = as_motion(pose)
        self.only = only if only is None else sorted([only] if isinstance(only, str) else only)

    def __repr__(self):
        return f"{type(self).__name__}({vars(self)})"

    def placement(self, pose):
        mirror = -1 if self.facing == "left" else 1
        return Transform(self.at[0] + pose["x"], self.at[1] + pose["y"], pose["turn"],
                         mirror * pose["scale"] * pose["scale_x"], pose["scale"] * pose["scale_y"])


class Prop(Member):
    """A drawing on a bone of its own, in a slot called `name`.

    `art` is an Art, a dictionary of them for the "picture" channel to choose from, or None for an empty slot.
    `pivot` is the point of it that lies at `at`, from (0, 0) at its bottom left to (1, 1).
    """

    def __init__(self, name, art, at=(0, 0), *, pivot=(0.5, 0.5), scale=1, turn=0, facing="right", pose=(), on=None,
                 layer=None, only=None):
        super().__init__(name, at, facing, pose, on, layer, only)
        arts = art if isinstance(art, dict) else {"": art} if art else {}
        self.arts = {key: (each.width, each.height, each.svg) for key, each in arts.items()}
        self.pivot, self.scale, self.turn = pivot, scale, turn

    def _picture(self, key):
        return f"{self.name}/{key}" if key else self.name

    def pictures(self):
        """Its drawings by picture name; `scale` turns their units into points."""
        parts = {}
        for key, (width, height, svg) in self.arts.items():
            left, top = -self.pivot[0] * width, (self.pivot[1] - 1) * height
            corners = tuple((left + x, top + y, 0) for x in (0, width) for y in (0, height))
            parts[self._picture(key)] = Piece(f'<g transform="translate({left:g} {top:g})">{svg}</g>', corners)
        return parts

    def order(self):
        """Its slots from back to front, and between them, in tuples, the mounts of what it carries."""
        return [self.name, ("",)]

    def mount(self, name):
        return self.name

    def arrange(self, frame, parent, pose):
        """Adds its bones to the frame, and returns {slot: (bone, picture)}."""
        frame.add_bone(self.name, parent, self.placement(pose | {"turn": pose["turn"] + self.turn}))
        key = next(iter(self.arts), None) if pose["picture"] is None else pose["picture"]
        return {self.name: (self.name, None if key is None else self._picture(key))}


class Puppet(Member):
    """A member of the cast, `height` points tall when standing. Other keywords change fields of its Look."""

    _ORDER = ("hair", "far_forearm", "far_arm", "far_shin", "far_foot", "far_thigh", "pelvis", "near_shin", "near_foot",
              "near_thigh", "torso", ("shoulders",), "head", "eyes", "mouth", "features", ("head", "face"),
              ("", "hips", "torso", "arms", "far_hand", "near_hand", "far_foot", "near_foot"), "near_forearm",
              "near_arm")
    _BONE_OF = {"hair": "head", "pelvis": "hips", "eyes": "gaze", "mouth": "gaze", "features": "gaze"}

    def __init__(self, who, at=(0, 0), height=None, *, name=None, facing="right", pose=(), on=None, layer=None,
                 only=None, **changes):
        super().__init__(name or who, at, facing, pose, on, layer, only)
        self.look = look_of(who, **changes)
        self.height = height or self.look.build.usual_height
        self.scale = self.height / self.look.build.height

    def pictures(self):
        return {f"{self.name}.{name}": part for name, part in parts_of(self.look).items()}

    def _slots(self):
        return [entry for entry in self._ORDER if entry != "hair" or "hair" in parts_of(self.look)]

    def order(self):
        return [entry if isinstance(entry, tuple) else f"{self.name}.{entry}" for entry in self._slots()]

    def mount(self, name):
        return f"{self.name}.{name}" if name else self.name

    def arrange(self, frame, parent, pose):
        build, head = self.look.build, self.look.build.head / 100

        def bone(name, on, x=0, y=0, rotation=0):
            frame.add_bone(self.mount(name), self.mount(on), Transform(x * self.scale, y * self.scale, rotation))

        frame.add_bone(self.name, parent, self.placement(pose))
        bone("hips", "", 0, self._hip_height(pose), pose["roll"])
        bone("torso", "hips", 0, pose["breath"] * 2, -pose["lean"])
        bone("arms", "torso", build.chest * 0.15, build.torso * 0.2)
        bone("shoulders", "torso", -build.head * 1.0, build.torso + build.head * 0.4)
        bone("head", "torso", 0, build.torso, pose["breath"] * 2 - pose["head"])
        bone("gaze", "head", pose["look"][0] * 17 * head, pose["look"][1] * 12 * head)
        bone("face", "gaze", (HEAD_CENTRE[0] + 18) * head, (-HEAD_CENTRE[1] - 8) * head)
        for side, sign in (("near", -1), ("far", 1)):
            hip, knee = pose[f"{side}_leg"]
            shin = hip - knee
            foot = copysign(max(0, abs(shin) - 28) * 1.2, shin)  # flat on the ground until the shin tilts far
            bone(f"{side}_thigh", "hips", sign * build.chest * (0.46 - 0.24 * pose["profile"]), 0, hip)
            bone(f"{side}_shin", f"{side}_thigh", 0, -build.leg, -knee)
            bone(f"{side}_foot", f"{side}_shin", 0, -build.leg, foot - shin)

            spread = 0.78 - pose["profile"] * (0.5 if side == "near" else 0.2)
            socket = sign * build.chest * spread, build.torso * 0.94 - build.arm_width * 0.6
            shoulder, elbow = self._arm_angles(frame, socket, pose[f"{side}_arm"])
            bone(f"{side}_arm", "torso", *socket, shoulder)
            bone(f"{side}_forearm", f"{side}_arm", 0, -build.arm, elbow)
            # The hand undoes the arm's turns, so that what it holds stays as drawn unless a motion tilts it.
            wrist = pose[f"{side}_tilt"] - shoulder - elbow + pose["lean"]
            bone(f"{side}_hand", f"{side}_forearm", 0, -build.arm, wrist)

        faces = {slot: f"{slot}-{pose[slot]}" for slot in ("eyes", "mouth")}
        return {self.mount(slot): (self.mount(self._BONE_OF.get(slot, slot)), self.mount(faces.get(slot, slot)))
                for slot in self._slots() if isinstance(slot, str)}

    def _hip_height(self, pose):
        """High enough for the lowest foot or knee to touch the origin's level, or for the seat to, when seated."""
        build = self.look.build
        seat = mix(build.leg_width * 0.56, build.chest, abs(sin(radians(pose["roll"]))))
        standing = seat
        for hip, knee in (pose["near_leg"], pose["far_leg"]):
            to_knee = build.leg * cos(radians(hip + pose["roll"]))
            to_ankle = to_knee + build.leg * cos(radians(hip - knee + pose["roll"]))
            standing = max(standing, to_knee + build.leg_width * 0.45, to_ankle + build.ankle)
        return mix(standing, seat, pose["seated"]) + pose["hop"] * build.height

    def _arm_angles(self, frame, socket, value):
        """The shoulder's and the elbow's angle for any value of an arm channel."""
        if isinstance(value, Blend):
            ends = (self._arm_angles(frame, socket, end) for end in (value.start, value.end))
            return mix(*ends, value.share)
        if not isinstance(value, Reach):
            return value
        build = self.look.build
        length = 2 * build.arm
        if value.space:
            if value.space not in frame.world:
                raise ValueError(f"{self.name} reaches for {value.space!r}, which is not cast before it")
            to_torso = multiply(invert(frame.world[self.mount("torso")]), frame.world[value.space])
            x, y = (each / self.scale for each in apply(to_torso, value.x, value.y))
        else:
            x, y = {"mouth": (build.head * 0.23, build.torso + build.head * 0.24),
                    "eyes": (build.head * 0.22, build.torso + build.head * 0.78),
                    "chest": (0, build.torso * 0.7), "belly": (0, build.torso * 0.25)}[value.landmark]
            x, y = x + value.x * length, y + value.y * length
        x, y = x - socket[0], y - socket[1]
        half_bend = degrees(acos(min(1, hypot(x, y) / length)))
        direction = (degrees(atan2(x, -y)) + 90) % 360 - 90
        return direction - half_bend, 2 * half_bend


class Troupe:
    """Members that appear together: who carries whom, the order of their slots, and their frame at any moment."""

    def __init__(self, cast):
        self.members = {member.name: member for member in cast}
        if len(self.members) < len(cast) or "root" in self.members:
            raise ValueError(f'each member needs a name of its own, other than "root": {[m.name for m in cast]}')
        self._mounts = {member.name: self._mount_of(member) for member in cast if member.on}
        self._carriers_first = []
        self.slots = [slot for member in cast if not member.on for slot in self._slots_from(member)]
        if len(self._carriers_first) < len(cast):
            raise ValueError("members carry each other in a circle")

    def _mount_of(self, member):
        carrier, _, mount = (member.on, "", "") if member.on in self.members else member.on.rpartition(".")
        order = self.members[carrier].order() if carrier in self.members else ()
        if not any(isinstance(entry, tuple) and mount in entry for entry in order):
            raise ValueError(f"{member.name} is on {member.on!r}, which the cast does not have")
        return carrier, mount

    def _slots_from(self, member):
        self._carriers_first.append(member)
        riders = [(self.members[name], mount) for name, (carrier, mount) in self._mounts.items()
                  if carrier == member.name]

        def carried(layer, mounts=None):
            return [slot for rider, mount in riders if rider.layer == layer and (mounts is None or mount in mounts)
                    for slot in self._slots_from(rider)]

        own = [slot for entry in member.order()
               for slot in (carried(None, entry) if isinstance(entry, tuple) else [entry])]
        return carried("behind") + own + carried("front")

    def pictures(self):
        """{picture: (part, points per unit)} for all that the members can show."""
        return {name: (part, member.scale) for member in self.members.values()
                for name, part in member.pictures().items()}

    def parts_for(self, motions):
        """{member: motion} from such a dictionary, or from a lone motion, which is the first member's."""
        if not isinstance(motions, dict):
            motions = {next(iter(self.members)): motions}
        if unknown := motions.keys() - self.members.keys():
            raise ValueError(f"{sorted(unknown)} are not in the cast: {', '.join(self.members)}")
        return {name: as_motion(value) for name, value in motions.items()}

    def frame(self, motions, time=0, duration=1, animation=None):
        """The cast at a moment of its motions. In a named animation puppets also breathe and blink."""
        frame, looks = Frame(), {}
        for index, member in enumerate(self._carriers_first):
            pose = REST | {"shown": member.only is None or animation in member.only}
            if animation is not None and duration >= _SHORTEST_WITH_BLINK:
                pose = as_motion("idle").over(pose, time, duration)
                pose = as_motion("blink").over(pose, (time + (index * 0.13 % 0.35) * duration) % duration, duration)
            pose = member.pose.over(pose, time, duration)
            if member.name in motions:
                pose = motions[member.name].over(pose, time, duration)
            carrier, mount = self._mounts.get(member.name, (None, None))
            shown, opacity = looks.get(carrier, (True, 1))
            shown, opacity = looks[member.name] = shown and pose["shown"], opacity * pose["opacity"]
            parent = self.members[carrier].mount(mount) if carrier else "root"
            for slot, (bone, picture) in member.arrange(frame, parent, pose).items():
                frame.slots[slot] = bone, picture if shown else None, opacity
        return frame


def bounds(circles):
    """(left, top, right, bottom) of circles (x, y, radius)."""
    xs = [x + side * radius for x, _, radius in circles for side in (-1, 1)]
    ys = [y + side * radius for _, y, radius in circles for side in (-1, 1)]
    return min(xs), min(ys), max(xs), max(ys)
