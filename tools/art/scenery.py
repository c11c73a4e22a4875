"""The play field background: a warm pastel sky with soft clouds over a flowery meadow."""
import math
import random
from svgkit import (f, path, circle, ellipse, rect, group, linear)

W, H = 1080, 1920
HORIZON = 1240


def cloud(x, y, s, op):
    parts = [(-0.9, 0.1, 0.5), (-0.35, -0.25, 0.62), (0.3, -0.32, 0.7), (0.95, 0.05, 0.5), (0.0, 0.2, 0.6)]
    body = "".join(circle(x + dx * s, y + dy * s, r * s, fill="#ffffff") for dx, dy, r in parts)
    body += rect(x - 1.1 * s, y, 2.3 * s, 0.55 * s, rx=0.27 * s, fill="#ffffff")
    shade_ = ellipse(x + 0.1 * s, y + 0.5 * s, 1.1 * s, 0.16 * s, fill="#e9dcf2", opacity=0.6)
    return group(shade_ + body, opacity=op)


def background():
    rnd = random.Random(7)
    sky = linear([(0, "#b9def8"), (0.45, "#dbe7fb"), (0.8, "#fde4ec"), (1, "#ffe8d4")])
    out = rect(0, 0, W, HORIZON + 40, fill=sky)
    out += ('<radialGradient id="sun"><stop offset="0" stop-color="#fff6d8" stop-opacity="0.95"/>'
            '<stop offset="0.35" stop-color="#fff1cc" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#fff1cc" stop-opacity="0"/></radialGradient>')
    out += circle(860, 260, 300, fill="url(#sun)")
    out += circle(860, 260, 70, fill="#fff8e4", opacity=0.9)
    for x, y, s, op in ((180, 220, 90, 0.9), (620, 420, 70, 0.75), (950, 640, 80, 0.8), (300, 760, 110, 0.85),
                        (760, 980, 60, 0.6), (120, 1060, 70, 0.65), (520, 1140, 90, 0.55)):
        out += cloud(x, y, s, op)
    # distant hills
    hills = [(HORIZON - 60, "#d9cdf1", 0.9, 3), (HORIZON - 10, "#bfe3cf", 1.0, 4)]
    for y0, col, op, n in hills:
        pts = [(0, H)]
        for i in range(0, 25):
            x = i * W / 24
            pts.append((x, y0 - 40 * math.sin(i / 24 * math.pi * n + y0) - 20))
        pts.append((W, H))
        out += path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z", fill=col, opacity=op)
    meadow = linear([(0, "#cdeeb6"), (0.5, "#bce6a8"), (1, "#a9dc9c")])
    d = "M0 %d Q270 %d 540 %d T1080 %d V1920 H0 Z" % (HORIZON + 40, HORIZON - 10, HORIZON + 30, HORIZON + 20)
    out += path(d, fill=meadow)
    # soft lighter paths of grass across the meadow
    for y in (1420, 1620, 1800):
        out += ellipse(540 + rnd.uniform(-200, 200), y, 700, 60, fill="#dbf3c6", opacity=0.45)
    # grass tufts and flowers, denser towards the front
    for i in range(90):
        y = HORIZON + 60 + (H - HORIZON - 60) * (i / 90) ** 0.8 + rnd.uniform(-20, 20)
        x = rnd.uniform(20, W - 20)
        s = 0.6 + 0.8 * (y - HORIZON) / (H - HORIZON)
        if i % 3:
            out += path("M%s %s q%s %s %s %s M%s %s q0 %s %s %s M%s %s q%s %s %s %s" % (
                f(x), f(y), f(-4 * s), f(-10 * s), f(-8 * s), f(-16 * s), f(x), f(y), f(-12 * s), f(1 * s), f(-20 * s),
                f(x), f(y), f(4 * s), f(-10 * s), f(9 * s), f(-15 * s)), fill="none", stroke="#8fcc8a",
                stroke_width=3 * s, stroke_linecap="round")
        else:
            col = ["#ffffff", "#ffc2d1", "#fff0a0", "#d8c8f6"][i % 4]
            for k in range(5):
                a = k * math.tau / 5
                out += circle(x + 6 * s * math.cos(a), y + 6 * s * math.sin(a), 4.6 * s, fill=col)
            out += circle(x, y, 3.6 * s, fill="#ffcf6b")
    return out
