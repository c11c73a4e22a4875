#!/usr/bin/env python3
"""Makes every sound of Whisker Drift and writes it to assets/sounds/.

    python3 tools/sound/synth.py            # all sounds, then the level check
    python3 tools/sound/synth.py pop meow1  # only these (by file name without extension)

Standard library only; the meadow tune is encoded to OGG Vorbis with oggenc
(vorbis-tools), so only whoever remakes the sounds needs it, never the game build.
Every sound draws its randomness from its own fixed seed: the same script always
writes the same samples.
"""
import os
import random
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ambient  # noqa: E402
import animals  # noqa: E402
import bgm  # noqa: E402
import check  # noqa: E402
import effects  # noqa: E402
from dsp import db_to_gain, finish, loop_limit, rms, write_wav  # noqa: E402
from levels import SOUNDS, OUT_DIR  # noqa: E402

# Vorbis encoding overshoots the peaks of the samples it is given by a fraction of a dB.
ENCODER_HEADROOM_DB = 1.0

MAKERS = {
    "touch": effects.touch, "drag": effects.drag, "release": effects.release,
    "pop": effects.pop, "pop2": effects.pop2,
    "meow1": animals.meow1, "meow2": animals.meow2, "meow3": animals.meow3,
    "meow4": animals.meow4, "purr": animals.purr_sound,
    "dog": animals.dog, "rabbit": animals.rabbit, "penguin": animals.penguin, "fox": animals.fox,
    "item_get": effects.item_get, "key_use": effects.key_use, "unlock": effects.unlock,
    "key_get": effects.key_get,
    "paint": effects.paint, "star": effects.star, "button": effects.button,
    "dialog_open": effects.dialog_open,
    "birds1": ambient.birds1, "birds2": ambient.birds2, "breeze": ambient.breeze,
    "bgm_meadow": lambda rng: bgm.meadow_tune(),
}


def seed_for(name):
    """Each sound's own fixed seed, so remaking one never changes the others."""
    return zlib.crc32(name.encode("utf-8"))


def level_music(x, target):
    """The tune at its target loudness with its few loudest moments turned down below the
    peak limit; a loop has no fades."""
    m = sum(x) / len(x)
    x = [v - m for v in x]
    ceiling = db_to_gain(target.peak_db - ENCODER_HEADROOM_DB)
    gain = db_to_gain(target.rms_db) / rms(x)
    for _ in range(3):  # turning the peaks down lowers the loudness a little: aim again
        y = loop_limit([v * gain for v in x], ceiling)
        gain *= db_to_gain(target.rms_db) / rms(y)
    return y


def write_ogg(path, x):
    """Encodes through a temporary WAV; a fixed stream serial keeps the file reproducible."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "tune.wav")
        write_wav(wav, x)
        subprocess.run(["oggenc", "--quiet", "-q", "4", "--serial", "1", "-o", path, wav],
                       check=True)


def make(sound):
    x = MAKERS[sound.name](random.Random(seed_for(sound.name)))
    path = os.path.join(OUT_DIR, sound.file)
    if sound.kind == "music":
        write_ogg(path, level_music(x, sound))
    else:
        write_wav(path, finish(x, sound.peak_db, sound.fade_in, sound.fade_out))
    print("wrote %s" % os.path.relpath(path, os.path.dirname(os.path.dirname(HERE))))


def main(names):
    known = {s.name: s for s in SOUNDS}
    unknown = [n for n in names if n not in known]
    if unknown:
        sys.exit("unknown sound(s): %s (known: %s)" % (", ".join(unknown), ", ".join(known)))
    missing = [s.name for s in SOUNDS if s.name not in MAKERS]
    if missing:
        sys.exit("no maker for: %s" % ", ".join(missing))
    os.makedirs(OUT_DIR, exist_ok=True)
    for sound in SOUNDS:
        if not names or sound.name in names:
            make(sound)
    return check.main([])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
