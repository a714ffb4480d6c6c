"""Arranges the planned contents of one layout on its grid.

Every layout gets exactly the counts the planner gave it. Things are laid down in an order that keeps
the room playable: torches and the walls of closed doors, water and pits, block structures, traps
that block, switch blocks, a fenced door's pocket, props, chests, moving and floor traps, ice, and
last the spawn markers and bare floor. Each placement is checked against the door rule and against
our own stricter rules for a good room:
  - every walkable cell can be walked to (props and switch blocks crossable),
  - the doors stay joined with props and switch blocks standing (unless the door is meant to be
    fenced in), and every spawn marker stands where the player can reach it without breaking a prop,
  - nothing but bare floor or a marker stands on a door cell or just inside it.
Blocks, props, water and pits are laid with the room's symmetry (mirrors) where the counts
allow, using a few structure patterns so rooms of one door shape differ. Each room is arranged many
times and the arrangement that reads best (see score) is kept."""
from collections import deque

from rules import (BLOCKING, PROPS, SWITCHES, dims, door_cells, doors_joined, is_fenced,
                   open_doors, rule_errors)

HARD = BLOCKING | PROPS | set('wxFGHI')      # what stops a player who will not break anything
FLOOR = set('01bj')


class Fail(Exception):
    pass


class Builder:
    def __init__(self, room, rng):
        self.s = room
        self.rng = rng
        self.W, self.H = dims(room.big)
        self.g = [[None] * self.W for _ in range(self.H)]
        self.left = dict(room.counts)
        self.doors = open_doors(room.big, room.shape)
        self.closed = [c for c in door_cells(room.big) if c not in self.doors]
        self.entries = set()
        for r, c in self.doors:
            rr, cc = r, c
            if r == 0:
                rr = 1
            elif r == self.H - 1:
                rr = self.H - 2
            elif c == 0:
                cc = 1
            else:
                cc = self.W - 2
            self.entries.add((rr, cc))
        self.floor_only = set(self.doors) | self.entries
        self.no_block = set()
        self.pocket = set()
        self.fenced_door = None
        self.sym = rng.choice(['lr', 'lr', 'lr', 'both', 'both', 'both', 'both', 'ud'])
        self.cells = [(r, c) for r in range(self.H) for c in range(self.W)]

    # ----- grid helpers -------------------------------------------------------------------
    def nb(self, r, c):
        for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if 0 <= rr < self.H and 0 <= cc < self.W:
                yield rr, cc

    def at(self, r, c):
        return self.g[r][c]

    def orbit(self, r, c):
        W, H = self.W, self.H
        pts = {(r, c)}
        if self.sym in ('lr', 'both'):
            pts.add((r, W - 1 - c))
        if self.sym in ('ud', 'both'):
            pts.add((H - 1 - r, c))
        if self.sym == 'both':
            pts.add((H - 1 - r, W - 1 - c))
        if self.sym == 'rot':
            pts.add((H - 1 - r, W - 1 - c))
        return sorted(pts)

    def rows(self, fill='0'):
        return [''.join(ch if ch is not None else fill for ch in row) for row in self.g]

    def free(self):
        return [(r, c) for r, c in self.cells if self.g[r][c] is None]

    # ----- checks -------------------------------------------------------------------------
    def _comp(self, blocked, start_cells):
        seen = set()
        q = deque()
        for p in start_cells:
            if p not in seen:
                seen.add(p)
                q.append(p)
        while q:
            r, c = q.popleft()
            for rr, cc in self.nb(r, c):
                if (rr, cc) in seen:
                    continue
                ch = self.g[rr][cc]
                if ch is not None and ch in blocked:
                    continue
                seen.add((rr, cc))
                q.append((rr, cc))
        return seen

    def walk_ok(self):
        """Every cell that is not a wall can be walked to."""
        open_cells = [(r, c) for r, c in self.cells
                      if self.g[r][c] is None or self.g[r][c] not in BLOCKING]
        if not open_cells:
            return False
        start = self.doors[:1] or open_cells[:1]
        return len(self._comp(BLOCKING, start)) == len(open_cells)

    def main_doors(self):
        return [d for d in self.doors if d != self.fenced_door]

    def main_area(self):
        md = self.main_doors()
        if not md:
            return set(self.cells) - self.pocket
        comp = self._comp(HARD, md[:1])
        return comp - self.pocket

    def reach_ok(self):
        md = self.main_doors()
        if md:
            comp = self._comp(HARD, md[:1])
            if any(d not in comp for d in md):
                return False
        else:
            comp = set(self.cells)
        comp -= self.pocket
        free = [p for p in comp if self.g[p[0]][p[1]] is None]
        markers = self.left.get('1', 0) + self.left.get('j', 0)
        if len(free) < markers:
            return False
        if '0' not in self.s.use:
            # every leftover cell becomes a marker, so all of them must be reachable
            if any(self.g[r][c] is None and (r, c) not in comp for r, c in self.cells):
                return False
        if not self.fenced_door and 'fence_switch' not in self.s.tags and len(self.doors) > 1:
            if not doors_joined(self.rows(), self.s.big, self.s.shape, BLOCKING | PROPS | SWITCHES):
                return False
        return True

    # ----- placing ------------------------------------------------------------------------
    def put(self, ch, cells, check):
        for r, c in cells:
            self.g[r][c] = ch
        if check():
            self.left[ch] -= len(cells)
            return True
        for r, c in cells:
            self.g[r][c] = None
        return False

    def place(self, ch, weight, allowed=None, check=None, symmetric=True, cluster=0.0, n=None):
        """Lay n (default: all that is left) cells of ch, picked by weight."""
        if check is None:
            check = (lambda: self.walk_ok() and self.reach_ok()) if ch in BLOCKING else \
                    (self.reach_ok if ch in PROPS | SWITCHES | set('wx') else (lambda: True))
        want = self.left.get(ch, 0) if n is None else min(n, self.left.get(ch, 0))
        goal = self.left.get(ch, 0) - want
        banned = set()

        def ok(p):
            r, c = p
            if self.g[r][c] is not None or p in banned or p in self.pocket:
                return False
            if p in self.floor_only and ch not in FLOOR:
                return False
            if ch in BLOCKING and p in self.no_block:
                return False
            return allowed is None or allowed(r, c)
        while self.left.get(ch, 0) > goal:
            cand = [p for p in self.cells if ok(p)]
            if not cand:
                raise Fail('no place for %s in %d' % (ch, self.s.id))
            ws = []
            for r, c in cand:
                w = weight(r, c)
                if cluster:
                    w *= 1 + cluster * sum(1 for q in self.nb(r, c) if self.g[q[0]][q[1]] == ch)
                ws.append(max(w, 1e-4))
            p = self.rng.weighted(cand, ws)
            need = self.left[ch] - goal
            orb = [q for q in self.orbit(*p) if ok(q)] if symmetric else [p]
            if p not in orb:
                orb = [p]
            if len(orb) > need:
                orb = [p]
            if self.put(ch, orb, check):
                continue
            if len(orb) > 1 and self.put(ch, [p], check):
                continue
            banned.add(p)

    # ----- patterns -----------------------------------------------------------------------
    def pattern(self, kind):
        """A weight map of one structure family."""
        W, H, rng = self.W, self.H, self.rng
        cx, cy = (W - 1) / 2, (H - 1) / 2
        edge = lambda r, c: r in (0, H - 1) or c in (0, W - 1)
        if kind == 'pillars':
            step = rng.choice([2, 2, 3])
            c0 = rng.choice([1, 2])
            rows_ = rng.choice([[1, H - 2], [1, H - 2], list(range(1, H - 1, 2))])
            return lambda r, c: 1.0 if (r in rows_ and (c - c0) % step == 0 and 0 < c < W - 1) else 0.008
        if kind == 'hwalls':
            rows_ = rng.choice([[1, H - 2], [1, H - 2]] + ([[2, H - 3]] if H > 5 else []))
            gap = rng.choice([0, 1, 2])
            return lambda r, c: 1.0 if (r in rows_ and abs(c - cx) > gap and 0 < c < W - 1) else 0.008
        if kind == 'vwalls':
            cols = rng.choice([[2, W - 3], [3, W - 4], [1, W - 2]])
            gap = rng.choice([0, 1])
            return lambda r, c: 1.0 if (c in cols and abs(r - cy) >= gap and 0 < r < H - 1) else 0.008
        if kind == 'border':
            return lambda r, c: 1.0 if edge(r, c) else 0.008
        if kind == 'corners':
            k = rng.choice([1, 2, 2, 3])
            return lambda r, c: 1.0 if (min(r, H - 1 - r) + min(c, W - 1 - c) <= k) else 0.008
        if kind == 'center':
            k = rng.uniform(1.0, 2.6)
            return lambda r, c: 1.0 if abs(r - cy) + 0.6 * abs(c - cx) <= k else 0.008
        if kind == 'cross':
            return lambda r, c: 1.0 if ((abs(r - cy) < 0.6 or abs(c - cx) < 0.6) and not edge(r, c)) else 0.008
        if kind == 'ring':
            d = 1
            return lambda r, c: 1.0 if (min(r, H - 1 - r, c, W - 1 - c) == d and
                                        abs(c - cx) > 0.6 and abs(r - cy) > 0.6) else 0.008
        if kind == 'checker':
            o = rng.choice([0, 1])
            return lambda r, c: 1.0 if ((r + c) % 2 == o and not edge(r, c)) else 0.008
        if kind == 'quads':
            pts = rng.choice([[(1, 2), (1, 3), (2, 2), (2, 3)], [(1, 1), (1, 2), (2, 1), (2, 2)],
                              [(1, 3), (1, 4), (2, 3), (2, 4)]])
            mirror = set()
            for r, c in pts:
                for q in ((r, c), (r, W - 1 - c), (H - 1 - r, c), (H - 1 - r, W - 1 - c)):
                    mirror.add(q)
            return lambda r, c: 1.0 if (r, c) in mirror else 0.008
        if kind == 'blobs':
            k = rng.randint(2, 4)
            pts = [(rng.randint(0, H - 1), rng.randint(1, W - 2)) for _ in range(k)]
            return lambda r, c: max(1.0 / (1 + (r - a) ** 2 + (c - b) ** 2) for a, b in pts)
        if kind == 'diag':
            flip = rng.choice([0, 1])
            def f(r, c):
                u = c / (W - 1)
                v = r / (H - 1)
                if flip:
                    u = 1 - u
                return 1.0 if abs(u - v) < 0.16 or abs(u - (1 - v)) < 0.16 else 0.04
            return f
        if kind == 'lanes':
            return lambda r, c: 1.0 if (c % 2 == 0 and 0 < c < W - 1 and 0 < r < H - 1) else 0.008
        return lambda r, c: 1.0

    def mix(self, kinds, noise=0.02):
        ps = [self.pattern(k) for k in kinds]
        ws = [1.0] + [self.rng.uniform(0.3, 0.8) for _ in ps[1:]]
        jit = {p: self.rng.uniform(0, noise) for p in self.cells}
        return lambda r, c: sum(w * p(r, c) for w, p in zip(ws, ps)) + jit[(r, c)]

    def near_door(self, r, c):
        return min((abs(r - a) + abs(c - b) for a, b in self.doors), default=99)

    def blocking_nb(self, r, c):
        n = 0
        for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if not (0 <= rr < self.H and 0 <= cc < self.W):
                n += 1
            elif self.g[rr][cc] is not None and self.g[rr][cc] in BLOCKING:
                n += 1
        return n

    # ----- the steps ----------------------------------------------------------------------
    def doors_first(self):
        for r, c in self.doors:
            for ch in ('0', '1', 'b', 'j'):
                if self.left.get(ch, 0) > 0:
                    self.g[r][c] = ch
                    self.left[ch] -= 1
                    break
            else:
                raise Fail('no floor for a door')

    def torches(self):
        n = self.left.get('3', 0)
        if not n:
            return
        W, H = self.W, self.H
        corners = [(0, 0), (0, W - 1), (H - 1, 0), (H - 1, W - 1)]
        if n % 4 == 2 or n == 2:
            corners = self.rng.choice([[(0, 0), (0, W - 1)], [(H - 1, 0), (H - 1, W - 1)],
                                       [(0, 0), (H - 1, W - 1)], [(0, W - 1), (H - 1, 0)]]) + \
                ([c for c in corners] if n >= 4 else [])
        for p in corners:
            if self.left['3'] > 0 and self.g[p[0]][p[1]] is None and p not in self.floor_only:
                self.put('3', [p], self.walk_ok)
        if self.left['3'] > 0:
            # the rest along the walls next to the corners, or where a door is walled up
            closed = set(self.closed)
            def w(r, c):
                if (r, c) in closed:
                    return 3.0
                e = (r in (0, H - 1)) + (c in (0, W - 1))
                d = min(min(r, H - 1 - r) + min(c, W - 1 - c), 4)
                return (2.0 if e else 0.01) / (1 + d)
            self.place('3', w)

    def walled_doors(self):
        for p in self.closed:
            if self.g[p[0]][p[1]] is None and self.left.get('2', 0) > 0 and self.rng.chance(0.9):
                self.put('2', [p], lambda: self.walk_ok() and self.reach_ok())

    def terrain(self, ch):
        n = self.left.get(ch, 0)
        if not n:
            return
        kinds = ['lake', 'pools', 'field', 'band', 'moat', 'border', 'corners', 'scatter']
        frac = n / (self.W * self.H)
        if frac > 0.4:
            kind = self.rng.choice(['field', 'field', 'moat', 'border', 'band'])
        else:
            kind = self.rng.choice(kinds)
        W, H = self.W, self.H
        cx, cy = (W - 1) / 2, (H - 1) / 2
        rng = self.rng
        if kind == 'lake':
            w = lambda r, c: 1.0 / (1 + ((r - cy) / 1.2) ** 2 + ((c - cx) / 2.2) ** 2)
        elif kind == 'pools':
            ox = rng.uniform(2, cx - 0.5)
            oy = rng.choice([0, 1]) * rng.uniform(0.5, cy)
            pts = [(cy - oy, cx - ox), (cy + oy, cx + ox)] if rng.chance(0.5) else \
                [(cy - oy, cx - ox), (cy - oy, cx + ox), (cy + oy, cx - ox), (cy + oy, cx + ox)]
            w = lambda r, c: max(1.0 / (1 + (r - a) ** 2 + (c - b) ** 2) for a, b in pts)
        elif kind == 'field':
            keep = set()
            for a, b in self.doors:
                keep.add((a, b))
            rows_ = {rng.randint(1, H - 2)} | ({H // 2} if rng.chance(0.5) else set())
            cols = {int(cx)} | ({rng.randint(1, W - 2)} if rng.chance(0.6) else set())
            walk = [(r, c) for r in range(H) for c in range(W) if r in rows_ or c in cols]
            dist = {(r, c): min(abs(r - a) + abs(c - b) for a, b in walk) for r in range(H) for c in range(W)}
            w = lambda r, c: 0.002 if dist[(r, c)] == 0 else float(dist[(r, c)]) ** 2
        elif kind == 'band':
            if rng.chance(0.5):
                w = lambda r, c: 1.0 / (1 + (c - cx) ** 2 / 2.0)
            else:
                w = lambda r, c: 1.0 / (1 + (r - cy) ** 2)
        elif kind == 'moat':
            w = lambda r, c: 1.0 if min(r, H - 1 - r, c, W - 1 - c) == 1 else 0.1
        elif kind == 'border':
            w = lambda r, c: 1.0 / (1 + min(r, H - 1 - r, c, W - 1 - c) ** 2 * 3)
        elif kind == 'corners':
            w = lambda r, c: 1.0 / (1 + min(r, H - 1 - r) ** 2 + min(c, W - 1 - c) ** 2)
        else:
            w = self.mix(['checker', 'blobs'], 0.3)
        self.place(ch, w, cluster=3.0 if kind != 'scatter' else 0.3)

    def blocks(self):
        if not self.left.get('2', 0):
            return
        families = ['pillars', 'pillars', 'hwalls', 'vwalls', 'border', 'corners', 'center', 'cross',
                    'ring', 'quads', 'quads', 'lanes']
        k = self.rng.choice([1, 1, 2, 2, 3])
        kinds = self.rng.sample(families, k)
        w = self.mix(kinds)
        self.place('2', w, cluster=self.rng.uniform(0.5, 2.5))

    def lasers(self):
        if not self.left.get('k', 0):
            return
        W, H = self.W, self.H
        self.place('k', lambda r, c: (1.0 if 0 < r < H - 1 and 1 < c < W - 2 else 0.01) *
                   (0.2 if self.blocking_nb(r, c) else 1.0), cluster=-0.5)

    def skulls(self):
        W, H = self.W, self.H
        # character -> (where it sits, the cell it fires into)
        faces = {'q': (lambda r, c: r == 0, (1, 0)), 'r': (lambda r, c: r == H - 1, (-1, 0)),
                 's': (lambda r, c: c == W - 1, (0, -1)), 't': (lambda r, c: c == 0, (0, 1))}
        for ch, (edge, (dr, dc)) in faces.items():
            while self.left.get(ch, 0) > 0:
                cand = []
                for r, c in self.cells:
                    if self.g[r][c] is not None or (r, c) in self.floor_only or (r, c) in self.no_block:
                        continue
                    rr, cc = r + dr, c + dc
                    if not (0 <= rr < H and 0 <= cc < W):
                        continue
                    t = self.g[rr][cc]
                    if t is not None and t in BLOCKING:
                        continue
                    cand.append((r, c))
                if not cand:
                    raise Fail('no skull place')
                if any(edge(r, c) for r, c in cand):
                    cand = [p for p in cand if edge(*p)]
                ws = [0.3 if self.near_door(r, c) < 3 else 1.0 for r, c in cand]
                while cand:
                    p = self.rng.weighted(cand, ws)
                    i = cand.index(p)
                    if self.put(ch, [p], lambda: self.walk_ok() and self.reach_ok()):
                        self.no_block.add((p[0] + dr, p[1] + dc))
                        break
                    cand.pop(i)
                    ws.pop(i)
                else:
                    raise Fail('skull breaks the room')

    def switches(self):
        nl, nm = self.left.get('l', 0), self.left.get('m', 0)
        if not nl and not nm:
            return
        kind = self.rng.choice(['gates', 'checker', 'rows', 'ring'])
        W, H = self.W, self.H
        cx = (W - 1) / 2
        if kind == 'gates':
            cols = sorted({self.rng.randint(2, W // 2 - 1), self.rng.randint(2, W // 2 - 1)})
            wl = lambda r, c: 1.0 if (c in cols or W - 1 - c in cols) else 0.01
            wm = lambda r, c: 1.0 if (abs(c - cx) < 1.6) else 0.01
        elif kind == 'checker':
            wl = lambda r, c: 1.0 if (r + c) % 2 == 0 and 0 < c < W - 1 else 0.01
            wm = lambda r, c: 1.0 if (r + c) % 2 == 1 and 0 < c < W - 1 else 0.01
        elif kind == 'rows':
            wl = lambda r, c: 1.0 if r % 2 == 1 else 0.01
            wm = lambda r, c: 1.0 if r % 2 == 0 and 0 < r < H - 1 else 0.01
        else:
            wl = lambda r, c: 1.0 if min(r, H - 1 - r, c, W - 1 - c) == 1 else 0.01
            wm = lambda r, c: 1.0 if min(r, H - 1 - r, c, W - 1 - c) >= 2 else 0.01
        if 'fence_switch' in self.s.tags:
            self.fence('lm')
        self.place('l', wl, cluster=1.0)
        self.place('m', wm, cluster=1.0)

    def fence(self, kinds):
        """Shut one door into a pocket whose way out goes through props (or switch blocks)."""
        door = self.rng.choice(self.doors)
        entry = [e for e in self.entries if abs(e[0] - door[0]) + abs(e[1] - door[1]) == 1][0]
        pocket = {door, entry}
        ring = set()
        for p in pocket:
            for q in self.nb(*p):
                if q not in pocket:
                    ring.add(q)
        self.pocket = pocket
        self.fenced_door = door
        for q in sorted(ring):
            if q in self.floor_only:
                raise Fail('pocket touches another door')
        todo = [q for q in sorted(ring) if self.g[q[0]][q[1]] is None]
        self.rng.shuffle(todo)
        props = [ch for ch in kinds if self.left.get(ch, 0) > 0]
        if not props:
            raise Fail('nothing to fence with')
        placed_prop = any(self.g[q[0]][q[1]] is not None and self.g[q[0]][q[1]] in kinds for q in ring)
        for q in todo:
            # the two cells beside the door along the wall may be blocks
            on_wall = q[0] in (0, self.H - 1) or q[1] in (0, self.W - 1)
            if on_wall and placed_prop and self.left.get('2', 0) > 0 and \
                    self.put('2', [q], self.walk_ok):
                continue
            avail = [ch for ch in kinds if self.left.get(ch, 0) > 0]
            if not avail:
                raise Fail('not enough to fence with')
            ch = max(avail, key=lambda c: self.left[c])
            self.g[q[0]][q[1]] = ch
            self.left[ch] -= 1
            placed_prop = True
        if not self.walk_ok():
            raise Fail('fence cuts the room')
        for p in pocket:
            self.floor_only.add(p)

    def props(self):
        if 'fence_props' in self.s.tags:
            self.fence('u4v')
        order = [ch for ch in '4uv' if self.left.get(ch, 0) > 0]
        self.rng.shuffle(order)
        styles = self.rng.sample(['cover', 'rows', 'fill', 'corners', 'ring', 'sides'], len(order))
        for ch, kind in zip(order, styles):
            W, H = self.W, self.H
            cx, cy = (W - 1) / 2, (H - 1) / 2
            if kind == 'cover':
                base = lambda r, c: 0.05 + self.blocking_nb(r, c) ** 2
            elif kind == 'rows':
                rows_ = {self.rng.randint(1, H - 2)}
                rows_.add(H - 1 - min(rows_))
                a = self.rng.randint(1, 3)
                base = lambda r, c: 1.0 if r in rows_ and a <= c <= W - 1 - a else 0.01
            elif kind == 'fill':
                a, b = self.rng.uniform(0.8, 1.6), self.rng.uniform(1.2, 3.5)
                base = lambda r, c: 1.0 if abs(r - cy) <= a and abs(c - cx) <= b else 0.01
            elif kind == 'corners':
                base = lambda r, c: 1.0 / (1 + min(r, H - 1 - r) + min(c, W - 1 - c))
            elif kind == 'ring':
                base = lambda r, c: 1.0 if min(r, H - 1 - r, c, W - 1 - c) == 1 else 0.02
            else:
                d = self.rng.randint(1, 2)
                base = lambda r, c: 1.0 if min(c, W - 1 - c) <= d and 0 < r < H - 1 else 0.02
            far = lambda r, c: 0.15 if self.near_door(r, c) <= 1 else 1.0
            self.place(ch, lambda r, c: base(r, c) * far(r, c), cluster=3.0)

    def chests(self):
        W, H = self.W, self.H
        cx, cy = (W - 1) / 2, (H - 1) / 2
        if self.left.get('x', 0):
            if self.rng.chance(0.5):
                w = lambda r, c: 1.0 / (1 + abs(r - cy) + abs(c - cx))
            else:
                w = lambda r, c: 0.2 + self.blocking_nb(r, c) + (1 if self.near_door(r, c) > 4 else 0)
            self.place('x', w, symmetric=False)
        if self.left.get('w', 0):
            w = lambda r, c: (0.3 + self.blocking_nb(r, c)) * (0.2 if self.near_door(r, c) < 3 else 1)
            self.place('w', w)

    def spike_blocks(self):
        if not self.left.get('o', 0):
            return
        W, H = self.W, self.H

        def line(r, c):
            n = 0
            for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)):
                rr, cc = r + dr, c + dc
                while 0 <= rr < H and 0 <= cc < W and (self.g[rr][cc] is None or
                                                        self.g[rr][cc] not in HARD):
                    n += 1
                    rr += dr
                    cc += dc
            return n
        self.place('o', lambda r, c: (2.0 if r in (0, H - 1) or c in (0, W - 1) else 0.5) *
                   (0.1 + line(r, c)) * (0.1 if self.near_door(r, c) < 3 else 1.0))

    def hazards(self):
        W, H = self.W, self.H
        cx, cy = (W - 1) / 2, (H - 1) / 2
        if self.left.get('n', 0):
            kind = self.rng.choice(['rows', 'rect', 'ring', 'center', 'cols'])
            if kind == 'rows':
                o = self.rng.choice([0, 1])
                w = lambda r, c: 1.0 if r % 2 == o else 0.02
            elif kind == 'rect':
                a, b = self.rng.uniform(0.5, cy), self.rng.uniform(1, cx)
                w = lambda r, c: 1.0 if abs(r - cy) <= a and abs(c - cx) <= b else 0.02
            elif kind == 'ring':
                w = lambda r, c: 1.0 if min(r, H - 1 - r, c, W - 1 - c) == 1 else 0.02
            elif kind == 'center':
                w = lambda r, c: 1.0 / (1 + abs(r - cy) + 0.5 * abs(c - cx)) ** 2
            else:
                o = self.rng.choice([1, 2])
                w = lambda r, c: 1.0 if c % 3 == o else 0.02
            self.place('n', w, cluster=2.0)
        spikes = [ch for ch in '789a' if self.left.get(ch, 0) > 0]
        if spikes:
            total = sum(self.left[ch] for ch in spikes)
            kind = self.rng.choice(['strips', 'rect', 'rect', 'cols'])
            if kind == 'strips':
                rows_ = {self.rng.randint(0, H - 1)}
                rows_.add(H - 1 - min(rows_))
                w = lambda r, c: 1.0 if r in rows_ else 0.02
            elif kind == 'rect':
                a, b = self.rng.uniform(0.5, cy), self.rng.uniform(1, cx)
                w = lambda r, c: 1.0 if abs(r - cy) <= a and abs(c - cx) <= b else 0.02
            elif kind == 'center':
                w = lambda r, c: 1.0 / (1 + abs(r - cy) + 0.4 * abs(c - cx))
            elif kind == 'checker':
                w = lambda r, c: 1.0 if (r + c) % 2 == 1 else 0.02
            else:
                o = self.rng.choice([0, 1])
                w = lambda r, c: 1.0 if c % 2 == o else 0.02
            self.left['#'] = total
            self.place('#', w, cluster=3.0)
            del self.left['#']
            marked = {(r, c) for r, c in self.cells if self.g[r][c] == '#'}
            key = self.rng.choice([lambda p: (p[1], p[0]), lambda p: (p[0], p[1]),
                                   lambda p: (abs(p[1] - cx) + abs(p[0] - cy), p)])
            groups = []
            seen = set()
            for p in sorted(marked, key=key):
                if p in seen:
                    continue
                orb = [q for q in self.orbit(*p) if q in marked and q not in seen]
                seen |= set(orb)
                groups.append(orb)
            cells = [q for grp in groups for q in grp]
            i = 0
            for ch in spikes:
                for _ in range(self.left[ch]):
                    r, c = cells[i]
                    self.g[r][c] = ch
                    i += 1
                self.left[ch] = 0

    def ice(self):
        size = sum(self.left.get(ch, 0) for ch in 'bdefghj')
        if not size:
            return
        W, H = self.W, self.H
        cx, cy = (W - 1) / 2, (H - 1) / 2
        main = self.main_area()
        kind = self.rng.choice(['center', 'rect', 'rect', 'bands'])
        if kind == 'rect':
            a = max(1, min(cy, size / (2 * W) + 0.5))
            w = lambda r, c: 1.0 if abs(r - cy) <= a else 0.02
        elif kind == 'center':
            w = lambda r, c: 1.0 / (1 + abs(r - cy) + 0.5 * abs(c - cx))
        elif kind == 'all':
            w = lambda r, c: 1.0
        else:
            w = lambda r, c: 1.0 if r % 2 == 1 or abs(c - cx) < 1 else 0.1
        self.left['%'] = size
        self.place('%', w, allowed=lambda r, c: (r, c) in main, check=lambda: True, cluster=2.0)
        del self.left['%']
        region = [(r, c) for r, c in self.cells if self.g[r][c] == '%']
        for r, c in region:
            self.g[r][c] = None
        region = sorted(region)
        self.ice_region = set(region)
        inside = set(region)
        for p in region:
            self.g[p[0]][p[1]] = None
        for ch in [ch for ch in 'defgh' if self.left.get(ch, 0) > 0]:
            kind = self.rng.choice(['rows', 'ring', 'cols'])
            if kind == 'rows':
                w = lambda r, c: 1.0 if r % 2 == 0 else 0.02
            elif kind == 'cols':
                w = lambda r, c: 1.0 if c % 3 == 1 else 0.02
            else:
                w = lambda r, c: 1.0 if abs(r - cy) + 0.5 * abs(c - cx) > 2 else 0.05
            self.place(ch, w, allowed=lambda r, c: (r, c) in inside, check=lambda: True, cluster=1.5)
        if self.left.get('j', 0):
            self.place('j', lambda r, c: 0.3 + min(self.near_door(r, c), 5),
                       allowed=lambda r, c: (r, c) in inside and (r, c) in main, check=lambda: True)
        for p in region:
            if self.g[p[0]][p[1]] is None:
                self.g[p[0]][p[1]] = 'b'
                self.left['b'] -= 1
        if self.left['b'] != 0:
            raise Fail('ice count')

    def markers(self):
        n = self.left.get('1', 0)
        if n:
            main = self.main_area()
            W, H = self.W, self.H
            cx, cy = (W - 1) / 2, (H - 1) / 2
            spread = self.rng.uniform(0.0, 0.6)

            def w(r, c):
                d = self.near_door(r, c)
                base = 0.15 if d <= 1 else (0.6 if d == 2 else 1.0)
                return base * (1 + spread * (abs(r - cy) / max(cy, 1) + abs(c - cx) / max(cx, 1)))
            self.place('1', w, allowed=lambda r, c: (r, c) in main, check=lambda: True)
        for r, c in self.free():
            self.g[r][c] = '0'
            self.left['0'] = self.left.get('0', 0) - 1

    def build(self):
        self.doors_first()
        self.torches()
        self.walled_doors()
        self.terrain('6')
        self.terrain('5')
        self.blocks()
        self.lasers()
        self.skulls()
        self.switches()
        self.props()
        self.chests()
        self.spike_blocks()
        self.hazards()
        self.ice()
        self.markers()
        bad = {ch: n for ch, n in self.left.items() if n != 0}
        if bad:
            raise Fail('counts left %s' % bad)
        rows = self.rows()
        errs = rule_errors(rows, self.s.big, self.s.shape)
        if errs:
            raise Fail('rules: %s' % errs)
        fenced = is_fenced(rows, self.s.big, self.s.shape)
        if fenced != bool(self.s.tags & {'fence_props', 'fence_switch'}):
            raise Fail('fenced %s' % fenced)
        if not self.walk_ok():
            raise Fail('pocket')
        return rows


def score(rows):
    """How hand-made a room reads: mirrored, with things in groups rather than strewn about, and
    spawn markers spread over both halves."""
    H, W = len(rows), len(rows[0])
    cell = lambda r, c: rows[r][c]
    mirrors = [lambda r, c: (r, W - 1 - c), lambda r, c: (H - 1 - r, c),
               lambda r, c: (H - 1 - r, W - 1 - c)]
    sym = max(sum(cell(r, c) == cell(*m(r, c)) for r in range(H) for c in range(W)) for m in mirrors)
    sym /= W * H
    grouped = total = 0
    for r in range(H):
        for c in range(W):
            ch = cell(r, c)
            if ch in '01':
                continue
            total += 1
            same = sum(1 for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1))
                       if 0 <= rr < H and 0 <= cc < W and cell(rr, cc) == ch)
            grouped += min(same, 2) / 2
    group = grouped / total if total else 1.0
    left = sum(cell(r, c) in '1j' for r in range(H) for c in range(W // 2))
    right = sum(cell(r, c) in '1j' for r in range(H) for c in range(W - W // 2, W))
    spread = 1.0 - abs(left - right) / max(1, left + right)
    return 2.0 * sym + 1.5 * group + 0.5 * spread


def generate(room, rng, tries=600, candidates=None):
    """The best-reading of several valid arrangements; busier rooms get more tries."""
    if candidates is None:
        candidates = 20 + 15 * max(0, len(room.use) - 5)
    last = None
    best = None
    found = 0
    for _ in range(tries):
        b = Builder(room, rng.fork(room.id))
        try:
            rows = b.build()
        except Fail as e:
            last = e
            continue
        s = score(rows)
        if best is None or s > best[0]:
            best = (s, rows)
        found += 1
        if found >= candidates:
            break
    if best is None:
        raise RuntimeError('layout %d: %s (%s)' % (room.id, last, room))
    return best[1]
