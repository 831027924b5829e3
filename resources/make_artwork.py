#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Draws the editor's artwork: the program icon, the main window's picture
and the About window's emblem. Standard library only; run it from anywhere
to write the files next to this script."""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


CREASE = (236, 206, 150)


def bean(x, y, cx, cy, radius):
    """The bean drawn on every picture: a tilted oval with a pale crease.
    Returns a colour, or None outside the bean."""
    angle = math.radians(-35)
    u = (x - cx) * math.cos(angle) - (y - cy) * math.sin(angle)
    v = (x - cx) * math.sin(angle) + (y - cy) * math.cos(angle)
    a, b = radius, radius * 0.68
    d = (u / a) ** 2 + (v / b) ** 2
    if d > 1.0:
        return None
    crease = abs(v - 0.18 * b * math.sin(u / a * math.pi)) < b * 0.09 and abs(u) < a * 0.78
    if crease:
        return CREASE
    light = 1.0 - 0.55 * d - 0.25 * (u + v) / (a + b)
    return mix((70, 34, 12), (182, 104, 48), light)


def picture(x, y, size):
    """The main window's picture: a bean on a warm, glowing field."""
    c = size / 2
    r = math.hypot(x - c, y - c) / (size * 0.72)
    colour = mix((250, 226, 120), (54, 120, 70), r)
    return bean(x, y, c, c, size * 0.36) or colour


def emblem(x, y, size):
    """The About window's emblem: a round seal with a bean; None outside."""
    c = size / 2
    r = math.hypot(x - c, y - c)
    if r > size * 0.48:
        return None
    if r > size * 0.40:
        return mix((255, 221, 96), (166, 112, 18), (y / size))
    ray = 0.5 + 0.5 * math.cos(12 * math.atan2(y - c, x - c))
    field = mix((28, 48, 112), (52, 86, 168), ray * (1 - r / (size * 0.4)))
    return bean(x, y, c, c, size * 0.25) or field


# The program icon's tile: its half width and its corner radius, as parts of
# the icon's size, and the top and bottom colours of its gradient.
TILE_HALF, TILE_CORNER = 0.44, 0.18
TILE_TOP, TILE_BOTTOM = (120, 196, 92), (30, 110, 60)
BEAN_RADIUS = 0.4


def icon(x, y, size):
    """The program icon: a bean on a rounded green tile; None outside."""
    c = size / 2
    k = size * TILE_HALF
    corner = size * TILE_CORNER
    dx, dy = max(abs(x - c) - (k - corner), 0), max(abs(y - c) - (k - corner), 0)
    if math.hypot(dx, dy) > corner:
        return None
    tile = mix(TILE_TOP, TILE_BOTTOM, y / size)
    return bean(x, y, c, c, size * BEAN_RADIUS) or tile


def on_white(draw):
    """The same drawing with a white surround, for 24-bit icons."""
    return lambda x, y, size: draw(x, y, size) or (255, 255, 255)


def render_rgba(draw, size, samples=4):
    """Draws with supersampling into (red, green, blue, alpha) pixels whose
    alpha is the part of the pixel that the drawing covers."""
    pixels = []
    for py in range(size):
        for px in range(size):
            found = [draw(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples, size)
                     for sy in range(samples) for sx in range(samples)]
            found = [c for c in found if c is not None]
            if not found:
                pixels.append((0, 0, 0, 0))
                continue
            colour = tuple(round(sum(c[i] for c in found) / len(found)) for i in range(3))
            pixels.append(colour + (round(255 * len(found) / (samples * samples)),))
    return pixels


def render(draw, size, samples=4):
    """Draws with supersampling; a pixel is transparent when most of its
    samples are."""
    pixels = []
    for py in range(size):
        for px in range(size):
            found = []
            for sy in range(samples):
                for sx in range(samples):
                    colour = draw(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples, size)
                    if colour is not None:
                        found.append(colour)
            if len(found) * 2 < samples * samples:
                pixels.append(None)
            else:
                pixels.append(tuple(round(sum(c[i] for c in found) / len(found))
                                    for i in range(3)))
    return pixels


def png_bytes(size, pixels):
    """24-bit colour without a palette, or 32-bit with an alpha channel when
    the pixels have four values."""
    channels = len(pixels[0])
    rows = b"".join(b"\0" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p)
                    for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6 if channels == 4 else 2,
                                       0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_png(path, size, pixels):
    with open(path, "wb") as out:
        out.write(png_bytes(size, pixels))


