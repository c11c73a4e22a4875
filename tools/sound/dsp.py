"""Small sound-making toolkit for the Whisker Drift sound script.

Plain Python lists of floats in -1..1 at one sample rate; standard library only,
so the sounds can be remade on any machine with python3.
"""
import array
import math
import sys
import wave

SR = 22050
TAU = 2.0 * math.pi
NYQUIST_GUARD = 0.43 * SR  # keep partials well below the Nyquist frequency


def samples(seconds):
    """Number of samples in a duration, at least one."""
    return max(1, int(round(seconds * SR)))


def curve(points, n, smooth=True):
    """Per-sample values from breakpoints [(seconds, value), ...].

    Between two points the value eases (cosine) or moves linearly; before the
    first point and after the last it holds.
    """
    pts = sorted(points)
    out = [0.0] * n
    j = 0
    last = len(pts) - 1
    for i in range(n):
        t = i / SR
        while j < last and t >= pts[j + 1][0]:
            j += 1
        t0, v0 = pts[j]
        if j == last or t <= t0:
            out[i] = v0
            continue
        t1, v1 = pts[j + 1]
        u = (t - t0) / (t1 - t0)
        if smooth:
            u = 0.5 - 0.5 * math.cos(math.pi * u)
        out[i] = v0 + (v1 - v0) * u
    return out


def osc(freqs, phase=0.0, harmonics=((1, 1.0),)):
    """Oscillator following a per-sample frequency list; harmonics are (number, amplitude)."""
    out = [0.0] * len(freqs)
    k = TAU / SR
    p = phase
    for i, f in enumerate(freqs):
        s = 0.0
        for h, a in harmonics:
            if h * f < NYQUIST_GUARD:
                s += a * math.sin(h * p)
        out[i] = s
        p += k * f
    return out


