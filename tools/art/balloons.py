"""Balloons of ROSTER.md: a glossy body on a curly string, and four burst frames each.

The pivot of every balloon frame is the centre of its body, where the passengers sit.
"""
import math
import random
from svgkit import (INK_SOFT, f, path, circle, ellipse, rect, group, smooth_d, heart_d,
                    rounded_star_d, lighter, darker, radial, uid, Sprite)

# name, colour, shape, stripes, big
BALLOONS = [
    ("pink", "#ffb3c8", "round", None),
    ("sky", "#a8d8f6", "round", None),
    ("lemon", "#ffe68a", "round", None),
    ("tora_orange", "#ffc889", "round", "#f0975a"),
    ("tora_mint", "#ade8d2", "round", "#62c29f"),
    ("big_lilac", "#d1bdf3", "big", None),
    ("big_peach", "#ffc8ab", "big", None),
    ("accessory_heart", "#ffa6bd", "heart", None),
    ("accessory_star", "#ffd977", "star", None),
    ("item_gift", "#bfe3f7", "gift", None),
    ("item_cloud", "#f4f8ff", "cloud", None),
]


def layout(shape):
    """(frame w, frame h, body centre x, y, radius x, radius y)"""
    if shape == "big":
        return 332, 450, 166, 164, 146, 158
    return 256, 344, 128, 124, 110, 118


def body_d(shape, cx, cy, rx, ry):
    if shape in ("round", "big"):
        pts = []
        for k in range(16):
            a = k * math.tau / 16
            y = math.sin(a)
            r = 1.0 + (0.06 * y if y > 0 else 0)  # a little fuller towards the knot
            pts.append((cx + rx * math.cos(a) * (1 - 0.05 * max(0.0, y)), cy + ry * y * r))
        return smooth_d(pts)
    if shape == "heart":
        return heart_d(cx, cy + 4, rx * 1.02)
    if shape == "star":
        return rounded_star_d(cx, cy + 6, rx * 1.1, rx * 0.64)
    if shape == "gift":
        s = rx * 0.9
        return "M%s %s h%s a28 28 0 0 1 28 28 v%s a28 28 0 0 1 -28 28 h%s a28 28 0 0 1 -28 -28 v%s a28 28 0 0 1 28 -28 Z" % (
            f(cx - s + 28), f(cy - s + 6), f(2 * s - 56), f(2 * s - 56), f(-(2 * s - 56)), f(-(2 * s - 56)))
    if shape == "cloud":
        return smooth_d(cloud_outline(cx, cy, rx, ry), tension=0.8)
    raise ValueError(shape)


CLOUD_BUMPS = [(-0.7, 0.2, 0.42), (-0.48, -0.3, 0.48), (0.05, -0.48, 0.55), (0.55, -0.26, 0.46),
               (0.76, 0.22, 0.4), (0.36, 0.5, 0.44), (-0.32, 0.52, 0.44)]


def cloud_outline(cx, cy, rx, ry):
    """The silhouette of the union of the cloud's round bumps, sampled along rays from the centre."""
    pts = []
    for k in range(96):
        a = k * math.tau / 96
        dx, dy = math.cos(a), math.sin(a)
        best = 0.0
        for bx, by, br in CLOUD_BUMPS:
            ox, oy, r = bx * rx, by * ry, br * rx
            b = ox * dx + oy * dy
            c = ox * ox + oy * oy - r * r
            disc = b * b - c
            if disc >= 0:
                best = max(best, b + math.sqrt(disc))
        pts.append((cx + best * dx, cy + best * dy))
    return pts


def bottom_y(shape, cy, ry):
    return {"heart": cy + ry * 0.96, "star": cy + ry * 0.62, "gift": cy + ry * 0.82,
            "cloud": cy + ry * 0.98}.get(shape, cy + ry * 1.06)


def string(cx, top, h):
    pts = [(cx, top), (cx + 10, top + h * 0.25), (cx - 10, top + h * 0.55), (cx + 6, top + h * 0.8), (cx - 2, top + h)]
    return path(smooth_d(pts, close=False), fill="none", stroke=INK_SOFT, stroke_width=3, stroke_linecap="round")


