"""Creatures: cats (Neko, NekoBig) and the other animals (Dog, Rabbit, Penguin, Fox).

Every creature is drawn by one parametric painter: a chibi body on four stubby legs (or a
penguin's egg body), seen from a yaw angle theta (0 = facing the viewer, 90 = facing left,
180 = facing away). Points on the body are given in the creature's own frame (forward,
lateral, height) and projected; parts are drawn back to front. The same painter, in "mask"
mode, draws the fur mask: fur white, everything else (outline, eyes, nose, inner ears) black;
the sheet writer turns that into alpha.

Frames are drawn in a 192 px base frame with the feet centre at (96, 178); NekoBig is the
same drawing at 1.4x with chubbier proportions.
"""
import math
from svgkit import (INK, SW, uid, f, path, circle, ellipse, group, smooth_d, shade, fur_shade,
                    darker, mix, Sprite)

BASE = 192
CX, G = 96.0, 178.0
K = 0.28  # how far nearer ground points sit lower on the screen

DIRS = [("down", 0), ("down_left", 45), ("left", 90), ("up_left", 135), ("up", 180)]
WALK_FRAMES = 4

PINK = "#ffc2cc"
NOSE = "#f08fa2"
EYE = "#4d3b3f"
BLUSH = "#ff9fb0"


def species(**kw):
    base = dict(kind="quad", fur="#ffffff", fur_white=True, second=None, ear="cat", tail="cat",
                R=44.0, hy=84.0, BW=30.0, BL=38.0, BR=27.0, bh=40.0, LW=17.0, leg_l=14.0,
                leg_f=20.0, nose=NOSE, ear_col=None, ear_tip=None, sock=None, muzzle=None,
                tail_tip=None, whiskers=True, cheek_tuft=True, head_w=1.1, scale=1.0)
    base.update(kw)
    return base


SPECIES = {
    "neko": species(),
    "nekobig": species(R=47.0, hy=84.0, BW=46.0, BL=47.0, BR=38.0, bh=40.0, LW=20.0, leg_l=21.0,
                       leg_f=22.0, head_w=1.18, scale=1.4),
    "dog": species(fur="#f4cf98", fur_white=False, ear="dog", tail="dog", muzzle="#fff4e2",
                   ear_col="#c48f63", nose="#7a5656", whiskers=False, cheek_tuft=False),
    "rabbit": species(fur="#efdccb", fur_white=False, ear="rabbit", tail="rabbit", muzzle="#fffaf3",
                      R=42.0, hy=90.0, BR=26.0, bh=36.0, leg_f=18.0, whiskers=True, cheek_tuft=False),
    "fox": species(fur="#f7a864", fur_white=False, ear="fox", tail="fox", muzzle="#fff5ea",
                   ear_tip="#7b5a58", sock="#8b6762", tail_tip="#fff5ea", nose="#6b4e4e",
                   whiskers=False),
    "penguin": species(kind="penguin", fur="#6f7fa8", fur_white=False, second="#ffffff",
                       whiskers=False, cheek_tuft=False),
}


class Painter:
    """Fills and strokes for one mode: "color" draws the picture, "mask" the fur mask."""

    def __init__(self, sp, mode):
        self.sp, self.mask = sp, (mode == "mask")

    def fur(self, color=None, shaded=True):
        color = color or self.sp["fur"]
        if self.mask:
            return dict(fill="#fff", stroke="#000", stroke_width=SW)
        if self.sp["fur_white"] and color == "#ffffff":
            fill = fur_shade() if shaded else "#f4f0f5"
        else:
            fill = shade(color) if shaded else color
        return dict(fill=fill, stroke=INK, stroke_width=SW, stroke_linejoin="round")

    def flat(self, color):
        """A fur area without its own outline (markings, far legs' shade)."""
        return dict(fill="#fff" if self.mask else color)

    def feat(self, color):
        return "#000" if self.mask else color

    def ink(self):
        return "#000" if self.mask else INK


