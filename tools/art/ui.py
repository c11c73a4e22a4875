"""User-interface pieces: panels, buttons, collection cell parts, icons and the title logo."""
import math
from svgkit import (INK, SW, f, path, smooth_d, circle, ellipse, rect, group, text, heart_d, rounded_star_d,
                    shade, lighter, darker, linear, Sprite)
from props import gloss

CREAM = "#fff8ee"
PEACH = "#ffb89c"
MINT = "#9fe0c8"
SKY = "#a9d6f5"
LILAC = "#cdb8f0"


def ink(**kw):
    base = dict(stroke=INK, stroke_width=SW, stroke_linejoin="round", stroke_linecap="round")
    base.update(kw)
    return base


def panel():
    out = rect(6, 10, 180, 178, rx=46, fill="#6b5656", opacity=0.12)
    out += rect(4, 4, 184, 178, rx=46, fill=CREAM, stroke=PEACH, stroke_width=8)
    out += rect(18, 18, 156, 150, rx=34, fill="none", stroke="#ffe1d2", stroke_width=3, stroke_dasharray="10 8")
    return out


def panel_header():
    return (rect(4, 8, 152, 84, rx=38, fill=darker(PEACH, 0.15))
            + rect(4, 4, 152, 80, rx=38, fill=linear([(0, lighter(PEACH, 0.3)), (1, PEACH)]))
            + rect(22, 14, 116, 14, rx=7, fill="#ffffff", opacity=0.45))


def button(col):
    w, h = 320, 112
    out = rect(4, 12, w - 8, h - 16, rx=48, fill=darker(col, 0.28))
    out += rect(4, 4, w - 8, h - 16, rx=48, fill=linear([(0, lighter(col, 0.35)), (1, col)]),
                stroke=darker(col, 0.3), stroke_width=4)
    out += rect(30, 14, w - 60, 18, rx=9, fill="#ffffff", opacity=0.5)
    return out


def cell_bg():
    return (rect(6, 10, 164, 160, rx=36, fill="#6b5656", opacity=0.1)
            + rect(4, 4, 168, 164, rx=36, fill=linear([(0, "#fffdf8"), (1, "#fff1e2")])))


def cell_frame():
    out = rect(5, 5, 166, 162, rx=35, fill="none", stroke=PEACH, stroke_width=7)
    # tiny paw at the lower right corner
    x, y = 146, 144
    out += ellipse(x, y + 4, 7, 6, fill=PEACH)
    for dx, dy in ((-8, -5), (-3, -10), (3, -10), (8, -5)):
        out += circle(x + dx, y + dy, 2.6, fill=PEACH)
    return out


def round_button(symbol, col=CREAM, rim=PEACH):
    out = circle(56, 60, 50, fill=darker(rim, 0.25))
    out += circle(56, 56, 50, fill=linear([(0, "#ffffff"), (1, col)]), stroke=rim, stroke_width=5)
    out += symbol
    out += gloss(36, 32, 12, 6, op=0.6)
    return out


def arrow(up):
    d = "M34 66 L56 44 L78 66" if up else "M34 48 L56 70 L78 48"
    return round_button(path(d, fill="none", stroke=INK, stroke_width=13, stroke_linecap="round", stroke_linejoin="round")
                        + path(d, fill="none", stroke=PEACH, stroke_width=6, stroke_linecap="round",
                               stroke_linejoin="round"))


def lock():
    out = path("M34 54 V40 A22 22 0 0 1 78 40 V54", fill="none", stroke=INK, stroke_width=17, stroke_linecap="round")
    out += path("M34 54 V40 A22 22 0 0 1 78 40 V54", fill="none", stroke="#dcd3e6", stroke_width=9, stroke_linecap="round")
    out += rect(20, 50, 72, 56, rx=16, fill=shade(LILAC), **ink())
    out += circle(56, 72, 8, fill=INK) + path("M56 74 L56 90", stroke=INK, stroke_width=6, stroke_linecap="round")
    out += gloss(34, 62, 7, 4, op=0.6)
    return out


