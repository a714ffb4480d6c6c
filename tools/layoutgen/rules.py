"""The rules every layout obeys, and the reachability notions the generator and the game's own
validator share."""
from collections import deque

from library_shape import SHAPE_DOORS

BLOCKING = set('23E56kqrst')          # walls for walking
PROPS = set('4uv')                    # crossable for the door rule, solid until broken
SWITCHES = set('lm')                  # rise and sink in turn
DOOR_SAFE = set('01bjABCD')           # what a door cell with its door open may hold
WARP_PAIRS = (('K', 'L'), ('M', 'N'))
MARKERS = set('1j')


def dims(big):
    return (13, 7) if big else (11, 5)


def door_cells(big):
    """(row, col) of the up, down, left, right door cells."""
    if big:
        return ((0, 6), (6, 6), (3, 0), (3, 12))
    return ((0, 5), (4, 5), (2, 0), (2, 10))


def open_doors(big, shape):
    return [c for c, f in zip(door_cells(big), SHAPE_DOORS[shape]) if f]


def components(rows, blocked, warps=True):
    """Label the walkable cells (4-neighbour joins, warp pads join their partners)."""
    h, w = len(rows), len(rows[0])
    lab = [[-1] * w for _ in range(h)]
    pads = {}
    for r in range(h):
        for c in range(w):
            if rows[r][c] in 'KLMN':
                pads[rows[r][c]] = (r, c)
    partner = {}
    if warps:
        for a, b in WARP_PAIRS:
            if a in pads and b in pads:
                partner[pads[a]] = pads[b]
                partner[pads[b]] = pads[a]
    n = 0
    for r in range(h):
        for c in range(w):
            if lab[r][c] >= 0 or rows[r][c] in blocked:
                continue
            q = deque([(r, c)])
            lab[r][c] = n
            while q:
                y, x = q.popleft()
                nb = [(y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)]
                if (y, x) in partner:
                    nb.append(partner[(y, x)])
                for yy, xx in nb:
                    if 0 <= yy < h and 0 <= xx < w and lab[yy][xx] < 0 and rows[yy][xx] not in blocked:
                        lab[yy][xx] = n
                        q.append((yy, xx))
            n += 1
    return lab


def doors_joined(rows, big, shape, blocked, warps=True):
    doors = open_doors(big, shape)
    if len(doors) < 2:
        return True
    lab = components(rows, blocked, warps)
    ids = {lab[r][c] for r, c in doors}
    return len(ids) == 1 and -1 not in ids


def is_fenced(rows, big, shape):
    """Joined only because props or switch blocks count as crossable."""
    return (doors_joined(rows, big, shape, BLOCKING)
            and not doors_joined(rows, big, shape, BLOCKING | PROPS | SWITCHES))


def is_warp_only(rows, big, shape):
    return (doors_joined(rows, big, shape, BLOCKING)
            and not doors_joined(rows, big, shape, BLOCKING, warps=False))


def rule_errors(rows, big, shape):
    """Violations of the five rules (format, door cells, doors joined, whole puzzles)."""
    errs = []
    w, h = dims(big)
    if len(rows) != h or any(len(r) != w for r in rows):
        errs.append('size')
        return errs
    for (r, c), f in zip(door_cells(big), SHAPE_DOORS[shape]):
        if f and rows[r][c] not in DOOR_SAFE:
            errs.append('door cell %d,%d holds %s' % (r, c, rows[r][c]))
    if not doors_joined(rows, big, shape, BLOCKING):
        errs.append('doors not joined')
    s = ''.join(rows)
    mel = [s.count(ch) for ch in 'FGHIJ']
    if any(mel) and mel != [1] * 5:
        errs.append('melody incomplete')
    kl = [s.count(ch) for ch in 'KL']
    mn = [s.count(ch) for ch in 'MN']
    if (any(kl) or any(mn)) and kl != [1, 1]:
        errs.append('warp pair 0/1 incomplete')
    if any(mn) and mn != [1, 1]:
        errs.append('warp pair 2/3 incomplete')
    allowed = set('0123456789abcdefghijklmnoqrstuvwxyABCDEFGHIJKLMN')
    if set(s) - allowed:
        errs.append('unknown characters')
    return errs
