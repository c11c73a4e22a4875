"""docs/art/contact-sheet.png: every sprite and pattern with its name underneath."""
import base64
import os
from svgkit import rect, text

CELL_W, CELL_H, FIT = 150, 172, 134
COLS = 14


def data_uri(png):
    with open(png, "rb") as fh:
        return "data:image/png;base64," + base64.b64encode(fh.read()).decode("ascii")


def build(built, renderer, art_dir, out_png, build_dir):
    defs = []
    body = []
    y = 20
    width = COLS * CELL_W + 40

    def heading(label):
        nonlocal y
        body.append(text(24, y + 34, label, 30, weight=800, fill="#6b5656", anchor="start"))
        y += 52

    def cell(i, label, inner_fn, w, h):
        col, row = i % COLS, i // COLS
        x0 = 20 + col * CELL_W
        y0 = y + row * CELL_H
        s = min(1.0, FIT / max(w, h))
        dw, dh = w * s, h * s
        body.append(rect(x0 + 4, y0, CELL_W - 8, CELL_H - 6, rx=12, fill="#fffaf2", stroke="#f0dccb", stroke_width=2))
        body.append(inner_fn(x0 + (CELL_W - dw) / 2, y0 + 6 + (FIT - dh) / 2, dw, dh))
        size = 12 if len(label) < 22 else 10
        body.append(text(x0 + CELL_W / 2, y0 + CELL_H - 14, label, size, weight=500, fill="#6b5656"))

    def rows(n):
        nonlocal y
        y += ((n + COLS - 1) // COLS) * CELL_H + 16

    for name, sprites, w, h in built:
        for suffix in ("", ".mask"):
            png = os.path.join(art_dir, name + suffix + ".png")
            if os.path.exists(png):
                defs.append('<image id="sheet_%s%s" width="%d" height="%d" href="%s"/>'
                            % (name, suffix.replace(".", "_"), w, h, data_uri(png)))
        heading("%s.png" % name)
        for i, s in enumerate(sprites):
            def inner(x, yy, dw, dh, s=s, name=name):
                return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%d %d %d %d"><use href="#sheet_%s"/></svg>'
                        % (x, yy, dw, dh, s.x, s.y, s.w, s.h, name))
            cell(i, s.name, inner, s.w, s.h)
        rows(len(sprites))
        if os.path.exists(os.path.join(art_dir, name + ".mask.png")) and sprites[0].mask is not None:
            heading("%s.mask.png (fur mask, shown white on grey)" % name)
            shown = [s for s in sprites if s.mask is not None][:COLS]
            for i, s in enumerate(shown):
                def inner(x, yy, dw, dh, s=s, name=name):
                    return (rect(x, yy, dw, dh, fill="#8a8090")
                            + '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%d %d %d %d"><use href="#sheet_%s_mask"/></svg>'
                            % (x, yy, dw, dh, s.x, s.y, s.w, s.h, name))
                cell(i, s.name, inner, s.w, s.h)
            rows(len(shown))

    import patterns
    heading("patterns/*.png (each shown tiled 2x2 to check the wrap)")
    names = patterns.ORDER + ["plain"]
    for i, pname in enumerate(names):
        uri = data_uri(os.path.join(art_dir, "patterns", pname + ".png"))
        defs.append('<image id="pat_%s" width="128" height="128" href="%s"/>' % (pname, uri))

        def inner(x, yy, dw, dh, pname=pname):
            return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 256 256">'
                    '<use href="#pat_%s"/><use href="#pat_%s" x="128"/><use href="#pat_%s" y="128"/>'
                    '<use href="#pat_%s" x="128" y="128"/></svg>' % (x, yy, dw, dh, pname, pname, pname, pname))
        cell(i, "%d %s" % (i, pname) if pname != "plain" else "plain", inner, 256, 256)
    rows(len(names))

    # every pattern multiplied into a cat through its fur mask, as the creature shader does
    cat = next((s for _, sprites, _, _ in built for s in sprites if s.name == "neko_stand_down_left_0"), None)
    if cat is not None:
        heading("preview: neko_stand_down_left_0 x pattern through neko.mask.png (multiply)")
        defs.append('<mask id="catmask" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                    '<svg width="%d" height="%d" viewBox="%d %d %d %d"><use href="#sheet_neko_mask"/></svg></mask>'
                    % (cat.w, cat.h, cat.w, cat.h, cat.x, cat.y, cat.w, cat.h))
        for i, pname in enumerate(names):
            defs.append('<pattern id="pf_%s" patternUnits="userSpaceOnUse" width="96" height="96">'
                        '<use href="#pat_%s" transform="scale(0.75)"/></pattern>' % (pname, pname))

            def inner(x, yy, dw, dh, pname=pname):
                return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %d %d">'
                        '<svg width="%d" height="%d" viewBox="%d %d %d %d"><use href="#sheet_neko"/></svg>'
                        '<g style="mix-blend-mode:multiply"><rect width="%d" height="%d" fill="url(#pf_%s)" '
                        'mask="url(#catmask)"/></g></svg>'
                        % (x, yy, dw, dh, cat.w, cat.h, cat.w, cat.h, cat.x, cat.y, cat.w, cat.h, cat.w, cat.h, pname))
            cell(i, pname, inner, cat.w, cat.h)
        rows(len(names))

    heading("background.png")
    defs.append('<image id="bg" width="1080" height="1920" href="%s"/>' % data_uri(os.path.join(art_dir, "background.png")))
    body.append('<svg x="20" y="%d" width="405" height="720" viewBox="0 0 1080 1920"><use href="#bg"/></svg>' % y)
    y += 740

    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">'
           '<defs>%s</defs>%s%s</svg>' % (width, y, "".join(defs), rect(0, 0, width, y, fill="#f6eee4"), "".join(body)))
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    renderer.add(svg, "contact-sheet.svg", out_png)
    renderer.run()
