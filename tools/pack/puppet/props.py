"""Things that several chapters put in a puppet's hands."""

from ..art import Art


def stroller(colour="#35b8c9"):
    """A 300 x 290 pram that is pushed to the right, as (back, front): a baby lies between the two.

    From the middle of its bottom edge, the mattress is at (25, 150) and the handle at (-138, 262).
    """
    frame = 'fill="none" stroke="#5b6478" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'
    wheels = "".join(f'<circle cx="{x}" cy="256" r="28" fill="#fff" stroke="#454c5e" stroke-width="12"/>'
                     f'<circle cx="{x}" cy="256" r="9" fill="#ffc531"/>' for x in (112, 240))
    back = ('<path d="M296 120A104 104 0 0 0 176 18L196 120Z" fill="#ffc531"/>'
            '<path d="M196 120L228 22M196 120L274 56" stroke="#f0a818" stroke-width="4"/>')
    front = (f'<path d="M112 256L216 180M240 256L136 180M72 128L40 40Q36 28 14 28" {frame}/>'
             '<path d="M8 28H28" stroke="#f2668b" stroke-width="15" stroke-linecap="round"/>'
             f'<path d="M62 120H296Q296 204 214 204H144Q62 204 62 120Z" fill="{colour}"/>'
             '<path d="M62 120H294" stroke="#fff" stroke-width="12" stroke-linecap="round"/>'
             '<path d="M180 184c-34-22-14-46 0-30c14-16 34 8 0 30Z" fill="#fff"/>' + wheels)
    return Art(300, 290, back), Art(300, 290, front)


def spade():
    """A 56 x 190 spade, blade down; it is held at the pivot (0.5, 0.92)."""
    return Art(56, 190, '<path d="M28 28V130" stroke="#c98a4b" stroke-width="11"/>'
                        '<path d="M12 5H44Q44 30 28 30T12 5Z" fill="none" stroke="#e8493f" stroke-width="8" '
                        'stroke-linejoin="round"/>'
                        '<path d="M2 122H54V150Q52 178 28 190Q4 178 2 150Z" fill="#8e9db3"/>'
                        '<path d="M28 122H54V150Q52 178 28 190Z" fill="#76869e"/>'
                        '<path d="M28 112V142" stroke="#5b6478" stroke-width="13" stroke-linecap="round"/>')
