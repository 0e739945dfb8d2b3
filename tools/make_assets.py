#!/usr/bin/env python3
"""Draws the app's images into assets/ as PNG files. Run again after changing a shape."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')


def write_png(name, w, h, pixels):
    """pixels: bytearray of w*h*4 RGBA."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += pixels[y * w * 4:(y + 1) * w * 4]

    def chunk(kind, data):
        c = kind + data
        return struct.pack('>I', len(data)) + c + struct.pack('>I', zlib.crc32(c) & 0xFFFFFFFF)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(png)


class Img:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = (y * self.w + x) * 4
        da = self.px[i + 3] / 255.0
        oa = a + da * (1 - a)
        for k in range(3):
            src = rgb[k] / 255.0
            dst = self.px[i + k] / 255.0
            v = (src * a + dst * da * (1 - a)) / oa if oa > 0 else 0
            self.px[i + k] = int(round(v * 255))
        self.px[i + 3] = int(round(oa * 255))

    def fill(self, rgb, x0=0, y0=0, x1=None, y1=None):
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = (y * self.w + x) * 4
                self.px[i:i + 4] = bytes((rgb[0], rgb[1], rgb[2], 255))

    def rounded(self, x0, y0, x1, y1, r, colour_at, ring=None):
        """Anti-aliased rounded box; colour_at(x, y) gives the colour; ring: only a border."""
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2, (y1 - y0) / 2
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                qx = abs(x + 0.5 - cx) - (hx - r)
                qy = abs(y + 0.5 - cy) - (hy - r)
                d = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
                a = min(max(0.5 - d, 0), 1)
                if ring is not None:
                    a *= min(max(0.5 + d + ring, 0), 1)
                self.blend(x, y, colour_at(x, y), a)

    def disc(self, cx, cy, r, rgb, ring=None):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r
                a = min(max(0.5 - d, 0), 1)
                if ring is not None:
                    a *= min(max(0.5 + d + ring, 0), 1)
                self.blend(x, y, rgb, a)

    def polygon(self, pts, rgb, ox=0, oy=0, samples=4):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
            for x in range(int(min(xs)) - 1, int(max(xs)) + 2):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        px = x + (sx + 0.5) / samples
                        py = y + (sy + 0.5) / samples
                        if inside(pts, px, py):
                            hits += 1
                self.blend(x + ox, y + oy, rgb, hits / samples ** 2)


def inside(pts, x, y):
    c = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def gradient(top, bottom, y0, y1):
    def at(_x, y):
        t = min(max((y - y0) / max(y1 - y0, 1), 0), 1)
        return tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
    return at


def white(_x, _y):
    return (255, 255, 255)


NAVY = (24, 34, 52)
PAPER = (252, 249, 240)


def backdrop():
    img = Img(1918, 1080)
    img.fill(NAVY)
    img.fill(PAPER, 0, 200, 1918, 850)   # grid rows 0..4
    img.fill(PAPER, 0, 850, 548, 980)    # cells 35 and 36
    # a quiet band behind the header's texts
    for y in range(0, 200):
        for x in range(0, 1918):
            i = (y * 1918 + x) * 4
            t = y / 200
            img.px[i:i + 3] = bytes(int(NAVY[k] * (0.75 + 0.25 * t)) for k in range(3))
    write_png('backdrop.png', img.w, img.h, img.px)


def transparent(name, w, h):
    img = Img(w, h)
    write_png(name, w, h, img.px)


def cell_frame():
    img = Img(274, 130)
    img.rounded(1, 1, 273, 129, 10, white, ring=2.2)
    write_png('sprite0.png', img.w, img.h, img.px)


def narrow_cell():
    """The upright layout's cells: seven across a canvas 1080 wide."""
    img = Img(154, 130)
    img.rounded(1, 1, 153, 129, 10, white, ring=2.2)
    write_png('cell_frame_narrow.png', img.w, img.h, img.px)
    img = Img(154, 130)
    img.rounded(3, 3, 151, 127, 9, white)
    write_png('cell_narrow.png', img.w, img.h, img.px)


def mark():
    img = Img(20, 20)
    img.disc(10, 10, 9, (255, 255, 255))
    write_png('mark.png', img.w, img.h, img.px)


def cell_background():
    img = Img(274, 130)
    img.rounded(3, 3, 271, 127, 9, white)
    write_png('sprite3.png', img.w, img.h, img.px)


