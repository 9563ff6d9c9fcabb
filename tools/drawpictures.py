#!/usr/bin/python3
# Draws every picture that VantorelWizard shows: the two window backgrounds,
# the animated banner, the seven 48 x 48 icons, the rollover button faces,
# the message box background with its OK button, the program icon and the
# hand cursor. Each window picture is also drawn at twice its size
# (name@2x.ext) for screens with a scale factor of 2. It writes them into
# assets/, together with assets/assets.qrc, which embeds them all under the
# resource prefix /assets.
#
# How to run it (from any folder):
#
#     /usr/bin/python3 tools/drawpictures.py
#
# Use Debian's own interpreter, /usr/bin/python3: the script needs Pillow as
# packaged by Debian. Debian packages it needs:
#
#     python3-pil         Pillow (with FreeType and libimagequant)
#     fonts-dejavu-core   DejaVu Sans Bold
#     fonts-liberation2   Liberation Sans Bold and Bold Italic
#
# The output is committed; building the program never runs this script.
#
# The pictures that the first page shows at a scale of 1 are also written
# decoded, into assets/decoded/ with assets/decoded.qrc, so that the program
# paints its first page without decoding anything; see write_decoded().
# After editing a GIF or BMP by hand, refresh only those with
#
#     /usr/bin/python3 tools/drawpictures.py --decoded-only
# A run is deterministic: nothing depends on the clock, on randomness or on
# the order of a directory listing, so running it twice writes the same bytes.
#
# Everything is drawn with anti-aliasing: shapes are drawn at SS times the
# final size and reduced with a Lanczos filter; small text (button labels) is
# rendered by FreeType directly at the final size, which keeps it crisp. The
# 2x pictures are drawn by the same code at scale 2, not enlarged.
#
# GIF, ICO and CUR files are written by this script itself: Pillow's GIF
# writer folds identical frames of an animation into one (the banner needs
# all 50 of them), and its ICO writer cannot write 256-colour images.

import math
import os
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageMath

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

SS = 4  # supersampling factor for shapes

FONT_FILES = {
    "sans-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "arial-bold": "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "arial-bolditalic": "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
}

# The blue of the product: hover text, the Back label on hover, the check
# mark. Every other blue is picked to sit in the same family.
BRAND_BLUE = (46, 118, 199)

RESAMPLE = Image.Resampling.LANCZOS


def font(name, px):
    # The basic layout engine gives the same glyph placement whether or not
    # Pillow was built with raqm.
    return ImageFont.truetype(FONT_FILES[name], max(1, int(round(px))),
                              layout_engine=ImageFont.Layout.BASIC)


# ---------------------------------------------------------------------------
# Colour helpers


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def clamp8(v):
    return max(0, min(255, int(round(v))))


def rgb(c):
    return tuple(clamp8(v) for v in c)


def smooth_curve(stops):
    """A function t -> colour through the given (t, colour) stops.

    Monotone cubic (Fritsch-Carlson) per channel: unlike straight segments it
    has no visible kinks at the stops, and unlike a plain cubic it never
    overshoots, so a gradient built from it stays smooth and in range."""
    ts = [s[0] for s in stops]
    cs = [s[1] for s in stops]
    n = len(stops)
    chans = len(cs[0])
    slopes = []
    for ch in range(chans):
        ys = [c[ch] for c in cs]
        d = [(ys[i + 1] - ys[i]) / (ts[i + 1] - ts[i]) for i in range(n - 1)]
        m = [0.0] * n
        m[0], m[-1] = d[0], d[-1]
        for i in range(1, n - 1):
            m[i] = 0.0 if d[i - 1] * d[i] <= 0 else (d[i - 1] + d[i]) / 2
        for i in range(n - 1):
            if d[i] == 0:
                m[i] = m[i + 1] = 0.0
            else:
                a, b = m[i] / d[i], m[i + 1] / d[i]
                h = a * a + b * b
                if h > 9:
                    k = 3 / math.sqrt(h)
                    m[i], m[i + 1] = k * a * d[i], k * b * d[i]
        slopes.append(m)

    def f(t):
        if t <= ts[0]:
            return cs[0]
        if t >= ts[-1]:
            return cs[-1]
        i = 0
        while t > ts[i + 1]:
            i += 1
        h = ts[i + 1] - ts[i]
        u = (t - ts[i]) / h
        h00 = 2 * u ** 3 - 3 * u ** 2 + 1
        h10 = u ** 3 - 2 * u ** 2 + u
        h01 = -2 * u ** 3 + 3 * u ** 2
        h11 = u ** 3 - u ** 2
        return tuple(h00 * cs[i][ch] + h10 * h * slopes[ch][i] + h01 * cs[i + 1][ch]
                     + h11 * h * slopes[ch][i + 1] for ch in range(chans))

    return f


def linear_curve(stops):
    def f(t):
        if t <= stops[0][0]:
            return stops[0][1]
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return lerp(c0, c1, 0 if t1 == t0 else (t - t0) / (t1 - t0))
        return stops[-1][1]
    return f


# ---------------------------------------------------------------------------
# Raster helpers. Masks are "L" images; layers are "RGBA" images.

_coord_cache = {}


def coords(size):
    """Float images holding each pixel centre's x and y."""
    if size not in _coord_cache:
        w, h = size
        xs = Image.new("F", (w, 1))
        xs.putdata([i + 0.5 for i in range(w)])
        ys = Image.new("F", (1, h))
        ys.putdata([i + 0.5 for i in range(h)])
        _coord_cache.clear()
        _coord_cache[size] = (xs.resize(size, Image.Resampling.NEAREST),
                              ys.resize(size, Image.Resampling.NEAREST))
    return _coord_cache[size]


def ramp_linear(size, p0, p1):
    """0 at p0, 1 at p1, along the line p0-p1, clamped. Float image."""
    X, Y = coords(size)
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    l2 = dx * dx + dy * dy
    return ImageMath.eval("min(max(((X - x0) * ux + (Y - y0) * uy), 0.0), 1.0)",
                          X=X, Y=Y, x0=p0[0], y0=p0[1], ux=dx / l2, uy=dy / l2)


def ramp_radial(size, centre, rx, ry=None):
    """0 at centre, 1 on the ellipse with radii rx, ry and beyond."""
    X, Y = coords(size)
    ry = rx if ry is None else ry
    return ImageMath.eval("min((((X - cx) * ax) ** 2 + ((Y - cy) * ay) ** 2) ** 0.5, 1.0)",
                          X=X, Y=Y, cx=centre[0], cy=centre[1], ax=1.0 / rx, ay=1.0 / ry)


def to_l(ramp):
    return ramp.point(lambda v: v * 255.0).convert("L")


def colorize(ramp, stops, smooth=True):
    """Maps a 0..1 float ramp through colour stops (RGB or RGBA) to an RGBA image."""
    f = smooth_curve(stops) if smooth else linear_curve(stops)
    table = [f(i / 255.0) for i in range(256)]
    chans = len(table[0])
    lvl = to_l(ramp)
    bands = [lvl.point([clamp8(c[ch]) for c in table]) for ch in range(chans)]
    if chans == 3:
        bands.append(Image.new("L", lvl.size, 255))
    return Image.merge("RGBA", bands)


def solid(size, colour):
    c = tuple(colour)
    if len(c) == 3:
        c = c + (255,)
    return Image.new("RGBA", size, rgb(c))


def paint(base, src, mask=None, opacity=1.0):
    """Composites src (a colour or an RGBA image) over base through a mask."""
    if not isinstance(src, Image.Image):
        src = solid(base.size, src)
    a = src.getchannel("A")
    if mask is not None:
        a = ImageChops.multiply(a, mask)
    if opacity < 1.0:
        a = a.point(lambda v: v * opacity)
    src = src.copy()
    src.putalpha(a)
    return Image.alpha_composite(base, src)


def new_mask(size):
    return Image.new("L", size, 0)


def scale_pts(pts, k, ox=0.0, oy=0.0):
    return [((x + ox) * k, (y + oy) * k) for x, y in pts]


def mask_polygon(size, pts, k):
    m = new_mask(size)
    ImageDraw.Draw(m).polygon(scale_pts(pts, k), fill=255)
    return m


def mask_ellipse(size, cx, cy, rx, ry, k):
    m = new_mask(size)
    ImageDraw.Draw(m).ellipse([(cx - rx) * k, (cy - ry) * k, (cx + rx) * k, (cy + ry) * k], fill=255)
    return m


def mask_rrect(size, x0, y0, x1, y1, r, k):
    m = new_mask(size)
    ImageDraw.Draw(m).rounded_rectangle([x0 * k, y0 * k, x1 * k - 1, y1 * k - 1], radius=r * k, fill=255)
    return m


def mask_stroke(size, pts, width, k, closed=False, caps=True):
    """A line of the given width through pts, with round joins and caps."""
    m = new_mask(size)
    d = ImageDraw.Draw(m)
    p = scale_pts(pts, k)
    if closed:
        p = p + [p[0], p[1]]
    w = max(1, int(round(width * k)))
    d.line(p, fill=255, width=w, joint="curve")
    if caps and not closed:
        r = w / 2.0
        for x, y in (p[0], p[-1]):
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    return m


def union(*ms):
    out = ms[0]
    for m in ms[1:]:
        out = ImageChops.lighter(out, m)
    return out


def intersect(a, b):
    return ImageChops.multiply(a, b)


def subtract(a, b):
    return ImageChops.subtract(a, b)


def shift(img, dx, dy):
    return ImageChops.offset(img, int(round(dx)), int(round(dy)))