def tiger_stripes(cx, cy, rx, ry, col):
    out = ""
    for i, yy in enumerate((-0.55, -0.12, 0.32, 0.72)):
        for side in (-1, 1):
            y = cy + yy * ry
            x0 = cx + side * rx * 1.05
            x1 = cx + side * rx * (0.38 + 0.08 * (i % 2))
            t = 15 - abs(yy) * 5
            out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(x0), f(y - t), f((x0 + x1) / 2), f(y - t * 0.9 - 6), f(x1), f(y + 2),
                f((x0 + x1) / 2), f(y + t * 0.9 + 4), f(x0), f(y + t)), fill=col)
    # a few forehead marks
    for dx in (-18, 0, 18):
        out += path("M%s %s q%s %s 0 %s" % (f(cx + dx - 5), f(cy - ry * 0.98), 5, f(ry * 0.18), f(ry * 0.3)),
                    fill="none", stroke=col, stroke_width=9, stroke_linecap="round")
    return out


def gift_ribbon(cx, cy, rx, ry, col):
    s = rx * 0.9
    out = rect(cx - 14, cy - s + 6, 28, 2 * s, fill=col)
    out += rect(cx - s, cy - 14 + 6, 2 * s, 28, fill=col)
    return out


def gift_bow(cx, top, col):
    rim = darker(col, 0.35)
    out = ""
    for side in (-1, 1):
        out += path("M%s %s C%s %s %s %s %s %s Z" % (f(cx), f(top + 4), f(cx + side * 16), f(top - 44),
                                                   f(cx + side * 60), f(top - 20), f(cx), f(top + 4)),
                    fill=col, stroke=rim, stroke_width=4, stroke_linejoin="round")
    out += circle(cx, top + 2, 11, fill=col, stroke=rim, stroke_width=4)
    return out


def balloon_body(name, col, shape, stripes, scale=1.0, squash=(1.0, 1.0)):
    w, h, cx, cy, rx, ry = layout(shape)
    rim = darker(col, 0.38)
    d = body_d(shape, cx, cy, rx, ry)
    cp = uid("bl")
    out = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cp, d)
    # the outline is a wide stroke under the fill: only its outer half shows, so shapes made
    # of several overlapping pieces (the cloud) get one clean silhouette
    out += path(d, fill="none", stroke=rim, stroke_width=9, stroke_linejoin="round")
    body = path(d, fill=radial(lighter(col, 0.55), darker(col, 0.12), cx=0.35, cy=0.3, r=0.8, c_mid=col, mid=0.5))
    inner = ""
    if stripes:
        inner += tiger_stripes(cx, cy, rx, ry, stripes)
    if shape == "gift":
        inner += gift_ribbon(cx, cy, rx, ry, "#ff9fb8")
    # a soft reflected light at the lower right
    inner += ellipse(cx + rx * 0.45, cy + ry * 0.5, rx * 0.45, ry * 0.3, fill="#ffffff", opacity=0.22)
    out += body + group(inner, clip_path="url(#%s)" % cp)
    # gloss
    gx, gy = cx - rx * 0.45, cy - ry * 0.45
    if shape == "star":
        gx, gy = cx - rx * 0.28, cy - ry * 0.18
    if shape == "heart":
        gx, gy = cx - rx * 0.5, cy - ry * 0.38
    out += ellipse(gx, gy, rx * 0.2, ry * 0.11, fill="#ffffff", opacity=0.85,
                   transform="rotate(-40 %s %s)" % (f(gx), f(gy)))
    out += circle(gx + rx * 0.2, gy - ry * 0.13, rx * 0.045, fill="#ffffff", opacity=0.9)
    if shape == "gift":
        out += gift_bow(cx, cy - rx * 0.9 + 6, "#ff9fb8")
    if scale != 1.0 or squash != (1.0, 1.0):
        out = group(out, transform="translate(%s %s) scale(%s %s) translate(%s %s)" % (
            f(cx), f(cy), f(scale * squash[0]), f(scale * squash[1]), f(-cx), f(-cy)))
    return out


