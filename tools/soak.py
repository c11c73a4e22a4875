#!/usr/bin/env python3
"""Soak run: long random play on the headless game, checking that nothing crashes, the debug
log stays clean, memory stays flat and no folder ever holds more than its capacity.

    tools/soak.py [--minutes 30] [--seed 1] [--binary PATH] [--keep] [--script-out FILE]

The play script is open-loop (the game's script language has no branches), so it is built
around what the game guarantees: a balloon comes every 10 s of play, a rewarded video ends
after 5 s, and a few fixed screen points settle every screen the random play can reach.
The figures assume the 540 x 960 screen the run uses.
"""
import argparse
import csv
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCREEN = (540, 960)
FRAME = 1.0 / 60.0

# Balloons: the first 2 s after the play field opens, then one every 10 s of unpaused play
# (MyBalloonParam firstAppearTime / appearTime). A balloon crosses the screen in about 5.5 s.
FIRST_BALLOON = 2.0
BALLOON_PERIOD = 10.0
# The simulated ad plays 5 s (SimulatedAdNetwork::videoSeconds); the close tap comes after it.
VIDEO_WAIT = 5.4

# Fixed screen points (pixels, origin bottom-left) on the 540 x 960 screen.
AD_CLOSE = (380, 885)      # inside AdCloseButton, clear of the SettingsButton below it
DIALOG_OK = (270, 378)     # a one-button dialog's OkButton
DETAIL_OUTSIDE = (270, 30)  # the collection's background below the detail or lock card
KEY_BUTTON = (270, 285)    # the lock panel's KeyButton
CELL_X = (105, 270, 435)   # the collection list's three columns
CELL_Y = (745, 580, 415, 250)
# Random touches keep off the top band, where the collection and settings buttons sit.
FIELD = (20, 520, 60, 800)

ERROR_WORDS = re.compile(
    r"error|exception|fail|cannot|can't|does not|not found|no such|unknown|invalid|damaged|"
    r"abort|assert|terminate|segmentation|overflow|\bno \w+ (template|dialog|reward|provider)",
    re.IGNORECASE)


# ---------------------------------------------------------------- capacities

def folder_capacities():
    """Folder name -> capacity, read from the scene builders (0: no limit, not checked).

    content/PlayGroundScene.cpp gives the residents' folders as
    AddFolder(scene, container, {Kind::Neko, 24, ...}); content/SpawnerContent.cpp sets the
    balloons' folder with `balloon.max = kMaxBalloons`.
    """
    caps = {}
    scene = (ROOT / "content/PlayGroundScene.cpp").read_text(encoding="utf-8")
    for kind, cap in re.findall(r"AddFolder\(\s*scene\s*,\s*container\s*,\s*\{\s*Kind::(\w+)\s*,\s*(\d+)", scene):
        caps[kind] = int(cap)
    spawner = (ROOT / "content/SpawnerContent.cpp").read_text(encoding="utf-8")
    constants = {k: int(v) for k, v in re.findall(r"\b(k\w+)\s*=\s*(\d+)", spawner)}
    kinds = dict(re.findall(r"(\w+)\.type\s*=\s*FolderControl::FolderType::(\w+)", spawner))
    for var, value in re.findall(r"(\w+)\.max\s*=\s*(\w+)\s*;", spawner):
        if var in kinds:
            caps[kinds[var]] = int(value) if value.isdigit() else constants[value]
    for needed in ("Neko", "OtherAnimal", "Accessory", "Item", "Balloon"):
        if needed not in caps:
            sys.exit(f"soak: cannot read the capacity of folder {needed} from content/")
    return caps


def collection_cells():
    """The collection list's cell names: every catalogue row with a collection number."""
    with open(ROOT / "assets/tables/catalogue.csv", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))[1:]  # the second line names the columns in Japanese
    return ["Cell" + r["id"] for r in rows if r.get("disp")]


# ---------------------------------------------------------------- the play script