def blur(img, r):
    return img.filter(ImageFilter.GaussianBlur(r))


def bezier(p0, p1, p2, p3, n=24):
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return pts


def arc_pts(cx, cy, r, a0, a1, n=48, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def reduce(img, size):
    return img.resize(size, RESAMPLE)


# ---------------------------------------------------------------------------
# File writers


def lzw_compress(data, min_size=8):
    """GIF flavour of LZW: variable code width from min_size + 1 to 12 bits,
    a clear code when the table is full, least significant bit first."""
    clear = 1 << min_size
    eoi = clear + 1
    width = min_size + 1
    overflow = 1 << width
    hi = eoi
    table = {}
    out = bytearray()
    acc = clear
    nbits = width
    if not data:
        data = b"\0"
    prefix = data[0]
    for c in data[1:]:
        key = (prefix << 8) | c
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        acc |= prefix << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
        # The decoder adds its table entry one code later than we do; both
        # grow the code width as the entry numbers reach the next power of 2.
        hi += 1
        if hi == overflow:
            width += 1
            overflow <<= 1
        if hi == 4095:
            acc |= clear << nbits
            nbits += width
            width = min_size + 1
            overflow = 1 << width
            hi = eoi
            table.clear()
        else:
            table[key] = hi
        prefix = c
    acc |= prefix << nbits
    nbits += width
    hi += 1
    if hi == overflow:
        width += 1
    acc |= eoi << nbits
    nbits += width
    while nbits > 0:
        out.append(acc & 0xFF)
        acc >>= 8
        nbits -= 8
    return bytes(out)


def gif_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_gif(path, size, palette, frames, transparent=None, delay_cs=0, loop=None):
    """GIF89a with one global 256-entry palette.

    frames: list of (x, y, P-mode image) patches, each drawn over what the
    frames before it left (disposal "do not dispose")."""
    w, h = size
    pal = list(palette)[:768]
    pal += [0] * (768 - len(pal))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF7, 0, 0)
    out += bytes(pal)
    if loop is not None:
        out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", loop) + b"\x00"
    for x, y, im in frames:
        packed = (1 << 2) | (1 if transparent is not None else 0)
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, packed, delay_cs,
                           transparent if transparent is not None else 0, 0)
        out += struct.pack("<BHHHHB", 0x2C, x, y, im.width, im.height, 0)
        out.append(8)
        out += gif_blocks(lzw_compress(im.tobytes(), 8))
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


def quantize(img_rgb, colours):
    return img_rgb.quantize(colors=colours, method=Image.Quantize.LIBIMAGEQUANT,
                            dither=Image.Dither.FLOYDSTEINBERG)


def matte_rgba(rgba, matte):
    """RGBA -> RGB over a plain colour."""
    base = Image.new("RGB", rgba.size, rgb(matte))
    base.paste(rgba.convert("RGB"), mask=rgba.getchannel("A"))
    return base


def save_gif_transparent(path, rgba, matte, threshold=96):
    """One-frame GIF with index 255 transparent.

    GIF transparency is all or nothing, so the soft edges are blended over
    `matte`, the colour of the ground the picture is shown on, and the pixels
    that are mostly clear become fully transparent."""
    opaque = rgba.getchannel("A").point(lambda v: 255 if v >= threshold else 0)
    q = quantize(matte_rgba(rgba, matte), 255)
    q.paste(255, mask=ImageChops.invert(opaque))
    pal = q.getpalette()[:255 * 3]
    pal += [0] * (255 * 3 - len(pal))
    pal += list(rgb(matte))
    write_gif(path, rgba.size, pal, [(0, 0, q)], transparent=255)


def save_bmp(path, img):
    img.convert("RGB").save(path, format="BMP")


def dib(img_rgba, bits, palette=None, indices=None, mask_threshold=128):
    """BITMAPINFOHEADER + colours + XOR bitmap + AND mask, as held in ICO and CUR files."""
    w, h = img_rgba.size
    alpha = img_rgba.getchannel("A").tobytes()
    out = bytearray(struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0, 0, 0, 0,
                                (1 << bits) if bits <= 8 else 0, 0))
    if bits <= 8:
        pal = list(palette) + [0] * (3 * (1 << bits) - len(palette))
        for i in range(1 << bits):
            r, g, b = pal[3 * i:3 * i + 3]
            out += bytes((b, g, r, 0))
    row_xor = ((w * bits + 31) // 32) * 4
    if bits == 32:
        px = img_rgba.tobytes()
        for y in range(h - 1, -1, -1):
            row = bytearray()
            for x in range(w):
                r, g, b, a = px[4 * (y * w + x):4 * (y * w + x) + 4]
                row += bytes((b, g, r, a))
            out += row
    else:
        per_byte = 8 // bits
        for y in range(h - 1, -1, -1):
            row = bytearray(row_xor)
            for x in range(w):
                v = indices[y * w + x]
                shift_ = (per_byte - 1 - x % per_byte) * bits
                row[x // per_byte] |= v << shift_
            out += row
    row_and = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray(row_and)
        for x in range(w):
            if alpha[y * w + x] < mask_threshold:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def indexed_with_mask(img_rgba, colours, threshold=128):
    """Palette image for a DIB: opaque pixels quantised to `colours`
    entries; clear pixels get a black entry, which the AND mask then lets
    the screen show through."""
    a = img_rgba.getchannel("A")
    opaque = a.point(lambda v: 255 if v >= threshold else 0)
    flat = Image.new("RGB", img_rgba.size, (0, 0, 0))
    flat.paste(img_rgba.convert("RGB"), mask=opaque)
    q = quantize(flat, colours - 1)
    black = colours - 1
    q.paste(black, mask=ImageChops.invert(opaque))
    pal = q.getpalette()[:(colours - 1) * 3]
    pal += [0] * ((colours - 1) * 3 - len(pal)) + [0, 0, 0]
    return pal, q.tobytes()


def write_icon_file(path, kind, entries):
    """kind 1 = icon, 2 = cursor. entries: (width, height, colour_count,
    planes_or_hotx, bits_or_hoty, dib bytes)."""
    out = bytearray(struct.pack("<HHH", 0, kind, len(entries)))
    offset = 6 + 16 * len(entries)
    for w, h, ncol, f1, f2, data in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, ncol % 256, 0, f1, f2, len(data), offset)
        offset += len(data)
    for e in entries:
        out += e[5]
    with open(path, "wb") as f:
        f.write(out)


# ---------------------------------------------------------------------------
# Window background (645 x 557) and panel background (642 x 336)

WINDOW_SIZE = (645, 557)
PANEL_SIZE = (642, 336)

# The window background runs from pale at the top (seen in the strip under
# the banner, which shows its top 43 rows) to a clear mid blue where the white
# welcome text starts (row 190) and a deep blue behind the button row.
WINDOW_STOPS = [
    (0 / 557, (224, 237, 253)),
    (43 / 557, (184, 212, 246)),
    (159 / 557, (92, 142, 213)),
    (300 / 557, (60, 110, 192)),
    (557 / 557, (22, 58, 128)),
]

# The panels carry a red title near the top and white text from about row
# 65 down, so they stay pale only as far as the title and turn blue below it.
PANEL_STOPS = [
    (0.00, (214, 232, 252)),
    (0.10, (182, 210, 246)),
    (0.18, (116, 162, 226)),
    (0.26, (76, 128, 206)),
    (0.60, (46, 96, 178)),
    (1.00, (22, 58, 128)),
]


def vertical_gradient(size, stops, rows):
    """Exact per-row colours, as a bitmap of 24 bits needs no quantising."""
    w, h = size
    f = smooth_curve(stops)
    col = Image.new("RGB", (1, h))
    col.putdata([rgb(f((y + 0.5) / rows)) for y in range(h)])
    return col.resize((w, h), Image.Resampling.NEAREST)


def edge_band(img, s, profile, vertical, horizontal):
    """Blends white (positive) or dark blue (negative) into the left/top
    edge, following profile[i] for the i-th logical pixel from the edge."""
    w, h = img.size
    out = img.convert("RGBA")
    for i, amount in enumerate(profile):
        colour = (255, 255, 255) if amount > 0 else (8, 30, 80)
        a = abs(amount)
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        fill = colour + (clamp8(255 * a),)
        x0 = i * s
        if vertical:
            d.rectangle([x0, x0 if horizontal else 0, x0 + s - 1, h - 1], fill=fill)
        if horizontal:
            d.rectangle([x0 + s if vertical else 0, x0, w - 1, x0 + s - 1], fill=fill)
        out = Image.alpha_composite(out, layer)
    return out.convert("RGB")


def window_background(s):
    w, h = WINDOW_SIZE[0] * s, WINDOW_SIZE[1] * s
    img = vertical_gradient((w, h), WINDOW_STOPS, h)
    # A soft light from the upper left keeps the large area from looking flat.
    sheen = colorize(ramp_radial((w, h), (-40 * s, -60 * s), 520 * s, 420 * s),
                     [(0.0, (255, 255, 255, 46)), (0.6, (255, 255, 255, 10)), (1.0, (255, 255, 255, 0))])
    img = Image.alpha_composite(img.convert("RGBA"), sheen).convert("RGB")
    # Raised bevel along the left and top edges: two bright rows, a soft
    # one, then a faint shadow line.
    return edge_band(img, s, [0.85, 0.5, 0.18, -0.10], True, True)


def panel_background(s):
    w, h = PANEL_SIZE[0] * s, PANEL_SIZE[1] * s
    img = vertical_gradient((w, h), PANEL_STOPS, h).convert("RGBA")
    # The lighter strip along the left edge: a frosted band with a bright
    # edge line and a soft fall-off into the gradient.
    strip = colorize(ramp_linear((w, h), (0, 0), (14 * s, 0)),
                     [(0.0, (255, 255, 255, 120)), (0.45, (255, 255, 255, 80)),
                      (0.5, (255, 255, 255, 46)), (1.0, (255, 255, 255, 0))], smooth=False)
    img = Image.alpha_composite(img, strip)
    sheen = colorize(ramp_radial((w, h), (60 * s, -80 * s), 560 * s, 300 * s),
                     [(0.0, (255, 255, 255, 40)), (1.0, (255, 255, 255, 0))])
    img = Image.alpha_composite(img, sheen).convert("RGB")
    return edge_band(img, s, [0.7, 0.3], True, False)


# ---------------------------------------------------------------------------
# Banner (695 x 130, 50 frames)

BANNER_SIZE = (695, 130)
BANNER_FRAMES = 50
GLOW_FRAMES = range(13, 27)  # the 14th to the 27th frame
BAND_SPLIT = 86  # the dark band ends and the light band starts here


def globe_lines(size, cx, cy, r, k, width, tilt=0.22):
    """Mask of a wire globe: meridians and tilted parallels, clipped to the disc."""
    m = new_mask(size)
    d = ImageDraw.Draw(m)
    w = max(1, int(round(width * k)))
    for i in range(1, 8):
        if i == 4:
            d.line([(cx * k, (cy - r) * k), (cx * k, (cy + r) * k)], fill=255, width=w)
        else:
            rx = abs(r * math.cos(math.pi * i / 8.0))
            d.ellipse([(cx - rx) * k, (cy - r) * k, (cx + rx) * k, (cy + r) * k], outline=255, width=w)
    for j in range(-3, 4):
        phi = j * math.pi / 8.0
        yc = cy + r * math.sin(phi)
        rx = r * math.cos(phi)
        ry = rx * tilt
        # only the front half of each parallel
        d.arc([(cx - rx) * k, (yc - ry) * k, (cx + rx) * k, (yc + ry) * k], 0, 180, fill=255, width=w)
    d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k], outline=255, width=w)
    return intersect(m, mask_ellipse(size, cx, cy, r + width, r + width, k))