def knot_and_string(col, shape, string_len=None):
    w, h, cx, cy, rx, ry = layout(shape)
    by = bottom_y(shape, cy, ry)
    rim = darker(col, 0.38)
    knot = path("M%s %s l-9 13 h18 Z" % (f(cx), f(by - 3)), fill=col, stroke=rim, stroke_width=3.2,
                stroke_linejoin="round")
    ln = string_len if string_len is not None else h - by - 22
    return string(cx, by + 10, ln) + knot


def shred(x, y, ang, s, col, rnd):
    rim = darker(col, 0.38)
    pts = [(-s, -s * 0.35), (-s * 0.2, -s * 0.6 * rnd.uniform(0.7, 1.2)), (s, -s * 0.3), (s * 0.7, s * 0.45),
           (-s * 0.5, s * 0.35)]
    d = smooth_d(pts, tension=0.6)
    return group(path(d, fill=col, stroke=rim, stroke_width=2.6, stroke_linejoin="round"),
                 transform="translate(%s %s) rotate(%d)" % (f(x), f(y), int(ang)))


def burst_frame(col, shape, stripes, k, seed):
    w, h, cx, cy, rx, ry = layout(shape)
    rnd = random.Random(seed)
    out = ""
    if k == 0:
        out += knot_and_string(col, shape)
        out += balloon_body("", col, shape, stripes, squash=(1.06, 0.95))
        for i in range(8):
            a = i * math.tau / 8 + 0.2
            r0, r1 = rx * 1.05, rx * 1.22
            out += path("M%s %s L%s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)),
                                           f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))),
                        stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.9)
        return out
    spread = {1: 0.55, 2: 0.82, 3: 0.98}[k]
    if k == 1:
        flash = rounded_star_d(cx, cy, rx * 0.95, rx * 0.5, n=8, rot=rnd.uniform(0, 45))
        out += path(flash, fill="#ffffff", stroke=lighter(col, 0.2), stroke_width=6, opacity=0.95)
    if k == 2:
        out += circle(cx, cy, rx * 0.8, fill="none", stroke="#ffffff", stroke_width=7, opacity=0.8)
    n = 12
    for i in range(n):
        a = i * math.tau / n + rnd.uniform(-0.2, 0.2)
        r = rx * spread * rnd.uniform(0.8, 1.05)
        s = (16 if k < 3 else 11) * rnd.uniform(0.8, 1.2) * (rx / 110)
        sh = shred(cx + r * math.cos(a), cy + r * math.sin(a) + (k - 1) * 8, math.degrees(a) + rnd.uniform(-40, 40),
                   s, col, rnd)
        out += group(sh, opacity=0.55) if k == 3 else sh
    if k >= 2:
        for i in range(6):
            a = rnd.uniform(0, math.tau)
            r = rx * spread * rnd.uniform(0.3, 0.7)
            out += path(rounded_star_d(cx + r * math.cos(a), cy + r * math.sin(a), 9, 3.5, n=4),
                        fill="#fff6c2", opacity=0.9 if k == 2 else 0.5)
    # the string falls away
    w2, h2, _, _, _, _ = layout(shape)
    drop = {1: 10, 2: 26, 3: 44}[k]
    by = bottom_y(shape, cy, ry)
    out += group(string(cx, by + 10 + drop, h2 - by - 22 - drop), opacity=1.0 if k < 3 else 0.5)
    return out


def sprites(group_name):
    """The frames of one sheet: "round" (normal and tora), "big", or "shaped" (accessory, item)."""
    out = []
    for i, (name, col, shape, stripes) in enumerate(BALLOONS):
        if group_name != {"round": "round", "big": "big"}.get(shape, "shaped"):
            continue
        w, h, cx, cy, rx, ry = layout(shape)
        pivot = (0.5, round((h - cy) / h, 4))
        body = knot_and_string(col, shape) + balloon_body(name, col, shape, stripes)
        out.append(Sprite("balloon_" + name, w, h, body, pivot=pivot))
        for k in range(4):
            out.append(Sprite("balloon_%s_burst_%d" % (name, k), w, h, burst_frame(col, shape, stripes, k, i * 10 + k),
                              pivot=pivot))
    return out
