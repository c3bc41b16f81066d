"""Nets, for the hoop and the goal."""

from pack.art import line


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def netting(corners, across, down, color, width=2):
    """A grid of cords between four corners, given clockwise from the top left one."""
    top_left, top_right, bottom_right, bottom_left = corners

    def cords(count, one_side, other_side):
        return [line([_between(*one_side, step / count), _between(*other_side, step / count)], color, width)
                for step in range(count + 1)]

    return (cords(across, (top_left, top_right), (bottom_left, bottom_right))
            + cords(down, (top_left, bottom_left), (top_right, bottom_right)))
