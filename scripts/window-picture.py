#!/usr/bin/env python3
"""Compares what the screen shows (an xwd dump of the root window) with a page picture of the
render tool: the page placed at X, Y at SCALE times. Prints how many page pixels differ and fails
when more than LIMIT percent do (a blinking prompt differs by a few)."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG')
    pos, idat, palette = 8, b'', []
    width = height = depth = colour = 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        elif kind == b'PLTE':
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b'IDAT':
            idat += body
    if colour != 3 or depth not in (1, 2, 4, 8):
        sys.exit(f'{path}: only palette pictures are read')
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - 1] if i else 0
            up = previous[i]
            upleft = previous[i - 1] if i else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else upleft
                line[i] = (line[i] + pred) & 255
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        rows.append([palette[(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask]
                     for x in range(width)])
        previous = line
    return rows


def read_xwd(path):
    data = open(path, 'rb').read()
    (header, _, pixmap_format, _, width, height, _, byte_order, _, _, _, pixel_bits, line_bytes,
     _, red, green, blue, _, _, colours) = struct.unpack('>20I', data[:80])
    if pixmap_format != 2 or pixel_bits % 8 != 0:
        sys.exit(f'{path}: not a ZPixmap of whole bytes')
    pixel_bytes = pixel_bits // 8
    start = header + colours * 12
    order = 'little' if byte_order == 0 else 'big'

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [(red, shift(red)), (green, shift(green)), (blue, shift(blue))]

    def pixel(x, y):
        at = start + y * line_bytes + x * pixel_bytes
        value = int.from_bytes(data[at:at + pixel_bytes], order)
        return tuple((value & m) >> s for m, s in shifts)

    return width, height, pixel


def main():
    if len(sys.argv) != 7:
        sys.exit('usage: window-picture.py PAGE.png SCREEN.xwd X Y SCALE LIMIT_PERCENT')
    page = read_png(sys.argv[1])
    width, height, pixel = read_xwd(sys.argv[2])
    x0, y0, scale = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
    limit = float(sys.argv[6])
    if x0 < 0 or y0 < 0 or x0 + 640 * scale > width or y0 + 480 * scale > height:
        sys.exit(f'the page at {x0},{y0} x{scale} is not all on the {width}x{height} screen')
    wrong = 0
    for y in range(480):
        for x in range(640):
            # The middle of the page pixel's square on the screen.
            if pixel(x0 + x * scale + scale // 2, y0 + y * scale + scale // 2) != page[y][x]:
                wrong += 1
    share = 100.0 * wrong / (640 * 480)
    print(f'{wrong} of {640 * 480} page pixels differ ({share:.2f} %)')
    sys.exit(1 if share > limit else 0)


main()