def banner_layout():
    name_font = font("arial-bolditalic", 74)
    bbox = name_font.getbbox("Vantorel", anchor="ls")
    name_w = bbox[2] - bbox[0]
    x = 92 - bbox[0]
    base = 72
    return {"name_x": x, "name_base": base, "name_bbox": (x + bbox[0], base + bbox[1], x + bbox[2], base + bbox[3]),
            "name_w": name_w}


def banner_static(s):
    """Everything but the name's letters, at the final size, plus the
    letters' mask and fill, so that the frames with the glow can be
    composed from the same parts."""
    k = s * SS
    W, H = BANNER_SIZE
    big = (W * k, H * k)
    lay = banner_layout()

    dark = colorize(ramp_linear(big, (0, 0), (0, BAND_SPLIT * k)),
                    [(0.0, (6, 24, 70)), (0.55, (14, 46, 112)), (1.0, (28, 78, 160))])
    light = colorize(ramp_linear(big, (0, BAND_SPLIT * k), (0, 118 * k)),
                     [(0.0, (170, 208, 248)), (0.35, (132, 182, 240)), (1.0, (96, 150, 224))])
    img = dark.copy()
    band_mask = new_mask(big)
    ImageDraw.Draw(band_mask).rectangle([0, BAND_SPLIT * k, W * k, H * k], fill=255)
    img = paint(img, light, band_mask)

    # Gloss over the upper half of the dark band.
    gloss = colorize(ramp_linear(big, (0, 0), (0, 44 * k)),
                     [(0.0, (255, 255, 255, 34)), (1.0, (255, 255, 255, 4))])
    gm = new_mask(big)
    ImageDraw.Draw(gm).rectangle([0, 0, W * k, 44 * k], fill=255)
    img = paint(img, gloss, gm)

    # A wire globe rising on the right of the dark band, and a wide soft
    # arc sweeping through, both faint.
    upper = new_mask(big)
    ImageDraw.Draw(upper).rectangle([0, 0, W * k, BAND_SPLIT * k - 1], fill=255)
    glow_disc = colorize(ramp_radial(big, (560 * k, 96 * k), 170 * k),
                         [(0.0, (80, 150, 240, 120)), (0.7, (60, 130, 230, 40)), (1.0, (60, 130, 230, 0))])
    img = paint(img, glow_disc, upper)
    lines = globe_lines(big, 560, 100, 150, k, 1.1)
    img = paint(img, (150, 200, 255), intersect(lines, upper), 0.28)
    arc = mask_stroke(big, bezier((-20, 96), (180, 40), (420, 30), (720, 62), 60), 1.6, k, caps=False)
    img = paint(img, (190, 225, 255), intersect(arc, upper), 0.30)
    arc2 = mask_stroke(big, bezier((-20, 104), (200, 54), (430, 44), (720, 76), 60), 0.9, k, caps=False)
    img = paint(img, (190, 225, 255), intersect(arc2, upper), 0.18)

    # The edge between the bands: a dark line above a bright one.
    edge = new_mask(big)
    ImageDraw.Draw(edge).rectangle([0, (BAND_SPLIT - 2) * k, W * k, BAND_SPLIT * k - 1], fill=255)
    img = paint(img, (4, 20, 60), edge, 0.55)
    edge = new_mask(big)
    ImageDraw.Draw(edge).rectangle([0, BAND_SPLIT * k, W * k, (BAND_SPLIT + 1.5) * k], fill=255)
    img = paint(img, (235, 246, 255), edge, 0.9)

    # The echo: a larger dark-blue copy of the name behind it.
    nf = font("arial-bolditalic", 74 * k)
    x0, y0, x1, y1 = lay["name_bbox"]
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    ef = font("arial-bolditalic", 74 * 1.42 * k)
    eb = ef.getbbox("Vantorel", anchor="ls")
    ex = cx * k - (eb[0] + eb[2]) / 2.0
    ey = cy * k - (eb[1] + eb[3]) / 2.0 + 2 * k
    echo = new_mask(big)
    ImageDraw.Draw(echo).text((ex, ey), "Vantorel", font=ef, fill=255, anchor="ls")
    echo_fill = colorize(ramp_linear(big, (0, 0), (0, H * k)),
                         [(0.0, (26, 74, 156)), (0.62, (24, 68, 146)), (0.7, (20, 58, 130)), (1.0, (30, 76, 156))])
    img = paint(img, echo_fill, echo, 0.85)

    # Tag line at the right of the light band.
    tf = font("arial-bolditalic", 19 * k)
    tag = "anti Spyware Software"
    tb = tf.getbbox(tag, anchor="ls")
    tx = 640 * k - tb[2]
    ty = 109 * k
    tmask = new_mask(big)
    ImageDraw.Draw(tmask).text((tx, ty), tag, font=tf, fill=255, anchor="ls")
    img = paint(img, (255, 255, 255), shift(tmask, 0, 1.2 * k), 0.55)
    img = paint(img, (10, 40, 104), tmask)

    # The name: a soft shadow, a dark rim, then the white letters.
    letters = new_mask(big)
    ImageDraw.Draw(letters).text((lay["name_x"] * k, lay["name_base"] * k), "Vantorel", font=nf,
                                 fill=255, anchor="ls")
    rim = new_mask(big)
    ImageDraw.Draw(rim).text((lay["name_x"] * k, lay["name_base"] * k), "Vantorel", font=nf,
                             fill=255, anchor="ls", stroke_width=int(round(1.4 * k)), stroke_fill=255)
    shadow = blur(shift(rim, 2.5 * k, 3.5 * k), 2.5 * k)
    img = paint(img, (0, 10, 40), shadow, 0.75)
    img = paint(img, (6, 26, 76), rim)

    size = (W * s, H * s)
    base = reduce(img, size)
    letters_small = reduce(letters, size)
    return base, letters_small, lay


def letters_fill(size, s):
    return colorize(ramp_linear(size, (0, 24 * s), (0, 74 * s)),
                    [(0.0, (255, 255, 255)), (0.55, (250, 252, 255)), (1.0, (206, 226, 250))])


def banner_frame(base, letters, s, lay, glow_x=None, strength=0.0):
    """One frame: the still banner, with a blue glow centred at glow_x when given."""
    size = base.size
    fill = letters_fill(size, s)
    img = base.copy()
    if glow_x is None:
        return paint(img, fill, letters).convert("RGB")
    x0, y0, x1, y1 = lay["name_bbox"]
    cy = (y0 + y1) / 2.0
    blob = ramp_radial(size, (glow_x * s, cy * s), 96 * s, 62 * s)
    blob_l = to_l(ImageMath.eval("(1.0 - b) * (1.0 - b) * st", b=blob, st=strength))
    # light in the air around the letters
    img = paint(img, (60, 150, 255), blob_l, 0.65)
    # a halo hugging the letters
    halo = blur(letters, 6 * s).point(lambda v: min(255, v * 3.2))
    halo = ImageChops.multiply(halo, blob_l)
    img = paint(img, (120, 200, 255), halo)
    # the letters themselves pick up the blue
    tinted = paint(fill, solid(size, (140, 200, 255)), blob_l, 0.85)
    img = paint(img, tinted, letters)
    return img.convert("RGB")


