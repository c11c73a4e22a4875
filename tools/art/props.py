"""Accessories, items, marks and particle frames."""
import math
import random
from svgkit import (INK, SW, f, path, circle, ellipse, rect, group, text, smooth_d, heart_d,
                    rounded_star_d, shade, lighter, darker, radial, uid, Sprite)

P = 176          # prop frame size
GY = 166         # ground line of props


def ink(**kw):
    base = dict(stroke=INK, stroke_width=SW, stroke_linejoin="round", stroke_linecap="round")
    base.update(kw)
    return base


def outlined(d, col, **kw):
    return path(d, fill=shade(col), **ink(**kw))


def gloss(x, y, rx, ry, rot=-35, op=0.75):
    return ellipse(x, y, rx, ry, fill="#ffffff", opacity=op, transform="rotate(%d %s %s)" % (rot, f(x), f(y)))


def ground_shadow(w=60):
    return ellipse(P / 2, GY - 2, w, 7, fill="#6b5656", opacity=0.12)


# ----------------------------------------------------------------------------- accessories

def ribbon():
    c = "#ff9fb8"
    out = ground_shadow(46)
    for s in (-1, 1):
        out += path("M88 104 C%s 60 %s 62 %s 112 C%s 142 %s 140 88 114 Z" % (
            f(88 + s * 30), f(88 + s * 72), f(88 + s * 70), f(88 + s * 66), f(88 + s * 30)), fill=shade(c), **ink())
        out += path("M%s 96 Q%s 106 %s 118" % (f(88 + s * 40), f(88 + s * 50), f(88 + s * 44)), fill="none",
                    stroke=darker(c, 0.3), stroke_width=3, stroke_linecap="round")
        out += path("M%s 118 L%s 160 L%s 150 L%s 162 L%s 120 Z" % (f(88 + s * 6), f(88 + s * 26), f(88 + s * 34),
                                                                   f(88 + s * 44), f(88 + s * 16)),
                    fill=shade(darker(c, 0.05)), **ink())
    out += rect(76, 98, 24, 26, rx=10, fill=shade(lighter(c, 0.1)), **ink())
    out += gloss(62, 84, 9, 5)
    return out


def yarn_ball():
    c = "#c7b2f0"
    out = ground_shadow(52)
    out += path("M128 140 C150 150 150 164 128 162 C110 160 130 150 150 158", fill="none", stroke=INK,
                stroke_width=SW + 4, stroke_linecap="round")
    out += path("M128 140 C150 150 150 164 128 162 C110 160 130 150 150 158", fill="none", stroke=c,
                stroke_width=5, stroke_linecap="round")
    out += circle(86, 106, 56, fill=shade(c), **ink())
    cp = uid("yarn")
    lines = ""
    for i, a in enumerate((-30, 10, 50, 95, 140)):
        lines += ellipse(86, 106, 56, 20 + (i % 2) * 10, fill="none", stroke=darker(c, 0.22), stroke_width=3.2,
                         transform="rotate(%d 86 106)" % a)
    out += '<clipPath id="%s"><circle cx="86" cy="106" r="54"/></clipPath>' % cp
    out += group(lines, clip_path="url(#%s)" % cp)
    out += circle(86, 106, 56, fill="none", **ink())
    out += gloss(64, 80, 14, 8, op=0.55)
    return out


def box():
    c = "#f2c48f"
    out = ground_shadow(66)
    # back flaps
    out += path("M30 78 L56 46 L120 46 L146 78 Z", fill=shade(darker(c, 0.12)), **ink())
    out += path("M30 78 L146 78 L146 156 Q146 164 138 164 L38 164 Q30 164 30 156 Z", fill=shade(c), **ink())
    # front flaps, open
    out += path("M30 78 L14 104 L64 108 L78 78 Z", fill=shade(lighter(c, 0.15)), **ink())
    out += path("M146 78 L162 104 L112 108 L98 78 Z", fill=shade(lighter(c, 0.15)), **ink())
    out += path("M88 112 L88 162", stroke=darker(c, 0.25), stroke_width=3, stroke_dasharray="6 6")
    out += path(heart_d(88, 134, 10), fill="#ff9fb5")
    return out


def cushion():
    c = "#ffc6a8"
    out = ground_shadow(70)
    d = smooth_d([(22, 124), (40, 94), (88, 86), (136, 94), (154, 124), (136, 150), (88, 156), (40, 150)])
    out += path(d, fill=shade(c), **ink())
    out += path("M40 121 Q88 132 136 121", fill="none", stroke=darker(c, 0.2), stroke_width=3)
    for x, y in ((66, 112), (110, 112), (88, 130)):
        out += circle(x, y, 3.6, fill=darker(c, 0.28))
    for s in (-1, 1):
        x = 88 + s * 66
        out += path("M%s 124 l%s 16 l%s 4 Z" % (f(x), f(s * 10), f(-s * 14)), fill="#ffe07a", **ink(stroke_width=3))
    out += gloss(58, 98, 16, 6, rot=-10, op=0.6)
    return out


