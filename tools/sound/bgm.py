"""The meadow tune: a calm 16-bar loop at 80 beats a minute in C major pentatonic.

A marimba-like melody over warm pad chords, a soft broken-chord pluck and a round
bass. The loop is exactly 64 beats long; every note that rings past the end is
folded back onto the start, and the room sound is worked out around the loop,
so the last sample runs straight into the first.
"""
import math

from dsp import SR, TAU, midi_hz, partial_note, reverb, samples

BPM = 80.0
BEAT = 60.0 / BPM
BARS = 16
BEATS_PER_BAR = 4
LOOP_SAMPLES = int(round(BARS * BEATS_PER_BAR * BEAT * SR))
RING = 5.0  # seconds any note may ring past the loop end

CHORDS = {
    "C": (60, 64, 67, 71), "Am": (57, 60, 64, 67), "F": (53, 57, 60, 64),
    "G": (55, 59, 62, 67), "Em": (52, 55, 59, 62), "Dm": (50, 53, 57, 60),
    "Gsus": (55, 60, 62, 67),
}
ROOTS = {"C": 36, "Am": 45, "F": 41, "G": 43, "Em": 40, "Dm": 38, "Gsus": 43}
PROGRESSION = ("C", "Am", "F", "G", "C", "Am", "F", "G",
               "F", "G", "Em", "Am", "Dm", "F", "Gsus", "G")

# One text per bar: note:beats, "r" is a rest.
MELODY = (
    "E5:1 G5:1 A5:.5 G5:.5 E5:1", "C5:1.5 D5:.5 E5:2", "A4:1 C5:1 D5:.5 C5:.5 A4:1",
    "G4:1 A4:.5 C5:.5 D5:2",
    "E5:1 G5:1 A5:.5 C6:.5 A5:1", "G5:1.5 E5:.5 C5:2", "D5:1 E5:.5 D5:.5 C5:1 A4:1",
    "D5:3 r:1",
    "A5:1.5 G5:.5 A5:1 C6:1", "D6:1.5 C6:.5 A5:2", "G5:1 E5:1 D5:.5 E5:.5 G5:1",
    "E5:3 r:1",
    "D5:1 E5:1 G5:1 A5:1", "C6:1.5 A5:.5 G5:2", "E5:1 D5:1 C5:.5 D5:.5 G4:1",
    "D5:2 r:2",
)
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

MARIMBA = ((1.0, 1.0, 0.55), (3.93, 0.2, 0.07), (2.0, 0.07, 0.25))
PLUCK = ((1.0, 1.0, 0.4), (2.0, 0.35, 0.2), (3.0, 0.15, 0.1), (4.0, 0.06, 0.06))
PAD_HARMONICS = (1.0, 0.45, 0.22, 0.12, 0.07, 0.04)
TABLE_SIZE = 4096


def note_midi(name):
    """"A4" -> 69."""
    return 12 * (int(name[1:]) + 1) + NOTE_NAMES[name[0]]


def parse_bar(text):
    """[(beat in bar, beats, midi)] of one melody bar; rests are dropped."""
    notes = []
    at = 0.0
    for token in text.split():
        name, beats = token.split(":")
        beats = float(beats)
        if name != "r":
            notes.append((at, beats, note_midi(name)))
        at += beats
    if abs(at - BEATS_PER_BAR) > 1e-9:
        raise ValueError("melody bar %r lasts %g beats" % (text, at))
    return notes


class Score:
    """The loop's buffer; notes are added at beat positions and folded round the end."""

    def __init__(self):
        self.buf = [0.0] * (LOOP_SAMPLES + samples(RING))
        self.cache = {}

    def add(self, beat, key, render, gain):
        """Adds a rendered sound (cached under key) at the given beat."""
        if key not in self.cache:
            self.cache[key] = render()
        start = int(round(beat * BEAT * SR))
        buf = self.buf
        for i, v in enumerate(self.cache[key]):
            buf[start + i] += gain * v

    def folded(self):
        """The loop with everything that rang past its end laid over its start."""
        loop = self.buf[:LOOP_SAMPLES]
        for i, v in enumerate(self.buf[LOOP_SAMPLES:]):
            loop[i % LOOP_SAMPLES] += v
        return loop


