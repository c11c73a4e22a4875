"""Short effects: touching and throwing, balloon pops, items, keys and the menus."""
import math

from dsp import (SR, curve, highpass, lowpass, midi_hz, mix, mul, noise, osc, partial_note,
                 perc, reverb, samples, svf, tail)

# Partials (ratio, level, decay seconds) of the struck sounds.
GLASS = ((1.0, 1.0, 0.45), (2.76, 0.35, 0.18), (5.40, 0.12, 0.07), (8.93, 0.05, 0.04))
CHIME = ((1.0, 1.0, 0.6), (2.0, 0.22, 0.3), (3.0, 0.1, 0.12), (4.16, 0.05, 0.08))
BELL = ((1.0, 1.0, 0.5), (2.0, 0.3, 0.25), (3.0, 0.15, 0.1), (4.2, 0.08, 0.05))


def blip(f_from, f_to, seconds, tau, attack=0.001, harmonics=((1, 1.0),)):
    """A short tone gliding from f_from to f_to with a percussive envelope."""
    n = samples(seconds)
    return mul(osc(curve([(0.0, f_from), (seconds, f_to)], n), harmonics=harmonics),
               perc(n, attack, tau))


def click(rng, seconds, tau, cutoff):
    """Soft noise tick, low-passed twice so it is a tap rather than a crack."""
    n = samples(seconds)
    return mul(lowpass(lowpass(noise(rng, n), cutoff), cutoff), perc(n, 0.0005, tau))


def touch(rng):
    """Finger lands: a soft wooden "tok"."""
    out = blip(820.0, 620.0, 0.09, 0.018)
    mix(out, blip(1650.0, 1500.0, 0.05, 0.007), gain=0.3)
    mix(out, click(rng, 0.02, 0.002, 4000.0), gain=0.8)
    return out


def drag(rng):
    """Finger moves: an airy whoosh with a faint rubbery squeak."""
    n = samples(0.28)
    air = svf(noise(rng, n), curve([(0.0, 700.0), (0.12, 1600.0), (0.28, 1000.0)], n), q=1.4)
    hump = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    out = mul(air, hump)
    squeak = mul(osc(curve([(0.0, 900.0), (0.28, 1120.0)], n), harmonics=((1, 1.0), (2, 0.2))),
                 hump)
    mix(out, squeak, gain=0.05)
    return out


def release(rng):
    """Finger lifts: a light rising "fwup"."""
    n = samples(0.22)
    f = [380.0 * 2.0 ** (min(1.0, i / (0.12 * SR))) for i in range(n)]
    out = mul(osc(f, harmonics=((1, 1.0), (2, 0.15))), perc(n, 0.006, 0.05))
    puff = svf(noise(rng, n), 1500.0, q=0.6)
    mix(out, mul(puff, perc(n, 0.002, 0.03)), gain=0.25)
    return out


def balloon_pop(rng, pok, thump, flap):
    """A balloon bursting, kept round and soft: noise burst, cork-like "pok", low thump, rubber flap."""
    n = samples(0.4)
    burst = lowpass(lowpass(noise(rng, n), 2600.0), 2600.0)
    out = mul(burst, perc(n, 0.0005, 0.022))
    mix(out, blip(pok[0], pok[1], 0.12, 0.025, harmonics=((1, 1.0), (2, 0.2))), gain=0.9)
    mix(out, blip(thump[0], thump[1], 0.25, 0.07), gain=1.0)
    shreds = svf(noise(rng, n), flap, q=1.5)
    mix(out, mul(shreds, perc(n, 0.01, 0.07)), at=0.008, gain=0.35)
    return out


def pop(rng):
    return balloon_pop(rng, (720.0, 420.0), (210.0, 60.0), 1200.0)


def pop2(rng):
    """The second pop: a touch higher, with more rubber flap."""
    return balloon_pop(rng, (900.0, 520.0), (260.0, 72.0), 1600.0)


def item_get(rng):
    """An item collected: a quick sparkly arpeggio of glass chimes."""
    out = []
    for i, m in enumerate((84, 88, 91, 96)):
        mix(out, partial_note(midi_hz(m), 0.9, GLASS), at=0.06 * i, gain=0.6)
    for _ in range(9):
        f = rng.uniform(3000.0, 6500.0)
        mix(out, partial_note(f, 0.2, ((1.0, 1.0, 0.05),)), at=rng.uniform(0.05, 0.45),
            gain=rng.uniform(0.08, 0.18))
    return reverb(tail(out, 0.3), wet=0.35)


