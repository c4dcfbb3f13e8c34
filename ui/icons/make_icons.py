#!/usr/bin/env python3
"""Draws the program's icon: a small calendar sheet with a red top band,
two binder rings, a grid of days, grey weekend columns (in the colour
images) and one marked holiday.

Writes indexed-colour PNG files next to this script (or into the folder
given as the only argument):
  daytab-32-2.png  32x32, 2 colours (black and white, 1 bit per pixel)
  daytab-32.png    32x32, 16-colour palette, transparent background
  daytab-16.png    16x16, 16-colour palette, transparent background
  daytab-48.png, daytab-64.png, daytab-128.png, daytab-256.png
                   the same sheet at the larger sizes of the desktop's icon
                   theme, 16-colour palette, transparent background

The first three are the window's icon; the 16 and 32 pixel colour images
and the larger ones are installed in the hicolor theme.

The three images of the window's icon are also written as XPM arrays in
daytab_icons.h, which the window builds its icon from (no image file to
read, no image format to look up).

Only the Python standard library is used.  Run it again after changing the
drawing; the output is deterministic, so unchanged drawings give unchanged
files.
"""

import os
import struct
import sys
import zlib

# The standard 16-colour palette.
BLACK = (0, 0, 0)
BLUE = (0, 0, 128)
GREEN = (0, 128, 0)
CYAN = (0, 128, 128)
RED = (128, 0, 0)
MAGENTA = (128, 0, 128)
YELLOW = (128, 128, 0)
LIGHT_GREY = (192, 192, 192)
DARK_GREY = (128, 128, 128)
LIGHT_BLUE = (0, 0, 255)
LIGHT_GREEN = (0, 255, 0)
LIGHT_CYAN = (0, 255, 255)
LIGHT_RED = (255, 0, 0)
LIGHT_MAGENTA = (255, 0, 255)
LIGHT_YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)

STANDARD_16 = (BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, LIGHT_GREY,
               DARK_GREY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN, LIGHT_RED,
               LIGHT_MAGENTA, LIGHT_YELLOW, WHITE)

CLEAR = None  # a transparent pixel


