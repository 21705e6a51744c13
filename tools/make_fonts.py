#!/usr/bin/env python3
"""Generates the glyph tables of platform/machine/fonts/fonts.h as C++ sources beside it.

Source font: Terminus Font (SIL Open Font License 1.1, see tools/fonts/), as the
8x14 and 8x16 console fonts Uni2-Terminus14/16 and Uni3-Terminus14/16 that Debian's
console-setup-linux package installs in /usr/share/consolefonts.  Each code is mapped
to Unicode through the tables of base/codepage.cpp (code page 437 for the ROM
sets' codes 128-175) and its glyph is taken from those fonts.  The generator draws
itself what the fonts lack or what must join across cells: most PC pictures of codes
1-31, the line-drawing, block and shade glyphs 176-223.  The 8x8 glyphs are derived
from the 8x14 ones by dropping scan lines zone by zone (accent, ascender, x-height,
descender); accented 8x8 letters are composed of an accent and a base letter, and
the glyphs whose derived form was poor are drawn here.

Usage:  python3 tools/make_fonts.py [--fonts DIR] [--out DIR] [--specimen FILE.png]
Python 3 standard library only.
"""

import argparse
import gzip
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATOR = 'tools/make_fonts.py'

# ---------------------------------------------------------------------------
# Code pages

def load_codepage(path):
    """The Unicode code point of each code 0-255, read from base/codepage.cpp."""
    src = open(path, encoding='utf-8').read()

    def table(name, count):
        m = re.search(name + r'\[\d+\]\s*=\s*\{(.*?)\};', src, re.S)
        body = re.sub(r'//[^\n]*', '', m.group(1))
        items = re.findall(r"U'(\\u[0-9A-Fa-f]{4}|[^'\\])'", body)
        vals = [int(x[2:], 16) if x.startswith('\\u') else ord(x) for x in items]
        if len(vals) != count:
            sys.exit('%s: expected %d entries in %s, found %d' % (path, count, name, len(vals)))
        return vals

    low = table('kLow', 32)
    high = table('kHigh', 128)
    return low + list(range(32, 127)) + [0x2302] + high

# Code page 437, codes 128-175 (the adapter's own set); 176-255 equal the programs'.
CP437_128_175 = ('ÇüéâäàåçêëèïîìÄÅ'
                 'ÉæÆôöòûùÿÖÜ¢£¥₧ƒ'
                 'áíóúñÑªº¿⌐¬½¼¡«»')
assert len(CP437_128_175) == 48

# ---------------------------------------------------------------------------
# PSF fonts

def load_psf(path):
    """Returns (height, {code point: glyph rows}) of a PSF1/PSF2 font with a Unicode table."""
    data = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
    umap = {}
    if data[:2] == b'\x36\x04':
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        tab = data[4 + count * height:]
        i = g = 0
        while g < count and i + 1 < len(tab):
            cp = struct.unpack_from('<H', tab, i)[0]
            i += 2
            if cp == 0xFFFF:
                g += 1
            elif cp == 0xFFFE:  # sequences up to the end of this glyph's entry
                while struct.unpack_from('<H', tab, i)[0] != 0xFFFF:
                    i += 2
            else:
                umap.setdefault(cp, glyphs[g])
    else:
        magic, _, hsize, _, count, bpg, height, width = struct.unpack_from('<8I', data)
        if magic != 0x864AB572 or width != 8:
            sys.exit('%s: not an 8-pixel-wide PSF font' % path)
        glyphs = [data[hsize + i * bpg:hsize + (i + 1) * bpg] for i in range(count)]
        tab = data[hsize + count * bpg:]
        i = g = 0
        while g < count and i < len(tab):
            b = tab[i]
            if b == 0xFF:
                g += 1
                i += 1
            elif b == 0xFE:
                while tab[i] != 0xFF:
                    i += 1
            else:
                n = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                umap.setdefault(ord(tab[i:i + n].decode('utf-8')), glyphs[g])
                i += n
    return height, {cp: list(rows) for cp, rows in umap.items()}

# ---------------------------------------------------------------------------
# Drawn glyphs

