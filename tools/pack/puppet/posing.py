"""Poses, and motions as plain data. A pose is a dictionary of channels; a motion changes the pose beneath it."""

from dataclasses import dataclass

REST = {
    # Of puppets and props alike.
    "x": 0, "y": 0, "turn": 0, "scale": 1, "scale_x": 1, "scale_y": 1, "shown": True, "opacity": 1,
    # Of a prop with several pictures.
    "picture": None,
    # Of a puppet.
    "hop": 0, "roll": 0, "seated": 0, "breath": 0, "profile": 0, "lean": 0, "head": 0, "look": (0, 0),
    "near_arm": (-12, 12), "far_arm": (12, 12), "near_tilt": 0, "far_tilt": 0,
    "near_leg": (-2, 0), "far_leg": (3, 0), "eyes": "open", "mouth": "smile",
}

_SAMPLES_OF_A_FUNCTION = 48
_CROSS_FADE = 0.25  # seconds between the steps of a chain


@dataclass(frozen=True)
class Reach:
    """A place for a hand, which an arm channel takes instead of angles."""

    landmark: str | None
    x: float
    y: float
    space: str | None = None  # a bone, for a point that is not on the puppet itself


def to(landmark, x=0, y=0):
    """A hand at the puppet's own "mouth", "eyes", "chest" or "belly", moved forward and up by arm's lengths."""
    return Reach(landmark, x, y)


def spot(x, y, of="root"):
    """A hand at a point of the skeleton, or `of` a member cast earlier; or as near to it as the arm gets."""
    return Reach(None, x, y, of)


@dataclass(frozen=True)
class Blend:
    """An arm on its way between two values that only a puppet can turn into angles."""

    start: object
    end: object
    share: float


def mix(start, end, share):
    """A channel's value between two keys. Names and switches keep the first key's until the second."""
    if start == end or share <= 0:
        return start
    if share >= 1:
        return end
    if isinstance(start, (Reach, Blend)) or isinstance(end, (Reach, Blend)):
        return Blend(start, end, share)
    if isinstance(start, tuple):
        return tuple(mix(a, b, share) for a, b in zip(start, end))
    if start is None or isinstance(start, (str, bool)):
        return start
    return start + (end - start) * share


def _mix_poses(start, end, share):
    return {channel: mix(value, end[channel], share) for channel, value in start.items()}


def _ease(share):
    return share * share * (3 - 2 * share)


@dataclass(frozen=True)
class Keyed:
    """Poses at phases from 0 to 1."""

    keys: tuple
    period: float | None
    eased: bool

    def over(self, pose, time, duration):
        passes = max(1, round(duration / self.period)) if self.period else 1
        phase = 1 if time >= duration else round(time / duration * passes, 9) % 1
        before = next((key for key in reversed(self.keys) if key[0] <= phase), self.keys[0])
        after = next((key for key in self.keys if key[0] > phase), before)
        if after is before:
            return pose | before[1]
        share = (phase - before[0]) / (after[0] - before[0])
        share = _ease(share) if self.eased else share
        return pose | {channel: mix(before[1].get(channel, pose[channel]), after[1].get(channel, pose[channel]), share)
                       for channel in before[1] | after[1]}


@dataclass(frozen=True)
class Layers:
    """Motions at once; where two set one channel, the later holds."""

    motions: tuple

    def over(self, pose, time, duration):
        for layer in self.motions:
            pose = layer.over(pose, time, duration)
        return pose


@dataclass(frozen=True)
class Chain:
    """Motions in turn, each with its share of the duration."""

    steps: tuple

    def over(self, pose, time, duration):
        stretch = duration / sum(share for _, share in self.steps)
        previous = None
        for index, (step, share) in enumerate(self.steps):
            length = share * stretch
            if time < length or index == len(self.steps) - 1:
                break
            time -= length
            previous = step, length
        now = step.over(pose, time, length)
        fade = min(_CROSS_FADE, length / 2)
        if previous is None or time >= fade:
            return now
        return _mix_poses(now, previous[0].over(pose, previous[1], previous[1]), 1 - _ease(max(time, 1e-6) / fade))


LIBRARY = {}


def _checked(pose):
    if unknown := pose.keys() - REST.keys():
        raise ValueError(f"unknown channels {sorted(unknown)}; there are: {', '.join(REST)}")
    return pose


def motion(keys, period=None, eased=True, **held):
    """A motion from {phase: pose} or from a function of the phase, with the channels `held` set throughout.

    With a `period` in seconds it repeats, a whole number of times; without, it takes the whole animation.
    """
    if callable(keys):
        phases = (step / _SAMPLES_OF_A_FUNCTION for step in range(_SAMPLES_OF_A_FUNCTION + 1))
        keys, eased = {phase: keys(phase) for phase in phases}, False
    return Keyed(tuple((phase, _checked(held | keys[phase])) for phase in sorted(keys)), period, eased)


def cycle(period, *poses, **held):
    """A loop through evenly spaced poses and back to the first."""
    return motion({index / len(poses): pose for index, pose in enumerate(poses + poses[:1])}, period, **held)


def chain(*steps):
    """Motions one after another, each given as (motion, seconds). The whole is stretched to its animation."""
    return Chain(tuple((as_motion(step), seconds) for step, seconds in steps))


def as_motion(value):
    """The motion meant by words of the library, a pose, a motion, or a list of any of them to play at once."""
    if isinstance(value, str):
        if unknown := [word for word in value.split() if word not in LIBRARY]:
            raise ValueError(f"no motion is called {unknown[0]!r}; there are: {', '.join(LIBRARY)}")
        return Layers(tuple(LIBRARY[word] for word in value.split()))
    if isinstance(value, dict):
        return motion({0: value})
    if isinstance(value, (list, tuple)):
        return Layers(tuple(as_motion(layer) for layer in value))
    if isinstance(value, (Keyed, Layers, Chain)):
        return value
    raise TypeError(f"{value!r} is not a motion")