# ----------------------------------------------------------------------------- projection

class View:
    def __init__(self, theta):
        self.t = math.radians(theta)
        self.theta = theta
        self.s, self.c = math.sin(self.t), math.cos(self.t)
        # the face turns a little less than the body, so 3/4 views keep both eyes
        g = theta * 0.75 if theta <= 90 else 67.5 + (theta - 90) * (112.5 / 90)
        self.face = math.radians(g)

    def p(self, fw, lat, h, k=K):
        x = CX + (-fw * self.s + lat * self.c)
        depth = fw * self.c + lat * self.s
        return x, G - h + depth * k, depth


def stroke_limb(pts, width, paint, color, far=False):
    """A leg or tail: a thick rounded stroke with an outline behind it."""
    d = smooth_d(pts, close=False) if len(pts) > 2 else "M%s %s L%s %s" % (
        f(pts[0][0]), f(pts[0][1]), f(pts[1][0]), f(pts[1][1]))
    inner = "#fff" if paint.mask else (mix(color, "#d8d0dc", 0.28) if far else color)
    return (path(d, fill="none", stroke=paint.ink(), stroke_width=width + 2 * SW,
                 stroke_linecap="round", stroke_linejoin="round")
            + path(d, fill="none", stroke=inner, stroke_width=width, stroke_linecap="round",
                   stroke_linejoin="round"))


# ----------------------------------------------------------------------------- face

def eye(x, y, sx, style, paint, look=(0, 0), size=1.0):
    ink = paint.ink()
    if style in ("happy", "closed"):
        w = 7.0 * max(sx, 0.55) * size
        if style == "happy":
            d = "M%s %s Q%s %s %s %s" % (f(x - w), f(y + 2), f(x), f(y - 8), f(x + w), f(y + 2))
        else:
            d = "M%s %s Q%s %s %s %s" % (f(x - w), f(y - 1), f(x), f(y + 6), f(x + w), f(y - 1))
        return path(d, fill="none", stroke=ink, stroke_width=3.4, stroke_linecap="round")
    rx, ry = 6.6 * max(sx, 0.35) * size, 9.0 * size
    out = ellipse(x, y, rx, ry, fill=paint.feat(EYE))
    if not paint.mask:
        hx = x - rx * 0.35 + look[0]
        hy = y - ry * 0.38 + look[1]
        out += circle(hx, hy, 2.9 * size * max(sx, 0.6), fill="#ffffff")
        out += circle(x + rx * 0.35 + look[0] * 0.5, y + ry * 0.4, 1.3 * size, fill="#ffffff",
                      opacity=0.85)
        if style == "sparkle":
            out += circle(x + rx * 0.1, y - ry * 0.05, 1.2 * size, fill="#ffffff")
    return out


