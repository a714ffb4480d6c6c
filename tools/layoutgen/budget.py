from collections import Counter
from fixed_layouts import NAMED, HAND
from library_shape import ALPHABET, layout_table, WARP_ONLY
from rules import rule_errors, is_fenced, is_warp_only

t = layout_table()
cells, lays = Counter(), Counter()
for d in (NAMED, HAND):
    for i, rows in d.items():
        if i == 999:
            big, shape = False, 11
        else:
            big, shape = t[i]
        assert len(rows) == (7 if big else 5), i
        e = rule_errors(rows, big, shape)
        f = is_fenced(rows, big, shape); w = is_warp_only(rows, big, shape)
        if e or f or w or (i in WARP_ONLY):
            print(i, e, 'fenced' if f else '', 'warp-only' if w else '')
        if i == 999: continue
        s = ''.join(rows); cells.update(s); lays.update(set(s))
print('remaining:')
for ch, (c, l) in ALPHABET.items():
    print(ch, c - cells[ch], l - lays[ch], end=' | ')
print()
