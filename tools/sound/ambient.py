"""Meadow ambience played now and then: two songbirds and a passing breeze."""
import math

from dsp import SR, curve, lowpass, mix, mul, noise, osc, reverb, samples, smooth_random, svf, tail


def chirp(freq_pts, seconds, warble=(0.0, 0.0)):
    """One bird note: a whistle following freq_pts, with an optional fast warble (Hz, depth Hz)."""
    n = samples(seconds)
    f = curve(freq_pts, n)
    rate, depth = warble
    if depth:
        f = [v + depth * math.sin(2.0 * math.pi * rate * i / SR) for i, v in enumerate(f)]
    env = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    return mul(osc(f, harmonics=((1, 1.0), (2, 0.12))), env)


def far_away(x):
    """Softens a call as if from across the meadow."""
    return reverb(tail(lowpass(x, 6000.0), 0.4), wet=0.45, damp=0.5)


def birds1(rng):
    """A robin-like phrase: rising chirps, a falling slur, a quick triple and a warbled end."""
    notes = [
        (0.00, 0.08, [(0.0, 3200), (0.08, 4200)], (0.0, 0.0)),
        (0.12, 0.08, [(0.0, 3400), (0.08, 4400)], (0.0, 0.0)),
        (0.30, 0.16, [(0.0, 4500), (0.16, 2800)], (0.0, 0.0)),
        (0.56, 0.06, [(0.0, 3800), (0.06, 4600)], (0.0, 0.0)),
        (0.66, 0.06, [(0.0, 3800), (0.06, 4600)], (0.0, 0.0)),
        (0.76, 0.06, [(0.0, 3800), (0.06, 4700)], (0.0, 0.0)),
        (0.96, 0.26, [(0.0, 3000), (0.26, 3400)], (28.0, 280.0)),
    ]
    out = []
    for at, seconds, pts, warble in notes:
        bend = rng.uniform(0.95, 1.05)
        pts = [(t, f * bend) for t, f in pts]
        mix(out, chirp(pts, seconds, warble), at=at + rng.uniform(0.0, 0.02),
            gain=rng.uniform(0.7, 1.0))
    return far_away(out)


def birds2(rng):
    """A two-note "fee-bee" whistle, then a falling trill."""
    out = chirp([(0.0, 3950), (0.3, 3850)], 0.3)
    mix(out, chirp([(0.0, 3300), (0.35, 3150)], 0.35, warble=(18.0, 60.0)), at=0.42, gain=0.9)
    for i in range(10):
        top = 5000.0 - 60.0 * i
        mix(out, chirp([(0.0, top), (0.025, top - 700.0)], 0.025), at=1.05 + 0.045 * i,
            gain=0.55 * (1.0 - 0.05 * i) * rng.uniform(0.85, 1.0))
    return far_away(out)


def breeze(rng):
    """A gust of wind rising and falling over four seconds."""
    n = samples(4.5)
    air = lowpass(noise(rng, n), 1200.0)
    gust = smooth_random(rng, n, 1.5, 0.25)
    cutoff = [c * (1.0 + g) for c, g in
              zip(curve([(0.0, 320.0), (2.0, 950.0), (4.5, 420.0)], n), gust)]
    wind = svf(air, cutoff, q=0.8)
    swell = curve([(0.0, 0.0), (1.2, 0.8), (2.1, 1.0), (3.0, 0.7), (4.5, 0.0)], n)
    return mul(wind, [s * (1.0 + 0.6 * g) for s, g in zip(swell, gust)])