def fish_toy():
    c = "#9fd3f0"
    out = ground_shadow(58)
    out += path("M34 110 C50 72 112 70 130 108 C112 144 50 146 34 110 Z", fill=shade(c), **ink())
    out += path("M128 108 L160 84 Q152 108 160 132 Z", fill=shade(darker(c, 0.08)), **ink())
    out += path("M70 88 Q80 110 70 132", fill="none", stroke=darker(c, 0.25), stroke_width=3)
    for x in (86, 102):
        out += path("M%s 96 q6 12 0 24" % x, fill="none", stroke=lighter(c, 0.5), stroke_width=3)
    out += circle(52, 104, 6.5, fill=INK) + circle(50, 102, 2.2, fill="#fff")
    out += ellipse(58, 120, 6, 3.6, fill="#ff9fb0", opacity=0.6)
    # stitches
    out += path("M40 116 q4 3 8 0", fill="none", stroke=INK, stroke_width=2.2)
    out += gloss(70, 84, 12, 5, rot=-12)
    return out


# ----------------------------------------------------------------------------- items

def paint_can(mask=False):
    paint_d = "M46 64 Q88 48 130 64 L130 80 Q128 96 120 92 Q116 116 108 112 Q104 92 96 96 Q88 100 80 94 Q72 120 62 116 Q60 96 52 92 Q46 90 46 78 Z"
    if mask:
        return path(paint_d, fill="#fff")
    out = ground_shadow(52)
    out += path("M44 66 L44 150 Q44 162 88 162 Q132 162 132 150 L132 66 Z", fill=shade("#dfe6f0"), **ink())
    out += rect(44, 102, 88, 38, fill=shade("#ffd18a"))
    out += path(heart_d(88, 120, 9), fill="#ff9fb5")
    out += path("M44 66 L44 150 Q44 162 88 162 Q132 162 132 150 L132 66", fill="none", **ink())
    out += ellipse(88, 66, 44, 14, fill="#eef2f8", **ink())
    out += path(paint_d, fill=shade("#ffffff"), **ink(stroke_width=3))
    out += path("M50 70 Q88 22 126 70", fill="none", stroke=INK, stroke_width=4)
    out += gloss(58, 130, 5, 14, rot=0, op=0.5)
    return out


def star_candy():
    c = "#ffd86b"
    out = ground_shadow(44)
    for s in (-1, 1):
        out += path("M%s 100 L%s 80 Q%s 100 %s 120 Z" % (f(88 + s * 40), f(88 + s * 74), f(88 + s * 66), f(88 + s * 74)),
                    fill=shade("#ffb3c8"), **ink())
    out += path(rounded_star_d(88, 100, 50, 26), fill=shade(c), **ink())
    out += path(rounded_star_d(88, 100, 30, 16), fill="none", stroke="#fff3b8", stroke_width=4)
    out += circle(80, 96, 3.2, fill=INK) + circle(96, 96, 3.2, fill=INK)
    out += path("M84 104 q4 4 8 0", fill="none", stroke=INK, stroke_width=2.4)
    out += gloss(74, 76, 8, 4)
    return out


def key():
    c = "#ffd466"
    out = ground_shadow(40)
    g = shade(c)
    out += path("M88 84 L88 152 M88 132 L106 132 M88 148 L102 148", fill="none", stroke=INK, stroke_width=20,
                stroke_linecap="round", stroke_linejoin="round")
    out += path("M88 84 L88 152 M88 132 L106 132 M88 148 L102 148", fill="none", stroke=c, stroke_width=12,
                stroke_linecap="round", stroke_linejoin="round")
    out += circle(88, 62, 34, fill=g, **ink())
    out += path(heart_d(88, 62, 14), fill="#ff9fb5", **ink(stroke_width=3))
    out += gloss(72, 44, 9, 4)
    return out


def letter():
    out = ground_shadow(60)
    out += rect(22, 62, 132, 92, rx=12, fill=shade("#fffaf0"), **ink())
    out += path("M26 68 L88 116 L150 68", fill="none", **ink())
    out += path("M26 150 L70 104 M150 150 L106 104", fill="none", **ink(stroke_width=3))
    out += circle(88, 114, 16, fill=shade("#ff9fb5"), **ink(stroke_width=3))
    out += path(heart_d(88, 114, 7), fill="#fff")
    return out


def bubble():
    cp = '<radialGradient id="bubble_rg" cx="0.4" cy="0.35" r="0.65"><stop offset="0" stop-color="#ffffff" stop-opacity="0.1"/>' \
         '<stop offset="0.7" stop-color="#cfe9ff" stop-opacity="0.35"/><stop offset="0.9" stop-color="#f3c8ff" stop-opacity="0.6"/>' \
         '<stop offset="1" stop-color="#b8f0e0" stop-opacity="0.8"/></radialGradient>'
    out = cp + circle(88, 96, 62, fill="url(#bubble_rg)", stroke="#9ccbe8", stroke_width=3)
    out += gloss(64, 68, 16, 8, op=0.9) + circle(116, 130, 6, fill="#fff", opacity=0.8)
    out += path("M120 62 Q136 78 136 100", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                opacity=0.8)
    return out