def face(sp, v, hx, hy, hr, paint, eyes="open", mouth="w", look=(0, 0)):
    """Eyes, nose, mouth, blush and whiskers on a head centred at (hx, hy)."""
    if v.theta > 100:
        return ""
    rf = hr * 0.88
    out = []

    def at(phi, dy):
        psi = math.radians(phi) + v.face
        return hx - rf * math.sin(psi), hy + dy, math.cos(psi)

    if sp.get("muzzle"):
        x, y, vis = at(0, 14)
        if vis > -0.2:
            out.append(ellipse(x, y, 17 * max(vis, 0.5), 11.5, **paint.flat(sp["muzzle"])))
    for phi in (52, -52):
        x, y, vis = at(phi, 17)
        if vis > 0.25 and not paint.mask:
            out.append(ellipse(x, y, 7.5 * vis, 4.6, fill=BLUSH, opacity=0.55))
    for phi in (31, -31):
        x, y, vis = at(phi, 3)
        if vis > 0.12:
            out.append(eye(x, y, vis, eyes, paint, look))
    x, y, vis = at(0, 14)
    if vis > 0.0:
        w = 4.6 * max(vis, 0.6)
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x - w), f(y - 2.2), f(x), f(y - 3.6), f(x + w), f(y - 2.2), f(x + w * 0.3), f(y + 3.2),
            f(x), f(y + 3.2)), fill=paint.feat(sp["nose"]), stroke=paint.ink(), stroke_width=1.6,
            stroke_linejoin="round"))
        ink = paint.ink()
        mw = 6.0 * max(vis, 0.45)
        if mouth == "open":
            out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(x - mw), f(y + 5), f(x - mw * 0.2), f(y + 5.4), f(x), f(y + 4.6), f(x + mw * 0.9),
                f(y + 16), f(x - mw), f(y + 5)), fill=paint.feat("#e77d8f"), stroke=ink,
                stroke_width=2.2, stroke_linejoin="round"))
        elif mouth == "o":
            out.append(ellipse(x, y + 8, 2.8, 3.2, fill=paint.feat("#e77d8f"), stroke=ink,
                               stroke_width=1.8))
        else:
            out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
                f(x - mw), f(y + 4), f(x - mw * 0.5), f(y + 8.5), f(x), f(y + 3.6), f(x + mw * 0.5),
                f(y + 8.5), f(x + mw), f(y + 4)), fill="none", stroke=ink, stroke_width=2.2,
                stroke_linecap="round", stroke_linejoin="round"))
    if sp["whiskers"] and v.theta < 60:  # in profile whiskers would cross the face
        cxf = at(0, 0)[0]
        for side in (1, -1):
            x, y, vis = at(60 * side, 13)
            if vis < 0.2 or abs(x - cxf) < 4:
                continue
            out_dir = 1 if x > cxf else -1
            dx = out_dir * 13 * (0.45 + 0.55 * vis)
            for dy in (-3, 3):
                out.append(path("M%s %s L%s %s" % (f(x), f(y + dy * 0.4), f(x + dx), f(y + dy)),
                                stroke=paint.ink(), stroke_width=1.8, stroke_linecap="round",
                                opacity=None if paint.mask else 0.7))
    return "".join(out)


# ----------------------------------------------------------------------------- ears

def ears(sp, v, hx, hy, hr, hry, paint, droop=0.0):
    """Returns (behind, front): ears drawn before the head and (floppy dog ears) after it."""
    kind = sp["ear"]
    behind, front = [], []
    for phi in (42, -42):
        psi = math.radians(phi) + v.face
        sx, vis = math.sin(psi), math.cos(psi)
        if kind == "dog":
            # floppy ears hang at the sides of the head, over it
            psi = math.radians(phi * 1.75) + v.face
            sx, vis = math.sin(psi), math.cos(psi)
            if vis < -0.55:
                continue
            bx = hx - hr * 0.95 * sx
            by = hy - hry * 0.45
            w = 15 * max(abs(vis), 0.55)
            tipx = bx - sx * 6
            d = smooth_d([(bx - w * 0.6, by - 8), (bx + w * 0.6, by - 8), (tipx + w * 0.7, by + 22),
                          (tipx, by + 32), (tipx - w * 0.8, by + 20)])
            st = paint.fur(sp["ear_col"])
            (front if vis > -0.1 else behind).append(path(d, **st))
            continue
        bx = hx - hr * 0.72 * sx
        by = hy - hry * 0.55
        if kind == "rabbit":
            w, h, tilt = 21.0, 62.0, 6.0
        elif kind == "fox":
            w, h, tilt = 36.0, 44.0, 9.0
        else:
            w, h, tilt = 38.0, 37.0, 9.0
        ws = w * max(abs(vis), 0.5)
        tx = bx - sx * tilt - droop * sx * 18
        ty = by - h + droop * 20
        if kind == "rabbit":
            d = smooth_d([(bx - ws / 2, by + 8), (tx - ws * 0.55, ty + h * 0.45), (tx, ty),
                          (tx + ws * 0.55, ty + h * 0.45), (bx + ws / 2, by + 8)])
        else:
            d = smooth_d([(bx - ws / 2, by + 10), (tx - ws * 0.12, ty + 4), (tx, ty - 1),
                          (tx + ws * 0.12, ty + 4), (bx + ws / 2, by + 10)], tension=0.6)
        part = path(d, **paint.fur())
        if vis > 0.15:
            iw, ih = ws * 0.5, h * 0.62
            ix, iy = bx * 0.55 + tx * 0.45, by + 4
            itx, ity = ix * 0.2 + tx * 0.8, ty + h * 0.3
            di = smooth_d([(ix - iw / 2, iy), (itx, ity), (ix + iw / 2, iy)], tension=0.5)
            part += path(di, fill=paint.feat(PINK))
        if sp["ear_tip"] and not paint.mask:
            cp = uid("ear")
            part += ('<clipPath id="%s"><path d="%s"/></clipPath>' % (cp, d)
                     + path("M%s %s L%s %s L%s %s Z" % (f(tx - 30), f(ty + 16), f(tx + 30), f(ty + 16),
                                                        f(tx), f(ty - 20)),
                            fill=sp["ear_tip"], clip_path="url(#%s)" % cp)
                     + path(d, fill="none", stroke=INK, stroke_width=SW, stroke_linejoin="round"))
        behind.append(part)
    return "".join(behind), "".join(front)


