"""Skeletons are built, then posed from their files alone, as the engine would."""

import math
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image, ImageChops, ImageStat

from pack import catalogue
from pack.art import rect, render
from pack.puppet import CAST, Prop, Puppet, chain, figure, motion, skeleton, spot, tableau
from pack.puppet.posing import LIBRARY
from pack.puppet.preview import BuiltSkeleton

BLOCK = rect(40, 20, "#ff0000")


def define(cast, animations=None, **options):
    with mock.patch.object(catalogue, "registry", catalogue.Registry()) as registry:
        skeleton("it's a test", cast, animations, **options)
    return registry.entries[0]


def build(cast, animations=None, **options):
    with tempfile.TemporaryDirectory() as folder:
        define(cast, animations, **options).make(Path(folder))
        return BuiltSkeleton(Path(folder), "it's a test")


def tracks(animation):
    return {(target, kind): keys for section in ("bones", "slots") for target, lists in animation[section].items()
            for kind, keys in lists.items()}


class SkeletonTest(unittest.TestCase):
    def assert_near(self, actual, expected, within):
        self.assertLessEqual(math.dist(actual, expected), within, f"{actual} is not {expected}")

    def test_every_motion_builds_and_every_animation_undoes_the_others(self):
        built = build([Puppet("girl")], {name: (1, name) for name in LIBRARY})
        everything = set().union(*(tracks(animation) for animation in built.animations.values()))
        self.assertNotIn("color", {kind for _, kind in everything})
        for name, animation in built.animations.items():
            with self.subTest(name):
                self.assertEqual(set(tracks(animation)), everything)
                for keys in tracks(animation).values():
                    times = [key[0] for key in keys]
                    self.assertEqual(times, sorted(set(times)))
                    self.assertEqual(times[0], 0)

    def test_repeating_motions_end_where_they_begin(self):
        names = ("walk", "run", "clap", "eat", "drink", "hammer", "dig", "rock", "sit talk")
        built = build([Puppet("father")], {name: (2.3, name) for name in names})
        for name in names:
            with self.subTest(name):
                start, end = built.bones(name, 0), built.bones(name, 2.3)
                for bone in start:
                    self.assert_near(end[bone][4:], start[bone][4:], 1)

    def test_a_puppet_stands_on_its_place_at_its_height(self):
        for who in CAST:
            with self.subTest(who):
                left, bottom, right, top = build([Puppet(who, (300, -50), 200)]).box()
                self.assertTrue(left < 300 < right)
                self.assertAlmostEqual(bottom, -50, delta=5)
                self.assertAlmostEqual(top, 150, delta=16)

    def test_the_files_show_what_the_still_shows(self):
        cast = [Puppet("mother", facing="left", pose="sit read"), Prop("book", BLOCK, turn=30, on="mother.near_hand")]
        still = render(tableau(cast))
        for scale in (1, 1.6):
            drawn = build(cast, shown_at=scale).draw((-300, -200, 300, 400))
            pair = [image.crop(image.getchannel("A").point(lambda alpha: alpha > 128).getbbox())
                    for image in (still, drawn)]
            self.assert_near(pair[0].size, pair[1].size, 3)
            small = [Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).resize((40, 60))
                     for image in pair]
            self.assertLess(max(ImageStat.Stat(ImageChops.difference(*small)).mean), 5)

    def test_a_hand_follows_its_spot_and_holds_things_upright(self):
        built = build([Prop("cart", BLOCK, (-100, 0)), Puppet("father", (20, 0), facing="left"),
                       Prop("cup", BLOCK, on="father.far_hand")],
                      {"Push": (1, {"cart": motion({0: {}, 1: {"x": 30}}),
                                    "father": {"lean": 12, "far_arm": spot(10, 210, of="cart")}})})
        for time, x in ((0, -90), (1, -60)):
            cup = built.bones("Push", time)["cup"]
            self.assert_near(cup[4:], (x, 210), 1)
            self.assert_near(cup[:4], (-1, 0, 0, 1), 0.02)

    def test_a_prop_has_its_exact_slot_and_shows_only_when_asked(self):
        built = build([Puppet("son"), Prop("Layer 6.1", BLOCK, on="son.head", only="Drink"), Prop("9", None)],
                      {"Idle": 2, "Drink": (2, "drink"), "Gone": (1, "hide")})
        self.assertLessEqual({"Layer 6.1", "9"}, {slot["name"] for slot in built.data["slots"]})
        shown = {name: len(list(built.quads(name, 0.5))) for name in (None, "Idle", "Drink", "Gone")}
        self.assertEqual(shown, {None: shown["Idle"], "Idle": shown["Drink"] - 1, "Drink": shown["Drink"], "Gone": 0})
        self.assertNotIn("son.mouth-cry", built.regions)

    def test_a_chain_plays_its_steps_in_turn(self):
        built = build([Prop("ball", BLOCK)], {"Hop": (4, chain(({"x": 10}, 1), ({"y": 50}, 1)))})
        self.assert_near(built.bones("Hop", 1.9)["ball"][4:], (10, 0), 0.5)
        self.assert_near(built.bones("Hop", 2.5)["ball"][4:], (0, 50), 0.5)

    def test_a_repeated_spin_never_unwinds(self):
        built = build([Prop("wheel", BLOCK)], {"Roll": (3, "spin")})
        self.assertEqual(built.animations["Roll"]["bones"]["wheel"]["rotation"], [[0, 0], [3, -1080]])

    def test_the_recipe_changes_with_the_content_and_only_with_it(self):
        def digest(top="#112233", art=BLOCK, reach=10, seconds=1):
            return define([Puppet("son", top=top), Prop("toy", art)],
                          {"A": (seconds, motion(lambda phase: {"x": reach * phase}))}).digest

        self.assertEqual(digest(), digest())
        variants = digest(), digest(top="#112234"), digest(art=BLOCK.flip()), digest(reach=11), digest(seconds=2)
        self.assertEqual(len(set(variants)), len(variants))

    def test_mistakes_name_the_file_and_the_culprit(self):
        for culprit, cast, animations in (
                ("moonwalk", [Puppet("son")], {"A": (1, "moonwalk")}),
                ("uncle", [Puppet("son")], {"A": (1, {"uncle": "walk"})}),
                ("duration", [Puppet("son")], {"A": 0}),
                ("son.tail", [Puppet("son"), Prop("bow", BLOCK, on="son.tail")], {}),
                ("name of its own", [Puppet("son"), Puppet("son")], {}),
                ("Drink", [Prop("cup", BLOCK, only="Drink")], {"drink": 1})):
            with self.subTest(culprit), self.assertRaisesRegex(catalogue.EntryError, f"it's a test.*{culprit}"):
                define(cast, animations)

    def test_a_figure_fills_its_box_without_being_cut(self):
        for who, pose in (("father", "rock"), ("girl", "cheer"), ("mother", "lie"), ("seller", "run")):
            with self.subTest(who):
                image = render(figure(who, pose, moment=0.5))
                left, top, right, bottom = image.getchannel("A").point(lambda alpha: alpha > 128).getbbox()
                for margin in (left, top, image.width - right, image.height - bottom):
                    self.assertTrue(0 < margin < 16, margin)
