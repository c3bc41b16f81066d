"""The builder, run as the build runs it, on small catalogues in a temporary folder."""

import os
import plistlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from pack.builder import Manifest

TOOLS = Path(__file__).resolve().parents[2] / "tools"
IMPORTS = "from pack.art import *; from pack.catalogue import *; from pack import sound\n"


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tools = TOOLS

    @property
    def pack(self):
        return self.root / "out" / "Qev"

    def write(self, catalogue, *lines):
        """Writes a catalogue whose entries start on line 2."""
        path = self.root / "assets" / catalogue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(IMPORTS + "\n".join(lines))

    def command(self, out="out"):
        return {"args": [sys.executable, "-m", "pack", "--assets", "assets", "--out", out], "cwd": self.root,
                "env": os.environ | {"PYTHONPATH": str(self.tools), "PYTHONDONTWRITEBYTECODE": "1"}, "text": True}

    def build(self, status=0, out="out"):
        result = subprocess.run(**self.command(out), capture_output=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def files(self, out="out"):
        return {path.name: path.read_bytes() for path in (self.root / out / "Qev").iterdir()}

    def edit_tools(self, old, new):
        """Changes the one place in a copy of the builder's code that holds `old`."""
        if self.tools == TOOLS:
            self.tools = shutil.copytree(TOOLS, self.root / "tools", ignore=shutil.ignore_patterns("__pycache__"))
        holders = [path for path in self.tools.rglob("*.py") if old in path.read_text()]
        self.assertEqual(len(holders), 1, f"{old} is in {holders}")
        self.assertEqual(holders[0].read_text().count(old), 1, old)
        holders[0].write_text(holders[0].read_text().replace(old, new))

    def decode(self, name, rate=16000):
        """Returns a clip's length in seconds, and its peak."""
        data = subprocess.run(["ffmpeg", "-v", "error", "-i", self.pack / name, "-f", "f32le", "-ar", str(rate), "-"],
                              capture_output=True, check=True).stdout
        samples = np.frombuffer(data, "<f4")
        return len(samples) / rate, np.abs(samples).max()

    def test_a_name_defined_twice_fails_and_names_both_places(self):
        self.write("beach/a.py", 'picture("ball.png", circle(9, "red"))')
        self.write("race/b.py", "", 'picture("ball.png", circle(9, "red"))')
        self.assertIn('assets/race/b.py:3: "ball.png": defined twice, first in assets/beach/a.py:2', self.build(1))

    def test_a_bad_entry_is_reported_with_its_file_and_name_every_time(self):
        for name, entry in (("a.png", 'picture("a.png", Art(9, 9, "<unclosed"))'),
                            ("b.png", 'picture("b.png", circle(9))'),
                            ("c.mp3", 'voice("c.mp3", "nobody")'),
                            ("../d.png", 'picture("../d.png", blank(9, 9))')):
            with self.subTest(name):
                self.write("beach/a.py", 'picture("good.png", blank(9, 9))', entry)
                for report in (self.build(1), self.build(1)):
                    self.assertIn("assets/beach/a.py:3", report)
                    self.assertIn(f'"{name}"', report)
                self.assertTrue((self.pack / "good.png").exists())

    def test_only_what_changed_is_made_again(self):
        kept, changed = 'picture("kept.png", blank(9, 9))', 'picture("changed.png", blank({}, 9))'
        self.write("beach/a.py", kept, changed.format(9), 'picture("dropped.png", blank(9, 9))')
        self.build()
        self.write("beach/a.py", kept, changed.format(20))
        self.assertIn("1 made, 1 removed", self.build())
        self.assertEqual(sorted(os.listdir(self.pack)), ["MultiLanguage.plist", "changed.png", "kept.png"])
        with Image.open(self.pack / "changed.png") as image:
            self.assertEqual(image.size, (20, 9))

        (self.pack / "kept.png").unlink()
        self.assertIn("1 made", self.build())

        elsewhere = Path(self.enterContext(tempfile.TemporaryDirectory()), "copy")
        self.root = shutil.copytree(self.root, elsewhere, copy_function=shutil.copy)
        self.assertIn("up to date", self.build())
        self.write("beach/a.py", "# A comment moves the entries.", kept, changed.format(20))
        self.assertIn("0 made", self.build())

    def test_a_change_of_the_code_that_makes_the_files_makes_what_a_clean_build_makes(self):
        self.write("beach/a.py", 'voice("Hello there.mp3", "son")', 'voice("Hi.m4a", "father")',
                   'effect("pop.mp3", sound.pop())', 'picture("clear.png", circle(30, "#ff000080"))',
                   'picture("opaque.png", rect(40, 30, gradient("#ff0000", "#0000ff")))',
                   'picture("photo.jpg", rect(40, 30, gradient("#ff0000", "#0000ff")))',
                   "from pack.puppet import Prop, skeleton",
                   'skeleton("box", [Prop("box", circle(30, "#ff000080"))])')
        self.build()
        first = self.files()
        # The sound encoder's peak and settings, the pictures' settings, and the rasteriser.
        edits = [("max() / 0.95)", "max() / 0.5)"), ('"-q:a", "5"', '"-q:a", "1"'), ('"-b:a", "64k"', '"-b:a", "32k"'),
                 ("quality=92", "quality=40"), ("compress_level=4", "compress_level=9"),
                 ('BytesIO(result.stdout)).convert("RGBA")', 'BytesIO(result.stdout)).convert("LA").convert("RGBA")')]
        for case, (old, new) in enumerate(edits):
            with self.subTest(old):
                self.edit_tools(old, new)
                self.build()
                self.build(out=f"clean{case}")
                changed, clean = self.files(), self.files(f"clean{case}")
                self.edit_tools(new, old)  # as a checkout of the older code does
                self.build()
                self.assertNotEqual(clean, first)
                self.assertEqual({name for name in changed if changed[name] != clean[name]}, set())
                self.assertEqual({name for name, data in self.files().items() if data != first[name]}, set())

    def test_a_change_of_the_code_that_measures_the_icons_makes_what_a_clean_build_makes(self):
        self.write("beach/a.py", 'picture("hammer.png", icon("hammer", 40))')
        self.build()
        first = self.files()
        self.edit_tools("cell=64", "cell=16")  # a coarser measure of each icon's ink
        self.build()
        self.build(out="clean")
        self.assertNotEqual(self.files("clean"), first)
        self.assertEqual(self.files(), self.files("clean"))
        self.assertEqual(len(list((self.root / "out").glob("icons-*.json"))), 1, "the index of the old code is gone")

    def test_a_build_that_is_killed_keeps_what_it_made(self):
        pictures = [f'picture("{name}.png", blank(9, 9))' for name in "abc"]
        self.write("beach/a.py", *pictures, "import time", 'asset(["slow.txt"], "", lambda folder: time.sleep(60))')
        builder = subprocess.Popen(**self.command(), start_new_session=True)
        try:
            deadline, made = time.monotonic() + 30, {"a.png", "b.png", "c.png", "MultiLanguage.plist"}
            while time.monotonic() < deadline and not made <= Manifest(self.root / "out").files.keys():
                time.sleep(0.1)
        finally:
            os.killpg(builder.pid, signal.SIGKILL)
            builder.wait()
        self.write("beach/a.py", *pictures, 'asset(["slow.txt"], "", lambda folder: (folder / "slow.txt").touch())')
        self.assertIn("5 files, 1 made", self.build())

    def test_a_broken_catalogue_keeps_its_files(self):
        self.write("beach/a.py", 'picture("ball.png", blank(9, 9))')
        self.build()
        self.write("beach/a.py", "picture(")
        self.assertIn("assets/beach/a.py", self.build(1))
        self.assertTrue((self.pack / "ball.png").exists())

    def test_odd_file_names_are_kept_exactly(self):
        names = ["-i it's $(here) & #1!! .mp3", "PARTICLE.mp3", "particle.mp3", "http: 100%d.m4a"]
        self.write("beach/a.py", *(f"effect({name!r}, sound.pop())" for name in names))
        self.build()
        self.assertEqual(set(os.listdir(self.pack)), {*names, "MultiLanguage.plist"})
        for name in names:
            self.assertGreater(self.decode(name)[1], 0.1)

    def test_a_voice_is_hurried_to_fit_its_slot(self):
        words = "Dad and son have come to watch an amazing movie in the theatre"
        self.write("movie/a.py", f'voice("{words}.mp3", "son")', f'voice("slot.mp3", "son", "{words}", within=2)',
                   f'voice("slot.m4a", "father", "{words}", within=0.5)')
        self.build()
        self.assertGreater(self.decode(f"{words}.mp3")[0], 2.5)
        for name, slot in (("slot.mp3", 2), ("slot.m4a", 0.5)):
            seconds, peak = self.decode(name)
            self.assertTrue(0.7 * slot < seconds <= slot, f"{name} lasts {seconds} s")
            self.assertGreater(peak, 0.3)

    def test_parts_are_placed_in_layer_coordinates(self):
        self.write("beach/a.py",
                   'picture("a.png", background(rect(1280, 768, "blue"), rect(20, 10, "red").on(0, 100)))')
        self.build()
        with Image.open(self.pack / "a.png") as image:
            self.assertEqual((image.mode, image.size), ("RGB", (1280, 768)))
            self.assertEqual(image.getchannel("R").getbbox(), (118, 658, 138, 668))

    def test_texts_of_all_catalogues_are_merged(self):
        self.write("beach/a.py", 'texts({"sea": "Sea & sand"})')
        self.write("race/b.py", 'texts({"car": "Car"})')
        self.build()
        self.assertEqual(plistlib.loads((self.pack / "MultiLanguage.plist").read_bytes()),
                         {"sea": ["Sea & sand"] * 11, "car": ["Car"] * 11})
