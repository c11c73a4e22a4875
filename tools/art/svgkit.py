"""Small SVG helpers shared by every drawing module of the art pipeline.

Everything here is plain text building: a drawing is a string of SVG elements in the
coordinate space of one sprite frame (origin top-left, y down, 1 unit = 1 pixel).
"""
import math

# The one outline colour of the game: a soft dark brown-grey, never black.
INK = "#6b5656"
INK_SOFT = "#8f7a78"
SW = 4.2  # outline width in pixels at PPU 128


def f(v):
    """Short number text for SVG attributes."""
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def group(body, **kw):
    a = attrs(**kw)
    return "<g%s>%s</g>" % ((" " + a) if a else "", body)


def path(d, **kw):
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (f(float(x)), f(float(y))) for x, y in points)
    return d + (" Z" if close else "")


def smooth_d(points, close=True, tension=1.0):
    """A smooth closed (or open) curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    if n < 2:
        return ""
    d = "M%s %s" % (f(float(points[0][0])), f(float(points[0][1])))
    count = n if close else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if (close or i > 0) else points[0]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C%s %s %s %s %s %s" % tuple(f(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + (" Z" if close else "")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    return smooth_d(star_points(cx, cy, r_out, r_in, n, rot), tension=0.55)


def heart_d(cx, cy, s):
    """A plump heart of about 2s wide, centred near (cx, cy)."""
    p = lambda x, y: "%s %s" % (f(cx + x * s), f(cy + y * s))
    return ("M" + p(0, 0.95) + " C" + p(-0.35, 0.62) + " " + p(-1.0, 0.2) + " " + p(-1.0, -0.3)
            + " C" + p(-1.0, -0.78) + " " + p(-0.45, -0.98) + " " + p(0, -0.55)
            + " C" + p(0.45, -0.98) + " " + p(1.0, -0.78) + " " + p(1.0, -0.3)
            + " C" + p(1.0, 0.2) + " " + p(0.35, 0.62) + " " + p(0, 0.95) + " Z")


def text(x, y, s, size, weight=900, fill="#fff", anchor="middle", family="'M PLUS 1'", **kw):
    # The family is quoted: unquoted, the renderer's font parser reads the trailing "1" as a size.
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return '<text %s>%s</text>' % (attrs(x=x, y=y, font_family=family, font_size=size,
                                         font_weight=weight, fill=fill, text_anchor=anchor, **kw), s)


# ----------------------------------------------------------------------------- colours

def hex2rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex(*[x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.2):
    return mix(c, "#5a4048", t)


# ----------------------------------------------------------------------------- gradients
# Gradients are registered once per document; a sheet writes every registered definition
# into its <defs>. Ids are derived from the parameters, so the same request gives the same id.

_DEFS = {}
_UID = [0]


def uid(prefix="u"):
    """A document-unique id for clip paths and masks."""
    _UID[0] += 1
    return "%s%d" % (prefix, _UID[0])


def defs_text():
    return "".join(_DEFS.values())


def radial(c_in, c_out, cx=0.38, cy=0.32, r=0.78, mid=0.55, c_mid=None):
    key = "rg_%s_%s_%s_%s_%s_%s_%s" % (c_in[1:], c_out[1:], (c_mid or "n").lstrip("#"),
                                       int(cx * 100), int(cy * 100), int(r * 100), int(mid * 100))
    if key not in _DEFS:
        stops = '<stop offset="0" stop-color="%s"/>' % c_in
        if c_mid:
            stops += '<stop offset="%s" stop-color="%s"/>' % (f(mid), c_mid)
        else:
            stops += '<stop offset="%s" stop-color="%s"/>' % (f(mid), c_in)
        stops += '<stop offset="1" stop-color="%s"/>' % c_out
        _DEFS[key] = ('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                      % (key, f(cx), f(cy), f(r), f(cx), f(cy), stops))
    return "url(#%s)" % key


def linear(stops, x1=0, y1=0, x2=0, y2=1):
    key = "lg_" + "_".join("%s%d" % (c[1:], int(o * 100)) for o, c in stops) + "_%d%d%d%d" % (
        int(x1 * 9), int(y1 * 9), int(x2 * 9), int(y2 * 9))
    if key not in _DEFS:
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(float(o)), c) for o, c in stops)
        _DEFS[key] = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                      % (key, f(x1), f(y1), f(x2), f(y2), s))
    return "url(#%s)" % key


def shade(c):
    """The soft body shading of a colour: lit at the upper left, a touch darker at the rim."""
    return radial(lighter(c, 0.25), darker(c, 0.10), c_mid=c, mid=0.55)


def fur_shade():
    """White fur with soft grey shading; the pattern texture is multiplied into it."""
    return radial("#ffffff", "#ddd6e2", c_mid="#ffffff", mid=0.6)


# ----------------------------------------------------------------------------- sprites

class Sprite:
    """One frame: its size, pivot (0..1 from the bottom-left), drawing and optional fur mask."""

    def __init__(self, name, w, h, svg, pivot=(0.5, 0.5), mask=None, ppu=128, note=None):
        self.name, self.w, self.h, self.svg = name, int(w), int(h), svg
        self.pivot, self.mask, self.ppu, self.note = pivot, mask, ppu, note
        self.x = self.y = 0
        self.sheet = None