def question():
    out = circle(56, 56, 46, fill=shade("#d8e6fb"), **ink())
    out += text(56, 84, "?", 76, fill="#ffffff", stroke=INK, stroke_width=6, paint_order="stroke")
    out += gloss(36, 32, 10, 5, op=0.7)
    return out


def new_banner():
    out = path("M10 14 H140 L128 32 L140 50 H10 L22 32 Z", fill=shade("#ff9fb5"), **ink())
    out += text(75, 43, "NEW", 30, fill="#ffffff", stroke=INK, stroke_width=5, paint_order="stroke")
    out += path(rounded_star_d(140, 12, 9, 3.5, n=4), fill="#fff3a8", **ink(stroke_width=2))
    return out


def icon_key():
    s = (path("M56 50 L56 90 M56 78 L68 78 M56 88 L66 88", fill="none", stroke=INK, stroke_width=14, stroke_linecap="round")
         + path("M56 50 L56 90 M56 78 L68 78 M56 88 L66 88", fill="none", stroke="#ffd466", stroke_width=7,
                stroke_linecap="round")
         + circle(56, 38, 18, fill=shade("#ffd466"), **ink(stroke_width=4)) + path(heart_d(56, 38, 7), fill="#ff9fb5"))
    return round_button(s)


def icon_book():
    s = (path("M22 36 Q40 30 56 40 Q72 30 90 36 V84 Q72 78 56 88 Q40 78 22 84 Z", fill=shade("#a9d6f5"), **ink())
         + path("M56 40 V88", **ink(stroke_width=3.5))
         + path(rounded_star_d(40, 58, 9, 4), fill="#ffe27a") + path(heart_d(72, 58, 7), fill="#ff9fb5"))
    return round_button(s)


def icon_gear():
    pts = []
    for i in range(16):
        r = 32 if i % 2 == 0 else 24
        a = i * math.tau / 16
        pts.append((56 + r * math.cos(a), 56 + r * math.sin(a)))
    s = path(smooth_d(pts, tension=0.35), fill=shade(MINT), **ink()) + circle(56, 56, 10, fill=CREAM, **ink(stroke_width=3.5))
    return round_button(s)


def icon_back():
    d = "M78 56 H36 M52 38 L34 56 L52 74"
    s = (path(d, fill="none", stroke=INK, stroke_width=15, stroke_linecap="round", stroke_linejoin="round")
         + path(d, fill="none", stroke="#9fe0c8", stroke_width=7, stroke_linecap="round", stroke_linejoin="round"))
    return round_button(s)


def icon_close():
    d = "M38 38 L74 74 M74 38 L38 74"
    s = (path(d, fill="none", stroke=INK, stroke_width=15, stroke_linecap="round")
         + path(d, fill="none", stroke="#ff9fb5", stroke_width=7, stroke_linecap="round"))
    return round_button(s)


# The title's two lines of lettering in each language, as (text, centre x, baseline y, size), and
# the head of the cat that peeks over the first letter. Katakana is set smaller than the Latin
# because every kana is a full square: the five of the first line must still fit the width.
LOGO_EN = ((("Whisker", 480, 210, 190), ("Drift", 560, 410, 190)), (205, 52))
LOGO_JA = ((("ウィスカー", 470, 216, 168), ("ドリフト", 560, 418, 168)), (150, 54))