def head(sp, v, hx, hy, paint, eyes="open", mouth="w", look=(0, 0), tilt=0.0, droop=0.0):
    hr, hry = sp["R"] * sp["head_w"], sp["R"] * 0.92
    back_ears, front_ears = ears(sp, v, hx, hy, hr, hry, paint, droop)
    shape = ellipse(hx, hy, hr, hry, **paint.fur())
    tufts = ""
    if sp["cheek_tuft"] and v.theta <= 100:
        # little fluffy cheek points, part of the head's silhouette
        for side in (1, -1):
            psi = math.radians(70 * side) + v.face
            vis = math.cos(psi)
            if vis < 0.05:
                continue
            x = hx - hr * math.sin(psi) * 0.98
            y = hy + hry * 0.45
            sgn = -1 if math.sin(psi) > 0 else 1
            tufts += path("M%s %s L%s %s L%s %s" % (f(x - sgn * 2), f(y - 10), f(x - sgn * 9), f(y + 1),
                                                    f(x + sgn * 3), f(y + 5)),
                          fill="#fff" if paint.mask else "#fbf9fb", stroke=paint.ink(), stroke_width=SW,
                          stroke_linejoin="round")
    body = back_ears + tufts + shape + face(sp, v, hx, hy, hr, paint, eyes, mouth, look) + front_ears
    if tilt:
        body = group(body, transform="rotate(%s %s %s)" % (f(tilt), f(hx), f(hy + 20)))
    return body


# ----------------------------------------------------------------------------- tails

def tail(sp, v, paint, sway=0.0, up=None):
    """The tail and its depth for sorting. Seen from the side it rises behind the back; seen
    from the front or back it curls low at the side, so it never reads as a raised paw."""
    bl, bh = sp["BL"], sp["bh"]
    kind = sp["tail"]
    if kind == "rabbit":
        x, y, _ = v.p(-bl * 0.95, 0, bh + 2)
        return circle(x + 2 * v.s, y, 11, **paint.fur("#ffffff" if not paint.mask else None)), -bl * v.c
    # (forward, lateral, height above the hips seen from the side, the same seen from the front)
    if kind == "dog":
        pts = [(-0.8, 0, 6, 0), (-1.15, 10, 22, 6), (-1.0, 22, 38, 20), (-0.75, 16, 30, 26)]
        width = 12
    elif kind == "fox":
        pts = [(-0.8, 0, 0, -8), (-1.35, 30, 6, -14), (-1.55, 52, 28, -4), (-1.3, 58, 52, 18)]
        width = 24
    else:
        pts = [(-0.8, 0, -2, -10), (-1.2, 30, 2, -16), (-1.45, 50, 18, -6), (-1.32, 54, 38, 12)]
        width = 14
    side = abs(v.s) if up is None else 1.0
    lift = 1.0 if up is None else up
    pp = []
    for i, (fw, lat, h_side, h_front) in enumerate(pts):
        sw = sway * (i / 3.0) * 1.3
        h = (h_front + (h_side - h_front) * side) * lift
        pp.append(v.p(fw * bl, lat + sw, bh + h, k=0.08)[:2])
    out = stroke_limb(pp, width, paint, "#fff" if paint.mask else (sp["fur"] if not sp["fur_white"] else "#f9f7fa"))
    if sp["tail_tip"]:
        tx, ty = pp[-1]
        out += circle(tx, ty, width * 0.55, fill=paint.feat("#fff") if paint.mask else sp["tail_tip"])
    return out, -bl * v.c