class ScriptWriter:
    """Builds the script and keeps the game clock: `total` counts every frame the script asks
    for, `play` only the frames on the play field, where the balloon timer runs."""

    def __init__(self, rng, cells):
        self.rng = rng
        self.cells = cells
        self.lines = []
        self.total = 0.0
        self.play = 0.0
        self.next_balloon = FIRST_BALLOON
        self.next_print = 60.0
        self.counts = {}

    def emit(self, line, seconds=0.0, on_field=True):
        self.lines.append(line)
        self.total += seconds
        if on_field:
            self.play += seconds

    def wait(self, seconds, on_field=True):
        frames = max(1, round(seconds / FRAME))
        self.emit(f"wait {frames * FRAME:.4f}", frames * FRAME, on_field)

    def tap(self, p, on_field=True):
        self.emit(f"tap {p[0]} {p[1]}", 2 * FRAME, on_field)

    def press(self, name, on_field=False):
        self.emit(f"press {name}", 2 * FRAME, on_field)

    def note(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def field_point(self):
        x0, x1, y0, y1 = FIELD
        return (self.rng.randint(x0, x1), self.rng.randint(y0, y1))

    # Random play between balloons.
    def random_gesture(self):
        r = self.rng.random()
        if r < 0.45:
            self.tap(self.field_point())
            self.note("tap")
        elif r < 0.80:
            a, b = self.field_point(), self.field_point()
            secs = round(self.rng.uniform(0.1, 0.8), 2)
            steps = max(1, round(secs / FRAME))
            self.emit(f"drag 0 {a[0]} {a[1]} {b[0]} {b[1]} {secs}", (steps + 2) * FRAME)
            self.note("drag")
        else:
            self.multi_touch()
            self.note("multi-touch")

    def multi_touch(self):
        fingers = list(range(1, self.rng.randint(3, 6)))
        at = {f: self.field_point() for f in fingers}
        for f in fingers:
            self.emit(f"touch began {f} {at[f][0]} {at[f][1]}", FRAME)
        for _ in range(self.rng.randint(2, 12)):
            f = self.rng.choice(fingers)
            x, y = at[f]
            at[f] = (min(max(x + self.rng.randint(-60, 60), FIELD[0]), FIELD[1]),
                     min(max(y + self.rng.randint(-60, 60), FIELD[2]), FIELD[3]))
            self.emit(f"touch moved {f} {at[f][0]} {at[f][1]}", FRAME)
        for f in fingers:
            phase = "cancelled" if self.rng.random() < 0.2 else "ended"
            self.emit(f"touch {phase} {f} {at[f][0]} {at[f][1]}", FRAME)

    def fill(self, seconds):
        """Random gestures and short pauses for about `seconds` of game time."""
        end = self.total + seconds
        while self.total < end - 0.3:
            self.random_gesture()
            gap = min(self.rng.uniform(0.05, 0.6), max(end - self.total, 0.0))
            if gap > FRAME:
                self.wait(gap)
        if end - self.total > FRAME:
            self.wait(end - self.total)

    def settle(self):
        """Leaves a rewarded video or a one-button dialog; on the play field both are taps."""
        self.tap(AD_CLOSE)
        self.wait(0.5)
        self.tap(DIALOG_OK)
        self.wait(0.4)

    # One balloon: wait for it, let it drift in, pop it, play on while it bursts.
    def balloon_round(self):
        before = self.next_balloon - 0.5 - self.play
        if before > 0:
            self.fill(before)
        # The timer may have been held back (a video pauses play): wait for the real balloon.
        self.emit("wait-for Balloon/* 30", 0.5)
        self.next_balloon = self.play + BALLOON_PERIOD
        self.wait(self.rng.uniform(1.8, 3.0))
        if self.rng.random() < 0.2:
            self.emit(f"drag-object Balloon/* {self.rng.randint(-80, 80)} {self.rng.randint(-80, 80)} 0.3",
                      22 * FRAME)
        else:
            self.emit("tap-object Balloon/*", 2 * FRAME)
        self.note("balloon popped")
        self.fill(VIDEO_WAIT)
        self.settle()
        self.emit("print-state")

    def visit_collection(self):
        self.press("CollectionButton")
        self.wait(1.0, False)
        first_screen = [c for c in self.cells[:9]]
        for _ in range(self.rng.randint(1, 4)):
            if self.rng.random() < 0.4:
                self.press(self.rng.choice(first_screen))
            else:
                self.tap((self.rng.choice(CELL_X), self.rng.choice(CELL_Y)), False)
            self.wait(0.6, False)
            if self.rng.random() < 0.5:
                self.tap(KEY_BUTTON, False)
                self.wait(0.6, False)
                self.note("key button")
            self.tap(DETAIL_OUTSIDE, False)
            self.wait(0.6, False)
        if self.rng.random() < 0.5:
            a, b = (270, self.rng.randint(150, 350)), (270, self.rng.randint(550, 780))
            self.emit(f"drag 0 {a[0]} {a[1]} {b[0]} {b[1]} 0.4", 26 * FRAME, False)
            self.wait(1.0, False)
            self.note("collection scroll")
        self.tap(DETAIL_OUTSIDE, False)
        self.wait(0.6, False)
        self.press("BackButton")
        self.wait(1.0)
        self.note("collection visit")

    def visit_settings(self, reset):
        self.press("SettingsButton")
        self.wait(1.0, False)
        if reset is None:
            self.press("BackButton")
        else:
            # Closing the reset dialog, whichever answer, goes back to the title.
            self.press("ResetButton")
            self.wait(1.0, False)
            self.press("YesButton" if reset else "NoButton")
            self.wait(1.5, False)
            self.press("StartButton")
            # The how-to state is read only at start-up, so the how-to dialog shows again
            # in this launch; on the play field the same tap is a touch on the grass.
            self.wait(1.0, False)
            self.tap(DIALOG_OK, False)
            self.note("reset " + ("yes" if reset else "no"))
            # The play field opens anew: its balloon timer starts from the beginning.
            self.next_balloon = self.play + FIRST_BALLOON
        self.wait(1.0)
        self.note("settings visit")

    def build(self, minutes):
        limit = minutes * 60.0
        self.emit("wait-for ControlSequence/CanvasUI/SafeArea/TitleScreen 10", 0.1, False)
        self.wait(0.5, False)
        self.press("StartButton")
        self.wait(1.0, False)
        self.press("OkButton")
        self.next_balloon = self.play + FIRST_BALLOON
        reset_done = False
        while self.total < limit - 20.0:
            self.balloon_round()
            r = self.rng.random()
            if r < 0.08:
                self.visit_collection()
            elif r < 0.12:
                reset = None
                if self.rng.random() < 0.3:
                    reset = False
                if not reset_done and self.total > limit * 0.3 and self.rng.random() < 0.5:
                    reset, reset_done = True, True
                self.visit_settings(reset)
            if self.total >= self.next_print:
                self.emit("print-scene")
                self.next_print += 60.0
        self.emit("print-scene")
        self.emit("print-prefs")
        return "\n".join(self.lines) + "\n"


# ---------------------------------------------------------------- running and checking

def sample_rss(proc, samples, interval):
    status = f"/proc/{proc.pid}/status"
    while proc.poll() is None:
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        samples.append(int(line.split()[1]))
                        break
        except OSError:
            break
        time.sleep(interval)


def parse_scenes(out, caps):
    """Per print-scene: (folder children counts, total objects)."""
    scenes, current = [], None
    folders_depth = None
    for line in out.splitlines():
        if line == "scene-begin":
            current, folders_depth = {"_objects": 0}, None
            continue
        if line == "scene-end":
            scenes.append(current)
            current = None
            continue
        if current is None:
            continue
        m = re.match(r"^( *)(.+?) pos=\(.*\) children=(\d+)$", line)
        if not m:
            continue
        depth, name, children = len(m.group(1)) // 2, m.group(2), int(m.group(3))
        current["_objects"] += 1
        if depth == 0:
            folders_depth = 0 if name == "Folders" else None
        elif depth == 1 and folders_depth == 0:
            current[name] = children
    return scenes


def check_log(log_text):
    return [l for l in log_text.splitlines() if ERROR_WORDS.search(l)]


def median_thirds(values):
    n = len(values)
    if n < 6:
        return None
    second = values[n // 3: 2 * n // 3]
    last = values[2 * n // 3:]
    return statistics.median(second), statistics.median(last)


def default_binary():
    for d in ("build", "build-soak"):
        p = ROOT / d / "app" / "whiskerdrift"
        if p.exists():
            return p
    return ROOT / "build" / "app" / "whiskerdrift"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--minutes", type=float, default=30.0, help="game time to play (default 30)")
    ap.add_argument("--seed", type=int, default=1, help="seed of the script and of the game")
    ap.add_argument("--binary", type=Path, default=None, help="the whiskerdrift executable")
    ap.add_argument("--keep", action="store_true", help="keep the temp folder (script, save, output)")
    ap.add_argument("--script-out", type=Path, help="also write the play script here")
    ap.add_argument("--rss-interval", type=float, default=0.05, help="seconds between memory samples")
    ap.add_argument("--rss-slack", type=float, default=0.10, help="allowed relative growth")
    ap.add_argument("--rss-slack-mb", type=float, default=4.0, help="allowed absolute growth")
    args = ap.parse_args()

    binary = args.binary or default_binary()
    if not binary.exists():
        sys.exit(f"soak: no game binary at {binary}; build it or give --binary")
    caps = folder_capacities()
    writer = ScriptWriter(random.Random(args.seed), collection_cells())
    script = writer.build(args.minutes)

    work = Path(tempfile.mkdtemp(prefix="wd-soak-"))
    save = work / "save"
    script_file = work / "soak.script"
    script_file.write_text(script)
    if args.script_out:
        args.script_out.write_text(script)
    cmd = [str(binary), "--headless", "--skip-boot", "--seed", str(args.seed), "--save-dir", str(save),
           "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--script", str(script_file)]
    print("soak: " + " ".join(cmd))
    print(f"soak: script of {len(writer.lines)} lines, about {writer.total / 60:.1f} min of game time")

    out_file, err_file = open(work / "stdout.txt", "w+"), open(work / "stderr.txt", "w+")
    started = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=out_file, stderr=err_file, cwd=str(ROOT))
    samples = []
    sampler = threading.Thread(target=sample_rss, args=(proc, samples, args.rss_interval))
    sampler.start()
    rc = proc.wait()
    sampler.join()
    elapsed = time.monotonic() - started
    out_file.seek(0), err_file.seek(0)
    out, err = out_file.read(), err_file.read()
    out_file.close(), err_file.close()
    log_path = save / "debug.log"
    log_text = log_path.read_text(encoding="utf-8", errors="replace") if log_path.exists() else ""

    failures = []
    print(f"soak: took {elapsed:.1f} s of real time, exit code {rc}")
    if rc != 0:
        failures.append(f"exit code {rc} (negative: killed by signal {-rc})" if rc < 0 else f"exit code {rc}")
        tail = [l for l in err.splitlines() if l.startswith("script line")]
        if tail:
            failures.append(tail[-1])

    bad_log = check_log(log_text) + [l for l in err.splitlines() if ERROR_WORDS.search(l) and l not in log_text]
    if not log_text:
        failures.append(f"no debug log at {log_path}")
    print(f"soak: debug log {len(log_text.splitlines())} lines, {len(bad_log)} error-like")
    for line in bad_log[:20]:
        print("    " + line)
    if bad_log:
        failures.append(f"{len(bad_log)} error-like lines in the debug log")

    if len(samples) < 6:
        print(f"soak: only {len(samples)} memory samples; the run was too short to judge memory")
    else:
        second, last = median_thirds(samples)
        allowed = second * (1 + args.rss_slack) + args.rss_slack_mb * 1024
        print(f"soak: VmRSS {len(samples)} samples, min {min(samples) / 1024:.1f} MB, max {max(samples) / 1024:.1f} MB, "
              f"median of second third {second / 1024:.1f} MB, of last third {last / 1024:.1f} MB "
              f"(allowed {allowed / 1024:.1f} MB)")
        if last > allowed:
            failures.append(f"memory grows: {second / 1024:.1f} MB -> {last / 1024:.1f} MB")

    scenes = parse_scenes(out, caps)
    print(f"soak: {len(scenes)} scene prints; capacities {caps}")
    if not scenes:
        failures.append("no print-scene output")
    over = []
    peaks = {}
    for i, scene in enumerate(scenes):
        for name, count in scene.items():
            if name == "_objects":
                continue
            peaks[name] = max(peaks.get(name, 0), count)
            cap = caps.get(name, 0)
            if cap > 0 and count > cap:
                over.append(f"minute {i + 1}: {name} holds {count} > {cap}")
    print("soak: folder peaks " + ", ".join(f"{k}={v}" for k, v in sorted(peaks.items())))
    if over:
        failures.extend(over[:10])
    objects = [s["_objects"] for s in scenes]
    thirds = median_thirds(objects)
    if thirds:
        print(f"soak: scene objects median {thirds[0]:.0f} (second third) -> {thirds[1]:.0f} (last third), "
              f"max {max(objects)}")
        if thirds[1] > thirds[0] * 1.1 + 50:
            failures.append(f"scene objects grow: {thirds[0]:.0f} -> {thirds[1]:.0f}")

    states = re.findall(r"^state=(\S+)$", out, re.MULTILINE)
    state_counts = {s: states.count(s) for s in sorted(set(states))}
    print("soak: states after each balloon " + ", ".join(f"{k}={v}" for k, v in state_counts.items()))
    prefs = dict(re.findall(r"^(\w+)=(-?\d+)$", out.split("prefs-begin")[-1], re.MULTILINE))
    got = sum(int(v) for k, v in prefs.items() if k.startswith("GetCount"))
    print(f"soak: save at the end: {got} catches counted, videos watched {prefs.get('MovieSuccessCount', '?')}, "
          f"failed {prefs.get('MovieFailedCount', '?')}, keys {prefs.get('ItemKeyNumber', '?')}")
    print("soak: played " + ", ".join(f"{k} {v}" for k, v in sorted(writer.counts.items())))

    if args.keep or failures:
        print(f"soak: files kept in {work}")
    else:
        shutil.rmtree(work)
    if failures:
        print("soak: FAILED")
        for f in failures:
            print("  - " + f)
        return 1
    print("soak: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