def draw_banner(path, s):
    base, letters, lay = banner_static(s)
    first = banner_frame(base, letters, s, lay)
    x0, _, x1, _ = lay["name_bbox"]
    glow = {}
    n = len(GLOW_FRAMES)
    for j, i in enumerate(GLOW_FRAMES):
        u = j / (n - 1)
        gx = (x1 + 30) + ((x0 - 30) - (x1 + 30)) * u  # right to left
        strength = 0.55 + 0.45 * math.sin(math.pi * (j + 1) / (n + 1))
        glow[i] = banner_frame(base, letters, s, lay, gx, strength)

    # One palette for all frames, so that the still frames stay identical to
    # the first and only the glow changes.
    sample = Image.new("RGB", (first.width, first.height * (1 + (n + 1) // 2)))
    sample.paste(first, (0, 0))
    for j, i in enumerate(list(GLOW_FRAMES)[::2]):
        sample.paste(glow[i], (0, first.height * (j + 1)))
    palimg = quantize(sample, 256)

    def index(im):
        return im.quantize(palette=palimg, dither=Image.Dither.FLOYDSTEINBERG)

    first_q = index(first)
    frames = [(0, 0, first_q)]
    shown = first_q
    for i in range(1, BANNER_FRAMES):
        if i in glow:
            changed = ImageChops.difference(glow[i], first).getbbox()
            target = first_q.copy()
            if changed:
                target.paste(index(glow[i]).crop(changed), changed[:2])
        else:
            target = first_q
        diff = ImageChops.difference(Image.frombytes("L", target.size, target.tobytes()),
                                     Image.frombytes("L", shown.size, shown.tobytes())).getbbox()
        if diff is None:
            # A frame that changes nothing still needs a picture: one pixel
            # rewritten with the value it already has.
            diff = (0, 0, 1, 1)
        frames.append((diff[0], diff[1], target.crop(diff)))
        shown = target
    write_gif(path, first.size, palimg.getpalette(), frames, delay_cs=10, loop=0)
    return first


# ---------------------------------------------------------------------------
# 48 x 48 icons. Drawn in a 48-unit coordinate system at k = s * SS.


def icon_canvas(s):
    k = s * SS
    return Image.new("RGBA", (48 * k, 48 * k), (0, 0, 0, 0)), k


def shield_path():
    top = bezier((8.0, 8.5), (16, 5.2), (32, 5.2), (40.0, 8.5), 20)
    right = [(40.0, 8.5), (40.0, 21.0)] + bezier((40.0, 21.0), (40.0, 33.0), (32.0, 40.0), (24.0, 45.5), 24)[1:]
    left = bezier((24.0, 45.5), (16.0, 40.0), (8.0, 33.0), (8.0, 21.0), 24)[1:] + [(8.0, 8.5)]
    return top + right[1:] + left[1:-1]


def icon_shield(s):
    img, k = icon_canvas(s)
    size = img.size
    path = shield_path()
    outer = mask_polygon(size, path, k)
    outline = union(outer, mask_stroke(size, path, 1.6, k, closed=True))
    rim_band = mask_stroke(size, path, 5.0, k, closed=True)
    inner = subtract(outer, rim_band)

    img = paint(img, (12, 36, 92), outline)
    # steel-blue rim, lit from the upper left
    rim = colorize(ramp_linear(size, (8 * k, 6 * k), (40 * k, 44 * k)),
                   [(0.0, (236, 244, 255)), (0.4, (170, 192, 222)), (1.0, (84, 108, 150))])
    img = paint(img, rim, outer)

    # stripes: blue and white, five across
    stripes = new_mask(size)
    d = ImageDraw.Draw(stripes)
    for i in range(5):
        if i % 2 == 0:
            x0 = 10.5 + i * 5.4
            d.rectangle([x0 * k, 0, (x0 + 5.4) * k - 1, 48 * k], fill=255)
    white = colorize(ramp_linear(size, (0, 8 * k), (0, 44 * k)),
                     [(0.0, (255, 255, 255)), (1.0, (206, 220, 240))])
    blue = colorize(ramp_linear(size, (0, 8 * k), (0, 44 * k)),
                    [(0.0, (70, 146, 236)), (0.5, (34, 104, 204)), (1.0, (16, 62, 150))])
    img = paint(img, white, inner)
    img = paint(img, blue, intersect(inner, stripes))
    # shade the right half, light the upper left
    shade = colorize(ramp_linear(size, (20 * k, 0), (40 * k, 0)),
                     [(0.0, (0, 20, 60, 0)), (1.0, (0, 20, 60, 70))])
    img = paint(img, shade, inner)
    # inner edge line of the rim
    inner_edge = subtract(inner, subtract(outer, mask_stroke(size, path, 6.4, k, closed=True)))
    img = paint(img, (40, 70, 130), inner_edge, 0.7)
    # glossy highlight over the upper part
    gloss = intersect(inner, mask_ellipse(size, 17, 5, 20, 17, k))
    gl = colorize(ramp_linear(size, (0, 8 * k), (0, 22 * k)),
                  [(0.0, (255, 255, 255, 150)), (1.0, (255, 255, 255, 20))])
    img = paint(img, gl, gloss)
    return img


def icon_dial(s):
    img, k = icon_canvas(s)
    size = img.size
    c = 24.0
    img = paint(img, (90, 56, 0), mask_ellipse(size, c, c, 21.6, 21.6, k))
    gold = colorize(ramp_linear(size, (6 * k, 4 * k), (42 * k, 44 * k)),
                    [(0.0, (255, 244, 178)), (0.3, (246, 206, 84)), (0.55, (212, 158, 30)),
                     (0.75, (250, 214, 104)), (1.0, (150, 98, 8))])
    img = paint(img, gold, mask_ellipse(size, c, c, 20.8, 20.8, k))
    # inner bevel of the rim, turned the other way
    gold2 = colorize(ramp_linear(size, (40 * k, 42 * k), (8 * k, 6 * k)),
                     [(0.0, (255, 236, 150)), (0.5, (214, 160, 36)), (1.0, (140, 90, 6))])
    img = paint(img, gold2, mask_ellipse(size, c, c, 17.6, 17.6, k))
    img = paint(img, (100, 20, 10), mask_ellipse(size, c, c, 16.2, 16.2, k))
    face = colorize(ramp_radial(size, (19 * k, 17 * k), 22 * k),
                    [(0.0, (255, 120, 104)), (0.35, (232, 40, 34)), (0.8, (176, 14, 14)), (1.0, (120, 6, 8))])
    img = paint(img, face, mask_ellipse(size, c, c, 15.5, 15.5, k))
    # ticks along a 270-degree scale
    ticks = new_mask(size)
    small = new_mask(size)
    for i in range(11):
        a = math.radians(135 + 27 * i)
        r0 = 10.6 if i % 2 == 0 else 12.0
        m = ticks if i % 2 == 0 else small
        m.paste(union(m, mask_stroke(size, [(c + r0 * math.cos(a), c + r0 * math.sin(a)),
                                            (c + 13.6 * math.cos(a), c + 13.6 * math.sin(a))],
                                     1.5 if i % 2 == 0 else 1.0, k, caps=False)))
    img = paint(img, (255, 255, 255), ticks, 0.95)
    img = paint(img, (255, 230, 220), small, 0.8)
    # pointer towards the upper right
    a = math.radians(-48)
    tip = (c + 13.0 * math.cos(a), c + 13.0 * math.sin(a))
    back = (c - 4.0 * math.cos(a), c - 4.0 * math.sin(a))
    n = (-math.sin(a), math.cos(a))
    needle = [tip, (c + 2.3 * n[0], c + 2.3 * n[1]), back, (c - 2.3 * n[0], c - 2.3 * n[1])]
    nm = mask_polygon(size, needle, k)
    img = paint(img, (60, 10, 0), blur(shift(nm, 0.8 * k, 1.2 * k), 0.8 * k), 0.6)
    img = paint(img, (120, 40, 0), union(nm, mask_stroke(size, needle, 0.9, k, closed=True)))
    orange = colorize(ramp_linear(size, (c * k + n[0] * 2 * k, c * k + n[1] * 2 * k),
                                  (c * k - n[0] * 2 * k, c * k - n[1] * 2 * k)),
                      [(0.0, (255, 210, 110)), (0.5, (255, 150, 24)), (1.0, (224, 96, 0))])
    img = paint(img, orange, nm)
    # hub
    img = paint(img, (90, 56, 0), mask_ellipse(size, c, c, 3.6, 3.6, k))
    hub = colorize(ramp_radial(size, (22.8 * k, 22.6 * k), 3.6 * k),
                   [(0.0, (255, 248, 200)), (0.6, (232, 180, 50)), (1.0, (160, 104, 10))])
    img = paint(img, hub, mask_ellipse(size, c, c, 2.9, 2.9, k))
    # glass reflection
    glass = intersect(mask_ellipse(size, c, c, 15.5, 15.5, k), mask_ellipse(size, 22, 13, 15, 9.5, k))
    gl = colorize(ramp_linear(size, (0, 8 * k), (0, 22 * k)),
                  [(0.0, (255, 255, 255, 110)), (1.0, (255, 255, 255, 0))])
    img = paint(img, gl, glass)
    return img


def icon_checklist(s):
    img, k = icon_canvas(s)
    size = img.size
    fold = 8.0
    sheet = [(8.5, 3.5), (39.5 - fold, 3.5), (39.5, 3.5 + fold), (39.5, 44.5), (8.5, 44.5)]
    sm = mask_polygon(size, sheet, k)
    img = paint(img, (20, 30, 60), blur(shift(sm, 1.2 * k, 1.4 * k), 1.0 * k), 0.45)
    img = paint(img, (84, 96, 122), union(sm, mask_stroke(size, sheet, 1.4, k, closed=True)))
    paper = colorize(ramp_linear(size, (8 * k, 3 * k), (40 * k, 45 * k)),
                     [(0.0, (255, 255, 255)), (0.6, (244, 247, 252)), (1.0, (214, 222, 236))])
    img = paint(img, paper, sm)
    # the folded corner
    flap = [(39.5 - fold, 3.5), (39.5 - fold, 3.5 + fold), (39.5, 3.5 + fold)]
    fm = mask_polygon(size, flap, k)
    img = paint(img, (40, 50, 80), blur(shift(fm, -0.6 * k, 0.8 * k), 0.8 * k), 0.35)
    img = paint(img, (84, 96, 122), union(fm, mask_stroke(size, flap, 1.0, k, closed=True)))
    fl = colorize(ramp_linear(size, ((39.5 - fold) * k, 3.5 * k), ((39.5 - fold / 2) * k, (3.5 + fold / 2) * k)),
                  [(0.0, (250, 252, 255)), (1.0, (196, 206, 224))])
    img = paint(img, fl, fm)
    # header bar and four rows, each with a box and a line of "text"
    head = mask_rrect(size, 12.5, 7.5, 28.0, 10.5, 1.2, k)
    img = paint(img, (46, 118, 199), head, 0.85)
    rows = [16.0, 23.5, 31.0, 38.5]
    for j, y in enumerate(rows):
        box = mask_rrect(size, 12.0, y - 2.6, 17.6, y + 3.0, 0.9, k)
        img = paint(img, (110, 122, 150), box)
        img = paint(img, (255, 255, 255), mask_rrect(size, 12.9, y - 1.7, 16.7, y + 2.1, 0.5, k))
        length = [15.5, 12.0, 14.0, 10.0][j]
        line = mask_rrect(size, 20.0, y - 0.2, 20.0 + length, y + 1.7, 0.8, k)
        img = paint(img, (150, 162, 186), line)
    # two red check marks on the first and third rows
    for y in (rows[0], rows[2]):
        pts = [(11.6, y - 0.4), (14.4, y + 2.8), (20.2, y - 5.0)]
        img = paint(img, (110, 0, 0), mask_stroke(size, pts, 3.6, k))
        red = colorize(ramp_linear(size, (0, (y - 5) * k), (0, (y + 3) * k)),
                       [(0.0, (255, 90, 70)), (1.0, (206, 10, 10))])
        img = paint(img, red, mask_stroke(size, pts, 2.2, k))
    return img


def gear_points(cx, cy, r_out, r_root, teeth, phase, tip=0.42, base=0.62):
    pts = []
    pitch = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * pitch
        hb, ht = pitch * base / 2, pitch * tip / 2
        for t in range(4):  # root arc between teeth
            aa = a - pitch / 2 + (pitch / 2 - hb) * t / 3
            pts.append((cx + r_root * math.cos(aa), cy + r_root * math.sin(aa)))
        pts.append((cx + r_root * math.cos(a - hb), cy + r_root * math.sin(a - hb)))
        for t in range(5):  # tip arc
            aa = a - ht + 2 * ht * t / 4
            pts.append((cx + r_out * math.cos(aa), cy + r_out * math.sin(aa)))
        pts.append((cx + r_root * math.cos(a + hb), cy + r_root * math.sin(a + hb)))
        for t in range(1, 4):
            aa = a + hb + (pitch / 2 - hb) * t / 3
            pts.append((cx + r_root * math.cos(aa), cy + r_root * math.sin(aa)))
    return pts


def draw_gear(img, k, cx, cy, r_out, r_root, teeth, phase, hole):
    size = img.size
    pts = gear_points(cx, cy, r_out, r_root, teeth, phase)
    body = mask_polygon(size, pts, k)
    hole_m = mask_ellipse(size, cx, cy, hole, hole, k)
    outline = subtract(union(body, mask_stroke(size, pts, 1.5, k, closed=True)),
                       mask_ellipse(size, cx, cy, hole - 0.75, hole - 0.75, k))
    img = paint(img, (10, 20, 50), blur(shift(outline, 1.0 * k, 1.3 * k), 1.0 * k), 0.4)
    img = paint(img, (44, 56, 84), outline)
    metal = colorize(ramp_linear(size, ((cx - r_out) * k, (cy - r_out) * k), ((cx + r_out) * k, (cy + r_out) * k)),
                     [(0.0, (232, 240, 252)), (0.45, (164, 182, 210)), (1.0, (92, 110, 146))])
    body = subtract(body, hole_m)
    img = paint(img, metal, body)
    # raised hub ring
    ring_o = mask_ellipse(size, cx, cy, r_root * 0.66, r_root * 0.66, k)
    img = paint(img, (60, 74, 104), ring_o, 0.75)
    hub = colorize(ramp_linear(size, ((cx + r_root) * k, (cy + r_root) * k), ((cx - r_root) * k, (cy - r_root) * k)),
                   [(0.0, (230, 238, 250)), (0.5, (150, 168, 198)), (1.0, (104, 122, 158))])
    img = paint(img, hub, subtract(mask_ellipse(size, cx, cy, r_root * 0.66 - 0.8, r_root * 0.66 - 0.8, k),
                                   mask_ellipse(size, cx, cy, hole + 0.8, hole + 0.8, k)))
    return img


def icon_gears(s):
    img, k = icon_canvas(s)
    size = img.size
    img = draw_gear(img, k, 19.0, 18.5, 15.5, 12.2, 10, 0.1, 3.6)
    img = draw_gear(img, k, 34.5, 32.0, 10.8, 8.2, 8, 0.52, 2.6)
    # pause badge at the lower left
    bx, by, br = 12.5, 36.0, 9.0
    img = paint(img, (10, 20, 50), blur(shift(mask_ellipse(size, bx, by, br, br, k), 1.0 * k, 1.3 * k), 1.0 * k), 0.4)
    img = paint(img, (10, 44, 110), mask_ellipse(size, bx, by, br + 0.8, br + 0.8, k))
    disc = colorize(ramp_linear(size, (0, (by - br) * k), (0, (by + br) * k)),
                    [(0.0, (120, 184, 252)), (0.5, (46, 118, 212)), (1.0, (20, 72, 168))])
    img = paint(img, (236, 244, 255), mask_ellipse(size, bx, by, br, br, k))
    img = paint(img, disc, mask_ellipse(size, bx, by, br - 1.2, br - 1.2, k))
    bars = union(mask_rrect(size, bx - 3.6, by - 4.2, bx - 1.0, by + 4.2, 0.6, k),
                 mask_rrect(size, bx + 1.0, by - 4.2, bx + 3.6, by + 4.2, 0.6, k))
    img = paint(img, (0, 30, 90), shift(bars, 0, 0.6 * k), 0.5)
    img = paint(img, (255, 255, 255), bars)
    gloss = intersect(mask_ellipse(size, bx, by, br - 1.2, br - 1.2, k), mask_ellipse(size, bx, by - 5, 7, 4.6, k))
    img = paint(img, (255, 255, 255), gloss, 0.3)
    return img


def draw_beetle(img, k, ox=0.0, oy=0.0, sc=1.0, thin=1.0):
    """A yellow beetle seen from above, head up, in a 48-unit box whose
    origin is moved to (ox, oy) and scaled by sc. thin scales the legs and
    the outlines, which need to be heavier in the smallest program icons."""
    size = img.size

    def P(x, y):
        return (ox + x * sc, oy + y * sc)

    def pts(seq):
        return [P(x, y) for x, y in seq]

    def ell(cx, cy, rx, ry):
        c = P(cx, cy)
        return mask_ellipse(size, c[0], c[1], rx * sc, ry * sc, k)

    dark = (38, 28, 8)
    legs = new_mask(size)
    for side in (-1, 1):
        for seq in ([(4.6, 20.5), (10.5, 15.5), (12.5, 10.0)],
                    [(6.0, 27.5), (14.5, 27.0), (17.0, 31.0)],
                    [(6.5, 34.5), (12.5, 40.5), (14.0, 45.0)]):
            leg = [(24 - side * x, y) for x, y in seq]
            legs = union(legs, mask_stroke(size, pts(leg), 2.1 * sc * thin, k))
        ant = bezier((24 - side * 2.5, 9.5), (24 - side * 4.5, 5.0), (24 - side * 8.0, 3.0), (24 - side * 10.5, 3.2), 12)
        legs = union(legs, mask_stroke(size, pts(ant), 1.4 * sc * thin, k))
    img = paint(img, dark, legs)

    head = ell(24, 11.5, 5.0, 4.2)
    thorax = ell(24, 17.5, 8.8, 5.4)
    shell = ell(24, 30.5, 12.4, 14.2)
    body_out = union(ell(24, 11.5, 5.0 + 0.9 * thin, 4.2 + 0.9 * thin), ell(24, 17.5, 8.8 + 0.9 * thin, 5.4 + 0.9 * thin),
                     ell(24, 30.5, 12.4 + 0.9 * thin, 14.2 + 0.9 * thin))
    img = paint(img, (20, 14, 2), blur(shift(body_out, 0.9 * k * sc, 1.2 * k * sc), 1.0 * k * sc), 0.35)
    img = paint(img, dark, body_out)
    c = P(22, 9)
    hd = colorize(ramp_radial(size, (c[0] * k, c[1] * k), 7 * sc * k),
                  [(0.0, (120, 104, 80)), (0.5, (60, 48, 26)), (1.0, (24, 18, 6))])
    img = paint(img, hd, head)
    c = P(21, 15)
    th = colorize(ramp_radial(size, (c[0] * k, c[1] * k), 11 * sc * k),
                  [(0.0, (140, 120, 80)), (0.35, (74, 60, 30)), (1.0, (26, 20, 6))])
    img = paint(img, th, thorax)
    c = P(19, 23)
    sh = colorize(ramp_radial(size, (c[0] * k, c[1] * k), 22 * sc * k),
                  [(0.0, (255, 250, 176)), (0.3, (255, 220, 52)), (0.7, (240, 176, 10)), (1.0, (190, 118, 0))])
    img = paint(img, sh, shell)
    # seam between the wing covers and the spots
    seam = mask_stroke(size, pts([(24, 17.5), (24, 44.0)]), 1.0 * sc * thin, k, caps=False)
    img = paint(img, (120, 74, 0), intersect(seam, shell))
    spots = union(ell(18.0, 26.0, 2.4, 2.6), ell(30.0, 26.0, 2.4, 2.6), ell(17.2, 35.0, 2.0, 2.2),
                  ell(30.8, 35.0, 2.0, 2.2), ell(24.0, 41.0, 1.6, 1.4))
    img = paint(img, (34, 24, 4), intersect(spots, shell))
    # highlights
    img = paint(img, (255, 255, 240), intersect(ell(18.5, 23.5, 3.0, 5.5), shell), 0.55)
    img = paint(img, (255, 255, 255), ell(21.5, 15.5, 2.6, 1.3), 0.35)
    return img


def icon_beetle_check(s):
    img, k = icon_canvas(s)
    size = img.size
    img = draw_beetle(img, k, -2.0, -1.0, 0.9)
    box = mask_rrect(size, 26.0, 26.5, 45.0, 45.5, 3.0, k)
    img = paint(img, (10, 20, 50), blur(shift(box, 1.0 * k, 1.3 * k), 1.0 * k), 0.45)
    img = paint(img, (70, 84, 114), mask_rrect(size, 25.3, 25.8, 45.7, 46.2, 3.6, k))
    paper = colorize(ramp_linear(size, (0, 26 * k), (0, 46 * k)),
                     [(0.0, (255, 255, 255)), (1.0, (218, 228, 242))])
    img = paint(img, paper, box)
    pts = [(29.5, 35.5), (34.0, 40.8), (44.5, 26.0)]
    img = paint(img, (10, 40, 100), mask_stroke(size, pts, 4.8, k))
    blue = colorize(ramp_linear(size, (0, 26 * k), (0, 42 * k)),
                    [(0.0, (110, 176, 250)), (1.0, BRAND_BLUE)])
    img = paint(img, blue, mask_stroke(size, pts, 3.2, k))
    return img


def icon_beetle_clock(s):
    img, k = icon_canvas(s)
    size = img.size
    img = draw_beetle(img, k, -2.0, -1.0, 0.9)
    cx, cy, r = 34.5, 34.5, 11.0
    img = paint(img, (10, 20, 50), blur(shift(mask_ellipse(size, cx, cy, r, r, k), 1.0 * k, 1.3 * k), 1.0 * k), 0.45)
    img = paint(img, (14, 46, 110), mask_ellipse(size, cx, cy, r + 0.7, r + 0.7, k))
    rim = colorize(ramp_linear(size, ((cx - r) * k, (cy - r) * k), ((cx + r) * k, (cy + r) * k)),
                   [(0.0, (130, 190, 255)), (0.5, BRAND_BLUE), (1.0, (20, 70, 150))])
    img = paint(img, rim, mask_ellipse(size, cx, cy, r, r, k))
    face = colorize(ramp_radial(size, ((cx - 3) * k, (cy - 3) * k), 12 * k),
                    [(0.0, (255, 255, 255)), (0.7, (244, 247, 252)), (1.0, (206, 216, 234))])
    img = paint(img, face, mask_ellipse(size, cx, cy, r - 2.2, r - 2.2, k))
    ticks = new_mask(size)
    for i in range(12):
        a = math.radians(30 * i)
        r0 = 6.0 if i % 3 == 0 else 7.0
        ticks = union(ticks, mask_stroke(size, [(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                                                (cx + 8.0 * math.cos(a), cy + 8.0 * math.sin(a))],
                                         1.2 if i % 3 == 0 else 0.8, k, caps=False))
    img = paint(img, (40, 56, 90), ticks)
    hands = union(mask_stroke(size, [(cx, cy), (cx - 3.4, cy - 3.0)], 1.7, k),
                  mask_stroke(size, [(cx, cy), (cx + 1.8, cy - 6.4)], 1.2, k))
    img = paint(img, (20, 30, 56), hands)
    img = paint(img, (220, 30, 30), mask_stroke(size, [(cx - 1.5, cy + 1.6), (cx + 4.6, cy + 5.2)], 0.6, k))
    img = paint(img, (20, 30, 56), mask_ellipse(size, cx, cy, 1.3, 1.3, k))
    gl = intersect(mask_ellipse(size, cx, cy, r - 2.2, r - 2.2, k), mask_ellipse(size, cx - 1, cy - 6, 8, 4.5, k))
    img = paint(img, (255, 255, 255), gl, 0.35)
    return img


def icon_beetle_crosshair(s):
    img, k = icon_canvas(s)
    size = img.size
    img = draw_beetle(img, k, 0.0, 0.0, 1.0)
    cx, cy = 24.0, 26.5
    ring_r = 15.5
    lines = []
    for a0 in (0, 90, 180, 270):
        a = math.radians(a0)
        lines.append([(cx + 7.5 * math.cos(a), cy + 7.5 * math.sin(a)),
                      (cx + 22.0 * math.cos(a), cy + 22.0 * math.sin(a))])
    ring_dark = mask_stroke(size, arc_pts(cx, cy, ring_r, 0, 2 * math.pi, 96), 3.8, k, closed=True)
    ring = mask_stroke(size, arc_pts(cx, cy, ring_r, 0, 2 * math.pi, 96), 2.2, k, closed=True)
    dark = ring_dark
    bright = ring
    for ln in lines:
        dark = union(dark, mask_stroke(size, ln, 3.4, k))
        bright = union(bright, mask_stroke(size, ln, 1.8, k))
    dot_dark = mask_ellipse(size, cx, cy, 1.9, 1.9, k)
    dot = mask_ellipse(size, cx, cy, 1.1, 1.1, k)
    img = paint(img, (0, 60, 10), union(dark, dot_dark))
    green = colorize(ramp_linear(size, (0, 8 * k), (0, 45 * k)),
                     [(0.0, (150, 255, 140)), (0.5, (50, 214, 70)), (1.0, (20, 150, 40))])
    img = paint(img, green, union(bright, dot))
    return img


# ---------------------------------------------------------------------------
# Rollover button faces (100 x 20)

BUTTON_SIZE = (100, 20)
BUTTON_RADIUS = 6.0


def button_face(s, hover, label):
    k = s * SS
    W, H = BUTTON_SIZE
    big = (W * k, H * k)
    img = Image.new("RGBA", big, (0, 0, 0, 0))
    outer = mask_rrect(big, 0, 0, W, H, BUTTON_RADIUS, k)
    inner = mask_rrect(big, 1, 1, W - 1, H - 1, BUTTON_RADIUS - 1, k)
    lip = mask_rrect(big, 2, 2, W - 2, H - 2, BUTTON_RADIUS - 2, k)
    ramp = ramp_linear(big, (0, 1 * k), (0, (H - 1) * k))
    if hover:
        img = paint(img, BRAND_BLUE, outer)
        body = colorize(ramp, [(0.0, (255, 255, 255)), (0.48, (248, 251, 255)), (0.52, (232, 241, 253)),
                               (1.0, (242, 248, 255))], smooth=False)
        img = paint(img, body, inner)
        img = paint(img, (255, 255, 255), subtract(inner, shift(lip, 0, 0.6 * k)), 0.9)
    else:
        img = paint(img, (18, 64, 132), outer)
        body = colorize(ramp, [(0.0, (118, 174, 240)), (0.48, (70, 138, 222)), (0.52, (46, 118, 199)),
                               (1.0, (58, 132, 214))], smooth=False)
        img = paint(img, body, inner)
        # bright lip along the top inner edge
        img = paint(img, (255, 255, 255), subtract(inner, shift(lip, 0, 0.6 * k)), 0.45)
    img = reduce(img, (W * s, H * s))
    if label:
        f = font("sans-bold", 11 * s)
        cap = f.getbbox("H", anchor="ls")
        cap_h = -cap[1]
        base = int(round((H * s + cap_h) / 2.0))
        tw = f.getlength(label)
        x = int(round((W * s - tw) / 2.0))
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        if hover:
            d.text((x, base + s), label, font=f, fill=(255, 255, 255, 200), anchor="ls")
            d.text((x, base), label, font=f, fill=BRAND_BLUE + (255,), anchor="ls")
        else:
            d.text((x, base + s), label, font=f, fill=(10, 44, 110, 170), anchor="ls")
            top = Image.new("RGBA", img.size, (0, 0, 0, 0))
            ImageDraw.Draw(top).text((x, base), label, font=f, fill=(255, 255, 255, 255), anchor="ls")
            layer = Image.alpha_composite(layer, top)
        img = Image.alpha_composite(img, layer)
    return img


# ---------------------------------------------------------------------------
# Message box background (450 x 165)

MSGBOX_SIZE = (450, 165)
MSGBOX_STOPS = [(0.0, (44, 98, 184)), (0.45, (26, 70, 150)), (1.0, (10, 36, 92))]


def msgbox_background(s):
    k = s * SS
    W, H = MSGBOX_SIZE
    big = (W * k, H * k)
    img = colorize(ramp_linear(big, (0, 0), (0, H * k)), MSGBOX_STOPS)

    # the globe, lower right
    gx, gy, gr = 362.0, 112.0, 104.0
    halo = colorize(ramp_radial(big, (gx * k, gy * k), (gr + 26) * k),
                    [(0.0, (90, 160, 255, 0)), (0.78, (90, 160, 255, 0)), (0.84, (90, 160, 255, 60)),
                     (1.0, (90, 160, 255, 0))], smooth=False)
    img = Image.alpha_composite(img, halo)
    sphere = colorize(ramp_radial(big, ((gx - 40) * k, (gy - 46) * k), (gr * 1.75) * k),
                      [(0.0, (84, 150, 232)), (0.35, (46, 104, 196)), (0.75, (22, 60, 138)), (1.0, (12, 36, 94))])
    disc = mask_ellipse(big, gx, gy, gr, gr, k)
    img = paint(img, sphere, disc)
    img = paint(img, (150, 205, 255), globe_lines(big, gx, gy, gr, k, 0.9), 0.35)
    # a rim of light along the globe's upper left
    rim = subtract(disc, mask_ellipse(big, gx + 3, gy + 4, gr - 1, gr - 1, k))
    img = paint(img, (170, 215, 255), rim, 0.55)

    # the product name, large and grey, with a crosshair ring on the "o"
    nf = font("arial-bold", 66 * k)
    text = "Vantorel"
    tb = nf.getbbox(text, anchor="ls")
    tx = (W * k - (tb[2] - tb[0])) / 2.0 - tb[0]
    ty = 113 * k
    name = new_mask(big)
    ImageDraw.Draw(name).text((tx, ty), text, font=nf, fill=255, anchor="ls")
    img = paint(img, (4, 16, 50), blur(shift(name, 1.5 * k, 2 * k), 1.5 * k), 0.35)
    grey = colorize(ramp_linear(big, (0, 62 * k), (0, 113 * k)),
                    [(0.0, (176, 186, 202)), (1.0, (128, 140, 160))])
    img = paint(img, grey, name, 0.42)
    pre = nf.getlength("Vant")
    ob = nf.getbbox("o", anchor="ls")
    ocx = (tx + pre + (ob[0] + ob[2]) / 2.0) / k
    ocy = (ty + (ob[1] + ob[3]) / 2.0) / k
    ring_r = 26.0
    cross = mask_stroke(big, arc_pts(ocx, ocy, ring_r, 0, 2 * math.pi, 96), 2.6, k, closed=True)
    for a0 in (0, 90, 180, 270):
        a = math.radians(a0)
        cross = union(cross, mask_stroke(big, [(ocx + (ring_r - 8) * math.cos(a), ocy + (ring_r - 8) * math.sin(a)),
                                               (ocx + (ring_r + 7) * math.cos(a), ocy + (ring_r + 7) * math.sin(a))],
                                         2.0, k, caps=False))
    img = paint(img, (200, 212, 230), cross, 0.5)

    # the title strip: a rounded bar, bright at its top edge, deep below
    bar = mask_rrect(big, 5, 5, W - 5, 25, 9.5, k)
    img = paint(img, (4, 18, 56), blur(shift(bar, 0, 1.5 * k), 1.5 * k), 0.5)
    img = paint(img, (8, 30, 84), bar)
    bar_in = mask_rrect(big, 6, 6, W - 6, 24, 8.5, k)
    fill = colorize(ramp_linear(big, (0, 6 * k), (0, 24 * k)),
                    [(0.0, (164, 204, 250)), (0.12, (94, 150, 226)), (0.3, (44, 100, 190)),
                     (1.0, (20, 60, 142))])
    img = paint(img, fill, bar_in)
    shine = subtract(bar_in, shift(mask_rrect(big, 6, 6, W - 6, 24, 8.5, k), 0, 0.8 * k))
    img = paint(img, (255, 255, 255), shine, 0.5)

    # frame: a light line along the rounded outline that the window is cut to
    frame = subtract(mask_rrect(big, 0, 0, W, H, 20, k), mask_rrect(big, 1.5, 1.5, W - 1.5, H - 1.5, 18.5, k))
    img = paint(img, (120, 172, 240), frame, 0.8)

    img = reduce(img, (W * s, H * s))
    # white outside the rounded outline of about 10 px radius
    corners = ImageChops.invert(reduce(mask_rrect(big, 0, 0, W, H, 10, k), img.size))
    img = paint(img, (255, 255, 255), corners)
    return img.convert("RGB")


# ---------------------------------------------------------------------------
# Program icon and hand cursor

ICON_SIZES = (16, 24, 32, 48)


def program_icon(px):
    """A yellow beetle with a green pencil, at px x px, RGBA."""
    k = SS * 4 if px < 32 else SS * 2
    scale = px / 48.0
    kk = k * scale
    img = Image.new("RGBA", (px * k, px * k), (0, 0, 0, 0))
    thin = {16: 1.9, 24: 1.45, 32: 1.2, 48: 1.0}[px]
    img = draw_beetle(img, kk, -3.0, -3.0, 0.94, thin)
    size = img.size
    # pencil, lying from lower left (point) to upper right, over the beetle
    ang = math.radians(-42)
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux
    tipx, tipy = 16.5, 46.0
    wdt = 4.4 if px >= 32 else 5.2

    def pt(u, v):
        return (tipx + u * ux + v * nx, tipy + u * uy + v * ny)

    L = 38.0
    outline_w = 1.2 * thin
    body = [pt(9, -wdt), pt(L - 5, -wdt), pt(L - 5, wdt), pt(9, wdt)]
    cone = [pt(0, 0), pt(9, -wdt), pt(9, wdt)]
    lead = [pt(0, 0), pt(3.3, -wdt * 0.37), pt(3.3, wdt * 0.37)]
    ferrule = [pt(L - 5, -wdt), pt(L - 1.5, -wdt), pt(L - 1.5, wdt), pt(L - 5, wdt)]
    eraser = [pt(L - 1.5, -wdt), pt(L + 2.5, -wdt), pt(L + 3.5, -wdt + 1.2), pt(L + 3.5, wdt - 1.2),
              pt(L + 2.5, wdt), pt(L - 1.5, wdt)]
    allm = union(mask_polygon(size, body, kk), mask_polygon(size, cone, kk), mask_polygon(size, ferrule, kk),
                 mask_polygon(size, eraser, kk))
    edge = union(allm, mask_stroke(size, [pt(0, 0), pt(9, -wdt), pt(L + 2.5, -wdt), pt(L + 3.5, -wdt + 1.2),
                                          pt(L + 3.5, wdt - 1.2), pt(L + 2.5, wdt), pt(9, wdt), pt(0, 0)],
                                   outline_w * 2, kk, closed=True))
    img = paint(img, (10, 20, 10), blur(shift(edge, 1.0 * kk, 1.3 * kk), 1.0 * kk), 0.35)
    img = paint(img, (16, 56, 16), edge)
    side = colorize(ramp_linear(size, (pt(0, -wdt)[0] * kk, pt(0, -wdt)[1] * kk), (pt(0, wdt)[0] * kk, pt(0, wdt)[1] * kk)),
                    [(0.0, (150, 236, 120)), (0.32, (88, 200, 70)), (0.34, (56, 170, 48)), (0.66, (40, 146, 36)),
                     (0.68, (26, 116, 26)), (1.0, (18, 92, 20))], smooth=False)
    img = paint(img, side, mask_polygon(size, body, kk))
    wood = colorize(ramp_linear(size, (pt(0, -wdt)[0] * kk, pt(0, -wdt)[1] * kk), (pt(0, wdt)[0] * kk, pt(0, wdt)[1] * kk)),
                    [(0.0, (255, 232, 190)), (1.0, (214, 168, 110))])
    img = paint(img, wood, mask_polygon(size, cone, kk))
    img = paint(img, (50, 50, 56), mask_polygon(size, lead, kk))
    metal = colorize(ramp_linear(size, (pt(0, -wdt)[0] * kk, pt(0, -wdt)[1] * kk), (pt(0, wdt)[0] * kk, pt(0, wdt)[1] * kk)),
                     [(0.0, (248, 250, 252)), (0.5, (176, 184, 196)), (1.0, (110, 118, 132))])
    img = paint(img, metal, mask_polygon(size, ferrule, kk))
    pink = colorize(ramp_linear(size, (pt(0, -wdt)[0] * kk, pt(0, -wdt)[1] * kk), (pt(0, wdt)[0] * kk, pt(0, wdt)[1] * kk)),
                    [(0.0, (255, 190, 190)), (1.0, (214, 100, 110))])
    img = paint(img, pink, mask_polygon(size, eraser, kk))
    return reduce(img, (px, px))


CURSOR_PALETTE = [
    (0, 0, 0), (255, 255, 255), (236, 236, 240), (208, 210, 216), (170, 172, 180), (128, 130, 140),
    (84, 86, 96), (44, 46, 54), (8, 26, 84), (18, 58, 156), (40, 100, 220), (96, 152, 246),
    (164, 200, 255), (226, 236, 255), (190, 192, 198), (100, 104, 114),
]


def hand_cursor():
    """32 x 32 RGBA pointing hand; the finger tip is at (12, 1).

    A cursor must look crisp at 1:1, so the shapes are only used to decide
    which pixels belong to the glove and the cuff; the outline, the finger
    lines and the shading are then set pixel by pixel."""
    k = 8
    size = (32 * k, 32 * k)
    finger = mask_rrect(size, 10.0, 2.0, 15.0, 18.0, 2.5, k)
    knuckles = [mask_rrect(size, 15.0, 9.0, 19.2, 18.0, 2.0, k),
                mask_rrect(size, 19.2, 10.0, 23.4, 19.0, 2.0, k),
                mask_rrect(size, 23.4, 11.5, 27.0, 20.0, 1.8, k)]
    palm = mask_rrect(size, 8.0, 14.5, 27.0, 27.0, 3.5, k)
    thumb = mask_stroke(size, [(11.0, 21.5), (6.0, 16.5)], 4.6, k)
    cuff_big = mask_rrect(size, 9.0, 25.0, 26.0, 31.0, 1.0, k)

    def px(m):
        return m.resize((32, 32), Image.Resampling.BOX).point(lambda v: 255 if v >= 128 else 0)

    cuff = px(cuff_big)
    glove = subtract(px(union(finger, palm, thumb, *knuckles)), cuff)
    shape = union(glove, cuff)
    grown = union(shape, shift(shape, 1, 0), shift(shape, -1, 0), shift(shape, 0, 1), shift(shape, 0, -1))
    outline = subtract(grown, shape)

    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    # glove: white, greying towards the right and the lower edge
    light = colorize(ramp_linear((32, 32), (9, 6), (28, 26)),
                     [(0.0, (255, 255, 255)), (0.55, (244, 244, 248)), (1.0, (204, 206, 214))], smooth=False)
    img = paint(img, light, glove)
    right_edge = intersect(glove, shift(outline, -1, 0))
    img = paint(img, (208, 210, 216), right_edge)
    # the cuff: a bright top row, blue, and a deep blue bottom row
    cuff_fill = colorize(ramp_linear((32, 32), (0, 25), (0, 31)),
                         [(0.0, (96, 152, 246)), (0.3, (40, 100, 220)), (0.75, (40, 100, 220)), (1.0, (18, 58, 156))],
                         smooth=False)
    img = paint(img, cuff_fill, cuff)
    seam = intersect(cuff, shift(glove, 0, 1))
    img = paint(img, (0, 0, 0), seam)
    img = paint(img, (0, 0, 0), outline)
    d = ImageDraw.Draw(img)
    grey = (84, 86, 96, 255)
    # lines between the index finger and the folded fingers, and the thumb
    d.line([(15, 11), (15, 16)], fill=grey)
    d.line([(19, 12), (19, 17)], fill=grey)
    d.line([(23, 13), (23, 18)], fill=grey)
    d.line([(9, 19), (11, 21)], fill=grey)
    # soft grey creases at the base of the folded fingers
    d.line([(16, 20), (17, 20)], fill=(170, 172, 180, 255))
    d.line([(20, 21), (21, 21)], fill=(170, 172, 180, 255))
    return img


def write_cursor(path, rgba, hot):
    palimg = Image.new("P", (1, 1))
    flat = []
    for c in CURSOR_PALETTE:
        flat += list(c)
    palimg.putpalette(flat + [0] * (768 - len(flat)))
    q = rgba.convert("RGB").quantize(palette=palimg, dither=Image.Dither.NONE)
    idx = bytearray(q.tobytes())
    alpha = rgba.getchannel("A").tobytes()
    for i, a in enumerate(alpha):
        if a < 128:
            idx[i] = 0  # black under a set AND bit leaves the screen as it is
    data = dib(rgba, 4, flat, bytes(idx))
    write_icon_file(path, 2, [(32, 32, 16, hot[0], hot[1], data)])


def write_program_icon(path):
    low, high = [], []
    for px in ICON_SIZES:
        im = program_icon(px)
        pal, idx = indexed_with_mask(im, 256)
        low.append((px, px, 0, 1, 8, dib(im, 8, pal, idx)))
        high.append((px, px, 0, 1, 32, dib(im, 32)))
    write_icon_file(path, 1, low + high)


# ---------------------------------------------------------------------------
# Decoded copies.  Each file is a 16-byte header ("VPX1", then width, height
# and the number of Qt's QImage::Format, as little-endian 32-bit values)
# followed by the rows, top first, 4 bytes a pixel with nothing between rows:
# what QImage holds in memory on a little-endian machine for Format_RGB32
# (4; an opaque picture) or Format_ARGB32_Premultiplied (6; one with clear
# pixels), the two forms a 24- or 32-bit screen paints from.  The program
# wraps the embedded bytes in a QImage as they are, so they are stored
# uncompressed and every file is a whole number of 32-bit words long, which
# keeps each one aligned in the resource data.

DECODED = ["wizard_background.bmp", "banner.gif", "icon_shield.gif", "icon_dial.gif", "icon_checklist.gif",
           "icon_gears.gif", "icon_beetle_check.gif", "icon_beetle_clock.gif", "icon_beetle_crosshair.gif",
           "cancel_normal.gif", "cancel_hover.gif", "next_normal.gif", "next_hover.gif", "back_normal.gif",
           "back_hover.gif"]
FORMAT_RGB32 = 4
FORMAT_ARGB32_PREMULTIPLIED = 6


def premultiplied(r, g, b, a):
    """One pixel as Qt premultiplies it (qPremultiply), rounding included."""
    def channel(c):
        t = c * a
        return (t + (t >> 8) + 0x80) >> 8
    return channel(r), channel(g), channel(b), a


def write_decoded(name):
    """assets/decoded/<stem>.raw from the committed assets/<name>, its first frame."""
    with Image.open(os.path.join(ASSETS, name)) as im:
        im.seek(0)
        rgba = im.convert("RGBA")
    alpha = rgba.getchannel("A")
    if alpha.getextrema()[0] == 255:
        fmt, pixels = FORMAT_RGB32, rgba.tobytes("raw", "BGRA")
    else:
        fmt, out = FORMAT_ARGB32_PREMULTIPLIED, bytearray()
        for r, g, b, a in rgba.getdata():
            r, g, b, a = premultiplied(r, g, b, a)
            out += bytes((b, g, r, a))
        pixels = bytes(out)
    folder = os.path.join(ASSETS, "decoded")
    os.makedirs(folder, exist_ok=True)
    stem = os.path.splitext(name)[0]
    with open(os.path.join(folder, stem + ".raw"), "wb") as f:
        f.write(b"VPX1" + struct.pack("<III", rgba.width, rgba.height, fmt) + pixels)
    return "decoded/" + stem + ".raw"


def write_all_decoded():
    written = [write_decoded(n) for n in DECODED]
    lines = ['<RCC>', '    <qresource prefix="/assets">']
    lines += ['        <file compression-algorithm="none">%s</file>' % n for n in sorted(written)]
    lines += ['    </qresource>', '</RCC>', '']
    with open(os.path.join(ASSETS, "decoded.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    return written


def main():
    if sys.argv[1:] == ["--decoded-only"]:
        for n in write_all_decoded():
            print("assets/" + n)
        return 0

    os.makedirs(ASSETS, exist_ok=True)
    written = []

    def out(name):
        written.append(name)
        return os.path.join(ASSETS, name)

    def variants(stem, ext):
        return [(1, stem + "." + ext), (2, stem + "@2x." + ext)]

    icons = [("icon_shield", icon_shield), ("icon_dial", icon_dial), ("icon_checklist", icon_checklist),
             ("icon_gears", icon_gears), ("icon_beetle_check", icon_beetle_check),
             ("icon_beetle_clock", icon_beetle_clock), ("icon_beetle_crosshair", icon_beetle_crosshair)]
    # The other icons stand on the panels' heads and in the welcome row,
    # pale to mid blue; their soft edges are blended over a blue from the
    # middle of that range.
    icon_matte = (96, 144, 214)
    buttons = [("cancel", "Cancel", 11), ("next", "Next >", 528), ("back", "", 408)]

    for s in (1, 2):
        sfx = "" if s == 1 else "@2x"
        win = window_background(s)
        save_bmp(out("wizard_background%s.bmp" % sfx), win)
        save_bmp(out("panel_background%s.bmp" % sfx), panel_background(s))
        draw_banner(out("banner%s.gif" % sfx), s)
        for stem, fn in icons:
            # The crosshair beetle stands only in the pale strip under the banner.
            matte = win.getpixel((620 * s, 22 * s)) if stem == "icon_beetle_crosshair" else icon_matte
            save_gif_transparent(out("%s%s.gif" % (stem, sfx)), reduce(fn(s), (48 * s, 48 * s)), matte)
        # Soft corners are blended over the window background at the button row.
        for stem, label, x in buttons:
            ground = win.getpixel(((x + 50) * s, 506 * s))
            save_gif_transparent(out("%s_normal%s.gif" % (stem, sfx)), button_face(s, False, label), ground)
            save_gif_transparent(out("%s_hover%s.gif" % (stem, sfx)), button_face(s, True, label), ground)
        box = msgbox_background(s)
        save_bmp(out("msgbox_background%s.bmp" % sfx), box)
        ground = box.getpixel((164 * s, 148 * s))
        save_gif_transparent(out("ok_normal%s.gif" % sfx), button_face(s, False, "OK"), ground)
        save_gif_transparent(out("ok_hover%s.gif" % sfx), button_face(s, True, "OK"), ground)

    write_program_icon(out("vantorel.ico"))
    write_cursor(out("hand.cur"), hand_cursor(), (12, 1))

    lines = ['<RCC>', '    <qresource prefix="/assets">']
    lines += ['        <file>%s</file>' % n for n in sorted(written)]
    lines += ['    </qresource>', '</RCC>', '']
    with open(os.path.join(ASSETS, "assets.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    written += write_all_decoded()
    for n in sorted(written):
        print("assets/" + n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