def pad_table():
    table = [0.0] * TABLE_SIZE
    for k, a in enumerate(PAD_HARMONICS, start=1):
        for i in range(TABLE_SIZE):
            table[i] += a * math.sin(TAU * k * i / TABLE_SIZE)
    return table


def pad_chord(notes, seconds, table):
    """A warm pad: two slightly detuned voices per note, slow swell and release."""
    attack, release = 0.9, 1.6
    n = samples(seconds + release)
    out = [0.0] * n
    mask = TABLE_SIZE - 1
    for j, m in enumerate(notes):
        for cents in (-5.0, 5.0):
            inc = midi_hz(m) * 2.0 ** (cents / 1200.0) * TABLE_SIZE / SR
            p = (j * 977 + (cents > 0) * 1531) % TABLE_SIZE
            for i in range(n):
                out[i] += table[int(p) & mask]
                p += inc
    hold = samples(seconds)
    na = samples(attack)
    nr = n - hold
    for i in range(n):
        if i < na:
            e = 0.5 - 0.5 * math.cos(math.pi * i / na)
        elif i < hold:
            e = 1.0
        else:
            e = 0.5 + 0.5 * math.cos(math.pi * (i - hold) / nr)
        out[i] *= e * (1.0 + 0.08 * math.sin(TAU * 0.25 * i / SR)) / (2 * len(notes))
    return out


def bass_note(m, seconds):
    """A round bass: sine and a little octave, gentle attack and release."""
    f = midi_hz(m)
    n = samples(seconds + 0.3)
    hold = samples(seconds)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        e = min(1.0, t / 0.03) * (0.6 + 0.4 * math.exp(-t / 0.4))
        if i >= hold:
            e *= 0.5 + 0.5 * math.cos(math.pi * (i - hold) / (n - hold))
        out[i] = e * (math.sin(TAU * f * t) + 0.25 * math.sin(TAU * 2 * f * t))
    return out


def arpeggio(score, bar, chord, eighths):
    """Broken chord an octave up: quarter notes, or eighths from bar 5 on."""
    tones = [m + 12 for m in CHORDS[chord]]
    order = (0, 2, 1, 3, 2, 1, 3, 2)
    steps = 8 if eighths else 4
    for s in range(steps):
        m = tones[order[s * (8 // steps)]]
        beat = bar * BEATS_PER_BAR + s * (BEATS_PER_BAR / steps)
        score.add(beat, ("pluck", m),
                  lambda m=m: partial_note(midi_hz(m), 1.2, PLUCK, attack=0.004), 0.12)


def compose():
    """All parts of the tune laid into the loop, before the room sound."""
    score = Score()
    table = pad_table()
    bar_seconds = BEATS_PER_BAR * BEAT
    for bar, chord in enumerate(PROGRESSION):
        at = bar * BEATS_PER_BAR
        score.add(at, ("pad", chord), lambda c=chord: pad_chord(CHORDS[c], bar_seconds, table),
                  0.42)
        root = ROOTS[chord]
        for beat, m in ((0, root), (2, root + 7 if chord != "Gsus" else root + 5)):
            score.add(at + beat, ("bass", m), lambda m=m: bass_note(m, 2 * BEAT * 0.9), 0.2)
        arpeggio(score, bar, chord, bar >= 4)
        for beat, beats, m in parse_bar(MELODY[bar]):
            tau = min(1.5, 0.7 + 0.25 * beats)
            score.add(at + beat, ("mel", m, tau),
                      lambda m=m, tau=tau: partial_note(midi_hz(m), 2.5, MARIMBA, attack=0.003,
                                                        tau_scale=tau), 0.32)
            if 8 <= bar < 12:
                score.add(at + beat, ("echo", m),
                          lambda m=m: partial_note(midi_hz(m + 12), 1.5, MARIMBA,
                                                   attack=0.003, tau_scale=0.6), 0.12)
    return score.folded()


def meadow_tune():
    """The finished loop (not yet levelled)."""
    loop = compose()
    warm = samples(3.0)
    wet = reverb(loop[-warm:] + loop, wet=0.35, feedback=0.8, damp=0.4)
    return wet[warm:]