def art(text):
    """Rows of a glyph drawn as '#'/'.' lines (leftmost character = most significant bit)."""
    rows = []
    for line in text.strip().split():
        v = 0
        for i, ch in enumerate(line.ljust(8, '.')[:8]):
            if ch == '#':
                v |= 0x80 >> i
        rows.append(v)
    return rows

# The PC pictures, code: (larger form for the 8x14 and 8x16 sets, form for 8x8).
# A form is placed vertically centred in the glyph's zone; 'full' forms fill the cell.
PICTURES = {
    1: ("""
..####..
.#....#.
#.#..#.#
#......#
#......#
#.#..#.#
#..##..#
.#....#.
..####..""", """
..####..
.#....#.
#.#..#.#
#......#
#.#..#.#
#..##..#
.#....#.
..####.."""),
    2: ("""
..####..
.######.
##.##.##
########
########
##.##.##
###..###
.######.
..####..""", """
..####..
.######.
##.##.##
########
##.##.##
###..###
.######.
..####.."""),
    3: ("""
.##.##..
#######.
#######.
#######.
#######.
.#####..
..###...
...#....""", """
.##.##..
#######.
#######.
#######.
.#####..
..###...
...#...."""),
    4: ("""
...#....
..###...
.#####..
#######.
#######.
.#####..
..###...
...#....""", """
...#....
..###...
.#####..
#######.
.#####..
..###...
...#...."""),
    5: ("""
...##...
..####..
..####..
##.##.##
########
########
##.##.##
...##...
..####..""", """
...##...
..####..
##.##.##
########
##.##.##
...##...
..####.."""),
    6: ("""
...##...
..####..
.######.
########
########
########
.#.##.#.
...##...
..####..""", """
...##...
..####..
.######.
########
.#.##.#.
...##...
..####.."""),
    7: ("""
..##....
.####...
.####...
..##....""", """
..##....
.####...
.####...
..##...."""),
    9: ("""
..###...
.#...#..
#.....#.
#.....#.
#.....#.
.#...#..
..###...""", """
..##....
.#..#...
#....#..
#....#..
.#..#...
..##...."""),
    11: ("""
....####
......##
.....#.#
..###..#
.#...#..
#.....#.
#.....#.
#.....#.
.#...#..
..###...""", """
....####
......##
..###.##
.#...#.#
.#...#..
.#...#..
..###..."""),
    12: ("""
..###...
.#...#..
#.....#.
#.....#.
#.....#.
.#...#..
..###...
...#....
.#####..
...#....""", """
..###...
.#...#..
.#...#..
..###...
...#....
.#####..
...#...."""),
    13: ("""
...####.
...#..#.
...####.
...#....
...#....
...#....
.###....
####....
.##.....""", """
...####.
...#..#.
...#....
...#....
.###....
####....
.##....."""),
    14: ("""
..######
..#....#
..######
..#....#
..#....#
..#....#
###..###
###.####
.#...##.""", """
.######.
.#....#.
.######.
.#....#.
.#...##.
##..###.
##...#.."""),
    15: ("""
...#....
.#.#.#..
..###...
.#...#..
##...##.
.#...#..
..###...
.#.#.#..
...#....""", """
.#.#.#..
..###...
.#...#..
##...##.
.#...#..
..###...
.#.#.#.."""),
    16: ("""
#.......
###.....
#####...
#######.
#####...
###.....
#.......""", """
#.......
###.....
#####...
#######.
#####...
###.....
#......."""),
    17: ("""
......#.
....###.
..#####.
#######.
..#####.
....###.
......#.""", """
......#.
....###.
..#####.
#######.
..#####.
....###.
......#."""),
    22: ("""
........
........
........
........
........
........
#######.
#######.
#######.""", """
........
........
........
........
........
#######.
#######."""),
    30: ("""
...#....
...#....
..###...
..###...
.#####..
.#####..
#######.
#######.""", """
...#....
..###...
..###...
.#####..
#######.
#######."""),
    31: ("""
#######.
#######.
.#####..
.#####..
..###...
..###...
...#....
...#....""", """
#######.
#######.
.#####..
..###...
..###...
...#...."""),
}

# Zone of the cell in which pictures and derived glyphs sit: (first row, rows).
# Terminus 8x14: accents 0-1, capitals 2-11, x-height 5-11, descenders 12-13;
# the 8x16 form has the same rows and two more below.
BODY_ZONE = {16: (2, 11), 14: (2, 10), 8: (0, 8)}
# Row of the single horizontal line of the line-drawing glyphs.
LINE_ROW = {16: 7, 14: 6, 8: 3}
LINE_COL = 3