PROPS = [("ribbon", ribbon), ("yarn_ball", yarn_ball), ("box", box), ("cushion", cushion),
         ("fish_toy", fish_toy), ("paint_can", paint_can), ("star_candy", star_candy), ("key", key),
         ("letter", letter), ("bubble", bubble)]


def sprites():
    piv = (0.5, round((P - GY) / P, 4))
    out = []
    for name, fn in PROPS:
        mask = paint_can(mask=True) if name == "paint_can" else None
        out.append(Sprite(name, P, P, fn(), pivot=piv, mask=mask))
    return out


# ----------------------------------------------------------------------------- marks and particles

def mark_new():
    out = path(rounded_star_d(60, 60, 56, 44, n=12), fill=shade("#ff8fa8"), **ink())
    out += text(60, 70, "NEW", 30, fill="#ffffff", stroke=INK, stroke_width=5, paint_order="stroke",
                letter_spacing=-1)
    out += path(rounded_star_d(100, 18, 11, 4.5, n=4), fill="#fff3a8", **ink(stroke_width=2.5))
    return out


def mark_video():
    out = circle(60, 60, 52, fill=shade("#8fd4c0"), **ink())
    out += circle(60, 60, 40, fill="#ffffff", opacity=0.3)
    out += path("M48 38 L84 60 L48 82 Z", fill="#ffffff", stroke=INK, stroke_width=4, stroke_linejoin="round")
    out += gloss(38, 34, 10, 5, op=0.6)
    return out


def splat_d(c, radius, rnd):
    """A paint splat: a round blob with a few rounded spikes."""
    pts = []
    n = 24
    for i in range(n):
        a = i * math.tau / n
        r = radius * rnd.uniform(0.82, 0.95)
        if i % 4 == 1:
            r = radius * rnd.uniform(1.25, 1.45)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    return smooth_d(pts, tension=0.9)


def splash(k):
    """Paint splash frames in white and soft grey, to be tinted or patterned by the game."""
    rnd = random.Random(300)
    c = 80
    radius = [24, 40, 46, 46][k]
    op = [1, 1, 0.95, 0.6][k]
    fill = radial("#ffffff", "#ddd7e3", c_mid="#f7f5f9")
    out = ""
    if k < 3:
        out += path(splat_d(c, radius, rnd), fill=fill, stroke="#c9c1cf", stroke_width=3)
        out += ellipse(c - radius * 0.3, c - radius * 0.35, radius * 0.28, radius * 0.14, fill="#ffffff",
                       transform="rotate(-35 %s %s)" % (f(c - radius * 0.3), f(c - radius * 0.35)))
    drops = random.Random(310)
    for i in range(8):
        a = i * math.tau / 8 + drops.uniform(-0.25, 0.25)
        r = [30, 56, 66, 72][k] * drops.uniform(0.85, 1.05)
        rr = drops.uniform(4.5, 8.5) * [0.7, 1.0, 0.9, 0.7][k]
        out += circle(c + r * math.cos(a), c + r * math.sin(a), rr, fill="#f6f3f8", stroke="#c9c1cf", stroke_width=2.2)
    return group(out, opacity=op)


def star_burst(k):
    c = 80
    out = ""
    r = [24, 46, 62, 72][k]
    n = 8
    for i in range(n):
        a = i * math.tau / n + k * 0.15
        s = [12, 11, 9, 6][k] * (1.0 if i % 2 == 0 else 0.75)
        col = ["#ffe27a", "#ffb3c8", "#a8e6cf", "#b5dcf7"][i % 4]
        out += path(rounded_star_d(c + r * math.cos(a), c + r * math.sin(a), s, s * 0.45), fill=col,
                    stroke="#ffffff", stroke_width=2.5)
    if k < 2:
        out += path(rounded_star_d(c, c, [30, 20][k], [12, 8][k], n=4), fill="#fffbe0")
    return group(out, opacity=[1, 1, 0.85, 0.5][k])


def collection_star():
    return (path(rounded_star_d(48, 50, 42, 20), fill=shade("#ffd86b"), **ink(stroke_width=3.5))
            + gloss(36, 34, 8, 4))


def fx_sprites():
    out = [Sprite("mark_new", 120, 120, mark_new()), Sprite("mark_video", 120, 120, mark_video())]
    out += [Sprite("splash_%d" % k, 160, 160, splash(k)) for k in range(4)]
    out += [Sprite("star_%d" % k, 160, 160, star_burst(k)) for k in range(4)]
    out.append(Sprite("collection_star", 96, 96, collection_star()))
    return out
