"""The 32 cat pattern tiles of ROSTER.md (and plain), 128 x 128, seamless.

A tile repeats: every motif is drawn at its place and at the eight places one tile away, so
anything crossing an edge comes back on the opposite edge. Stripes use periods that divide 128.
The tiles are multiplied into the white fur, so they stay soft and mid-light.
"""
import math
import random
from svgkit import (f, rect, circle, ellipse, path, group, smooth_d, poly_d, heart_d,
                    rounded_star_d)

T = 128
ORDER = ["orange_tabby", "brown_tabby", "grey_tabby", "snow_white", "midnight_black", "calico",
         "tuxedo", "tortoiseshell", "siamese_point", "spots", "stripes", "stars", "hearts",
         "polka_dots", "cream", "blue_grey", "bicolor", "sakura", "rainbow", "checker",
         "galaxy", "zigzag", "flowers", "moons", "bubbles", "leaves", "snowflakes",
         "mint_stripes", "lemon", "strawberry", "clouds", "gold"]


def wrap(svg):
    """The motif at its place and one tile away in every direction."""
    return "".join(group(svg, transform="translate(%d %d)" % (dx, dy))
                   for dx in (-T, 0, T) for dy in (-T, 0, T))


def bg(c):
    return rect(0, 0, T, T, fill=c)


def scatter(seed, n, min_d=22):
    """n points spread over the tile (toroidal distance at least min_d where possible)."""
    rnd = random.Random(seed)
    pts = []
    tries = 0
    while len(pts) < n and tries < 4000:
        tries += 1
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        ok = True
        for px, py in pts:
            dx = min(abs(x - px), T - abs(x - px))
            dy = min(abs(y - py), T - abs(y - py))
            if dx * dx + dy * dy < min_d * min_d:
                ok = False
                break
        if ok:
            pts.append((x, y))
    return pts, rnd


def wavy_stripes(base, stripe, n=4, amp=6, width=9, soft=None, seed=1):
    """Tabby stripes: horizontal wavy bands, n per tile, each wave period 128/2."""
    out = [bg(base)]
    rnd = random.Random(seed)
    for i in range(n):
        y0 = (i + 0.5) * T / n
        w = width * rnd.uniform(0.8, 1.2)
        ph = rnd.uniform(0, math.tau)
        top, bot = [], []
        for k in range(0, 33):
            x = k * T / 32 - 0.0
            yy = y0 + amp * math.sin(2 * math.pi * 2 * x / T + ph)
            ww = w * (0.7 + 0.3 * math.sin(2 * math.pi * 1 * x / T + ph * 2))
            top.append((x, yy - ww / 2))
            bot.append((x, yy + ww / 2))
        pts = top + bot[::-1]
        band = path(smooth_d(pts), fill=stripe, opacity=0.9)
        out.append(wrap(band))
        if soft:
            out.append(wrap(path(smooth_d(pts), fill="none", stroke=soft, stroke_width=3, opacity=0.5)))
    return "".join(out)


def blobs(base, colors, seed, n=5, r=(16, 30), opacity=1.0):
    pts, rnd = scatter(seed, n, min_d=30)
    out = [bg(base)]
    for i, (x, y) in enumerate(pts):
        c = colors[i % len(colors)]
        rr = rnd.uniform(*r)
        k = rnd.randint(6, 8)
        ring = []
        for j in range(k):
            a = j * math.tau / k
            q = rr * rnd.uniform(0.75, 1.15)
            ring.append((x + q * math.cos(a), y + q * math.sin(a) * 0.85))
        out.append(wrap(path(smooth_d(ring), fill=c, opacity=opacity)))
    return "".join(out)


def motif_scatter(base, seed, n, draw, min_d=30):
    pts, rnd = scatter(seed, n, min_d=min_d)
    return bg(base) + "".join(wrap(draw(x, y, rnd, i)) for i, (x, y) in enumerate(pts))


def straight_stripes(c1, c2, n=4, angle=0):
    """n pairs of stripes; angle 0 horizontal, 45 diagonal (diagonals repeat every 128/n)."""
    out = [bg(c1)]
    if angle == 0:
        for i in range(n):
            out.append(rect(0, i * T / n, T, T / n / 2, fill=c2))
    else:
        p = T / n
        for i in range(-n, 2 * n):
            x0 = i * p
            out.append(path(poly_d([(x0, 0), (x0 + p / 2, 0), (x0 + p / 2 - T, T), (x0 - T, T)]), fill=c2))
    return "".join(out)


