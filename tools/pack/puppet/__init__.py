"""The characters: one jointed puppet, its wardrobe and its motions, as skeletons or stills. See docs/puppets.md."""

from . import motions as _motions  # fills the library
from .looks import CAST
from .posing import chain, cycle, motion, spot, to
from .rig import Prop, Puppet
from .skeletons import skeleton
from .stills import cutout, figure, portrait, tableau

__all__ = ["CAST", "Prop", "Puppet", "chain", "cutout", "cycle", "figure", "motion", "portrait", "skeleton", "spot",
           "tableau", "to"]
