"""The creatures' voices, heard when they jump out of a burst balloon."""
from dsp import curve, lowpass, mix, mul, noise, osc, perc, samples, svf
from voice import formant_voice, meow, purr

DOG_VOWELS = {
    "w": ((330, 160, 1.0), (760, 220, 0.45), (2300, 400, 0.04)),
    "o": ((560, 220, 1.0), (950, 260, 0.8), (2400, 400, 0.12)),
}
PENGUIN = ((780, 300, 1.0), (1500, 260, 0.9), (2600, 320, 0.5))
PENGUIN_OPEN = ((950, 320, 1.0), (1650, 280, 1.0), (2800, 320, 0.55))
FOX_VOWELS = {
    "i": ((600, 300, 0.8), (2500, 450, 1.0), (3500, 600, 0.4)),
    "a": ((950, 380, 1.0), (1750, 420, 0.8), (3000, 600, 0.3)),
    "u": ((600, 300, 1.0), (1200, 360, 0.4), (2900, 600, 0.08)),
}
SQUEAK = ((2100, 700, 1.0), (4200, 900, 0.3))


def meow1(rng):
    """An everyday meow, middle pitch."""
    return meow(0.62, [(0.0, 560), (0.2, 780), (0.34, 820), (0.62, 520)], rng)


def meow2(rng):
    """A kitten's high, short mew."""
    return meow(0.46, [(0.0, 820), (0.14, 1080), (0.3, 1000), (0.46, 760)], rng,
                shape=(0.08, 0.32, 0.7), tilt=0.7)


def meow3(rng):
    """A grown cat's long, lower "mrrr-aou"."""
    return meow(0.85, [(0.0, 380), (0.12, 420), (0.35, 600), (0.55, 580), (0.85, 360)], rng,
                shape=(0.12, 0.38, 0.7), tilt=0.5)


def meow4(rng):
    """A questioning meow that rises at the end."""
    return meow(0.55, [(0.0, 600), (0.18, 700), (0.38, 660), (0.55, 920)], rng,
                shape=(0.06, 0.28, 0.8))


def purr_sound(rng):
    """Contented purring, one breath out and in."""
    return purr(2.2, rng)


def dog(rng):
    """A small dog's soft "woof"."""
    vowels = [(0.0, DOG_VOWELS["w"]), (0.07, DOG_VOWELS["o"]), (0.22, DOG_VOWELS["o"]),
              (0.34, DOG_VOWELS["w"])]
    v = formant_voice(0.36, [(0.0, 250), (0.05, 320), (0.18, 270), (0.36, 170)], vowels,
                      [(0.0, 0.0), (0.02, 0.8), (0.06, 1.0), (0.22, 0.6), (0.36, 0.0)], rng,
                      tilt=0.9, breath=0.12, jitter=0.02)
    puff = svf(noise(rng, samples(0.12)), 1400.0, q=0.7)
    mix(v, mul(puff, perc(len(puff), 0.01, 0.04)), at=0.26, gain=0.12 * max(map(abs, v)))
    return lowpass(v, 4500.0)


def rabbit(rng):
    """A little hop: a soft thump on the ground, then a tiny squeak."""
    n = samples(0.18)
    thump = mul(osc(curve([(0.0, 120.0), (0.08, 48.0)], n, smooth=False)), perc(n, 0.003, 0.045))
    thud = lowpass(lowpass(noise(rng, n), 350.0), 350.0)
    mix(thump, mul(thud, perc(n, 0.001, 0.02)), gain=1.5)
    squeak = formant_voice(0.12, [(0.0, 1700), (0.04, 2300), (0.12, 1850)],
                           [(0.0, SQUEAK)], [(0.0, 0.0), (0.015, 1.0), (0.08, 0.7), (0.12, 0.0)],
                           rng, tilt=1.4, breath=0.08, vibrato=(22.0, 0.02))
    out = list(thump)
    mix(out, squeak, at=0.1, gain=0.55 * max(map(abs, thump)) / max(map(abs, squeak)))
    return out


def penguin(rng):
    """Two chirpy honks, the second higher."""
    def honk(seconds, f0_pts):
        vowels = [(0.0, PENGUIN), (seconds * 0.4, PENGUIN_OPEN), (seconds, PENGUIN)]
        amps = [(0.0, 0.0), (0.015, 1.0), (seconds * 0.6, 0.8), (seconds, 0.0)]
        return formant_voice(seconds, f0_pts, vowels, amps, rng, tilt=0.45, breath=0.06,
                             vibrato=(9.0, 0.02), jitter=0.015)

    out = honk(0.15, [(0.0, 420), (0.06, 520), (0.15, 470)])
    mix(out, honk(0.24, [(0.0, 480), (0.09, 660), (0.18, 640), (0.24, 560)]), at=0.2)
    return lowpass(out, 6000.0)


def fox(rng):
    """A quick fox yip that jumps up and falls."""
    vowels = [(0.0, FOX_VOWELS["i"]), (0.05, FOX_VOWELS["a"]), (0.2, FOX_VOWELS["a"]),
              (0.3, FOX_VOWELS["u"])]
    v = formant_voice(0.3, [(0.0, 780), (0.05, 1350), (0.11, 1220), (0.3, 640)], vowels,
                      [(0.0, 0.0), (0.012, 0.9), (0.05, 1.0), (0.2, 0.55), (0.3, 0.0)], rng,
                      tilt=0.8, breath=0.16, jitter=0.02)
    return lowpass(v, 7000.0)
