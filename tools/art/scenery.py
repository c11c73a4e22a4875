"""The play field background: a soft pastel garden meadow seen from above.

The cats walk the whole screen, so the whole picture is ground: gentle bands of greens, a
stepping-stone path, a little pond, clover, a few flowers and the soft shadows of clouds
passing over. Balloons drift over it, so it stays calm: small low-contrast details, none in
the two top corners where the round buttons sit.
"""
import math
import random
from svgkit import (INK, f, path, smooth_d, circle, ellipse, group, rect, linear)

W, H = 1080, 1920
# The round corner buttons sit in these top corners; nothing but grass is drawn there.
CORNER_W, CORNER_H = 300, 330
# Outlines of the ground are gentler than the creatures': thinner and half seen.
LINE = dict(stroke=INK, stroke_opacity=0.28, stroke_width=3, stroke_linejoin="round")

GRASS = ["#d3efbd", "#c8eab2", "#bfe5aa", "#c9ebb4", "#b7e0a3"]
POND = (770, 1240, 175, 120)  # centre and radii of the pond
# The stepping stones wander from the bottom edge up past the pond, centre, scale and tilt.
STONES = [(300, 1880, 1.05, 10), (380, 1760, 0.9, -15), (330, 1640, 1.0, 20), (420, 1530, 0.85, -5),
          (530, 1450, 0.95, 30), (480, 1330, 0.8, -20), (560, 1220, 0.9, 5), (500, 1100, 0.75, 25)]


def in_corner(x, y, margin=0):
    return y < CORNER_H + margin and (x < CORNER_W + margin or x > W - CORNER_W - margin)


def near_pond(x, y, margin):
    cx, cy, rx, ry = POND
    return ((x - cx) / (rx + margin)) ** 2 + ((y - cy) / (ry + margin)) ** 2 < 1


def near_stones(x, y, margin):
    return any(math.hypot(x - sx, y - sy) < 60 * s + margin for sx, sy, s, _ in STONES)


def free(x, y, margin=30):
    return not (in_corner(x, y) or near_pond(x, y, margin) or near_stones(x, y, margin))


def blob(shapes, fill, shadow=None):
    """Overlapping ellipses (cx, cy, rx, ry) drawn as one rounded shape with one outline: all
    outlines first, then all fills over them, so the inner outlines are covered."""
    out = ""
    if shadow:
        out += "".join(ellipse(x, y + 12, rx, ry, fill=shadow) for x, y, rx, ry in shapes)
    out += "".join(ellipse(x, y, rx, ry, fill=fill, **dict(LINE, stroke_width=6)) for x, y, rx, ry in shapes)
    return out + "".join(ellipse(x, y, rx, ry, fill=fill) for x, y, rx, ry in shapes)


def wave_band(y, amp, phase, waves, bottom=H + 10):
    """A closed shape from a wavy upper edge at height y down to `bottom`."""
    pts = []
    for i in range(13):
        x = -40 + i * (W + 80) / 12
        pts.append((x, y + amp * math.sin(i / 12 * math.tau * waves + phase)))
    d = smooth_d(pts, close=False)
    return d + " L%s %s L-40 %s Z" % (f(float(W + 40)), f(float(bottom)), f(float(bottom)))


def ground():
    out = rect(0, 0, W, H, fill=linear([(0, "#d8f1c4"), (0.5, "#c9ebb3"), (1, "#bde4a8")]))
    for i, y in enumerate((260, 620, 980, 1380, 1700)):
        out += path(wave_band(y, 34, i * 1.7, 1.3), fill=GRASS[i], opacity=0.55)
    # mown stripes: long light ovals lying across the bands
    rnd = random.Random(11)
    for y in (470, 840, 1170, 1560, 1830):
        out += ellipse(540 + rnd.uniform(-160, 160), y, 620, 44, fill="#e4f6d2", opacity=0.4,
                       transform="rotate(%s 540 %d)" % (f(rnd.uniform(-4, 4)), y))
    return out


def cloud_shadows():
    """Soft blurred shadows of clouds passing over the grass."""
    out = ('<filter id="cloudblur" x="-30%" y="-30%" width="160%" height="160%">'
           '<feGaussianBlur stdDeviation="38"/></filter>')
    blobs = ""
    for cx, cy, s in ((760, 620, 1.0), (250, 1050, 1.15), (820, 1650, 0.9)):
        for dx, dy, rx, ry in ((-120, 10, 150, 90), (0, -30, 170, 110), (130, 0, 150, 95), (20, 50, 210, 80)):
            blobs += ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill="#7fb98a")
    return out + group(blobs, opacity=0.2, filter="url(#cloudblur)")