# ----------------------------------------------------------------------------- four-legged body

def quad(sp, theta, pose="stand", phase=0.0, mode="color"):
    v = View(theta)
    paint = Painter(sp, mode)
    bw, bl, br, bh = sp["BW"], sp["BL"], sp["BR"], sp["bh"]
    bob = 0.0
    eyes, mouth, look = "open", "w", (0, 0)
    legs = []  # (foot offset forward, lift, lateral, hip forward)
    sway = 0.0
    for lf, ll, ph in ((1, 1, 0.0), (1, -1, math.pi), (-1, 1, math.pi), (-1, -1, 0.0)):
        swing = lift = 0.0
        if pose == "walk":
            a = phase + ph
            swing = 7.0 * math.sin(a)
            lift = max(0.0, 6.0 * math.cos(a))
        legs.append((lf * sp["leg_f"] + swing, lift, ll * sp["leg_l"], lf * sp["leg_f"]))
    if pose == "walk":
        bob = 2.5 * abs(math.sin(phase))
        sway = 6.0 * math.sin(phase)
    parts_back, parts_legs = [], []
    for fw, lift, lat, hipf in legs:
        hx, hy, hd = v.p(hipf * 0.9, lat * 0.9, bh - 4 + bob)
        fx, fy, fd = v.p(fw, lat, lift)
        far = fd < -2
        parts_legs.append((fd, stroke_limb([(hx, hy + bob), (fx, fy - sp["LW"] * 0.35)], sp["LW"], paint,
                                           "#ffffff" if sp["fur_white"] else sp["fur"], far=far)
                           + (sock(fx, fy, sp, paint) if sp["sock"] else "")))
    parts_legs.sort(key=lambda t: t[0])
    bx, by, _ = v.p(0, 0, bh + bob)
    brx = math.hypot(bl * v.s, bw * v.c)
    body = ellipse(bx, by - bob, brx, br, **paint.fur())
    if sp.get("muzzle") and sp["ear"] == "fox" and theta <= 100:
        # the fox's cream chest
        cx, cy, _ = v.p(bl * 0.55, 0, bh + 4 + bob)
        body += ellipse(cx, cy - bob, 15 * max(v.c, 0.55), 17, **paint.flat(sp["muzzle"]))
    tl, tdepth = tail(sp, v, paint, sway)
    hx = CX - 14 * v.s
    hy = sp["hy"] - bob
    hd = 14 * v.c
    hd_svg = head(sp, v, hx, hy, paint, eyes, mouth, look)
    out = []
    if tdepth <= 0:
        out.append(tl)
    if hd < 0:
        out.append(hd_svg)
    out.extend(p for _, p in parts_legs)
    out.append(body)
    if tdepth > 0:
        out.append(tl)
    if hd >= 0:
        out.append(hd_svg)
    return "".join(out)


def sock(x, y, sp, paint):
    if paint.mask:
        return ""
    w = sp["LW"]
    return ellipse(x, y - w * 0.35, w * 0.5, w * 0.5, fill=sp["sock"])


def limb(a, b, sp, paint, far=False):
    return stroke_limb([a, b], sp["LW"], paint, "#ffffff" if sp["fur_white"] else sp["fur"], far=far)