def noise(rng, n):
    """White noise."""
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def smooth_random(rng, n, rate, depth):
    """Slowly wandering random value (for jitter, gusts): noise picked at `rate` Hz, eased between."""
    step = max(1, int(SR / rate))
    knots = [rng.uniform(-depth, depth) for _ in range(n // step + 2)]
    out = [0.0] * n
    for i in range(n):
        j, r = divmod(i, step)
        u = 0.5 - 0.5 * math.cos(math.pi * r / step)
        out[i] = knots[j] + (knots[j + 1] - knots[j]) * u
    return out


def lowpass(x, fc):
    """One-pole low-pass."""
    a = 1.0 - math.exp(-TAU * fc / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, fc):
    """One-pole high-pass (the input minus its low-pass)."""
    return [v - l for v, l in zip(x, lowpass(x, fc))]


def svf(x, fc, q=0.707, mode="bp"):
    """State-variable filter (trapezoidal, stable at any setting).

    `fc` is one frequency or a per-sample list; `mode` is "lp", "bp" or "hp".
    """
    n = len(x)
    fcs = fc if isinstance(fc, list) else None
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * n
    g = math.tan(math.pi * min(fc, 0.45 * SR) / SR) if fcs is None else 0.0
    for i in range(n):
        if fcs is not None:
            g = math.tan(math.pi * min(fcs[i], 0.45 * SR) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "bp":
            out[i] = v1
        elif mode == "lp":
            out[i] = v2
        else:
            out[i] = v0 - k * v1 - v2
    return out


def perc(n, attack, tau):
    """Percussive envelope: quick sine-shaped rise, then exponential decay with time constant tau."""
    na = max(1, samples(attack))
    d = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    a = 1.0
    for i in range(n):
        if i < na:
            out[i] = math.sin(0.5 * math.pi * i / na)
        else:
            a *= d
            out[i] = a
    return out


def mul(x, y):
    """Sample-by-sample product."""
    return [a * b for a, b in zip(x, y)]


def mix(dst, src, at=0.0, gain=1.0):
    """Adds `src` into `dst` from `at` seconds on, growing `dst` when needed."""
    start = int(round(at * SR))
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += gain * v
    return dst


def partial_note(freq, seconds, parts, attack=0.002, tau_scale=1.0):
    """Struck note from partials (ratio, amplitude, decay seconds): mallets, bells, chimes."""
    n = samples(seconds)
    out = [0.0] * n
    for ratio, amp, tau in parts:
        f = freq * ratio
        if f >= NYQUIST_GUARD:
            continue
        k = TAU * f / SR
        d = math.exp(-1.0 / (tau * tau_scale * SR))
        a = amp
        for i in range(n):
            out[i] += a * math.sin(k * i)
            a *= d
    na = max(1, samples(attack))
    for i in range(min(na, n)):
        out[i] *= math.sin(0.5 * math.pi * i / na)
    nr = min(n // 3, samples(0.25))  # what still rings at the end fades instead of stopping
    for i in range(nr):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / nr)
    return out


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def reverb(x, wet=0.3, feedback=0.78, damp=0.35):
    """Small room: four damped combs into two all-passes, mixed under the dry sound."""
    n = len(x)
    acc = [0.0] * n
    for d in (557, 593, 641, 677):
        buf = [0.0] * d
        idx = 0
        store = 0.0
        for i in range(n):
            y = buf[idx]
            store = y * (1.0 - damp) + store * damp
            buf[idx] = x[i] + store * feedback
            idx += 1
            if idx == d:
                idx = 0
            acc[i] += y
    for d in (225, 341):
        buf = [0.0] * d
        idx = 0
        for i in range(n):
            b = buf[idx]
            v = acc[i]
            buf[idx] = v + b * 0.5
            acc[i] = b - v
            idx += 1
            if idx == d:
                idx = 0
    g = wet * 0.25
    return [a + g * b for a, b in zip(x, acc)]


def tail(x, seconds):
    """Pads the end with silence so a filter or reverb can ring out."""
    return x + [0.0] * samples(seconds)


def fade(x, fade_in, fade_out):
    """Raised-cosine fades at both ends; the first and last samples become zero."""
    n = len(x)
    ni = min(n, max(1, samples(fade_in)))
    no = min(n, max(1, samples(fade_out)))
    y = list(x)
    for i in range(ni):
        y[i] *= 0.5 - 0.5 * math.cos(math.pi * i / ni)
    for i in range(no):
        y[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / no)
    return y


def remove_dc(x, fade_in, fade_out):
    """Takes out the mean, fading the ends again after each pass so they stay at zero."""
    y = list(x)
    for _ in range(3):
        m = sum(y) / len(y)
        y = fade([v - m for v in y], fade_in, fade_out)
    return y


def peak(x):
    return max(abs(v) for v in x)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def loop_limit(x, ceiling, block=64, release=0.15):
    """Turns the loudest moments of a loop down smoothly so that nothing passes `ceiling`.

    The gain is worked out per block of samples, looking one block ahead and behind, recovers
    over `release` seconds and is eased from block to block; it wraps round the loop end so
    the seam stays seamless.
    """
    n = len(x)
    count = (n + block - 1) // block
    need = [min(1.0, ceiling / max(max(abs(v) for v in x[b * block:(b + 1) * block]), 1e-9))
            for b in range(count)]
    gain = [min(need[b - 1], need[b], need[(b + 1) % count]) for b in range(count)]
    rec = 1.0 - math.exp(-block / (release * SR))
    g = 1.0
    smooth = [1.0] * count
    for _ in range(2):  # the second round starts from the state the loop ends in
        for b in range(count):
            g = min(gain[b], g + (1.0 - g) * rec)
            smooth[b] = g
    out = [0.0] * n
    for b in range(count):
        g0 = smooth[b]
        g1 = smooth[(b + 1) % count]
        start = b * block
        span = min(block, n - start)
        for j in range(span):
            out[start + j] = x[start + j] * (g0 + (g1 - g0) * j / block)
    return out


def finish(x, peak_db, fade_in=0.003, fade_out=0.012):
    """Ready-to-ship effect: no DC, click-free ends, peak at `peak_db` dBFS."""
    y = remove_dc(x, fade_in, fade_out)
    g = db_to_gain(peak_db) / peak(y)
    y = [v * g for v in y]
    y[0] = 0.0
    y[-1] = 0.0
    return y


def to_pcm16(x):
    """16-bit little-endian PCM bytes."""
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767.0)) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def write_wav(path, x):
    """16-bit mono WAV at the toolkit's sample rate."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(to_pcm16(x))


def read_wav(path):
    """Samples of a 16-bit mono WAV as floats, with its sample rate."""
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise ValueError("%s: expected 16-bit mono" % path)
        rate = w.getframerate()
        pcm = array.array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [v / 32768.0 for v in pcm], rate
