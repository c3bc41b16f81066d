"""Builds the game's asset pack from the catalogues in assets/. See docs/pack.md."""