def limb3(pts, sp, paint, far=False):
    return stroke_limb(pts, sp["LW"], paint, "#ffffff" if sp["fur_white"] else sp["fur"], far=far)


def quad_jump(sp, frame, mode="color"):
    """frame 0: leaping, paws up, delighted; frame 1: tucked in mid-air."""
    v = View(0)
    paint = Painter(sp, mode)
    bw, br, bh = sp["BW"], sp["BR"], sp["bh"]
    lift = 14 if frame == 0 else 20
    by = G - bh - lift
    out = []
    tl, _ = tail(sp, v, paint, sway=8, up=1.2)
    out.append(group(tl, transform="translate(0 %s)" % f(-lift)))
    if frame == 0:
        for s in (1, -1):
            out.append(limb((CX + s * 14, by + 8), (CX + s * 20, G - 6), sp, paint))
        out.append(ellipse(CX, by, bw * 0.95, br * 1.12, **paint.fur()))
        for s in (1, -1):
            out.append(limb3([(CX + s * 18, by - 6), (CX + s * 38, by - 22), (CX + s * 52, by - 38)], sp, paint))
        out.append(head(sp, v, CX, sp["hy"] - lift, paint, eyes="happy", mouth="open"))
    else:
        for s in (1, -1):
            out.append(limb3([(CX + s * 12, by + 6), (CX + s * 26, by + 20), (CX + s * 20, by + 30)], sp, paint))
        out.append(ellipse(CX, by, bw * 1.08, br * 0.98, **paint.fur()))
        for s in (1, -1):
            out.append(limb((CX + s * 16, by + 2), (CX + s * 10, by + 18), sp, paint))
        out.append(head(sp, v, CX, sp["hy"] - lift + 4, paint, eyes="sparkle", mouth="o"))
    return "".join(out)


def quad_held(sp, mode="color"):
    """Picked up by the scruff: dangling, limp and content."""
    v = View(0)
    paint = Painter(sp, mode)
    bw, br = sp["BW"], sp["BR"]
    out = []
    hy = sp["hy"] - 24
    body_y = hy + sp["R"] * 0.9 + br * 0.9
    ink = paint.ink()
    tpts = [(CX + 10, body_y + 14), (CX + 26, body_y + 30), (CX + 22, body_y + 50), (CX + 34, body_y + 58)]
    out.append(stroke_limb(tpts, 13 if sp["tail"] != "fox" else 22, paint,
                           "#fff" if paint.mask else ("#f9f7fa" if sp["fur_white"] else sp["fur"])))
    for s in (1, -1):
        out.append(limb((CX + s * 12, body_y + 10), (CX + s * 14, G - 10), sp, paint))
    out.append(ellipse(CX, body_y, bw * 0.86, br * 1.35, **paint.fur()))
    for s in (1, -1):
        out.append(limb((CX + s * 15, body_y - 18), (CX + s * 11, body_y + 14), sp, paint))
    out.append(head(sp, v, CX, hy, paint, eyes="closed", mouth="w", tilt=-5, droop=0.4))
    # a little pinch of fur at the scruff
    if not paint.mask:
        out.append(path("M%s %s q4 -9 8 0" % (f(CX - 4), f(hy - sp["R"] * 0.92 + 3)), fill="none",
                        stroke=ink, stroke_width=2.2, stroke_linecap="round"))
    return "".join(out)