def moons():
    full = Img(40, 40)
    full.disc(20, 20, 17, (255, 214, 64))
    full.disc(20, 20, 17, (200, 140, 20), ring=1.5)
    full.disc(15, 15, 5, (255, 240, 170))
    write_png('sprite1.png', 40, 40, full.px)
    new = Img(40, 40)
    new.disc(20, 20, 17, (40, 40, 56))
    new.disc(20, 20, 17, (150, 150, 170), ring=1.5)
    write_png('sprite2.png', 40, 40, new.px)


def button(name, w, h, r):
    img = Img(w, h)
    img.rounded(1, 1, w - 1, h - 1, r, gradient((255, 255, 255), (200, 200, 200), 0, h))
    img.rounded(1, 1, w - 1, h - 1, r, (lambda _x, _y: (255, 255, 255)), ring=1.5)
    write_png(name, w, h, img.px)


def picker_mask():
    img = Img(1918, 780)  # over the whole grid: five full rows, then the last row's two cells
    img.rounded(0, 0, 1918, 650, 28, white)
    img.rounded(0, 0, 548, 780, 28, white)
    write_png('picker_mask.png', img.w, img.h, img.px)


def picker_mask_narrow():
    img = Img(1080, 780)  # the upright grid: six whole rows of seven cells of 154 from x 1
    img.rounded(0, 0, 1080, 780, 28, white)
    write_png('picker_mask_narrow.png', img.w, img.h, img.px)


def picker_caption():
    img = Img(820, 80)
    img.rounded(1, 1, 819, 79, 18, white)
    write_png('picker_caption.png', img.w, img.h, img.px)


def picker_parts():
    fw, fh = 140, 90
    img = Img(fw * 6, fh)
    colours = {1: (46, 125, 50), 2: (27, 94, 32), 3: (21, 101, 192), 4: (13, 71, 161)}
    for frame in range(1, 6):
        ox = frame * fw
        if frame == 5:
            img.rounded(ox + 4, 6, ox + fw - 4, fh - 6, 22, white)
            img.polygon([(38, 46), (50, 34), (64, 50), (94, 22), (106, 34), (64, 74)],
                        (60, 30, 10), ox=ox)
            continue
        c = colours[frame]
        img.rounded(ox + 4, 6, ox + fw - 4, fh - 6, 22,
                    gradient(tuple(min(255, v + 40) for v in c), c, 6, fh - 6))
        forward = frame in (1, 2)
        double = frame in (2, 4)
        tips = [54, 86] if double else [70]
        for tip in tips:
            if forward:
                pts = [(tip - 18, 24), (tip + 14, 45), (tip - 18, 66)]
            else:
                pts = [(tip + 18, 24), (tip - 14, 45), (tip + 18, 66)]
            img.polygon(pts, (255, 255, 255), ox=ox)
    write_png('picker_parts.png', img.w, img.h, img.px)


def dialog():
    img = Img(1000, 360)
    img.rounded(2, 2, 998, 358, 26, (lambda _x, _y: (250, 250, 250)))
    img.rounded(2, 2, 998, 358, 26, (lambda _x, _y: (120, 120, 130)), ring=3)
    write_png('dialog.png', img.w, img.h, img.px)


def panel():
    img = Img(1918, 1080)
    img.fill((255, 255, 255))
    write_png('panel.png', img.w, img.h, img.px)


def day_panel():
    w, h, band = 1240, 800, 110
    img = Img(w, h)
    img.rounded(2, 2, w - 2, h - 2, 26, (lambda _x, y: NAVY if y < band else PAPER))
    img.rounded(2, 2, w - 2, h - 2, 26, (lambda _x, _y: (120, 120, 130)), ring=3)
    write_png('day_panel.png', img.w, img.h, img.px)


def ad_banner():
    img = Img(728, 90)
    img.rounded(0, 0, 728, 90, 6, gradient((250, 250, 250), (215, 222, 232), 0, 90))
    img.rounded(0, 0, 728, 90, 6, (lambda _x, _y: (150, 160, 175)), ring=2)
    write_png('ad_banner.png', img.w, img.h, img.px)
    img = Img(320, 50)
    img.rounded(0, 0, 320, 50, 5, gradient((250, 250, 250), (215, 222, 232), 0, 50))
    img.rounded(0, 0, 320, 50, 5, (lambda _x, _y: (150, 160, 175)), ring=2)
    write_png('ad_banner_small.png', img.w, img.h, img.px)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    backdrop()
    transparent('calendar_region.png', 1918, 780)
    cell_frame()
    cell_background()
    narrow_cell()
    mark()
    moons()
    button('wide_button.png', 400, 80, 18)
    button('button.png', 200, 60, 14)
    picker_mask()
    picker_mask_narrow()
    picker_caption()
    picker_parts()
    dialog()
    ad_banner()
    panel()
    day_panel()