def sheen(c, opacity=0.18):
    """A soft sweep of light, repeated so it tiles."""
    return wrap(ellipse(40, 40, 38, 22, fill="#ffffff", opacity=opacity, transform="rotate(-30 40 40)"))


def p_orange_tabby():
    return wavy_stripes("#fcd2a0", "#f0a468", n=4, seed=3)


def p_brown_tabby():
    return wavy_stripes("#dcc0a2", "#a88467", n=4, seed=5, soft="#c4a587")


def p_grey_tabby():
    return wavy_stripes("#d8dbe3", "#a5aabb", n=4, seed=7)


def p_snow_white():
    return motif_scatter("#ffffff", 11, 9, lambda x, y, r, i: circle(x, y, r.uniform(2, 4), fill="#eef1fb"),
                         min_d=26)


def p_midnight_black():
    def d(x, y, r, i):
        return circle(x, y, r.uniform(1.0, 1.8), fill="#8c88ad", opacity=0.8)
    return motif_scatter("#6b6886", 13, 12, d, min_d=22) + sheen("#fff", 0.08)


def p_calico():
    return blobs("#ffffff", ["#f7b77e", "#8b726b", "#f7b77e"], seed=17, n=5, r=(17, 27))


def p_tuxedo():
    return blobs("#6a667f", ["#ffffff"], seed=19, n=3, r=(20, 26))


def p_tortoiseshell():
    return blobs("#7d6460", ["#e8a06a", "#f3c08a", "#5f4a4a"], seed=23, n=9, r=(10, 20))


def p_siamese_point():
    out = [bg("#fbf0de")]
    pts, rnd = scatter(29, 3, 50)
    for x, y in pts:
        out.append(wrap(circle(x, y, 34, fill="url(#siam)")))
    g = ('<radialGradient id="siam"><stop offset="0" stop-color="#b08a74" stop-opacity="0.75"/>'
         '<stop offset="1" stop-color="#b08a74" stop-opacity="0"/></radialGradient>')
    return g + "".join(out)


def p_spots():
    def d(x, y, r, i):
        rr = r.uniform(7, 11)
        return ellipse(x, y, rr, rr * 0.85, fill="#b8906f", transform="rotate(%d %s %s)" % (r.randint(0, 90), f(x), f(y)))
    return motif_scatter("#fbe9cf", 31, 9, d, min_d=36)


def p_stripes():
    return straight_stripes("#fdf4ff", "#cfb8f0", n=4, angle=45)


def p_stars():
    def d(x, y, r, i):
        s = r.uniform(9, 13)
        return path(rounded_star_d(x, y, s, s * 0.48), fill="#ffe27a", stroke="#f3c457", stroke_width=1.2)
    return motif_scatter("#b9dcf7", 37, 7, d, min_d=40)


def p_hearts():
    def d(x, y, r, i):
        return path(heart_d(x, y, r.uniform(8, 11)), fill=["#ff8fab", "#ffffff"][i % 2],
                    transform="rotate(%d %s %s)" % (r.randint(-20, 20), f(x), f(y)))
    return motif_scatter("#ffd0dc", 41, 8, d, min_d=36)


def p_polka_dots():
    out = [bg("#bdebd7")]
    for i in range(4):
        for j in range(4):
            x = i * 32 + (16 if j % 2 else 0) + 8
            y = j * 32 + 16
            out.append(wrap(circle(x, y, 8, fill="#ffffff")))
    return "".join(out)


def p_cream():
    return bg("#fbe6c6") + wavy_stripes("#fbe6c6", "#f6d9b0", n=2, amp=4, width=14, seed=43)[len(bg("#fbe6c6")):]


def p_blue_grey():
    return bg("#aebbd0") + wavy_stripes("#aebbd0", "#9fadc4", n=2, amp=5, width=12, seed=47)[len(bg("#aebbd0")):] + sheen("#fff", 0.15)


def p_bicolor():
    return blobs("#ffffff", ["#9fa4b6"], seed=53, n=3, r=(22, 30))


def p_sakura():
    def d(x, y, r, i):
        s = r.uniform(6.5, 9)
        petals = ""
        for k in range(5):
            a = k * 72 + r.randint(0, 10)
            petals += ellipse(x, y - s, s * 0.62, s, fill="#ffffff" if i % 3 == 0 else "#ffb5c8",
                              transform="rotate(%d %s %s)" % (a, f(x), f(y)))
        return petals + circle(x, y, 2.2, fill="#f58aa8")
    return motif_scatter("#ffe1ea", 59, 7, d, min_d=40)