def pond():
    cx, cy, rx, ry = POND
    water = "#b2daf2"
    out = blob([(cx, cy, rx, ry), (cx - rx * 0.45, cy + ry * 0.3, rx * 0.62, ry * 0.7),
                (cx + rx * 0.35, cy - ry * 0.25, rx * 0.6, ry * 0.65)], water, shadow="#a4d896")
    out += ellipse(cx - 20, cy - 18, rx * 0.7, ry * 0.55, fill="#e4f4fb", opacity=0.5)
    # ripples
    out += ellipse(cx - 70, cy - 35, 40, 10, fill="none", stroke="#ffffff", stroke_opacity=0.75, stroke_width=4)
    out += ellipse(cx + 40, cy + 45, 28, 7, fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=3)
    # two lily pads, one with a little pink flower
    for px, py, r, rot, bloom in ((cx + 75, cy - 30, 34, 200, True), (cx - 95, cy + 40, 26, 320, False)):
        a0, a1 = math.radians(rot - 20), math.radians(rot + 20)
        pad = "M%s %s L%s %s A%s %s 0 1 1 %s %s Z" % (
            f(px), f(py), f(px + r * math.cos(a1)), f(py + r * math.sin(a1)), f(r), f(r),
            f(px + r * math.cos(a0)), f(py + r * math.sin(a0)))
        out += path(pad, fill="#a3db9c", **LINE)
        if bloom:
            out += flower(px + 6, py + 2, 1.1, "#ffc2d1")
    # round pebbles on the bank
    for a, s in ((-2.3, 1.0), (-2.0, 0.7), (0.9, 0.9), (1.15, 0.6), (2.6, 0.8)):
        x, y = cx + (rx + 6) * math.cos(a), cy + (ry + 6) * math.sin(a)
        out += ellipse(x, y, 16 * s, 12 * s, fill="#f3ece6", **LINE)
    return out


def stones():
    out = ""
    for x, y, s, rot in STONES:
        tr = "rotate(%d %s %s)" % (rot, f(x), f(y))
        out += ellipse(x + 4, y + 8, 58 * s, 40 * s, fill="#8fbf88", opacity=0.35, transform=tr)
        out += ellipse(x, y, 58 * s, 40 * s, fill=linear([(0, "#fbf3ea"), (1, "#e6dce0")]), transform=tr, **LINE)
        out += ellipse(x - 14 * s, y - 12 * s, 22 * s, 9 * s, fill="#ffffff", opacity=0.6, transform=tr)
    return out


def flower(x, y, s, col):
    out = ""
    for k in range(5):
        a = k * math.tau / 5 - math.pi / 2
        out += circle(x + 7 * s * math.cos(a), y + 7 * s * math.sin(a), 5.6 * s, fill=col)
    return out + circle(x, y, 4.2 * s, fill="#ffcf6b")


def clover(x, y, s, rot):
    out = ""
    for k in range(3):
        a = math.radians(rot + k * 120)
        lx, ly = x + 9 * s * math.cos(a), y + 9 * s * math.sin(a)
        out += circle(lx, ly, 8.5 * s, fill="#a6d99a")
        out += circle(lx + 2 * s * math.cos(a), ly + 2 * s * math.sin(a), 3 * s, fill="#bde6b0")
    return out


def tuft(x, y, s):
    # grass seen from above: a small star of short rounded blades
    d = ""
    for k in range(5):
        a = math.radians(-90 + (k - 2) * 32)
        d += "M%s %s l%s %s " % (f(x), f(y), f(13 * s * math.cos(a)), f(13 * s * math.sin(a)))
    return path(d, fill="none", stroke="#a3d597", stroke_width=4 * s, stroke_linecap="round")


def scatter(rnd, count, margin, draw, spread=60):
    """`count` small things in clumps of two or three, on free grass."""
    out = ""
    placed = 0
    while placed < count:
        x, y = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40)
        for _ in range(rnd.choice((1, 2, 3))):
            px, py = x + rnd.uniform(-spread, spread), y + rnd.uniform(-spread, spread)
            if 20 < px < W - 20 and 20 < py < H - 20 and free(px, py, margin):
                out += draw(px, py)
                placed += 1
    return out


def flower_bed(cx, cy, s, colours, rnd):
    """A rounded clump of leaves at the field's edge, dotted with flowers."""
    leaves = "#b6e1a4"
    out = blob([(cx, cy, 110 * s, 80 * s), (cx - 70 * s, cy + 40 * s, 70 * s, 55 * s),
                (cx + 60 * s, cy - 50 * s, 75 * s, 58 * s)], leaves, shadow="#a6d598")
    for i in range(7):
        a = i * math.tau / 7 + rnd.uniform(-0.3, 0.3)
        r = rnd.uniform(0.2, 0.7) * 110 * s
        out += flower(cx + r * math.cos(a), cy + 0.75 * r * math.sin(a), 1.5 * s, colours[i % len(colours)])
    return out


def background():
    rnd = random.Random(7)
    out = ground()
    out += scatter(rnd, 46, 20, lambda x, y: tuft(x, y, rnd.uniform(0.8, 1.2)))
    out += scatter(rnd, 30, 25, lambda x, y: clover(x, y, rnd.uniform(0.8, 1.1), rnd.uniform(0, 120)), spread=30)
    out += stones()
    out += pond()
    out += flower_bed(30, 860, 1.0, ["#ffc2d1", "#ffffff", "#fff0a0"], rnd)
    out += flower_bed(1060, 1560, 0.9, ["#d8c8f6", "#ffffff", "#ffd9c2"], rnd)
    colours = ["#ffffff", "#ffc2d1", "#fff0a0", "#d8c8f6", "#ffd9c2"]
    out += scatter(rnd, 40, 25, lambda x, y: flower(x, y, rnd.uniform(1.1, 1.5), rnd.choice(colours)), spread=45)
    out += cloud_shadows()
    return out