def quad_ride(sp, mode="color"):
    """Sitting in the balloon, looking out with shining eyes."""
    v = View(18)
    paint = Painter(sp, mode)
    bw, br = sp["BW"], sp["BR"]
    out = []
    by = G - br * 1.05
    # tail wrapped around the front of the feet
    tpts = [(CX + bw * 0.9, by + 8), (CX + bw * 1.05, G - 8), (CX + 6, G - 2), (CX - 18, G - 6)]
    tail_svg = stroke_limb(tpts, 13 if sp["tail"] != "fox" else 20, paint,
                           "#fff" if paint.mask else ("#f9f7fa" if sp["fur_white"] else sp["fur"]))
    if sp["tail"] == "rabbit":
        tail_svg = circle(CX + bw + 4, G - 12, 11, **paint.fur("#ffffff" if not paint.mask else None))
    for s in (1, -1):
        out.append(ellipse(CX + s * bw * 0.72, G - 14, 16, 13, **paint.fur()))
    out.append(path(smooth_d([(CX - bw, G - 8), (CX - bw * 0.9, by - br * 0.6), (CX, by - br * 1.05),
                              (CX + bw * 0.9, by - br * 0.6), (CX + bw, G - 8), (CX, G - 2)]), **paint.fur()))
    out.append(tail_svg)
    for s in (1, -1):
        out.append(limb((CX + s * 10 - 3, by - 6), (CX + s * 9 - 3, G - 9), sp, paint))
    out.append(head(sp, v, CX - 4, sp["hy"] - 4, paint, eyes="sparkle", mouth="w", look=(-1.5, -1.5)))
    return "".join(out)


# ----------------------------------------------------------------------------- penguin

def penguin(sp, theta, pose="stand", phase=0.0, mode="color"):
    v = View(theta)
    paint = Painter(sp, mode)
    body_c = sp["fur"]
    rx, ry = 46.0, 60.0
    cy = G - ry - 6
    rot = 0.0
    lift = [0.0, 0.0]
    flip_up = 0.0
    eyes, mouth = "open", "w"
    if pose == "walk":
        rot = 6.0 * math.sin(phase)
        lift = [max(0.0, 6 * math.sin(phase)), max(0.0, -6 * math.sin(phase))]
        flip_up = 6 * math.sin(phase)
    elif pose == "jump0":
        cy -= 14
        flip_up = 26
        eyes, mouth = "happy", "open"
    elif pose == "jump1":
        cy -= 20
        flip_up = 12
        eyes, mouth = "sparkle", "o"
    elif pose == "held":
        cy -= 8
        flip_up = -6
        eyes = "closed"
    elif pose == "ride":
        eyes = "sparkle"
    out = []
    # feet
    for i, lat in enumerate((14, -14)):
        x, y, d = v.p(6, lat, lift[i])
        if pose == "held":
            y += -4
        out.append(ellipse(x - 4 * v.s, y - 3, 13, 7, fill=paint.feat("#f6b36b") if not paint.mask else "#000",
                           stroke=paint.ink(), stroke_width=SW * 0.8))
    # flippers, behind the body when on the far side
    flips_back, flips_front = [], []
    for side in (1, -1):
        psi = math.radians(90 * side) + v.t
        sx, vis = math.sin(psi), math.cos(psi)
        x = CX - rx * 0.92 * sx
        y = cy + 4
        ang = (-side * (20 + flip_up)) if abs(sx) > 0.3 else 0
        fl = group(ellipse(x, y + 18, 11, 27, **paint.fur(darker(body_c, 0.1))),
                   transform="rotate(%s %s %s)" % (f(ang * (1 if sx > 0 else -1) * side), f(x), f(y)))
        (flips_front if vis > -0.05 else flips_back).append(fl)
    out.extend(flips_back)
    body = ellipse(CX, cy, rx, ry, **paint.fur())
    belly = ""
    if theta <= 120:
        psi = v.face
        bx = CX - rx * 0.55 * math.sin(psi)
        vis = math.cos(psi)
        belly = ellipse(bx, cy + 14, rx * 0.72 * max(vis, 0.45), ry * 0.72, **paint.flat(sp["second"]))
        # the white face patch
        belly += ellipse(bx, cy - 22, rx * 0.62 * max(vis, 0.45), 22, **paint.flat(sp["second"]))
    if belly:
        # the white front stays inside the body's outline
        cp = uid("peng")
        belly = ('<clipPath id="%s"><ellipse cx="%s" cy="%s" rx="%s" ry="%s"/></clipPath>' % (cp, f(CX), f(cy), f(rx), f(ry))
                 + group(belly, clip_path="url(#%s)" % cp)
                 + ellipse(CX, cy, rx, ry, fill="none", stroke=paint.ink(), stroke_width=SW))
    out.append(body + belly)
    out.extend(flips_front)
    # face
    if theta <= 100:
        rf = rx * 0.7
        def at(phi, dy):
            psi = math.radians(phi) + v.face
            return CX - rf * math.sin(psi), cy + dy, math.cos(psi)
        for phi in (46, -46):
            x, y, vis = at(phi, -23)
            if vis > 0.3 and not paint.mask:
                out.append(ellipse(x, y + 12, 7 * vis, 4.5, fill=BLUSH, opacity=0.6))
        for phi in (28, -28):
            x, y, vis = at(phi, -26)
            if vis > 0.15:
                out.append(eye(x, y, vis, eyes, paint, size=0.9))
        x, y, vis = at(0, -14)
        w = 9 * max(vis, 0.5)
        tip = -9 * math.sin(v.face)
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x - w), f(y - 3), f(x + tip), f(y - 6), f(x + w), f(y - 3), f(x + tip), f(y + 9 if mouth == "open" else y + 5),
            f(x - w), f(y - 3)), fill=paint.feat("#f6b36b"), stroke=paint.ink(), stroke_width=2.2,
            stroke_linejoin="round"))
    body_svg = "".join(out)
    if rot:
        body_svg = group(body_svg, transform="rotate(%s %s %s)" % (f(rot), f(CX), f(G)))
    return body_svg