def key_use(rng):
    """A key turned: two metallic clicks, then a single chime."""
    out = []
    for at, level in ((0.0, 1.0), (0.07, 0.7)):
        n = samples(0.06)
        metal = [0.0] * n
        for f in (2500.0, 3700.0, 5100.0):
            mix(metal, blip(f, f * 0.98, 0.06, 0.012))
        mix(metal, mul(highpass(noise(rng, n), 2000.0), perc(n, 0.0003, 0.004)), gain=1.2)
        mix(out, metal, at=at, gain=0.45 * level)
    mix(out, partial_note(midi_hz(93), 0.7, BELL), at=0.12, gain=0.7)
    return reverb(tail(out, 0.25), wet=0.3)


def key_get(rng):
    """A key found: a soft two-note chime, falling a fourth and ringing out."""
    out = []
    for i, m in enumerate((91, 86)):
        mix(out, partial_note(midi_hz(m), 1.1, BELL, tau_scale=1.4), at=0.14 * i, gain=0.5)
    for _ in range(4):
        f = rng.uniform(4000.0, 6500.0)
        mix(out, partial_note(f, 0.2, ((1.0, 1.0, 0.05),)), at=rng.uniform(0.0, 0.3), gain=0.06)
    return reverb(tail(out, 0.35), wet=0.4)


def unlock(rng):
    """An entry unlocked: a happy rising arpeggio landing on a bright chord."""
    out = []
    notes = (72, 76, 79, 84, 88)
    for i, m in enumerate(notes):
        mix(out, partial_note(midi_hz(m), 0.6, CHIME), at=0.08 * i, gain=0.45)
    end = 0.08 * len(notes)
    for m in (84, 88, 91, 96):
        mix(out, partial_note(midi_hz(m), 1.0, GLASS, tau_scale=1.6), at=end, gain=0.3)
    for _ in range(6):
        f = rng.uniform(3500.0, 7000.0)
        mix(out, partial_note(f, 0.2, ((1.0, 1.0, 0.06),)), at=end + rng.uniform(0.0, 0.4),
            gain=0.1)
    return reverb(tail(out, 0.3), wet=0.35)


def paint(rng):
    """Paint splashed over the cats: a swish, a wet splat and a few drops."""
    n = samples(0.3)
    swish = svf(noise(rng, n), curve([(0.0, 500.0), (0.25, 3000.0)], n), q=1.1)
    env = curve([(0.0, 0.0), (0.18, 1.0), (0.3, 0.0)], n)
    out = mul(swish, env)
    m = samples(0.45)
    splat = lowpass(svf(noise(rng, m), 900.0, q=0.6, mode="lp"), 2500.0)
    mix(out, mul(splat, perc(m, 0.004, 0.09)), at=0.22, gain=2.0)
    for _ in range(6):
        f = rng.uniform(700.0, 1100.0)
        drop = blip(f, f * 1.9, 0.05, 0.015)
        mix(out, drop, at=rng.uniform(0.28, 0.6), gain=rng.uniform(0.2, 0.35))
    return out


def star(rng):
    """A twinkle: high pings climbing a pentatonic scale, shimmering."""
    out = []
    scale = (91, 93, 96, 98, 100, 103)
    for i, m in enumerate(scale):
        at = 0.055 * i + rng.uniform(0.0, 0.012)
        mix(out, partial_note(midi_hz(m), 0.45, ((1.0, 1.0, 0.12), (2.0, 0.2, 0.05))), at=at,
            gain=0.5)
    shimmer = [0.75 + 0.25 * math.sin(2.0 * math.pi * 11.0 * i / SR) for i in range(len(out))]
    return reverb(tail(mul(out, shimmer), 0.25), wet=0.35)


def button(rng):
    """A menu button: a neat, small click."""
    out = blip(1300.0, 1250.0, 0.07, 0.01)
    mix(out, blip(2600.0, 2500.0, 0.03, 0.005), gain=0.25)
    mix(out, blip(430.0, 400.0, 0.07, 0.015), gain=0.4)
    mix(out, click(rng, 0.01, 0.0015, 5000.0), gain=0.5)
    return out


def dialog_open(rng):
    """A dialog pops up: a soft rising glide, a breath of air and a small chime."""
    n = samples(0.3)
    glide = mul(osc(curve([(0.0, 520.0), (0.12, 880.0)], n), harmonics=((1, 1.0), (2, 0.1))),
                curve([(0.0, 0.0), (0.03, 1.0), (0.3, 0.0)], n))
    air = mul(svf(noise(rng, n), 2000.0, q=0.9), curve([(0.0, 0.0), (0.1, 1.0), (0.25, 0.0)], n))
    out = list(glide)
    mix(out, air, gain=0.25)
    mix(out, partial_note(midi_hz(88), 0.4, BELL, tau_scale=0.5), at=0.1, gain=0.35)
    return reverb(tail(out, 0.2), wet=0.25)