def p_rainbow():
    cols = ["#ffb3b3", "#ffd5a8", "#fff1a6", "#c6f0bc", "#b5dcf7", "#d6c4f5"]
    out = []
    band = T / len(cols)
    for i in range(-len(cols) * 2, len(cols) * 4):
        c = cols[i % len(cols)]
        x0 = i * band
        out.append(path(poly_d([(x0, 0), (x0 + band + 0.6, 0), (x0 + band + 0.6 - T, T), (x0 - T, T)]), fill=c))
    return "".join(out)


def p_checker():
    out = [bg("#fff3e4")]
    for i in range(4):
        for j in range(4):
            if (i + j) % 2 == 0:
                out.append(rect(i * 32, j * 32, 32, 32, fill="#ffc9b0"))
    return "".join(out)


def p_galaxy():
    out = ['<radialGradient id="neb"><stop offset="0" stop-color="#c9a6ff" stop-opacity="0.55"/>'
           '<stop offset="1" stop-color="#c9a6ff" stop-opacity="0"/></radialGradient>'
           '<radialGradient id="neb2"><stop offset="0" stop-color="#8fd3ff" stop-opacity="0.45"/>'
           '<stop offset="1" stop-color="#8fd3ff" stop-opacity="0"/></radialGradient>', bg("#5d5992")]
    out.append(wrap(ellipse(40, 50, 46, 30, fill="url(#neb)")))
    out.append(wrap(ellipse(100, 100, 40, 28, fill="url(#neb2)")))

    def d(x, y, r, i):
        if i % 4 == 0:
            return path(rounded_star_d(x, y, 5, 1.8, n=4), fill="#fff6c8")
        return circle(x, y, r.uniform(0.9, 1.8), fill="#ffffff")
    pts, rnd = scatter(61, 16, 18)
    return "".join(out) + "".join(wrap(d(x, y, rnd, i)) for i, (x, y) in enumerate(pts))


def p_zigzag():
    out = [bg("#fff4d8")]
    for j in range(4):
        y = j * 32 + 10
        pts = []
        for k in range(0, 9):
            pts.append((k * 16, y + (0 if k % 2 == 0 else 12)))
        d = poly_d([(-16, y + 12)] + pts + [(144, y)], close=False)
        out.append(wrap(path(d, fill="none", stroke=["#ffb59a", "#9fd8c8"][j % 2], stroke_width=7,
                             stroke_linejoin="round", stroke_linecap="round")))
    return "".join(out)


def flower(x, y, s, petal, centre):
    out = ""
    for k in range(5):
        out += circle(x + s * math.cos(k * 1.2566), y + s * math.sin(k * 1.2566), s * 0.72, fill=petal)
    return out + circle(x, y, s * 0.55, fill=centre)


def p_flowers():
    cols = ["#ffb6c6", "#ffffff", "#ffd98a", "#c7b6f5"]
    return motif_scatter("#c9ecd8", 67, 8,
                         lambda x, y, r, i: flower(x, y, r.uniform(5, 7), cols[i % 4], "#ffcf6b"), min_d=34)


def p_moons():
    base = "#7d7fbd"

    def d(x, y, r, i):
        if i % 2:
            return path(rounded_star_d(x, y, 4.5, 1.8, n=4), fill="#fff3b0")
        s = r.uniform(9, 12)
        return circle(x, y, s, fill="#ffe99a") + circle(x + s * 0.45, y - s * 0.3, s * 0.85, fill=base)
    return motif_scatter(base, 71, 10, d, min_d=30)


def p_bubbles():
    def d(x, y, r, i):
        s = r.uniform(6, 13)
        return (circle(x, y, s, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=2)
                + circle(x - s * 0.4, y - s * 0.4, s * 0.22, fill="#ffffff"))
    return motif_scatter("#a9d9f2", 73, 10, d, min_d=26)


def p_leaves():
    def d(x, y, r, i):
        s = r.uniform(9, 12)
        a = r.randint(0, 359)
        c = ["#8fcf8f", "#b4e0a0", "#6fb98a"][i % 3]
        leaf = path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x), f(y - s), f(x + s * 0.8), f(y), f(x), f(y + s),
                                                       f(x - s * 0.8), f(y), f(x), f(y - s)), fill=c)
        vein = path("M%s %s L%s %s" % (f(x), f(y - s * 0.7), f(x), f(y + s * 0.8)), stroke="#e9f7df",
                    stroke_width=1.3)
        return group(leaf + vein, transform="rotate(%d %s %s)" % (a, f(x), f(y)))
    return motif_scatter("#e5f5d2", 79, 10, d, min_d=28)