def place(rows, height):
    top, span = BODY_ZONE[height]
    out = [0] * height
    off = top + max(0, (span - len(rows)) // 2)
    for i, r in enumerate(rows):
        out[off + i] = r
    return out


def picture(code, height):
    big, small = PICTURES[code]
    return place(art(big if height != 8 else small), height)


def inverse_of(rows):
    return [(~r) & 0xFF for r in rows]


def box_glyph(code, height):
    """Line drawing 179-218 from the arms (up, down, left, right) and their style."""
    # code: (up, down, left, right) with 0 none, 1 single, 2 double
    arms = {
        179: (1, 1, 0, 0), 180: (1, 1, 1, 0), 181: (1, 1, 2, 0), 182: (2, 2, 1, 0),
        183: (0, 2, 1, 0), 184: (0, 1, 2, 0), 185: (2, 2, 2, 0), 186: (2, 2, 0, 0),
        187: (0, 2, 2, 0), 188: (2, 0, 2, 0), 189: (2, 0, 1, 0), 190: (1, 0, 2, 0),
        191: (0, 1, 1, 0), 192: (1, 0, 0, 1), 193: (1, 0, 1, 1), 194: (0, 1, 1, 1),
        195: (1, 1, 0, 1), 196: (0, 0, 1, 1), 197: (1, 1, 1, 1), 198: (1, 1, 0, 2),
        199: (2, 2, 0, 1), 200: (2, 0, 0, 2), 201: (0, 2, 0, 2), 202: (2, 0, 2, 2),
        203: (0, 2, 2, 2), 204: (2, 2, 0, 2), 205: (0, 0, 2, 2), 206: (2, 2, 2, 2),
        207: (1, 0, 2, 2), 208: (2, 0, 1, 1), 209: (0, 1, 2, 2), 210: (0, 2, 1, 1),
        211: (2, 0, 0, 1), 212: (1, 0, 0, 2), 213: (0, 1, 0, 2), 214: (0, 2, 0, 1),
        215: (2, 2, 1, 1), 216: (1, 1, 2, 2), 217: (1, 0, 1, 0), 218: (0, 1, 0, 1),
    }[code]
    up, down, left, right = arms
    sv = max(up, down)
    sh = max(left, right)
    m, c, last = LINE_ROW[height], LINE_COL, height - 1
    px = [[0] * 8 for _ in range(height)]

    def hline(y, x0, x1):
        for x in range(x0, x1 + 1):
            px[y][x] = 1

    def vline(x, y0, y1):
        for y in range(y0, y1 + 1):
            px[y][x] = 1

    if sv <= 1 and sh <= 1:
        if up or down:
            vline(c, 0 if up else m, last if down else m)
        if left or right:
            hline(m, 0 if left else c, 7 if right else c)
    elif sv <= 1:  # single vertical, double horizontal
        hline(m - 1, 0 if left else c, 7 if right else c)
        hline(m + 1, 0 if left else c, 7 if right else c)
        if up and down:
            vline(c, 0, last)
        elif up:
            vline(c, 0, m - 1)
        elif down:
            vline(c, m + 1, last)
    elif sh <= 1:  # double vertical, single horizontal
        vline(c - 1, 0 if up else m, last if down else m)
        vline(c + 1, 0 if up else m, last if down else m)
        if left and right:
            hline(m, 0, 7)
        elif left:
            hline(m, 0, c - 1)
        elif right:
            hline(m, c + 1, 7)
    else:  # double both ways
        for y, arm in ((m - 1, up), (m + 1, down)):
            if not (left or right):
                continue
            if arm:
                if left:
                    hline(y, 0, c - 1)
                if right:
                    hline(y, c + 1, 7)
            else:
                hline(y, 0 if left else c - 1, 7 if right else c + 1)
        for x, arm in ((c - 1, left), (c + 1, right)):
            if not (up or down):
                continue
            if arm:
                if up:
                    vline(x, 0, m - 1)
                if down:
                    vline(x, m + 1, last)
            else:
                vline(x, 0 if up else m - 1, last if down else m + 1)
    return [sum(0x80 >> x for x in range(8) if row[x]) for row in px]


def block_glyph(code, height):
    """Shades 176-178 and blocks 219-223; they tile seamlessly (all heights are even)."""
    half = height // 2
    if code == 176:
        return [0x88 if y % 2 == 0 else 0x22 for y in range(height)]
    if code == 177:
        return [0xAA if y % 2 == 0 else 0x55 for y in range(height)]
    if code == 178:
        return [0x77 if y % 2 == 0 else 0xDD for y in range(height)]
    if code == 219:
        return [0xFF] * height
    if code == 220:
        return [0] * half + [0xFF] * (height - half)
    if code == 221:
        return [0xF0] * height
    if code == 222:
        return [0x0F] * height
    if code == 223:
        return [0xFF] * half + [0] * (height - half)
    raise ValueError(code)


def drawn(code, height):
    """A glyph the generator draws itself, or None."""
    if code in (0, 32, 255):
        return [0] * height
    if code in PICTURES:
        return picture(code, height)
    if code == 8:
        return inverse_of(picture(7, height) if height != 8 else place(art(PICTURES[7][1]), 8))
    if code == 10:
        return inverse_of(picture(9, height))
    if 179 <= code <= 218:
        return box_glyph(code, height)
    if code in (176, 177, 178) or 219 <= code <= 223:
        return block_glyph(code, height)
    return None

# ---------------------------------------------------------------------------
# 8x8 glyphs from the 8x14 ones

def reduce_rows(rows, n, blank_first=False):
    """Fewer scan lines: drop blank lines first if asked, then the line of the most
    alike neighbouring pair (the fuller one of the two), the earliest pair on a tie."""
    rows = list(rows)
    while blank_first and len(rows) > n and 0 in rows:
        rows.remove(0)
    while len(rows) > n:
        best = None
        for i in range(len(rows) - 1):
            d = bin(rows[i] ^ rows[i + 1]).count('1')
            if best is None or d < best[0]:
                best = (d, i)
        i = best[1]
        a, b = rows[i], rows[i + 1]
        drop = i if bin(a).count('1') > bin(b).count('1') else i + 1
        del rows[drop]
    return rows + [0] * (n - len(rows))


def derive8(g14):
    """An 8x8 glyph from an 8x14 Terminus-like glyph, zone by zone."""
    accent = g14[0] | g14[1]
    desc = g14[12] | g14[13]
    if accent:
        # accented capital or a tall sign: accent 2 lines, body 5, descender 1
        top = reduce_rows(g14[0:3], 2, blank_first=True)
        body = reduce_rows(g14[3:12], 5)
        return top + body + [g14[12] | g14[13]]
    if desc:
        return (reduce_rows(g14[2:5], 2, blank_first=True) + reduce_rows(g14[5:12], 4) +
                reduce_rows(g14[12:14], 2))
    return reduce_rows(g14[2:5], 2, blank_first=True) + reduce_rows(g14[5:12], 5) + [0]


# 8x8 glyphs drawn by hand where the derived ones were poor (by Unicode code point).
GLYPH8 = {
    ord('i'): """
...#....
........
..##....
...#....
...#....
...#....
..###...
........""",
    ord('j'): """
.....#..
........
....##..
.....#..
.....#..
.....#..
.#...#..
..###...""",
    ord('('): """
....#...
...#....
..#.....
..#.....
..#.....
...#....
....#...
........""",
    ord(')'): """
..#.....
...#....
....#...
....#...
....#...
...#....
..#.....
........""",
    ord('$'): """
...#....
.#####..
#..#....
.#####..
...#..#.
.#####..
...#....
........""",
    ord('%'): """
##....#.
##...#..
....#...
...#....
..#.....
.#...##.
#....##.
........""",
    ord('&'): """
..##....
.#..#...
..##....
.###.#..
#...#...
#...##..
.###..#.
........""",
    ord('@'): """
.#####..
#.....#.
#.###.#.
#.#.#.#.
#.####..
#.......
.#####..
........""",
    0x2191: """
...#....
..###...
.#.#.#..
...#....
...#....
...#....
...#....
........""",
    0x2193: """
...#....
...#....
...#....
...#....
.#.#.#..
..###...
...#....
........""",
    0x2195: """
...#....
..###...
.#.#.#..
...#....
.#.#.#..
..###...
...#....
........""",
    0x21A8: """
...#....
..###...
.#.#.#..
...#....
.#.#.#..
..###...
...#....
.#####..""",
    0x00B6: """
.######.
#..#..#.
#..#..#.
.###..#.
...#..#.
...#..#.
...#..#.
........""",
    0x00A7: """
..####..
.#......
..###...
.#...#..
..###...
.....#..
.####...
........""",
    0x010F: """
.....#.#
.....#.#
..####..
.#...#..
.#...#..
.#...#..
..####..
........""",
    0x0165: """
...#.#..
...#.#..
.#####..
...#....
...#....
...#....
....###.
........""",
    0x013E: """
..##.#..
...#.#..
...#....
...#....
...#....
...#....
..###...
........""",
    0x013A: """
....#...
..##....
...#....
...#....
...#....
...#....
..###...
........""",
    0x00C7: """
..####..
.#....#.
.#......
.#......
.#....#.
..####..
....#...
...##...""",
    0x00E7: """
........
........
..####..
.#......
.#......
..####..
....#...
...##...""",
    0x00A5: """
.#...#..
.#...#..
..#.#...
.#####..
...#....
.#####..
...#....
........""",
    0x00A1: """
...#....
........
...#....
...#....
...#....
...#....
...#....
........""",
    0x013D: """
.#..#...
.#..#...
.#......
.#......
.#......
.#......
.######.
........""",
    0x00AB: """
........
........
...#..#.
..#..#..
.#..#...
..#..#..
...#..#.
........""",
    0x00BB: """
........
........
.#..#...
..#..#..
...#..#.
..#..#..
.#..#...
........""",
    0x00BC: """
.#......
##...#..
.#..#...
...#....
..#..#..
.#..##..
...####.
.....#..""",
    0x00BD: """
.#......
##...#..
.#..#...
...#....
..#.##..
.#.#..#.
.....#..
....###.""",
    0x221E: """
........
........
.##.##..
#..#..#.
#..#..#.
.##.##..
........
........""",
    0x2265: """
.##.....
...##...
.....#..
...##...
.##.....
........
.#####..
........""",
    0x2264: """
....##..
..##....
.#......
..##....
....##..
........
.#####..
........""",
    0x2320: """
....##..
...#..#.
...#....
...#....
...#....
...#....
...#....
...#....""",
    0x2321: """
...#....
...#....
...#....
...#....
...#....
...#....
#..#....
.##.....""",
}


# 8x8 accented letters are composed: an accent on rows 0-1 over a base on rows 2-7,
# lower-case bases being the 8x8 letters, capitals drawn five lines high.
ACCENT8 = {
    'acute': ('....#...', '...#....'),
    'grave': ('...#....', '....#...'),
    'caron': ('..#..#..', '...##...'),
    'circumflex': ('...##...', '..#..#..'),
    'diaeresis': ('..#..#..', '........'),
    'ring': ('...##...', '...##...'),
    'tilde': ('..##..#.', '.#..##..'),
}
CAPS5 = {
    'A': '..####.. .#....#. .######. .#....#. .#....#.',
    'C': '.#####.. #.....#. #....... #.....#. .#####..',  # C, O, S wider than c, o, s
    'D': '.#####.. .#....#. .#....#. .#....#. .#####..',
    'E': '.######. .#...... .#####.. .#...... .######.',
    'I': '..###... ...#.... ...#.... ...#.... ..###...',
    'L': '.#...... .#...... .#...... .#...... .######.',
    'N': '.#....#. .##...#. .#.##.#. .#...##. .#....#.',
    'O': '.#####.. #.....#. #.....#. #.....#. .#####..',
    'R': '.#####.. .#....#. .#####.. .#...#.. .#....#.',
    'S': '.######. #....... .#####.. ......#. ######..',
    'T': '.#####.. ...#.... ...#.... ...#.... ...#....',
    'U': '.#....#. .#....#. .#....#. .#....#. ..####..',
    'Y': '.#...#.. .#...#.. ..###... ...#.... ...#....',
    'Z': '.######. .....#.. ...##... ..#..... .######.',
}
COMPOSE8 = {
    'Č': 'C caron', 'ü': 'u diaeresis', 'é': 'e acute', 'ä': 'a diaeresis', 'Ď': 'D caron',
    'Ť': 'T caron', 'č': 'c caron', 'ě': 'e caron', 'Ě': 'E caron', 'Ĺ': 'L acute',
    'Í': 'I acute', 'Ä': 'A diaeresis', 'Á': 'A acute', 'É': 'E acute',
    'ž': 'z caron', 'Ž': 'Z caron', 'ô': 'o circumflex', 'ö': 'o diaeresis', 'Ó': 'O acute',
    'ů': 'u ring', 'Ú': 'U acute', 'ý': 'y acute', 'Ö': 'O diaeresis', 'Ü': 'U diaeresis',
    'Š': 'S caron', 'Ý': 'Y acute', 'Ř': 'R caron', 'á': 'a acute', 'í': 'ı acute',
    'ó': 'o acute', 'ú': 'u acute', 'ň': 'n caron', 'Ň': 'N caron', 'Ů': 'U ring',
    'Ô': 'O circumflex', 'š': 's caron', 'ř': 'r caron', 'ŕ': 'r acute', 'Ŕ': 'R acute',
    # code page 437
    'â': 'a circumflex', 'à': 'a grave', 'å': 'a ring', 'ê': 'e circumflex',
    'ë': 'e diaeresis', 'è': 'e grave', 'ï': 'ı diaeresis', 'î': 'ı circumflex',
    'ì': 'ı grave', 'Å': 'A ring', 'ò': 'o grave', 'û': 'u circumflex', 'ù': 'u grave',
    'ÿ': 'y diaeresis', 'ñ': 'n tilde', 'Ñ': 'N tilde',
}


def compose8(cp, base_glyph):
    """The 8x8 form of an accented letter listed in COMPOSE8, or None."""
    spec = COMPOSE8.get(chr(cp))
    if spec is None:
        return None
    base, accent = spec.split()
    if base in CAPS5:
        body = art(CAPS5[base]) + [0]
    else:
        body = (art(GLYPH8[ord('i')]) if base == 'ı' else base_glyph(ord(base)))[2:8]
    return art('\n'.join(ACCENT8[accent])) + body

# ---------------------------------------------------------------------------
# Building the sets

class Sources:
    def __init__(self, fonts_dir):
        self.fonts = {}
        for height in (14, 16):
            maps = []
            for name in ('Uni2-Terminus%d' % height, 'Uni3-Terminus%d' % height):
                path = os.path.join(fonts_dir, name + '.psf.gz')
                if not os.path.exists(path):
                    sys.exit('missing %s (install console-setup-linux, or pass --fonts)' % path)
                h, umap = load_psf(path)
                if h != height:
                    sys.exit('%s: height %d, expected %d' % (path, h, height))
                maps.append(umap)
            self.fonts[height] = maps

    def glyph(self, cp, height):
        for umap in self.fonts[height]:
            if cp in umap:
                return list(umap[cp])
        sys.exit('no glyph for U+%04X in the %d-line fonts' % (cp, height))


def glyph8(cp, src):
    if cp in GLYPH8:
        return art(GLYPH8[cp])
    composed = compose8(cp, lambda base: glyph8(base, src))
    return composed if composed is not None else derive8(src.glyph(cp, 14))


def build_set(unicode_of, height, src):
    out = []
    for code in range(256):
        g = drawn(code, height)
        if g is None:
            if height == 8:
                g = glyph8(unicode_of[code], src)
            else:
                g = src.glyph(unicode_of[code], height)
        assert len(g) == height, (code, height)
        out.append(g)
    return out

# ---------------------------------------------------------------------------
# Output

def describe(code, cp):
    if code in (0, 32, 255):
        return 'blank'
    ch = chr(cp)
    if ch == '\\':  # a backslash would continue the line comment
        ch = 'backslash'
    return 'U+%04X %s' % (cp, ch)


def write_table(path, name, decl, glyphs, first_code, unicode_of, what):
    lines = [
        '// %s' % what,
        '// Generated by %s from Terminus Font (SIL Open Font License 1.1,' % GENERATOR,
        '// see tools/fonts/LICENSE-Terminus.txt) -- do not edit.',
        '#include "platform/machine/fonts/fonts.h"',
        '',
        'namespace platform::fonts {',
        '',
        'const std::uint8_t %s[%s] = {' % (name, decl),
    ]
    for i, g in enumerate(glyphs):
        code = first_code + i
        lines.append('    %s  // %3d %s' % (' '.join('0x%02X,' % b for b in g), code,
                                            describe(code, unicode_of[code])))
    lines += ['};', '', '}  // namespace platform::fonts', '']
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


def write_png(path, width, height, pixels):
    raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in pixels)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data +
                struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def specimen(path, sets, scale=2):
    """All sets side by side, 16 x 16 glyphs each, with the cells touching so that
    line drawing shows its joins."""
    gap = 12
    widths = [16 * 8 for _ in sets]
    total_w = sum(widths) + gap * (len(sets) + 1)
    total_h = max(16 * len(s[0]) for s in sets) + 2 * gap
    bg, off, on = (70, 70, 70), (0, 0, 96), (240, 240, 240)
    pix = [[bg] * total_w for _ in range(total_h)]
    x0 = gap
    for s in sets:
        h = len(s[0])
        for code, g in enumerate(s):
            cx, cy = x0 + (code % 16) * 8, gap + (code // 16) * h
            for y in range(h):
                for x in range(8):
                    pix[cy + y][cx + x] = on if g[y] & (0x80 >> x) else off
        x0 += 16 * 8 + gap
    big = []
    for row in pix:
        wide = [p for p in row for _ in range(scale)]
        big.extend([wide] * scale)
    write_png(path, total_w * scale, total_h * scale, big)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--fonts', default='/usr/share/consolefonts',
                    help='folder with Uni2/Uni3-Terminus14/16.psf.gz')
    ap.add_argument('--out', default=os.path.join(ROOT, 'platform', 'machine', 'fonts'))
    ap.add_argument('--codepage', default=os.path.join(ROOT, 'platform', 'base', 'codepage.cpp'))
    ap.add_argument('--specimen', help='also write a PNG of all sets')
    args = ap.parse_args()

    program_uni = load_codepage(args.codepage)
    rom_uni = list(program_uni)
    for i, ch in enumerate(CP437_128_175):
        rom_uni[128 + i] = ord(ch)

    src = Sources(args.fonts)
    sets = {}
    for height in (16, 14, 8):
        sets['rom', height] = build_set(rom_uni, height, src)
        sets['program', height] = build_set(program_uni, height, src)

    os.makedirs(args.out, exist_ok=True)
    write_table(os.path.join(args.out, 'rom8x16.cpp'), 'kRom8x16', '256 * 16',
                sets['rom', 16], 0, rom_uni, 'The adapter\'s own 8x16 text set: code page 437.')
    write_table(os.path.join(args.out, 'rom8x14.cpp'), 'kRom8x14', '256 * 14',
                sets['rom', 14], 0, rom_uni, 'The adapter\'s own 8x14 text set: code page 437.')
    write_table(os.path.join(args.out, 'rom8x8.cpp'), 'kRom8x8', '256 * 8',
                sets['rom', 8], 0, rom_uni, 'The adapter\'s own 8x8 set: code page 437.')
    write_table(os.path.join(args.out, 'program8x16.cpp'), 'kProgram8x16', '256 * 16',
                sets['program', 16], 0, program_uni,
                'The programs\' 8x16 text set: Kamenicky letters 128-173, else code page 437.')
    write_table(os.path.join(args.out, 'program8x14.cpp'), 'kProgram8x14', '256 * 14',
                sets['program', 14], 0, program_uni,
                'The programs\' 8x14 text set: Kamenicky letters 128-173, else code page 437.')
    write_table(os.path.join(args.out, 'program8x8_letters.cpp'), 'kProgram8x8Letters', '46 * 8',
                sets['program', 8][128:174], 128, program_uni,
                'The programs\' 8x8 glyphs of codes 128-173: the Kamenicky letters.')
    if args.specimen:
        program8 = sets['rom', 8][:128] + sets['program', 8][128:174] + sets['rom', 8][174:]
        specimen(args.specimen, [sets['rom', 16], sets['program', 16], sets['rom', 14],
                                 sets['program', 14], sets['rom', 8], program8])


if __name__ == '__main__':
    main()
