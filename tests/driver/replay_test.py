"""The same seed and the same input give the same game: two runs of one script through every scene answer alike."""

import json
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def answers(drive, script, data):
    """In a fresh data folder, of the same name each time: pictures saved there are shown by their path."""
    shutil.rmtree(data, ignore_errors=True)
    return subprocess.run([drive, "--seed", "9", "--data", data], input=script, capture_output=True, text=True,
                          check=True).stdout


def tour(scenes):
    """Random taps in every scene."""
    chance = random.Random(3)
    lines = []
    for scene in scenes:
        lines.append(f"open {scene}")
        for _ in range(12):
            lines += [f"tap {chance.randrange(1024)} {chance.randrange(768)}", f"wait {chance.choice([0.1, 0.3, 0.6])}"]
        lines.append("nodes")
    return lines


def main(drive):
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder) / "data"
        scenes = json.loads(answers(drive, "scenes\n", data).splitlines()[-1])["scenes"]
        lines = tour(scenes)
        script = "\n".join(lines) + "\n"
        first, second = answers(drive, script, data).splitlines(), answers(drive, script, data).splitlines()

    closings = [json.loads(line) for line in first if line.startswith('{"done"')]
    if len(closings) != len(lines) or any("error" in closing for closing in closings):
        sys.exit("the script itself went wrong")
    for number, (one, other) in enumerate(zip(first, second), 1):
        if one != other:
            sys.exit(f"the runs part at line {number} of the answers:\n{one}\n{other}")
    if len(first) != len(second):
        sys.exit(f"one run answered {len(first)} lines, the other {len(second)}")
    print(f"{len(scenes)} scenes, {len(first)} lines alike")


if __name__ == "__main__":
    main(sys.argv[1])
