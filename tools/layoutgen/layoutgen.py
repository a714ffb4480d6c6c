#!/usr/bin/env python3
"""Writes the room layout library, game/rooms/layouts_data.cpp.

    python3 tools/layoutgen/layoutgen.py            # write the data file
    python3 tools/layoutgen/layoutgen.py --show 12  # print layouts instead (ids, or 'all')

The library is the fixed rooms of fixed_layouts.py plus the rooms the generator arranges from the
planner's contents. Everything is seeded, so a run writes the same file every time. Before writing,
the whole library is checked against its rules and its totals; a failed check writes nothing.
"""
import os
import sys
from collections import Counter

from fixed_layouts import HAND, NAMED
from generator import generate
from library_shape import (ALPHABET, BIG_COUNT, COPIES, FENCED_COUNT, MARKERLESS, MOST_MARKERS,
                           NORMAL_COUNT, ROOM_34, SHAPE_DOORS, WARP_ONLY, layout_table)
from planner import make_plan
from prng import Rng
from rules import is_fenced, is_warp_only, rule_errors

SEED = 20240611
# Rooms whose first arrangement did not read well on a hand check: another draw for them.
REDRAW = {}

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'game', 'rooms', 'layouts_data.cpp')


def build_library():
    table = layout_table()
    lib = {}
    for i, rows in list(NAMED.items()) + list(HAND.items()):
        big, shape = (False, 11) if i == 999 else table[i]
        lib[i] = (big, shape, rows)
    rng = Rng(SEED)
    for room in make_plan(SEED):
        r = rng.fork(room.id)
        for _ in range(REDRAW.get(room.id, 0)):
            r = r.fork(room.id)
        lib[room.id] = (room.big, room.shape, generate(room, r))
    for copy, of in COPIES.items():
        lib[copy] = lib[of]
    return lib


def check_library(lib):
    errs = []
    counted = [i for i in range(326) if i not in COPIES]
    for i, (big, shape, rows) in sorted(lib.items()):
        for e in rule_errors(rows, big, shape):
            errs.append('%d: %s' % (i, e))
    cells, lays = Counter(), Counter()
    for i in counted:
        s = ''.join(lib[i][2])
        cells.update(s)
        lays.update(set(s))
    for ch, (c, l) in ALPHABET.items():
        if cells[ch] != c or lays[ch] != l:
            errs.append('alphabet %s: %d cells in %d layouts, want %d in %d' % (ch, cells[ch], lays[ch], c, l))
    shape_n = Counter((lib[i][0], lib[i][1]) for i in counted if i != 0)
    for shape in range(16):
        if shape_n[(False, shape)] != NORMAL_COUNT[shape] or shape_n[(True, shape)] != BIG_COUNT[shape]:
            errs.append('shape %d counts' % shape)
    fenced = [i for i in counted if is_fenced(lib[i][2], lib[i][0], lib[i][1])]
    if len(fenced) != FENCED_COUNT:
        errs.append('fenced: %s' % fenced)
    warp = {i for i in counted if is_warp_only(lib[i][2], lib[i][0], lib[i][1])}
    if warp != WARP_ONLY:
        errs.append('warp only: %s' % sorted(warp))
    markers = {i: sum(''.join(lib[i][2]).count(ch) for ch in '1j') for i in counted}
    for big, key in ((False, 'normal'), (True, 'big')):
        ids = [i for i in counted if lib[i][0] == big]
        if sum(markers[i] == 0 for i in ids) != MARKERLESS[key]:
            errs.append('markerless %s' % key)
        if max(markers[i] for i in ids) != MOST_MARKERS[key]:
            errs.append('most markers %s' % key)
    return errs


def header(i, big, shape):
    up, down, left, right = SHAPE_DOORS[shape]
    room = 36 if big else (34 if i in ROOM_34 else 35)
    return up, down, left, right, shape, room


def write_cpp(lib, path):
    out = []
    out.append('// The room layout library: every layout "pr_Sala_<id>" with its header and rows.')
    out.append('// Written by tools/layoutgen/layoutgen.py; change the generator or its hand-made rooms and')
    out.append('// run it again rather than editing this file.')
    out.append('#include "rooms/layouts.hpp"')
    out.append('')
    out.append('namespace game {')
    out.append('')
    out.append('namespace {')
    out.append('')
    out.append('constexpr RoomLayout kLayouts[] = {')
    for i in sorted(lib):
        big, shape, rows = lib[i]
        h = header(i, big, shape)
        cells = ', '.join('"%s"' % r for r in rows)
        out.append('    {"pr_Sala_%d", %d, true, {%s}, %d, {%s}},' % (
            i, i, ', '.join(str(v) for v in h), len(rows), cells))
    template = ', '.join('"%s"' % ('0' * 13) for _ in range(7))
    out.append('    {"pr_Sala_Template", -1, false, {0, 0, 0, 0, 0, 0}, 7, {%s}},' % template)
    out.append('};')
    out.append('')
    out.append('}  // namespace')
    out.append('')
    out.append('std::span<const RoomLayout> room_layouts() { return kLayouts; }')
    out.append('')
    out.append('}  // namespace game')
    text = '\n'.join(out) + '\n'
    with open(path, 'w') as f:
        f.write(text)


def show(lib, ids):
    for k in range(0, len(ids), 6):
        grp = ids[k:k + 6]
        print('   '.join(('%d %s%d' % (i, 'B' if lib[i][0] else 'N', lib[i][1])).ljust(13) for i in grp))
        for r in range(7):
            print('   '.join((lib[i][2][r] if r < len(lib[i][2]) else '').ljust(13) for i in grp))
        print()


def main(argv):
    lib = build_library()
    errs = check_library(lib)
    if '--show' in argv:
        rest = argv[argv.index('--show') + 1:]
        ids = sorted(lib) if rest == ['all'] else [int(a) for a in rest]
        show(lib, ids)
    if errs:
        print('\n'.join(errs))
        return 1
    if '--show' not in argv:
        write_cpp(lib, OUT)
        print('wrote %d layouts to %s' % (len(lib), os.path.normpath(OUT)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
