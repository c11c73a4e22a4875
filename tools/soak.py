#!/usr/bin/env python3
"""Soak run: random play on the headless game for a number of wall-clock minutes, checking
that nothing crashes, the debug log stays clean, memory stays flat, no folder ever holds
more than its capacity and no live creature ever lacks its record in the save.

    tools/soak.py [--minutes 30] [--seed 1] [--binary PATH] [--keep] [--script-out FILE]

`--minutes` is real time: the game runs far faster than it plays, so the soak launches it
again and again on the same save folder (each launch a session of random play, restored
from what the last one saved) until the time is up. After every action of the play the
script prints the scene and the store, and every live resident of the field must have its
record in the store.

The play script is open-loop (the game's script language has no branches), so it is built
around what the game guarantees: a balloon comes every 10 s of play, a rewarded video ends
after 5 s, and a few fixed screen points settle every screen the random play can reach.
The dialogs, the collection, the settings and the ad network's failures are opened at
random along the way. The figures assume the 540 x 960 screen the run uses.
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
# The simulated ad plays 5 s (SimulatedAdNetwork::videoSeconds) from the Yes to its question;
# the close tap comes after it.
VIDEO_WAIT = 6.0

# Fixed screen points (pixels, origin bottom-left) on the 540 x 960 screen.
AD_CLOSE = (380, 885)      # inside AdCloseButton, clear of the SettingsButton below it
DIALOG_OK = (270, 378)     # a one-button dialog's OkButton
VIDEO_YES = (374, 377)     # the video question's YesButton and NoButton
VIDEO_NO = (166, 377)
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
    """Builds one session's script and keeps the game clock: `total` counts every frame the
    script asks for, `play` only the frames on the play field, where the balloon timer runs.
    `dump_times` holds the game time of every scene-and-store print, in order."""

    def __init__(self, rng, cells):
        self.rng = rng
        self.cells = cells
        self.lines = []
        self.total = 0.0
        self.play = 0.0
        self.next_balloon = FIRST_BALLOON
        self.counts = {}
        self.dump_times = []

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

    def dump(self):
        """What the field shows and what the store holds, compared after every action."""
        self.emit("print-scene")
        self.emit("print-prefs")
        self.dump_times.append(self.total)

    def note(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def field_point(self):
        x0, x1, y0, y1 = FIELD
        return (self.rng.randint(x0, x1), self.rng.randint(y0, y1))

    # Random play between balloons.
    def random_gesture(self):
        r = self.rng.random()
        if r < 0.42:
            self.tap(self.field_point())
            self.note("tap")
        elif r < 0.78:
            a, b = self.field_point(), self.field_point()
            secs = round(self.rng.uniform(0.1, 0.8), 2)
            steps = max(1, round(secs / FRAME))
            self.emit(f"drag 0 {a[0]} {a[1]} {b[0]} {b[1]} {secs}", (steps + 2) * FRAME)
            self.note("drag")
        else:
            self.multi_touch()
            self.note("multi-touch")
        self.dump()

    def multi_touch(self):
        fingers = list(range(1, self.rng.randint(3, 6)))
        at = {f: self.field_point() for f in fingers}
        for f in fingers:
            self.emit(f"touch began {f} {at[f][0]} {at[f][1]}", FRAME)
        for _ in range(self.rng.randint(2, 12)):
            f = self.rng.choice(fingers)
            at[f] = self.nudge(at[f])
            self.emit(f"touch moved {f} {at[f][0]} {at[f][1]}", FRAME)
        for f in fingers:
            phase = "cancelled" if self.rng.random() < 0.2 else "ended"
            self.emit(f"touch {phase} {f} {at[f][0]} {at[f][1]}", FRAME)

    def nudge(self, p):
        x, y = p
        return (min(max(x + self.rng.randint(-60, 60), FIELD[0]), FIELD[1]),
                min(max(y + self.rng.randint(-60, 60), FIELD[2]), FIELD[3]))

    def covered_gesture(self):
        """A finger holds the field while another opens a screen over it; it drags and lets
        go under that screen, which then closes."""
        at = self.field_point()
        self.emit(f"touch began 5 {at[0]} {at[1]}", FRAME)
        button = self.rng.choice(["CollectionButton", "SettingsButton"])
        self.press(button)
        self.wait(0.3, False)
        for _ in range(self.rng.randint(1, 6)):
            at = self.nudge(at)
            self.emit(f"touch moved 5 {at[0]} {at[1]}", FRAME, False)
        self.emit(f"touch ended 5 {at[0]} {at[1]}", FRAME, False)
        self.wait(0.3, False)
        if button == "CollectionButton":
            self.tap(DETAIL_OUTSIDE, False)
            self.wait(0.3, False)
        self.press("BackButton")
        self.wait(0.5)
        self.note("hold under a screen")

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
        """Leaves a rewarded video, a one-button dialog or a video question that came late
        (declined); on the play field all three are taps."""
        self.tap(AD_CLOSE)
        self.wait(0.5)
        self.tap(DIALOG_OK)
        self.wait(0.4)
        self.tap(VIDEO_NO)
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
        # Now and then the ad network fails the video this balloon may ask for.
        failure = self.rng.choices([None, "no-fill", "fail-next"], [0.8, 0.1, 0.1])[0]
        if failure:
            self.emit(f"ad-network {failure}")
            self.note("ad network " + failure)
        # The balloon waited for may have flown off meanwhile: take whichever flies now.
        self.emit("wait-for Balloon/* 30", 0.5)
        if self.rng.random() < 0.2:
            self.emit(f"drag-object Balloon/* {self.rng.randint(-80, 80)} {self.rng.randint(-80, 80)} 0.3",
                      22 * FRAME)
        else:
            self.emit("tap-object Balloon/*", 2 * FRAME)
        self.note("balloon popped")
        self.dump()
        # A video balloon asks first: mostly yes, sometimes no (it drifts on). A tap where
        # no question shows is just another touch on the field.
        self.wait(0.5)
        self.tap(VIDEO_YES if self.rng.random() < 0.8 else VIDEO_NO)
        self.fill(VIDEO_WAIT)
        self.settle()
        if failure == "no-fill":
            self.emit("ad-network fill")
        self.emit("print-state")
        self.dump()
        # The field is clear now (no video, no dialog): a screen may open over a held finger.
        if self.rng.random() < 0.3:
            self.covered_gesture()
            self.dump()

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
            self.dump()
        if self.rng.random() < 0.5:
            a, b = (270, self.rng.randint(150, 350)), (270, self.rng.randint(550, 780))
            self.emit(f"drag 0 {a[0]} {a[1]} {b[0]} {b[1]} 0.4", 26 * FRAME, False)
            self.wait(1.0, False)
            self.note("collection scroll")
        self.tap(DETAIL_OUTSIDE, False)
        self.wait(0.6, False)
        self.press("BackButton")
        self.wait(1.0)
        self.dump()
        self.note("collection visit")

    def visit_settings(self, reset):
        self.press("SettingsButton")
        self.wait(1.0, False)
        if reset is None:
            self.press("BackButton")
        else:
            # Closing the reset dialog, whichever answer, goes back to the title; the how-to
            # was seen, so the start button leads straight to the play field.
            self.press("ResetButton")
            self.wait(1.0, False)
            self.press("YesButton" if reset else "NoButton")
            self.wait(1.5, False)
            self.dump()
            self.press("StartButton")
            self.note("reset " + ("yes" if reset else "no"))
            # The play field opens anew: its balloon timer starts from the beginning.
            self.next_balloon = self.play + FIRST_BALLOON
        self.wait(1.0)
        self.dump()
        self.note("settings visit")

    def build(self, minutes, first_launch):
        """A session of about `minutes` of game time; the first launch answers the how-to."""
        limit = minutes * 60.0
        self.emit("wait-for ControlSequence/CanvasUI/SafeArea/TitleScreen 10", 0.1, False)
        self.wait(0.5, False)
        self.dump()
        self.press("StartButton")
        if first_launch:
            self.wait(1.0, False)
            self.press("OkButton")
        self.next_balloon = self.play + FIRST_BALLOON
        while self.total < limit - 20.0:
            self.balloon_round()
            r = self.rng.random()
            if r < 0.08:
                self.visit_collection()
            elif r < 0.12:
                reset = self.rng.choices([None, False, True], [0.6, 0.3, 0.1])[0]
                self.visit_settings(reset)
        self.dump()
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


# The folders whose residents are saved, and the store's record keys of each.
SAVED_KINDS = ("Neko", "OtherAnimal", "Accessory", "Item")
# A creature on its way out (an item acting, a cat trimmed from a full folder) may be seen
# in its folder for a moment after its record went; a record missing longer is lost.
LOST_AFTER = 8.0


def parse_scenes(out):
    """Per print-scene: folder name -> children as the game counted them, "_objects" -> the
    objects printed, and "_residents" -> folder name -> live creatures (the folder's printed
    children that have a body, as every character has; effects have none)."""
    scenes, current = [], None
    in_folders, folder, resident = False, None, None
    for line in out.splitlines():
        if line == "scene-begin":
            current = {"_objects": 0, "_residents": {}}
            in_folders = False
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
            in_folders = name == "Folders"
        elif not in_folders:
            continue
        elif depth == 1:
            folder = name
            current[name] = children
            current["_residents"].setdefault(name, 0)
        elif depth == 2:
            resident = name
        elif depth == 3 and name == "Body" and resident is not None:
            current["_residents"][folder] += 1
            resident = None
    return scenes


def parse_prefs(out):
    """Every print-prefs block, as key -> value."""
    dumps = []
    for block in re.findall(r"^prefs-begin\n(.*?)^prefs-end", out, re.MULTILINE | re.DOTALL):
        dumps.append(dict(line.split("=", 1) for line in block.splitlines() if "=" in line))
    return dumps


def records_of(prefs, kind):
    return sum(1 for key in prefs if re.fullmatch(f"Param{kind}\\d+", key))


def lost_records(scenes, prefs, times):
    """Where the field shows more live creatures of a kind than the store has records for,
    for longer than LOST_AFTER seconds of game time: a record lost."""
    found, short_since = [], {}
    for scene, saved, at in zip(scenes, prefs, times):
        for kind in SAVED_KINDS:
            live, records = scene["_residents"].get(kind, 0), records_of(saved, kind)
            if live <= records:
                short_since.pop(kind, None)
                continue
            since = short_since.setdefault(kind, at)
            if at - since >= LOST_AFTER and since >= 0:
                found.append(f"at {at:.1f} s of game time {live} {kind} on the field, {records} in the store "
                             f"(since {since:.1f} s)")
                short_since[kind] = -1.0  # reported once until it heals
    return found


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


class Soak:
    """The sessions played so far and what they found."""

    def __init__(self, args, binary, caps, cells, work):
        self.args, self.binary, self.caps, self.cells, self.work = args, binary, caps, cells, work
        self.save = work / "save"
        self.failures = []
        self.sessions = 0
        self.game_seconds = 0.0
        self.counts = {}
        self.peaks = {}
        self.states = []
        self.log_seen = 0
        self.last_prefs = {}

    def run_session(self):
        n = self.sessions
        writer = ScriptWriter(random.Random(self.args.seed * 1009 + n), self.cells)
        script = writer.build(self.args.session_minutes, first_launch=n == 0)
        script_file = self.work / f"session{n}.script"
        script_file.write_text(script)
        if self.args.script_out and n == 0:
            self.args.script_out.write_text(script)
        cmd = [str(self.binary), "--headless", "--skip-boot", "--seed", str(self.args.seed + n), "--save-dir",
               str(self.save), "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--script", str(script_file)]
        if n == 0:
            print("soak: " + " ".join(cmd))
        with open(self.work / "stdout.txt", "w+") as out_file, open(self.work / "stderr.txt", "w+") as err_file:
            proc = subprocess.Popen(cmd, stdout=out_file, stderr=err_file, cwd=str(ROOT))
            samples = []
            sampler = threading.Thread(target=sample_rss, args=(proc, samples, self.args.rss_interval))
            sampler.start()
            rc = proc.wait()
            sampler.join()
            out_file.seek(0), err_file.seek(0)
            out, err = out_file.read(), err_file.read()
        self.sessions += 1
        self.game_seconds += writer.total
        for what, k in writer.counts.items():
            self.counts[what] = self.counts.get(what, 0) + k
        where = f"session {n} (seed {self.args.seed + n}, {script_file.name})"

        if rc != 0:
            self.fail(f"{where}: exit code {rc}" + (f" (killed by signal {-rc})" if rc < 0 else ""))
            self.failures += [f"{where}: {l}" for l in err.splitlines() if l.startswith("script line")][-1:]
        self.check_log(where, err)
        self.check_memory(where, samples)
        scenes, prefs = parse_scenes(out), parse_prefs(out)
        if rc == 0 and (len(scenes) != len(writer.dump_times) or len(prefs) != len(writer.dump_times)):
            self.fail(f"{where}: {len(scenes)} scene and {len(prefs)} store prints for "
                      f"{len(writer.dump_times)} asked")
        self.check_folders(where, scenes)
        self.check_restore(where, scenes, prefs)
        for lost in lost_records(scenes, prefs, writer.dump_times):
            self.fail(f"{where}: record lost: {lost}")
        self.states += re.findall(r"^state=(\S+)$", out, re.MULTILINE)
        if prefs:
            self.last_prefs = prefs[-1]

    def fail(self, what):
        self.failures.append(what)

    def check_log(self, where, err):
        log_path = self.save / "debug.log"
        text = log_path.read_text(encoding="utf-8", errors="replace") if log_path.exists() else ""
        # The log is appended to by every launch: only this session's lines are new.
        new, self.log_seen = text[self.log_seen:], len(text)
        if not new:
            self.fail(f"{where}: nothing written to {log_path}")
        bad = check_log(new) + [l for l in err.splitlines() if ERROR_WORDS.search(l) and l not in new]
        for line in bad[:20]:
            print(f"    {where}: {line}")
        if bad:
            self.fail(f"{where}: {len(bad)} error-like lines in the debug log")

    def check_memory(self, where, samples):
        thirds = median_thirds(samples)
        if not thirds:
            return
        second, last = thirds
        allowed = second * (1 + self.args.rss_slack) + self.args.rss_slack_mb * 1024
        if last > allowed:
            self.fail(f"{where}: memory grows: {second / 1024:.1f} MB -> {last / 1024:.1f} MB "
                      f"(allowed {allowed / 1024:.1f} MB)")

    def check_folders(self, where, scenes):
        over = []
        for i, scene in enumerate(scenes):
            for name, count in scene.items():
                if name.startswith("_"):
                    continue
                self.peaks[name] = max(self.peaks.get(name, 0), count)
                cap = self.caps.get(name, 0)
                if cap > 0 and count > cap:
                    over.append(f"{where}: print {i + 1}: {name} holds {count} > {cap}")
        self.failures += over[:10]
        thirds = median_thirds([s["_objects"] for s in scenes])
        if thirds and thirds[1] > thirds[0] * 1.1 + 50:
            self.fail(f"{where}: scene objects grow: {thirds[0]:.0f} -> {thirds[1]:.0f}")

    def check_restore(self, where, scenes, prefs):
        """A launch brings back what the last one saved: on the title, every record of a
        resident stands on the field (up to its folder's capacity)."""
        if not scenes or not self.last_prefs:
            return
        for kind in SAVED_KINDS:
            saved = min(records_of(self.last_prefs, kind), self.caps.get(kind, 0) or 10 ** 9)
            live = scenes[0]["_residents"].get(kind, 0)
            if live != saved:
                self.fail(f"{where}: {saved} {kind} saved by the last launch, {live} came back")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--minutes", type=float, default=30.0,
                    help="wall-clock minutes to play, over as many launches as fit (default 30)")
    ap.add_argument("--session-minutes", type=float, default=8.0,
                    help="minutes of game time per launch (default 8)")
    ap.add_argument("--seed", type=int, default=1, help="seed of the scripts and of the game")
    ap.add_argument("--binary", type=Path, default=None, help="the whiskerdrift executable")
    ap.add_argument("--keep", action="store_true", help="keep the temp folder (scripts, save, output)")
    ap.add_argument("--script-out", type=Path, help="also write the first launch's play script here")
    ap.add_argument("--rss-interval", type=float, default=0.05, help="seconds between memory samples")
    ap.add_argument("--rss-slack", type=float, default=0.10, help="allowed relative growth")
    ap.add_argument("--rss-slack-mb", type=float, default=4.0, help="allowed absolute growth")
    args = ap.parse_args()

    binary = args.binary or default_binary()
    if not binary.exists():
        sys.exit(f"soak: no game binary at {binary}; build it or give --binary")
    caps = folder_capacities()
    work = Path(tempfile.mkdtemp(prefix="wd-soak-"))
    soak = Soak(args, binary, caps, collection_cells(), work)
    print(f"soak: {args.minutes:g} min of wall-clock time, launches of {args.session_minutes:g} min of game time")

    started = time.monotonic()
    deadline = started + args.minutes * 60.0
    longest = 0.0
    # Launch after launch until the next one would overrun the time (always at least one).
    while soak.sessions == 0 or time.monotonic() + longest <= deadline:
        began = time.monotonic()
        soak.run_session()
        longest = max(longest, time.monotonic() - began)
        if len(soak.failures) > 40:
            break
    elapsed = time.monotonic() - started

    print(f"soak: played {elapsed / 60:.1f} min of wall-clock time: {soak.sessions} launches, "
          f"{soak.game_seconds / 60:.0f} min of game time; capacities {caps}")
    print("soak: folder peaks " + ", ".join(f"{k}={v}" for k, v in sorted(soak.peaks.items())))
    state_counts = {s: soak.states.count(s) for s in sorted(set(soak.states))}
    print("soak: states after each balloon " + ", ".join(f"{k}={v}" for k, v in state_counts.items()))
    prefs = soak.last_prefs
    got = sum(int(v) for k, v in prefs.items() if k.startswith("GetCount") and v.lstrip("-").isdigit())
    print(f"soak: save at the end: {got} catches counted, videos watched {prefs.get('MovieSuccessCount', '?')}, "
          f"failed {prefs.get('MovieFailedCount', '?')}, keys {prefs.get('ItemKeyNumber', '?')}")
    print("soak: played " + ", ".join(f"{k} {v}" for k, v in sorted(soak.counts.items())))

    if args.keep or soak.failures:
        print(f"soak: files kept in {work}")
    else:
        shutil.rmtree(work)
    if soak.failures:
        print("soak: FAILED")
        for f in soak.failures:
            print("  - " + f)
        return 1
    print("soak: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