def logo(lettering):
    (line1, line2), (cx, cy) = lettering
    w, h = 1000, 480
    fill = linear([(0, "#ffd7a8"), (0.5, "#ffb3b8"), (1, "#ff9fbf")])
    fill2 = linear([(0, "#c4e8ff"), (1, "#a6c8ff")])
    out = ""
    # balloons behind the lettering
    for x, y, c, r in ((870, 120, "#ffe68a", 52), (930, 200, "#a8d8f6", 44), (80, 300, "#c7f0d8", 40)):
        out += path("M%s %s q-14 40 6 80 q14 30 -4 60" % (x, y + r), fill="none", stroke="#8f7a78", stroke_width=4)
        out += ellipse(x, y, r * 0.9, r, fill=shade(c), stroke=darker(c, 0.38), stroke_width=5)
        out += gloss(x - r * 0.35, y - r * 0.4, r * 0.2, r * 0.1)

    def word(x, y, s, size, fl, rot):
        t = ""
        for sw, col in ((40, INK), (24, CREAM)):
            t += text(x, y, s, size, fill=col, stroke=col, stroke_width=sw, stroke_linejoin="round")
        t += text(x, y, s, size, fill=fl)
        t += text(x, y, s, size, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5)
        return group(t, transform="rotate(%s %s %s)" % (f(rot), f(x), f(y)))

    for (s, x, y, size), fl in ((line1, fill), (line2, fill2)):
        out += word(x, y, s, size, fl, -4)
    # a cat peeking over the first letter
    cat = ""
    for s in (-1, 1):
        cat += path("M%s %s L%s %s L%s %s Z" % (f(cx + s * 14), f(cy - 10), f(cx + s * 30), f(cy - 44), f(cx + s * 42), f(cy + 2)),
                    fill="#ffffff", **ink(stroke_width=5))
        cat += path("M%s %s L%s %s L%s %s Z" % (f(cx + s * 22), f(cy - 10), f(cx + s * 30), f(cy - 32), f(cx + s * 36), f(cy - 4)),
                    fill="#ffc2cc")
    cat += ellipse(cx, cy + 16, 52, 40, fill="#ffffff", **ink(stroke_width=5))
    for s in (-1, 1):
        cat += ellipse(cx + s * 18, cy + 14, 6, 8, fill=INK) + circle(cx + s * 18 - 2, cy + 10, 2.4, fill="#fff")
        cat += ellipse(cx + s * 32, cy + 28, 7, 4, fill="#ff9fb0", opacity=0.6)
    cat += path("M%s %s q4 5 8 0 q4 5 8 0" % (f(cx - 8), f(cy + 28)), fill="none", stroke=INK, stroke_width=3)
    for s in (-1, 1):
        cat += ellipse(cx + s * 30, cy + 54, 14, 9, fill="#ffffff", **ink(stroke_width=5))
    out += group(cat, transform="rotate(-8 %s %s)" % (f(cx), f(cy)))
    # sparkles
    for x, y, r in ((760, 300, 18), (110, 150, 14), (930, 380, 12)):
        out += path(rounded_star_d(x, y, r, r * 0.4, n=4), fill="#fff3a8", **ink(stroke_width=3))
    return w, h, out


def sprites():
    out = [Sprite("ui_panel", 192, 192, panel()), Sprite("ui_panel_header", 160, 96, panel_header())]
    for name, col in (("peach", PEACH), ("mint", MINT), ("sky", SKY)):
        out.append(Sprite("ui_button_" + name, 320, 112, button(col)))
    out += [Sprite("ui_cell_bg", 176, 176, cell_bg()), Sprite("ui_cell_frame", 176, 176, cell_frame()),
            Sprite("ui_arrow_up", 112, 112, arrow(True)), Sprite("ui_arrow_down", 112, 112, arrow(False)),
            Sprite("ui_lock", 112, 112, lock()), Sprite("ui_question", 112, 112, question()),
            Sprite("ui_new", 152, 64, new_banner()),
            Sprite("icon_key", 112, 112, icon_key()), Sprite("icon_collection", 112, 112, icon_book()),
            Sprite("icon_settings", 112, 112, icon_gear()), Sprite("icon_back", 112, 112, icon_back()),
            Sprite("icon_close", 112, 112, icon_close())]
    for name, lettering in (("logo", LOGO_EN), ("logo_ja", LOGO_JA)):
        w, h, body = logo(lettering)
        out.append(Sprite(name, w, h, body))
    return out
