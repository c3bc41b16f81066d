"""Reads the catalogues, and brings the pack up to date with them."""

import fcntl
import hashlib
import json
import multiprocessing
import os
import runpy
import shutil
import sys
import tempfile
import time
import traceback
from pathlib import Path

from . import catalogue

PACK_FOLDER = "Qev"


class BuildError(Exception):
    """One line for each entry that failed."""


class Manifest:
    """What the last build made: for each file, the hash of its recipe and its catalogue.

    Each file that a build makes is noted at once in a journal, which the next save takes in: a build that is stopped
    keeps what it made.
    """

    def __init__(self, out):
        self.path, self.journal = out / "manifest.json", out / "manifest.journal"
        try:
            stored = json.loads(self.path.read_bytes())
            self.sources, self.files = stored["sources"], stored["files"]
        except (OSError, ValueError, KeyError):
            self.sources, self.files = None, {}
        try:
            for line in self.journal.read_bytes().splitlines():
                self.files.update(json.loads(line))
        except (OSError, ValueError):  # A line cut short ends it.
            pass

    def holds(self, entry):
        return all(self.files.get(name, {}).get("digest") == entry.digest for name in entry.names)

    def record(self, entry):
        made = {name: {"digest": entry.digest, "catalogue": entry.origin.partition(":")[0]} for name in entry.names}
        self.files.update(made)
        return made

    def note(self, entry):
        """Records an entry that has just been made, and says so in the journal."""
        with open(self.journal, "a") as journal:
            journal.write(json.dumps(self.record(entry), sort_keys=True) + "\n")

    def save(self):
        staged = self.path.with_suffix(".new")
        staged.write_text(json.dumps({"sources": self.sources, "files": self.files}, indent=0, sort_keys=True))
        os.replace(staged, self.path)
        self.journal.unlink(missing_ok=True)


def build(assets, out):
    """Makes out/Qev/ from assets/*/*.py and returns a summary. Good entries are made even if others fail."""
    started = time.monotonic()
    pack = out / PACK_FOLDER
    pack.mkdir(parents=True, exist_ok=True)
    with open(out / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Several build trees share one pack.
        manifest, sources, present = Manifest(out), _hash_sources(assets), set(os.listdir(pack))
        if manifest.sources == sources and present == manifest.files.keys():
            return f"pack: {len(present)} files, up to date"

        entries, errors = _read_catalogues(assets)
        stale = [entry for entry in entries if not (manifest.holds(entry) and present.issuperset(entry.names))]
        wanted = {name for entry in entries for name in entry.names}
        # A catalogue that broke off has not named all its files.
        unwanted = set() if errors else (present | manifest.files.keys()) - wanted
        for name in unwanted:
            (pack / name).unlink(missing_ok=True)
        for entry in entries:
            manifest.record(entry)
        for name in unwanted.union(*(entry.names for entry in stale)):
            manifest.files.pop(name, None)
        manifest.sources = None
        manifest.save()
        try:
            errors += _make_all(stale, out, manifest)
            manifest.sources = None if errors else sources
        finally:
            manifest.save()
    if errors:
        raise BuildError("\n".join(errors))
    made = sum(len(entry.names) for entry in stale)
    return f"pack: {len(wanted)} files, {made} made, {len(unwanted)} removed, {time.monotonic() - started:.1f} s"


def _hash_sources(assets):
    """Hashes the builder and the catalogues; while that stays the same, there is no need to run them."""
    digest = hashlib.sha256()
    for root in (Path(__file__).parent, assets):
        for path in sorted(root.rglob("*")):
            if path.is_file() and "__pycache__" not in path.parts:
                digest.update(os.fsencode(path.relative_to(root)) + b"\0" + path.read_bytes() + b"\0")
    return digest.hexdigest()


def _read_catalogues(assets):
    """Runs every catalogue. A file whose name starts with "_" is only a module, for its neighbours to import."""
    registry = catalogue.registry = catalogue.Registry()
    errors = []
    sys.path.insert(0, str(assets))
    for source in sorted(assets.glob("*/[!_]*.py"), key=lambda path: (path.parent.name != "common", path)):
        registry.source, registry.label = source, str(source.relative_to(assets.parent))
        try:
            runpy.run_path(str(source))
        except Exception as error:
            errors.append(_describe(error, source, registry.label))
    sys.path.remove(str(assets))
    registry.source, registry.label = None, "the builder"
    catalogue.finish()
    return registry.entries, errors


def _describe(error, source, label):
    if isinstance(error, catalogue.EntryError):
        complaint, frames = str(error), []
    else:
        complaint, frames = f"{type(error).__name__}: {error}", traceback.extract_tb(error.__traceback__)[-1:]
    own = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(source)]
    if not own:
        return f"{label}: {complaint}"
    # The entry failed before its verb was called, so its name is only to be had from the statement.
    quoted = [f"\n    {Path(frame.filename).name}:{frame.lineno}: {frame.line}"
              for frame in (own + [frame for frame in frames if frame not in own] if frames else [])]
    return f"{label}:{own[0].lineno}: {complaint}" + "".join(quoted)


_work = None  # The entries and the output folder. Workers inherit it, because closures cannot be sent to them.


def _make_all(entries, out, manifest):
    global _work
    if not entries:
        return []
    _work, errors = (entries, out), []
    shutil.rmtree(out / "scratch", ignore_errors=True)
    (out / "scratch").mkdir()
    with multiprocessing.get_context("fork").Pool(min(len(entries), len(os.sched_getaffinity(0)))) as pool:
        for done, (index, error) in enumerate(pool.imap_unordered(_make, range(len(entries))), 1):
            entry = entries[index]
            if error:
                errors.append(f'{entry.origin}: "{entry.names[0]}": {error}')
            else:
                manifest.note(entry)
            if sys.stdout.isatty():
                print(f"\r\033[Kpack: {done}/{len(entries)} {entry.names[0][:56]}", end="", flush=True)
    if sys.stdout.isatty():
        print("\r\033[K", end="")
    return sorted(errors)


def _make(index):
    """Makes one entry aside and then moves it in, so that a running game never reads half a file."""
    entries, out = _work
    try:
        with tempfile.TemporaryDirectory(dir=out / "scratch") as scratch:
            entries[index].make(Path(scratch))
            for name in entries[index].names:
                os.replace(Path(scratch, name), out / PACK_FOLDER / name)
    except Exception as error:
        return index, f"{type(error).__name__}: {error}"
    return index, None