class Canvas:
    def __init__(self, size, background=CLEAR):
        self.size = size
        self.pixels = [[background] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def hline(self, x0, x1, y, colour):
        self.fill(x0, y, x1, y, colour)

    def vline(self, x, y0, y1, colour):
        self.fill(x, y0, x, y1, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)


def draw_sheet(c, left, top, cell, rows, band, ring_xs, ring_top,
               ring_width, colours):
    """Draws a calendar sheet of 7 day columns and `rows` week rows.

    `cell` is the pitch of the grid (cell interior plus one line), `band` the
    height of the red top band inside the outline.  `colours` maps the parts
    of the drawing to palette colours, so the same drawing serves the
    16-colour and the 2-colour image.
    """
    right = left + 7 * cell
    grid_top = top + band + 1
    bottom = grid_top + rows * cell

    # Drop shadow along the right and bottom edges.
    if colours['shadow'] is not CLEAR:
        c.vline(right + 1, top + 1, bottom + 1, colours['shadow'])
        c.hline(left + 1, right + 1, bottom + 1, colours['shadow'])

    # Paper, then weekend columns (Sunday first, Saturday last).
    c.fill(left, top, right, bottom, colours['paper'])
    for column in (0, 6):
        x0 = left + column * cell + 1
        c.fill(x0, grid_top, x0 + cell - 2, bottom, colours['weekend'])

    # Top band.
    c.fill(left + 1, top + 1, right - 1, top + band, colours['band'])

    # Grid lines between the days.
    for column in range(1, 7):
        c.vline(left + column * cell, grid_top, bottom, colours['grid'])
    for row in range(0, rows):
        c.hline(left, right, grid_top + row * cell, colours['grid'])

    # One marked day: a holiday in the middle of a working week.
    row, column = colours['holiday_cell']
    x0 = left + column * cell + 1
    y0 = grid_top + row * cell + 1
    c.fill(x0, y0, x0 + cell - 2, y0 + cell - 2, colours['holiday'])

    # Outline of the sheet.
    c.frame(left, top, right, bottom, colours['outline'])
    c.hline(left, right, grid_top, colours['outline'])

    # Binder rings: each a short bar reaching above the sheet, with a
    # highlight down its middle.
    for rx in ring_xs:
        c.fill(rx, ring_top, rx + ring_width - 1, top + band // 2 + 1,
               colours['ring'])
        if ring_width >= 3:
            c.vline(rx + 1, ring_top + 1, top + band // 2,
                    colours['ring_light'])


def icon32(colours):
    c = Canvas(32, colours['background'])
    draw_sheet(c, left=1, top=3, cell=4, rows=5, band=5, ring_xs=(7, 22),
               ring_top=0, ring_width=3, colours=colours)
    return c


def icon16(colours):
    """The small image is drawn without grid lines, which would turn into a
    checkerboard at this size: the days are single dots, two pixels apart."""
    c = Canvas(16, colours['background'])
    c.fill(0, 1, 15, 15, colours['paper'])
    c.fill(1, 2, 14, 4, colours['band'])
    for column in (0, 6):
        c.fill(1 + column * 2, 6, 2 + column * 2, 14, colours['weekend'])
    for row in range(4):
        for column in range(7):
            c.put(1 + column * 2, 7 + row * 2, colours['grid'])
    row, column = colours['holiday_cell']
    c.put(1 + column * 2, 7 + row * 2, colours['holiday'])
    c.frame(0, 1, 15, 15, colours['outline'])
    c.hline(0, 15, 5, colours['outline'])
    for rx in (3, 11):
        c.fill(rx, 0, rx + 1, 3, colours['ring'])
    return c


def icon_large(size, colours):
    """The sheet at 48 pixels and up: the 32 pixel drawing with every line,
    ring and margin as thick as the size allows (`size` // 32 pixels), and
    the cells as large as fit."""
    c = Canvas(size, colours['background'])
    line = max(1, size // 32)
    shadow = line
    # Seven columns of cells, each `pitch` wide including its left line,
    # plus the closing line on the right.
    pitch = (size - 2 * line - shadow - line) // 7
    width = 7 * pitch + line
    left = (size - shadow - width) // 2
    right = left + width - 1

    ring_top = 0
    top = round(size * 3 / 32)
    band = round(size * 5 / 32)
    grid_top = top + line + band
    rows = 5
    row_pitch = (size - shadow - line - grid_top - line) // rows
    bottom = grid_top + rows * row_pitch + line - 1

    c.fill(left + shadow, top + shadow, right + shadow, bottom + shadow,
           colours['shadow'])
    c.fill(left, top, right, bottom, colours['paper'])
    for column in (0, 6):
        x0 = left + column * pitch
        c.fill(x0, grid_top, x0 + pitch - 1, bottom, colours['weekend'])
    c.fill(left, top, right, grid_top - 1, colours['band'])

    row, column = colours['holiday_cell']
    x0 = left + column * pitch
    y0 = grid_top + row * row_pitch
    c.fill(x0, y0, x0 + pitch - 1, y0 + row_pitch - 1, colours['holiday'])

    # Grid lines between the days, then the outline and the line under the
    # band, drawn thicker than the grid.
    grid_line = max(1, line // 2)
    for column in range(1, 7):
        x = left + column * pitch
        c.fill(x, grid_top, x + grid_line - 1, bottom, colours['grid'])
    for row in range(1, rows):
        y = grid_top + row * row_pitch
        c.fill(left, y, right, y + grid_line - 1, colours['grid'])
    for x0, y0, x1, y1 in ((left, top, right, top + line - 1),
                           (left, bottom - line + 1, right, bottom),
                           (left, top, left + line - 1, bottom),
                           (right - line + 1, top, right, bottom),
                           (left, grid_top - line, right, grid_top - 1)):
        c.fill(x0, y0, x1, y1, colours['outline'])

    # Binder rings over the second and the sixth column, reaching above the
    # sheet, each with a highlight down its middle.
    ring_width = 3 * line
    for column in (1, 5):
        rx = left + column * pitch + (pitch - ring_width) // 2
        c.fill(rx, ring_top, rx + ring_width - 1, top + band // 2 + line,
               colours['ring'])
        c.fill(rx + line, ring_top + line, rx + 2 * line - 1,
               top + band // 2, colours['ring_light'])
    return c


# The sizes of the hicolor theme drawn by icon_large.
LARGE_SIZES = (48, 64, 128, 256)


COLOUR_16 = {
    'background': CLEAR,
    'shadow': DARK_GREY,
    'paper': WHITE,
    'weekend': LIGHT_GREY,
    'band': LIGHT_RED,
    'grid': DARK_GREY,
    'outline': BLACK,
    'ring': BLACK,
    'ring_light': DARK_GREY,
    'holiday': RED,
    'holiday_cell': (2, 3),
}

COLOUR_2 = {
    'background': WHITE,
    'shadow': BLACK,
    'paper': WHITE,
    # No grey at hand: the weekend columns stay white (a checkerboard in
    # cells of 3 by 3 pixels reads as noise, not as grey).
    'weekend': WHITE,
    'band': BLACK,
    'grid': BLACK,
    'outline': BLACK,
    'ring': BLACK,
    'ring_light': WHITE,
    'holiday': BLACK,
    'holiday_cell': (2, 3),
}


def png_chunk(kind, data):
    body = kind + data
    return (struct.pack('>I', len(data)) + body
            + struct.pack('>I', zlib.crc32(body) & 0xffffffff))


def write_indexed_png(path, canvas, palette, bit_depth):
    """Writes `canvas` as a palette PNG.  `palette` lists the colours in
    index order; CLEAR in it becomes a fully transparent entry."""
    index = {colour: i for i, colour in enumerate(palette)}
    per_byte = 8 // bit_depth
    rows = bytearray()
    for line in canvas.pixels:
        rows.append(0)  # filter type: none
        for start in range(0, canvas.size, per_byte):
            byte = 0
            for k, colour in enumerate(line[start:start + per_byte]):
                byte |= index[colour] << (8 - bit_depth * (k + 1))
            rows.append(byte)

    plte = b''.join(bytes(BLACK if colour is CLEAR else colour)
                    for colour in palette)
    out = b'\x89PNG\r\n\x1a\n'
    out += png_chunk(b'IHDR', struct.pack('>IIBBBBB', canvas.size,
                                          canvas.size, bit_depth, 3, 0, 0, 0))
    out += png_chunk(b'PLTE', plte)
    if CLEAR in palette:
        # Alpha for every entry up to the last transparent one.
        last = max(i for i, colour in enumerate(palette) if colour is CLEAR)
        out += png_chunk(b'tRNS', bytes(0 if palette[i] is CLEAR else 255
                                        for i in range(last + 1)))
    out += png_chunk(b'IDAT', zlib.compress(bytes(rows), 9))
    out += png_chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(out)


def xpm_lines(canvas, palette):
    """The lines of an XPM image of `canvas`, one character per pixel."""
    keys = '.#abcdefghijklmn'
    key = {colour: keys[i] for i, colour in enumerate(palette)}
    lines = ['%d %d %d 1' % (canvas.size, canvas.size, len(palette))]
    for colour in palette:
        value = 'None' if colour is CLEAR else '#%02X%02X%02X' % colour
        lines.append('%s c %s' % (key[colour], value))
    for line in canvas.pixels:
        lines.append(''.join(key[colour] for colour in line))
    return lines


def write_xpm_header(path, images):
    """Writes the images, (name, canvas, palette) each, as C++ arrays."""
    out = ['// The window icon\'s images, written by make_icons.py: do not edit.',
           '#pragma once', '', 'namespace daytab::icons {', '']
    for name, canvas, palette in images:
        out.append('inline const char* const %s[] = {' % name)
        out += ['    "%s",' % line for line in xpm_lines(canvas, palette)]
        out += ['};', '']
    out.append('} // namespace daytab::icons')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


def used_colours(canvas):
    return {colour for line in canvas.pixels for colour in line}


def sixteen_colour_palette(canvas):
    """The colours of the drawing, in standard palette order, behind a
    transparent entry 0 when the drawing has transparent pixels."""
    used = used_colours(canvas)
    unknown = used - set(STANDARD_16) - {CLEAR}
    if unknown:
        raise ValueError('colours outside the 16-colour palette: %r' % unknown)
    palette = [colour for colour in STANDARD_16 if colour in used]
    if CLEAR in used:
        palette.insert(0, CLEAR)
    if len(palette) > 16:
        raise ValueError('more than 16 palette entries')
    return palette


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.abspath(__file__))

    mono = icon32(COLOUR_2)
    if not used_colours(mono) <= {BLACK, WHITE}:
        raise ValueError('the 2-colour image uses other colours')
    write_indexed_png(os.path.join(out_dir, 'daytab-32-2.png'), mono,
                      [BLACK, WHITE], 1)

    colour32, colour16 = icon32(COLOUR_16), icon16(COLOUR_16)
    for name, canvas in (('daytab-32.png', colour32),
                         ('daytab-16.png', colour16)) + tuple(
                             ('daytab-%d.png' % size,
                              icon_large(size, COLOUR_16))
                             for size in LARGE_SIZES):
        write_indexed_png(os.path.join(out_dir, name), canvas,
                          sixteen_colour_palette(canvas), 4)

    write_xpm_header(os.path.join(out_dir, 'daytab_icons.h'), [
        ('kIcon32TwoColours', mono, [BLACK, WHITE]),
        ('kIcon32', colour32, sixteen_colour_palette(colour32)),
        ('kIcon16', colour16, sixteen_colour_palette(colour16)),
    ])


if __name__ == '__main__':
    main()