# ----------------------------------------------------------------------------- frame list

def frame_list():
    """(pose, dir, n, theta, phase) for every frame of a creature, in sheet order."""
    out = []
    for d, th in DIRS:
        out.append(("stand", d, 0, th, 0.0))
        for i in range(WALK_FRAMES):
            out.append(("walk", d, i, th, 2 * math.pi * i / WALK_FRAMES))
    out.append(("jump", "down", 0, 0, 0.0))
    out.append(("jump", "down", 1, 0, 0.0))
    out.append(("held", "down", 0, 0, 0.0))
    out.append(("ride", "down", 0, 0, 0.0))
    return out


def draw(sp, pose, theta, phase, n, mode):
    if sp["kind"] == "penguin":
        p = {"jump": "jump%d" % n}.get(pose, pose)
        return penguin(sp, theta, p, phase, mode)
    if pose in ("stand", "walk"):
        return quad(sp, theta, pose, phase, mode)
    if pose == "jump":
        return quad_jump(sp, n, mode)
    if pose == "held":
        return quad_held(sp, mode)
    return quad_ride(sp, mode)


def sprites(prefix):
    sp = SPECIES[prefix]
    s = sp["scale"]
    size = int(math.ceil(BASE * s))
    gy = size - (BASE - G) * s
    wrap = 'translate(%s %s) scale(%s) translate(%s %s)' % (f(size / 2), f(gy), f(s), f(-CX), f(-G))
    pivot = (0.5, round((size - gy) / size, 4))
    out = []
    for pose, d, n, th, ph in frame_list():
        name = "%s_%s_%s_%d" % (prefix, pose, d, n)
        col = group(draw(sp, pose, th, ph, n, "color"), transform=wrap)
        mask = group(draw(sp, pose, th, ph, n, "mask"), transform=wrap)
        out.append(Sprite(name, size, size, col, pivot=pivot, mask=mask))
    return out


def shadow_sprite():
    body = ('<radialGradient id="shadow_rg"><stop offset="0" stop-color="#5a4660" stop-opacity="0.42"/>'
            '<stop offset="0.6" stop-color="#5a4660" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#5a4660" stop-opacity="0"/></radialGradient>'
            + ellipse(64, 20, 62, 18, fill="url(#shadow_rg)"))
    return Sprite("shadow", 128, 40, body, pivot=(0.5, 0.5))
