"""Animal voices for Whisker Drift: a source-filter voice made by adding harmonics.

Each harmonic of the pitch gets the loudness of a smooth vowel envelope (a few
formant peaks) at its frequency, so sliding the formants from one vowel to the
next gives the "mi-a-u" of a meow or the "wo-of" of a dog.
"""
import math

from dsp import NYQUIST_GUARD, SR, TAU, curve, lowpass, mul, noise, samples, smooth_random, svf

MAX_HARMONICS = 28
BLOCK = 64  # samples between two updates of the harmonic loudnesses

# Vowel envelopes: (formant Hz, bandwidth Hz, level). A cat's short throat sits high.
CAT_VOWELS = {
    "m": ((420, 200, 0.6), (1900, 350, 0.08), (3200, 450, 0.03)),
    "i": ((520, 220, 0.7), (2700, 350, 1.0), (3800, 450, 0.35)),
    "a": ((1150, 300, 1.0), (1800, 320, 0.85), (3100, 450, 0.25)),
    "u": ((520, 220, 1.0), (1000, 260, 0.45), (2900, 450, 0.04)),
}


def vowel_at(vowel_pts, t):
    """Formant set at time t, easing between the vowels [(seconds, formants), ...]."""
    if t <= vowel_pts[0][0]:
        return vowel_pts[0][1]
    for (t0, f0), (t1, f1) in zip(vowel_pts, vowel_pts[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0)
            u = 0.5 - 0.5 * math.cos(math.pi * u)
            return tuple(
                tuple(a + (b - a) * u for a, b in zip(p, q)) for p, q in zip(f0, f1)
            )
    return vowel_pts[-1][1]


def harmonic_levels(f0, formants, tilt):
    """Loudness of every harmonic of f0 under the vowel envelope."""
    levels = []
    for k in range(1, MAX_HARMONICS + 1):
        f = k * f0
        if f >= NYQUIST_GUARD:
            levels.append(0.0)
            continue
        env = 0.015
        for fc, bw, lv in formants:
            d = (f - fc) / bw
            env += lv / (1.0 + d * d)
        levels.append(env / k ** tilt)
    return levels


def formant_voice(seconds, f0_pts, vowel_pts, amp_pts, rng, tilt=0.8, breath=0.05,
                  vibrato=(5.5, 0.012), jitter=0.006):
    """One voiced call.

    f0_pts and amp_pts are breakpoints [(seconds, value)]; vowel_pts are
    [(seconds, formant set)]; breath adds a little air noise shaped like the vowel.
    """
    n = samples(seconds)
    f0 = curve(f0_pts, n)
    amp = curve(amp_pts, n)
    wobble = smooth_random(rng, n, 30.0, jitter)
    rate, depth = vibrato
    vib_phase = rng.uniform(0.0, TAU)
    for i in range(n):
        f0[i] *= 1.0 + wobble[i] + depth * math.sin(vib_phase + TAU * rate * i / SR)

    out = [0.0] * n
    phase = rng.uniform(0.0, TAU)
    step = TAU / SR
    nxt = harmonic_levels(f0[0], vowel_at(vowel_pts, 0.0), tilt)
    for b0 in range(0, n, BLOCK):
        cur = nxt
        b1 = min(n, b0 + BLOCK)
        nxt = harmonic_levels(f0[b1 - 1], vowel_at(vowel_pts, b1 / SR), tilt)
        span = b1 - b0
        active = [(k + 1, cur[k], (nxt[k] - cur[k]) / span)
                  for k in range(MAX_HARMONICS) if cur[k] > 0.0 or nxt[k] > 0.0]
        for j in range(span):
            s = 0.0
            for h, a, da in active:
                s += (a + da * j) * math.sin(h * phase)
            i = b0 + j
            out[i] = s * amp[i]
            phase += step * f0[i]

    if breath > 0.0:
        air = noise(rng, n)
        f2 = [vowel_at(vowel_pts, i / SR)[1][0] for i in range(n)]
        air = svf(air, f2, q=1.2)
        top = max(abs(v) for v in out) or 1.0
        out = [v + breath * top * a * e for v, a, e in zip(out, air, amp)]
    return out


def meow(seconds, f0_pts, rng, shape=(0.07, 0.3, 0.72), tilt=0.6):
    """Cat meow "m-i-a-u": shape gives when the i, the a and the u are reached (fractions)."""
    ti, ta, tu = (seconds * s for s in shape)
    vowels = [(0.0, CAT_VOWELS["m"]), (ti, CAT_VOWELS["i"]), (ta, CAT_VOWELS["a"]),
              (tu, CAT_VOWELS["a"]), (seconds, CAT_VOWELS["u"])]
    amps = [(0.0, 0.0), (ti * 0.8, 0.35), (ta, 1.0), (tu, 0.85), (seconds * 0.93, 0.35),
            (seconds, 0.0)]
    v = formant_voice(seconds, f0_pts, vowels, amps, rng, tilt=tilt, breath=0.04)
    return lowpass(v, 7000.0)


def purr(seconds, rng, rate=25.0):
    """Purring: a rumbling pulse train, louder breathing out than in."""
    n = samples(seconds)
    pulses = [0.0] * n
    half = seconds / 2.0
    t = 0.0
    while t < seconds:
        exhale = t < half
        period = 1.0 / (rate if exhale else rate * 1.08)
        width = samples(period * 0.45)
        start = int(t * SR)
        level = (1.0 if exhale else 0.6) * rng.uniform(0.75, 1.0)
        for j in range(width):
            if start + j < n:
                pulses[start + j] += level * math.sin(math.pi * j / width) ** 2 * (
                    0.6 + 0.4 * rng.uniform(-1.0, 1.0))
        t += period * rng.uniform(0.95, 1.05)
    body = svf(pulses, 160.0, q=1.5)
    chest = svf(pulses, 420.0, q=2.0)
    rumble = [b + 0.5 * c for b, c in zip(body, chest)]
    breath_env = curve([(0.0, 0.2), (half * 0.5, 1.0), (half, 0.5), (half * 1.5, 0.7),
                        (seconds, 0.2)], n)
    air = svf(noise(rng, n), 900.0, q=0.8)
    rumble = [r + 0.05 * a for r, a in zip(rumble, air)]
    return lowpass(lowpass(mul(rumble, breath_env), 1500.0), 1500.0)
