#!/usr/bin/env python3
"""Checks the shipped sounds: format, level, click-free ends, no DC offset, a seamless tune loop.

    python3 tools/sound/check.py

Prints one line per file and exits non-zero when any file fails. Decoding the
OGG tune needs oggdec (vorbis-tools).
"""
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from dsp import SR, lowpass, peak, read_wav, rms  # noqa: E402
from levels import OUT_DIR, SOUNDS  # noqa: E402

PEAK_TOLERANCE_DB = 0.5
MUSIC_RMS_TOLERANCE_DB = 2.0
END_SAMPLE_LIMIT = 0.002  # about -54 dBFS: no audible click when the sound starts or stops
DC_LIMIT = 0.002
MAX_SECONDS = {"effect": 3.0, "ambient": 6.0}
MUSIC_SECONDS = (40.0, 60.0)
SEAM_WINDOW = 0.05  # seconds looked at either side of the loop seam
SEAM_DROP_DB = 3.0
TOTAL_BYTES_LIMIT = 4 * 1024 * 1024


def db(v):
    return 20.0 * math.log10(max(v, 1e-9))


def decode_ogg(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
        return read_wav(wav)


def seam_problems(x):
    """A loop is seamless when, played round, the step from the last sample to the first is no
    bigger than the steps of the waveform around it (no click), and the low warm part (pad and
    bass) carries on across the seam instead of dropping away, as it would if the notes ringing
    at the end were cut off rather than carried over the start."""
    w = int(SEAM_WINDOW * SR)
    around = x[-w:] + x[:w]
    # second difference: how far each sample is from where its two predecessors were heading
    steps = [abs(around[i] - 2.0 * around[i - 1] + around[i - 2]) for i in range(2, len(around))]
    seam = [steps[w - 2], steps[w - 1]]
    nearby = steps[:w - 2] + steps[w:]
    problems = []
    if max(seam) > max(nearby):
        problems.append("click at the loop seam (step %.4f, at most %.4f around it)"
                        % (max(seam), max(nearby)))
    low = lowpass(lowpass(around, 300.0), 300.0)
    drop = db(rms(low[w - w // 2:w])) - db(rms(low[w:w + w // 2]))
    if drop > SEAM_DROP_DB:
        problems.append("the low part drops by %.1f dB across the loop seam" % drop)
    return problems


def check_sound(sound):
    """Problems found in one file (empty when it is fine) and a short description."""
    path = os.path.join(OUT_DIR, sound.file)
    if not os.path.isfile(path):
        return ["missing"], ""
    try:
        x, rate = decode_ogg(path) if sound.kind == "music" else read_wav(path)
    except (ValueError, EOFError, subprocess.CalledProcessError) as err:
        return ["unreadable: %s" % err], ""
    problems = []
    if rate != SR:
        problems.append("sample rate %d, expected %d" % (rate, SR))
    seconds = len(x) / rate
    p, r, mean = db(peak(x)), db(rms(x)), sum(x) / len(x)
    if abs(mean) > DC_LIMIT:
        problems.append("DC offset %.4f" % mean)
    if sound.kind == "music":
        lo, hi = MUSIC_SECONDS
        if not lo <= seconds <= hi:
            problems.append("lasts %.1f s, expected %g-%g s" % (seconds, lo, hi))
        if abs(r - sound.rms_db) > MUSIC_RMS_TOLERANCE_DB:
            problems.append("RMS %.1f dBFS, expected about %.1f" % (r, sound.rms_db))
        if p > sound.peak_db + PEAK_TOLERANCE_DB:
            problems.append("peak %.1f dBFS above %.1f" % (p, sound.peak_db))
        problems += seam_problems(x)
    else:
        if seconds > MAX_SECONDS[sound.kind]:
            problems.append("lasts %.2f s, longer than %g s" % (seconds, MAX_SECONDS[sound.kind]))
        if abs(p - sound.peak_db) > PEAK_TOLERANCE_DB:
            problems.append("peak %.1f dBFS, expected %.1f" % (p, sound.peak_db))
        for where, v in (("first", x[0]), ("last", x[-1])):
            if abs(v) > END_SAMPLE_LIMIT:
                problems.append("%s sample %.4f is not silent" % (where, v))
    return problems, "%6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f" % (seconds, p, r, mean)


def main(argv):
    failed = 0
    for sound in SOUNDS:
        problems, info = check_sound(sound)
        print("%-4s %-16s %s" % ("ok" if not problems else "FAIL", sound.file, info))
        for problem in problems:
            print("       - " + problem)
        failed += bool(problems)
    known = {s.file for s in SOUNDS}
    present = os.listdir(OUT_DIR) if os.path.isdir(OUT_DIR) else []
    for stray in sorted(set(present) - known):
        print("FAIL %-16s not made by synth.py" % stray)
        failed += 1
    total = sum(os.path.getsize(os.path.join(OUT_DIR, f)) for f in present)
    print("total %.2f MB (limit %.0f MB)" % (total / 1048576.0, TOTAL_BYTES_LIMIT / 1048576.0))
    if total > TOTAL_BYTES_LIMIT:
        print("FAIL total size over the limit")
        failed += 1
    print("all sounds ok" if not failed else "%d problem(s)" % failed)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