def write_ico(path, images):
    """A Windows icon with one 32-bit image for each (size, pixels): a bitmap
    with its alpha channel, or from 256 pixels on a PNG, as Windows keeps
    its large icons."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for size, pixels in images:
        if size >= 256:
            blob = png_bytes(size, pixels)
        else:
            header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
            rows = []
            for y in reversed(range(size)):  # bottom-up, blue-green-red-alpha
                rows.append(b"".join(bytes((p[2], p[1], p[0], p[3] if len(p) == 4 else 255))
                                     for p in pixels[y * size:(y + 1) * size]))
            mask_row = ((size + 31) // 32) * 4
            blob = header + b"".join(rows) + b"\0" * (mask_row * size)
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob),
                                   offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs))


def palette_256(colours, reserved):
    """A table of exactly 256 colours made for the picture by median cut,
    with `reserved` entries left at the end (for the transparent index)."""
    boxes = [sorted(set(colours))]
    wanted = 256 - reserved
    while len(boxes) < wanted:
        splittable = [b for b in boxes if len(b) > 1]
        if not splittable:
            break
        box = max(splittable, key=lambda b: max(max(c[k] for c in b) - min(c[k] for c in b)
                                                for k in range(3)))
        axis = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: c[axis])
        boxes.remove(box)
        boxes += [box[:len(box) // 2], box[len(box) // 2:]]
    table = [tuple(round(sum(c[k] for c in b) / len(b)) for k in range(3)) for b in boxes]
    return table + [(0, 0, 0)] * (256 - len(table))


def lzw(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    current = b""
    for index in indices:
        candidate = current + bytes([index])
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code == 4096:
            emit(clear, width)
            table, next_code, width = reset()
        else:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        current = bytes([index])
    emit(table[current], width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write_gif(path, size, pixels, transparent=None):
    """A GIF89a with a 256-entry global colour table and one frame. With
    `transparent`, that table index is marked transparent."""
    table = palette_256([p for p in pixels if p is not None], 0 if transparent is None else 1)

    def nearest(colour):
        return min(range(searchable),
                   key=lambda i: sum((table[i][k] - colour[k]) ** 2 for k in range(3)))

    cache = {}
    indices = []
    searchable = len(table) if transparent is None else transparent
    for p in pixels:
        if p is None:
            indices.append(transparent)
        else:
            if p not in cache:
                cache[p] = nearest(p)
            indices.append(cache[p])
    data = lzw(indices)
    with open(path, "wb") as out:
        out.write(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF7, 0, 0))
        out.write(bytes(v for c in table for v in c))
        if transparent is not None:
            out.write(b"\x21\xF9\x04\x01\x00\x00" + bytes([transparent]) + b"\x00")
        out.write(b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0) + b"\x08")
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out.write(bytes([len(block)]) + block)
        out.write(b"\x00\x3B")


def write_icon_svg(path):
    """The program icon as a scalable drawing, on a 256-unit square: the
    same tile, gradient and bean as the pixel icons."""
    size = 256
    c, k, corner = size / 2, size * TILE_HALF, size * TILE_CORNER
    a, b = size * BEAN_RADIUS, size * BEAN_RADIUS * 0.68
    crease = " ".join("%.1f,%.1f" % (u, 0.18 * b * math.sin(u / a * math.pi))
                      for u in (a * 0.78 * (i / 20 - 1) for i in range(41)))
    hex_colour = lambda rgb: "#%02x%02x%02x" % rgb
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" \
viewBox="0 0 {size} {size}">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hex_colour(TILE_TOP)}"/>
      <stop offset="1" stop-color="{hex_colour(TILE_BOTTOM)}"/>
    </linearGradient>
    <radialGradient id="bean" cx="0.35" cy="0.3" r="0.75">
      <stop offset="0" stop-color="#b66830"/>
      <stop offset="1" stop-color="#46220c"/>
    </radialGradient>
  </defs>
  <rect x="{c - k:g}" y="{c - k:g}" width="{2 * k:g}" height="{2 * k:g}" rx="{corner:g}" \
fill="url(#tile)"/>
  <g transform="translate({c:g} {c:g}) rotate(35)">
    <ellipse rx="{a:g}" ry="{b:g}" fill="url(#bean)"/>
    <polyline points="{crease}" fill="none" stroke="{hex_colour(CREASE)}" stroke-width="{0.18 * b:.1f}" \
stroke-linecap="round"/>
  </g>
</svg>
"""
    with open(path, "w") as out:
        out.write(svg)


def main():
    # The window's icon: 24-bit, on white.
    for size in (16, 32):
        write_png(os.path.join(HERE, "korvane-%d.png" % size), size,
                  render(on_white(icon), size))
    # The program file's icon, in every size that Explorer, the task bar and
    # the Start menu pick from, transparent around the tile as on a desktop.
    write_ico(os.path.join(HERE, "korvane.ico"),
              [(size, render_rgba(icon, size)) for size in (16, 24, 32, 48, 64, 256)])
    # The desktop's icons: transparent around the tile, up to 256 pixels.
    themed = os.path.join(HERE, "hicolor")
    os.makedirs(themed, exist_ok=True)
    for size in (16, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(themed, "korvane-%d.png" % size), size, render_rgba(icon, size))
    write_icon_svg(os.path.join(themed, "korvane.svg"))
    # Each picture also at double resolution, which Qt picks by its "@2x"
    # name on a high-density screen: the same drawing, twice as fine.
    for scale, suffix in ((1, ""), (2, "@2x")):
        write_gif(os.path.join(HERE, "picture%s.gif" % suffix), 54 * scale,
                  render(picture, 54 * scale))
        write_gif(os.path.join(HERE, "emblem%s.gif" % suffix), 80 * scale,
                  render(emblem, 80 * scale), transparent=255)


if __name__ == "__main__":
    main()