def p_snowflakes():
    def d(x, y, r, i):
        s = r.uniform(6, 9)
        out = ""
        for k in range(3):
            a = math.radians(k * 60 + 90)
            out += path("M%s %s L%s %s" % (f(x - s * math.cos(a)), f(y - s * math.sin(a)), f(x + s * math.cos(a)),
                                           f(y + s * math.sin(a))), stroke="#ffffff", stroke_width=2.2,
                        stroke_linecap="round")
        return out + circle(x, y, 2, fill="#ffffff")
    return motif_scatter("#bfe0f5", 83, 9, d, min_d=30)


def p_mint_stripes():
    return straight_stripes("#ffffff", "#a9e6cf", n=4, angle=0)


def p_lemon():
    def d(x, y, r, i):
        s = r.uniform(9, 11)
        out = circle(x, y, s, fill="#ffe066", stroke="#f5c945", stroke_width=1.5)
        out += circle(x, y, s * 0.78, fill="#fff6b0")
        for k in range(6):
            a = math.radians(k * 60)
            out += path("M%s %s L%s %s" % (f(x), f(y), f(x + s * 0.78 * math.cos(a)), f(y + s * 0.78 * math.sin(a))),
                        stroke="#ffe066", stroke_width=1.6)
        return out
    return motif_scatter("#fff8d2", 89, 7, d, min_d=38)


def p_strawberry():
    def d(x, y, r, i):
        s = r.uniform(8, 10)
        out = path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - s), f(y - s * 0.4), f(x - s * 0.9), f(y + s * 0.9),
                                                          f(x), f(y + s * 1.1), f(x + s * 0.9), f(y + s * 0.9),
                                                          f(x + s), f(y - s * 0.4)), fill="#ff8a9a")
        out += path("M%s %s Q%s %s %s %s Z" % (f(x - s), f(y - s * 0.4), f(x), f(y - s * 0.9), f(x + s), f(y - s * 0.4)),
                    fill="#ff8a9a")
        out += path("M%s %s l%s %s l%s %s l%s %s l%s %s Z" % (f(x - s * 0.7), f(y - s * 0.55), f(s * 0.35), f(-s * 0.4),
                                                             f(s * 0.35), f(s * 0.3), f(s * 0.35), f(-s * 0.3),
                                                             f(s * 0.35), f(s * 0.4)), fill="#7fcf8a")
        for k in range(5):
            out += ellipse(x + (k % 3 - 1) * s * 0.45, y + (k // 3) * s * 0.45, 0.9, 1.3, fill="#fff3b0")
        return out
    return motif_scatter("#ffe4e8", 97, 7, d, min_d=38)


def cloud(x, y, s, c):
    return (circle(x - s * 0.8, y + s * 0.15, s * 0.6, fill=c) + circle(x, y - s * 0.2, s * 0.8, fill=c)
            + circle(x + s * 0.85, y + s * 0.2, s * 0.55, fill=c) + rect(x - s * 0.8, y, s * 1.7, s * 0.75, rx=s * 0.35, fill=c))


def p_clouds():
    return motif_scatter("#bfe3fb", 101, 5, lambda x, y, r, i: cloud(x, y, r.uniform(10, 14), "#ffffff"),
                         min_d=46)


def p_gold():
    cols = ["#ffe08a", "#fff1c0", "#f6cf6a", "#ffe7a3"]
    out = []
    band = T / 4
    for i in range(-8, 16):
        x0 = i * band
        out.append(path(poly_d([(x0, 0), (x0 + band + 0.6, 0), (x0 + band + 0.6 - T, T), (x0 - T, T)]),
                        fill=cols[i % 4]))

    def d(x, y, r, i):
        return path(rounded_star_d(x, y, 6, 2.0, n=4), fill="#ffffff", opacity=0.9)
    pts, rnd = scatter(103, 6, 36)
    return "".join(out) + "".join(wrap(d(x, y, rnd, i)) for i, (x, y) in enumerate(pts))


def all_patterns():
    out = [(name, globals()["p_" + name]()) for name in ORDER]
    out.append(("plain", bg("#ffffff")))
    return out
