"""What the library must hold: the size and door shape of every id, the copies, and the cell-alphabet
totals the whole library adds up to."""

# Door shapes: value -> (up, down, left, right)
SHAPE_DOORS = {
    0: (0, 0, 0, 0), 1: (1, 0, 0, 0), 2: (0, 0, 0, 1), 3: (0, 1, 0, 0), 4: (0, 0, 1, 0),
    5: (1, 0, 0, 1), 6: (0, 1, 0, 1), 7: (0, 1, 1, 0), 8: (1, 0, 1, 0), 9: (0, 0, 1, 1),
    10: (1, 1, 0, 0), 11: (1, 1, 1, 1), 12: (1, 0, 1, 1), 13: (1, 1, 0, 1), 14: (0, 1, 1, 1),
    15: (1, 1, 1, 0),
}


def _ids(*spans):
    out = []
    for s in spans:
        if isinstance(s, int):
            out.append(s)
        else:
            out.extend(range(s[0], s[1] + 1))
    return out


NORMAL_IDS = {
    0: _ids(107),
    1: _ids((11, 14), (99, 106), 317),
    2: _ids((6, 10), (94, 98)),
    3: _ids((15, 17), (87, 93), 316),
    4: _ids((2, 5), (81, 86), 300, 309),
    5: _ids((108, 117)),
    6: _ids((118, 128)),
    7: _ids((129, 138)),
    8: _ids((139, 148)),
    9: _ids((18, 24), (78, 80), (305, 307)),
    10: _ids((25, 30), (74, 77), 308, 315),
    11: _ids(1, (149, 175), (298, 299), (302, 304), (318, 322), 325),
    12: _ids((31, 37), (71, 73)),
    13: _ids((38, 40), (64, 70)),
    14: _ids((41, 53), 314),
    15: _ids((54, 63)),
}
BIG_IDS = {
    1: _ids((202, 211)),
    2: _ids((182, 191), (222, 223)),
    3: _ids((192, 201)),
    4: _ids((212, 221), 310),
    5: _ids((224, 234), 245),
    6: _ids((246, 250)),
    7: _ids((251, 255)),
    8: _ids((235, 244), 313),
    9: _ids((258, 262), (296, 297), 311),
    10: _ids((286, 295), 324),
    11: _ids(176, (263, 276), (278, 279), (281, 285), 301, 312),
    12: _ids(177),
    13: _ids(179),
    14: _ids(180, 323),
    15: _ids(178, 181, 277),
}

# Copies: id -> the id it repeats, header and rows.
COPIES = {256: 250, 257: 254, 280: 279}

# Layouts that carry Room 34 (treated like 35).
ROOM_34 = set(_ids((298, 300), (302, 309), (314, 322), 325))

NORMAL_COUNT = {0: 1, 1: 13, 2: 10, 3: 11, 4: 12, 5: 10, 6: 11, 7: 10, 8: 10, 9: 13, 10: 12, 11: 39,
                12: 10, 13: 10, 14: 14, 15: 10}
BIG_COUNT = {0: 0, 1: 10, 2: 12, 3: 10, 4: 11, 5: 12, 6: 5, 7: 5, 8: 11, 9: 8, 10: 11, 11: 24,
             12: 1, 13: 1, 14: 2, 15: 3}

# Cell-alphabet totals over ids 0..325 without the copies: char -> (cells, layouts using it).
ALPHABET = {
    '0': (5022, 292), '1': (5890, 257), '2': (4080, 227), '3': (404, 122), '4': (1030, 110),
    '5': (374, 15), '6': (1828, 45), '7': (108, 17), '8': (126, 20), '9': (63, 19), 'a': (64, 19),
    'b': (263, 13), 'c': (0, 0), 'd': (38, 5), 'e': (30, 5), 'f': (7, 1), 'g': (10, 2), 'h': (9, 2),
    'i': (0, 0), 'j': (139, 9), 'k': (27, 9), 'l': (70, 9), 'm': (61, 8), 'n': (314, 24),
    'o': (73, 19), 'q': (16, 6), 'r': (15, 7), 's': (9, 4), 't': (8, 3), 'u': (1295, 88),
    'v': (685, 77), 'w': (32, 10), 'x': (17, 12), 'y': (7, 3), 'A': (39, 4), 'B': (33, 4),
    'C': (26, 3), 'D': (33, 4), 'E': (13, 4), 'F': (5, 5), 'G': (5, 5), 'H': (5, 5), 'I': (5, 5),
    'J': (5, 5), 'K': (5, 5), 'L': (5, 5), 'M': (4, 4), 'N': (4, 4),
}

MARKERLESS = {'normal': 36, 'big': 21}
MOST_MARKERS = {'normal': 32, 'big': 86}
FENCED_COUNT = 11
WARP_ONLY = {311, 313, 314, 322}


def layout_table():
    """id -> (big, shape) for ids 0..325 except the copies."""
    t = {0: (False, 11)}
    for shape, ids in NORMAL_IDS.items():
        for i in ids:
            assert i not in t, i
            t[i] = (False, shape)
    for shape, ids in BIG_IDS.items():
        for i in ids:
            assert i not in t, i
            t[i] = (True, shape)
    return t


if __name__ == '__main__':
    t = layout_table()
    assert sorted(list(t) + list(COPIES)) == list(range(326)), set(range(326)) - set(t) - set(COPIES)
    for shape in range(16):
        assert len(NORMAL_IDS.get(shape, [])) == NORMAL_COUNT[shape], shape
        assert len(BIG_IDS.get(shape, [])) == BIG_COUNT[shape], shape
    print('ok', len(t))
