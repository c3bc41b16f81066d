"""The driver under the limits that a process can be given: on its threads and on the size of its files, and with
nowhere to write its answers."""

import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

MOST_THREADS = 64


def drive(drive, script, limits, data=None, env=None):
    """Runs the script under the limits, a function that the child calls before it runs the driver."""
    return subprocess.run([drive, *(["--data", data] if data else [])], input=script, capture_output=True, text=True,
                          preexec_fn=limits, env=env, check=False)


def without_leak_check():
    """The environment, less the sanitizers' leak check: it needs a thread of its own to stop the others at the end."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return env


def with_limit(kind, most):
    """A function for the child to call: it may use no more than `most` of that kind of resource."""
    def limit():
        resource.setrlimit(kind, (most, resource.getrlimit(kind)[1]))
    return limit


def with_threads(threads):
    """A limit on processes holds only for a user without privileges, and tests may run as root: a user of its own."""
    def limit():
        user = 50_000 + os.getpid() % 10_000
        with_limit(resource.RLIMIT_NPROC, threads)()
        os.setgid(user)
        os.setuid(user)
    return limit


def says_which_thread_it_could_not_start(program):
    for threads in range(1, MOST_THREADS + 1):
        run = drive(program, "wait 1\n", with_threads(threads), env=without_leak_check())
        if run.returncode == 0:
            return
        line = run.stderr.splitlines()[-1] if run.stderr else ""
        if run.returncode != 1 or not line.startswith("kelmorath-drive: cannot start a thread to "):
            sys.exit(f"with {threads} threads it ended with {run.returncode} and said:\n{run.stderr}")
    sys.exit(f"it never started with up to {MOST_THREADS} threads")


def plays_on_past_a_limit_on_file_size(program):
    with tempfile.TemporaryDirectory() as data:
        # Below the size of the settings that a launch writes.
        run = drive(program, "wait 1\nopen LevelScreen\nwait 1\n", with_limit(resource.RLIMIT_FSIZE, 100), data)
        if run.returncode != 0 or "File too large" not in run.stdout or run.stdout.count('"done"') != 3:
            sys.exit(f"ended with {run.returncode}, and answered:\n{run.stdout}\n{run.stderr}")
        left = [file.name for file in Path(data).iterdir() if ".new-" in file.name]
        if left:
            sys.exit(f"drafts are left: {left}")


def takes_nothing_that_it_cannot_open_for_damaged(program):
    with tempfile.TemporaryDirectory() as data:
        settings = Path(data, "settings.json")
        settings.write_text('{"Volume": 0.25}')
        # Fewer open files than a start needs: the settings, the pack and the system's fonts cannot be opened for now.
        run = drive(program, "wait 1\n", with_limit(resource.RLIMIT_NOFILE, 4), data)
        wrong = [line for line in run.stdout.splitlines() if "not a font" in line or "no such file" in line]
        if run.returncode != 0 or "Too many open files" not in run.stdout or wrong:
            sys.exit(f"ended with {run.returncode}, and answered:\n{run.stdout}\n{run.stderr}")
        if settings.read_text() != '{"Volume": 0.25}' or any(".damaged" in file.name for file in Path(data).iterdir()):
            sys.exit(f"the settings were not left as they were: {sorted(file.name for file in Path(data).iterdir())}")


def closed_pipe():
    """Standard output into a pipe that nobody reads, with SIGPIPE ignored as a shell's caller may have it."""
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    reader, writer = os.pipe()
    os.close(reader)
    os.dup2(writer, 1)


def says_that_its_answers_are_lost(program):
    cases = {"on /dev/full": (lambda: None, "No space left on device"),
             "closed": (lambda: os.close(1), "Bad file descriptor"),
             "into a closed pipe": (closed_pipe, "Broken pipe")}
    for name, (output, cause) in cases.items():
        with open("/dev/full", "w", encoding="utf-8") as full:
            run = subprocess.run([program], input="wait 1\nwait 1\n", stdout=full, stderr=subprocess.PIPE, text=True,
                                 preexec_fn=output, check=False)
        if run.returncode != 1 or run.stderr != f"kelmorath-drive: cannot write its answers: {cause}\n":
            sys.exit(f"with its output {name} it ended with {run.returncode} and said:\n{run.stderr}")


def plays_every_scene_without_what_finds_no_memory(program, scarce_memory):
    scenes = json.loads(drive(program, "scenes\n", None).stdout.splitlines()[-1])["scenes"]
    script = "".join(f"open {scene}\nwait 1\n" for scene in scenes)
    # As a system out of memory does, while scenes open: a megabyte or more is refused after the first few of them.
    for granted in (0, 3, 30):
        env = dict(os.environ, LD_PRELOAD=scarce_memory, REFUSE_MEMORY_FROM=str(1 << 20),
                   REFUSE_MEMORY_AFTER=str(granted))
        run = drive(program, script, None, env=env)
        lines = [json.loads(line).get("name", "") for line in run.stdout.splitlines()]
        causes = {line.split('": ', 1)[-1] for line in lines if line.startswith("cannot load")}
        if run.returncode != 0 or run.stdout.count('"done"') != 2 * len(scenes) or causes != {"not enough memory"}:
            sys.exit(f"after {granted} it ended with {run.returncode}, gave the causes {causes} and said:\n"
                     f"{run.stderr[-2000:]}")
    # A shot is the driver's own, and it cannot go on without its picture.
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, LD_PRELOAD=scarce_memory, REFUSE_MEMORY_FROM=str(1 << 20))
        run = drive(program, f"wait 1\nshot {folder}/shot.png\nwait 1\n", None, env=env)
        if run.returncode != 1 or run.stderr != "kelmorath-drive: not enough memory\n":
            sys.exit(f"with no memory for a shot it ended with {run.returncode} and said:\n{run.stderr[-2000:]}")


def says_what_egl_said_where_there_is_no_context(program):
    # Mesa finds no driver there, as where one cannot be loaded for want of memory.
    run = drive(program, "wait 1\n", None, env=dict(os.environ, LIBGL_DRIVERS_PATH="/nowhere"))
    line = "kelmorath-drive: no off-screen OpenGL ES 2 context: eglInitialize failed with EGL_NOT_INITIALIZED"
    if run.returncode != 1 or not run.stderr.splitlines()[-1].startswith(line):
        sys.exit(f"with no driver for GL it ended with {run.returncode} and said:\n{run.stderr}")


def main(program, sanitized, scarce_memory):
    says_that_its_answers_are_lost(program)
    says_what_egl_said_where_there_is_no_context(program)
    says_which_thread_it_could_not_start(program)
    plays_on_past_a_limit_on_file_size(program)
    # The sanitizers need free file handles of their own, and their own `new`.
    if not sanitized:
        takes_nothing_that_it_cannot_open_for_damaged(program)
        plays_every_scene_without_what_finds_no_memory(program, scarce_memory)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] == "--sanitized", sys.argv[2])
