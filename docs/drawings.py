#!/usr/bin/env python3
"""Draws docs/drawing-*.svg from what the project itself says: the components that the tool finds in a URI, the levels in
checks/levels.sh, and what examples/reference/strings_editing.cpp prints of a buffer's head.

drawings.py LUM [--check]   LUM is the tool; with --check only says which drawings are not what would be made
"""
import html
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
COLOURS = ('#2f7f6f', '#c98a2b', '#4a6fa5', '#8a5a83', '#b5483a', '#5d7a3a', '#3a7a8a', '#7a6a3a')


def text(x, y, words, size=12, anchor='start', more='', fill='#222222'):
    return f'<text x="{x:.0f}" y="{y:.0f}" font-size="{size}" text-anchor="{anchor}" fill="{fill}" {more}>{html.escape(words)}</text>'


def box(x, y, width, height, fill, stroke='#888888'):
    return f'<rect x="{x:.0f}" y="{y:.0f}" width="{width:.0f}" height="{height:.0f}" fill="{fill}" stroke="{stroke}"/>'


def line(x1, y1, x2, y2, colour='#888888', width=1):
    return f'<line x1="{x1:.0f}" y1="{y1:.0f}" x2="{x2:.0f}" y2="{y2:.0f}" stroke="{colour}" stroke-width="{width}"/>'


def picture(width, height, title, parts):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}" '
            f'viewBox="0 0 {width:.0f} {height:.0f}" font-family="sans-serif" role="img"><title>{html.escape(title)}</title>')
    return '\n'.join([head, f'<rect width="{width:.0f}" height="{height:.0f}" fill="#ffffff"/>', *parts, '</svg>', ''])


def draw_uri(tool):
    """Each component under its bytes, with a ruler that counts them."""
    uri = 'http://user:secret@example.com:8080/dir/file.txt?key=value#part'
    parts = json.loads(subprocess.run([tool, 'parse', '--json', uri], capture_output=True, text=True, check=True).stdout)
    cell, left, top = 14, 20, 56
    out = [text(left + cell * (i + 0.5), top, c, 18, 'middle', 'font-family="monospace"') for i, c in enumerate(uri)]
    for i in range(0, len(uri) + 1, 5):
        out.append(line(left + cell * i, 26, left + cell * i, 34 if i % 10 else 38))
        if i % 10 == 0:
            out.append(text(left + cell * i, 20, str(i), 11, 'middle', fill='#666666'))
    out.append(line(left, 34, left + cell * len(uri), 34))
    begin = 0
    for number, name in enumerate('scheme user password host port path query fragment'.split()):
        begin = uri.index(parts[name], begin)
        end = begin + len(parts[name])
        x, width, colour = left + cell * begin, cell * len(parts[name]), COLOURS[number]
        out += [box(x, top + 8, width, 5, colour, colour), text(x + width / 2, top + 30, name, 13, 'middle', fill=colour)]
        begin = end
    return picture(2 * left + cell * len(uri), top + 42, f'The components of {uri}', out)


def draw_levels(_tool):
    """A module stands above all that it includes; a line leads to each of them that no other one leads to."""
    table = (ROOT / 'checks/levels.sh').read_text().split("rules='\n")[1].split("'\n")[0]
    below = {name: set(allowed.split()) - {name} for name, allowed in (row.split('|') for row in table.split('\n') if row)}
    below.pop('tests')  # Includes what it tests, at all levels.
    below['include'] = below.pop('include/Lum') - {'include'}
    # A folder's own headers serve the folders in it, which it includes.
    below = {name: {other for other in others if other in below and not (name.startswith(other + '/') and name in below[other])}
             for name, others in below.items()}

    above = {name: {other for other in below if name in below[other]} for name in below}
    library = [name for name in below if name.startswith(('Source', 'Mac', 'Platform', 'cstring'))]

    def row_of(name):
        return 1 + max((row_of(other) for other in above[name] if other in library), default=-1)

    def reached(name):
        return below[name].union(*map(reached, below[name]))

    rows = [sorted(set(below) - set(library) - {'include'})]
    rows += [[name for name in library if row_of(name) == number] for number in range(1 + max(map(row_of, library)))]
    width, step, height, top = 900, 74, 30, 16
    places, out, boxes = {}, [], []
    for number, names in enumerate(rows):
        y = top + step * number + (height + 16) * (number > 0)
        # Below those that include it.
        names.sort(key=lambda name: [sum(places[n][0] for n in above[name] if n in places) / max(1, len(above[name])), name])
        for i, name in enumerate(names):
            x = 20 + (width - 40) * (i + 0.5) / len(names)
            places[name] = (x, y)
            wide = max(70, 7.3 * len(name) + 16)
            boxes += [box(x - wide / 2, y, wide, height, '#eef4f2' if number else '#f6efe2'), text(x, y + 20, name, 13, 'middle')]
    for name in library:
        for other in sorted(below[name] - {'include'}):
            if not any(other in reached(between) for between in below[name] - {'include'}):
                out.append(line(places[name][0], places[name][1] + height, *places[other], '#9ab5ae', 1.5))
    y = top + step - 12
    silent = sorted(name for name in library if 'include' not in below[name])
    return picture(width, top + step * len(rows) + height + 4, 'Modules, each above those that it includes', [
        *out, *boxes, box(20, y, width - 40, height, '#e2e9f2'),
        text(width / 2, y + 20, 'include/Lum, the public headers: all but ' + ', '.join(silent) + ' include them', 13, 'middle')])


def draw_buffer(_tool):
    """A row a step: who shares the buffer, and what its head says."""
    steps = re.findall(r'^([\w ]+): (?:refCount (-?\d+), dataLength (\d+), allocLength (\d+), (\w.*)|(.*))$',
                       (ROOT / 'examples/reference/strings_editing.txt').read_text(), re.M)
    out, y = [], 20
    for title, x in (('refCount', 190), ('dataLength', 275), ('capacity', 360), ('units', 450)):
        out.append(text(x, y, title, 12, fill='#666666'))
    for name, count, length, capacity, units, words in steps:
        y += 34
        out.append(text(20, y, name, 13))
        if words:
            out.append(text(190, y, words, 13, fill=COLOURS[0]))
            continue
        colour = COLOURS[2] if int(count) < 0 else COLOURS[0] if count == '1' else COLOURS[1]
        out.append(text(190, y, count + (' locked' if int(count) < 0 else ' shared' if count != '1' else ''), 13, fill=colour))
        out += [text(275, y, length, 13), text(360, y, capacity, 13)]
        for i in range(10):
            out.append(box(450 + 26 * i, y - 17, 26, 24, '#e3eee9' if i < int(length) else '#ffffff'))
            out.append(text(450 + 26 * i + 13, y, (units + '0').ljust(10)[i], 13, 'middle'))
        out.append(text(450 + 26 * 10 + 6, y, '… ' + str(int(capacity) + 1), 12, fill='#666666'))
    return picture(790, y + 24, "A buffer from the first string that has it to the last", out)


drawings = {'uri': draw_uri, 'levels': draw_levels, 'buffer': draw_buffer}
failed = False
for subject, draw in drawings.items():
    file = ROOT / f'docs/drawing-{subject}.svg'
    made = draw(sys.argv[1])
    if '--check' not in sys.argv:
        file.write_text(made)
    elif not file.exists() or file.read_text() != made:
        print(f'{file.relative_to(ROOT)} is not what docs/drawings.py makes')
        failed = True
sys.exit(failed)
