"""Decides, for every layout the generator writes, what it holds: which cell characters it uses and
how many of each, so that the whole library meets its alphabet totals exactly."""
from collections import Counter

from fixed_layouts import NAMED, HAND
from library_shape import ALPHABET, SHAPE_DOORS, layout_table
from prng import Rng

SPIKES = '789a'
ICE_EXTRAS = 'defgh'
SKULLS = 'qrst'
TRAPS = set('789anoklmqrst')


class RoomPlan:
    def __init__(self, i, big, shape):
        self.id, self.big, self.shape = i, big, shape
        self.doors = SHAPE_DOORS[shape]
        self.ndoors = sum(self.doors)
        self.size = 91 if big else 55
        self.tags = set()
        self.use = set()
        self.counts = {}

    def __repr__(self):
        return 'RoomPlan(%d %s %d %s %s)' % (self.id, 'B' if self.big else 'N', self.shape,
                                        sorted(self.tags), self.counts)


def fixed_usage():
    cells, lays = Counter(), Counter()
    for d in (NAMED, HAND):
        for i, rows in d.items():
            if i == 999:
                continue
            s = ''.join(rows)
            cells.update(s)
            lays.update(set(s))
    return cells, lays


def make_plan(seed=20240611):
    rng = Rng(seed)
    table = layout_table()
    fixed = {i for i in NAMED if i != 999} | set(HAND)
    fc, fl = fixed_usage()
    need_cells = {ch: ALPHABET[ch][0] - fc[ch] for ch in ALPHABET}
    need_lays = {ch: ALPHABET[ch][1] - fl[ch] for ch in ALPHABET}
    plans = {i: RoomPlan(i, *table[i]) for i in sorted(table) if i not in fixed}
    S = list(plans.values())
    normal = [s for s in S if not s.big]
    big = [s for s in S if s.big]

    def pick(pool, k, weight=lambda s: 1.0):
        pool = [s for s in pool]
        return rng.weighted_sample(pool, [weight(s) for s in pool], k)

    def free(s):
        return not (s.tags & {'max', 'ice', 'water', 'pits'})

    # The two rooms with the most spawn markers.
    mb = rng.choice([s for s in big if s.shape == 11])
    mb.tags.add('max')
    mb.counts = {'1': 86, '3': 4, '2': 1}
    mn = rng.choice([s for s in normal if s.shape == 11])
    mn.tags.add('max')
    mn.counts = {'1': 32, '3': 4, '2': 8, '0': 11}
    for s in (mb, mn):
        s.use = set(s.counts)

    rest_n = [s for s in normal if 'max' not in s.tags]
    rest_b = [s for s in big if 'max' not in s.tags]
    for s in pick(rest_n, 36) + pick(rest_b, 21):
        s.tags.add('markerless')
    marked = lambda s: 'markerless' not in s.tags and 'max' not in s.tags
    for s in pick([s for s in rest_n if marked(s)], 5) + pick([s for s in rest_b if marked(s)], 3):
        s.tags |= {'jroom', 'ice'}
    for pool, ml in ((rest_n, True), (rest_b, True), (rest_n, False), (rest_b, False)):
        cand = [s for s in pool if 'ice' not in s.tags and (('markerless' in s.tags) == ml)]
        pick(cand, 1)[0].tags.add('ice')
    for pool, k_ml, k_m in ((rest_n, 2, 3), (rest_b, 3, 7)):
        for ml, k in ((True, k_ml), (False, k_m)):
            cand = [s for s in pool if free(s) and (('markerless' in s.tags) == ml)]
            for s in pick(cand, k):
                s.tags.add('water')
    for pool, k_ml, k_m in ((rest_n, 5, 9), (rest_b, 7, 20)):
        for ml, k in ((True, k_ml), (False, k_m)):
            cand = [s for s in pool if free(s) and (('markerless' in s.tags) == ml)]
            for s in pick(cand, k):
                s.tags.add('pits')

    plain = lambda s: not (s.tags & {'max', 'ice', 'water'})

    def busy(s):
        return len(s.use & (TRAPS | set('wx')))

    def trap_weight(s, ml=3.0, pits=0.6):
        w = ml if 'markerless' in s.tags else 1.0
        if 'pits' in s.tags:
            w *= pits
        return w / (1 + 2 * busy(s))

    def assign(ch, pool, weight):
        got = pick(pool, need_lays[ch], weight)
        for s in got:
            s.use.add(ch)
        return got

    # Switch blocks: red in 9 rooms, blue in 8 of them.
    sw = assign('l', [s for s in S if plain(s) and 'pits' not in s.tags], trap_weight)
    for s in pick(sw, need_lays['m']):
        s.use.add('m')
    assign('k', [s for s in S if plain(s) and 'l' not in s.use], trap_weight)
    # Skull shooters: a set of rooms, then the directions spread over them.
    skull_rooms = pick([s for s in S if plain(s) and not s.use & set('lk')], 10, trap_weight)
    spread(rng, skull_rooms, {ch: need_lays[ch] for ch in SKULLS})
    spike_rooms = pick([s for s in S if plain(s)], 22, lambda s: trap_weight(s, 2.0, 1.5))
    spread(rng, spike_rooms, {ch: need_lays[ch] for ch in SPIKES})
    assign('n', [s for s in S if plain(s)], lambda s: trap_weight(s, 2.0, 1.0))
    assign('o', [s for s in S if plain(s)], lambda s: trap_weight(s, 1.5, 0.5))
    vault = lambda s: (3.0 if 'markerless' in s.tags else 1.0) * (1.5 if 'pits' in s.tags else 1.0)
    assign('x', [s for s in S if 'max' not in s.tags], vault)
    assign('w', [s for s in S if 'max' not in s.tags], lambda s: vault(s) * (3 if 'x' in s.use else 1))
    ice = [s for s in S if 'ice' in s.tags]
    for s in ice:
        s.use.add('b')
    for s in ice:
        if 'jroom' in s.tags:
            s.use.add('j')
    for ch in ICE_EXTRAS:
        assign(ch, ice, lambda s: 1.0 / (1 + len(s.use & set(ICE_EXTRAS))))
    for s in S:
        if 'water' in s.tags:
            s.use.add('5')
        if 'pits' in s.tags:
            s.use.add('6')

    # The common furniture.
    others = [s for s in S if 'max' not in s.tags]
    need_lays['3'] -= 2
    need_lays['2'] -= 2
    assign('3', others, lambda s: (0.4 if s.tags & {'pits', 'water'} else 1.0) * (1.3 if s.big else 1))
    def propw(s):
        # props go mostly to rooms that are not already busy with traps and chests
        w = 0.4 if s.tags & {'pits', 'water', 'ice'} else 1.0
        return w / (1 + len(s.use & (TRAPS | set('wx4uv')))) ** 2
    assign('4', others, propw)
    assign('u', others, lambda s: propw(s) * (1.5 if s.big else 1.0))
    assign('v', others, lambda s: propw(s) * (3.0 if s.use & set('u4') else 0.5))
    bare = lambda s: not (s.use & set('34uv56bjlmkqrst') or s.tags & {'pits', 'water', 'ice'})
    assign('2', others, lambda s: (2.5 if s.ndoors < 4 else 1.0) * (50 if bare(s) else 1.0) *
           (0.5 if s.tags & {'pits', 'water', 'ice'} else 1.0))
    # Rooms whose every floor cell is a spawn marker.
    no_zero = pick([s for s in others if marked(s) and not s.tags & {'ice', 'water'}],
                   len(others) - (need_lays['0'] - sum('0' in s.use for s in S)),
                   lambda s: (2.0 if s.big else 1.0) * (0.3 if s.use & TRAPS else 1.0) *
                   max(0, len(s.use & set('234uv56')) - (0 if s.big else 1)) ** 2)
    for s in others:
        if s not in no_zero:
            s.use.add('0')
        if marked(s) and 'jroom' not in s.tags:
            s.use.add('1')
    # Ten more rooms with one door fenced off behind props or switch blocks.
    two = lambda s: s.ndoors >= 2 and '0' in s.use and not s.tags & {'pits', 'water', 'ice', 'max'}
    fsw = pick([s for s in S if two(s) and 'l' in s.use and 'm' in s.use], 3)
    for s in fsw:
        s.tags.add('fence_switch')
    fpr = pick([s for s in S if two(s) and 'l' not in s.use and s.use & set('4uv')], 7)
    for s in fpr:
        s.tags.add('fence_props')

    need_lays['3'] += 2
    need_lays['2'] += 2
    used = Counter()
    for s in S:
        used.update(s.use)
    for ch in ALPHABET:
        assert used[ch] == need_lays[ch], (ch, used[ch], need_lays[ch])

    plan_counts(rng, S, need_cells)
    return S


def spread(rng, rooms, need):
    """Give each room some of the characters so that each is used by need[ch] rooms."""
    for s in rooms:
        s.use.add(rng.choice(sorted(need)))
    have = Counter()
    for s in rooms:
        have.update(s.use & set(need))
    for ch in sorted(need, key=lambda c: need[c] - have[c], reverse=True):
        while have[ch] > need[ch]:
            s = rng.choice([s for s in rooms if ch in s.use])
            others = [c for c in need if c not in s.use and have[c] < need[c]]
            if not others:
                break
            s.use.discard(ch)
            have[ch] -= 1
            c = rng.choice(others)
            s.use.add(c)
            have[c] += 1
    for ch in sorted(need):
        while have[ch] < need[ch]:
            cand = [s for s in rooms if ch not in s.use]
            cand.sort(key=lambda s: len(s.use & set(need)))
            s = cand[0] if rng.chance(0.7) else rng.choice(cand)
            s.use.add(ch)
            have[ch] += 1
        assert have[ch] == need[ch], (ch, have[ch], need[ch])


# What a room of each kind wants of a character before the totals are matched: (normal, big).
DESIRED = {
    '2': (12, 22), '3': (4, 4), '4': (8, 12), 'u': (12, 19), 'v': (8, 11), '5': (20, 30),
    '6': (26, 48), '7': (6, 8), '8': (6, 8), '9': (4, 5), 'a': (4, 5), 'n': (11, 16), 'o': (3, 5),
    'k': (3, 4), 'l': (7, 9), 'm': (7, 9), 'q': (2, 3), 'r': (2, 3), 's': (2, 3), 't': (2, 3),
    'w': (3, 4), 'x': (1, 2), 'b': (18, 26), 'j': (14, 20), 'd': (7, 9), 'e': (6, 7), 'f': (7, 7),
    'g': (5, 6), 'h': (4, 5),
}
HIGH = {
    '2': (22, 36), '3': (6, 8), '4': (16, 24), 'u': (20, 32), 'v': (14, 22), '5': (30, 44),
    '6': (36, 62), 'n': (20, 28), 'o': (7, 9), 'k': (5, 6), 'l': (12, 14), 'm': (12, 14),
    'w': (6, 6), 'x': (3, 3), 'b': (36, 50), 'j': (24, 32), 'q': (4, 4), 'r': (4, 4),
    's': (3, 3), 't': (3, 3),
}


def desired(rng, s, ch):
    base = DESIRED[ch][1 if s.big else 0] * rng.uniform(0.6, 1.4)
    if ch == '2' and s.tags & {'pits', 'water'}:
        base *= 0.3
    if ch in '4uv' and s.tags & {'pits', 'water'}:
        base *= 0.6
    if ch == '3':
        base = rng.choice([4, 4, 4, 4, 2, 2, 6]) if not s.big else rng.choice([4, 4, 4, 6, 2, 8])
    if ch in SPIKES and sum(c in s.use for c in SPIKES) == 1:
        base *= 2
    if 'markerless' in s.tags and ch in TRAPS | set('2uv4'):
        base *= 1.3
    return max(base, 0.5)


def distribute(rng, total, rooms, want, lo, hi):
    """Whole counts near want[s], inside [lo, hi], adding up to total."""
    if not rooms:
        assert total == 0
        return {}
    w = sum(want[s] for s in rooms)
    got = {s: min(hi[s], max(lo[s], int(want[s] * total / w))) for s in rooms}
    step = 0
    while sum(got.values()) != total:
        d = total - sum(got.values())
        cand = [s for s in rooms if (got[s] < hi[s] if d > 0 else got[s] > lo[s])]
        assert cand, ('cannot distribute', total, len(rooms))
        # prefer the room furthest from its share
        cand.sort(key=lambda s: (got[s] - want[s] * total / w) * (1 if d > 0 else -1))
        s = cand[0] if rng.chance(0.8) else rng.choice(cand)
        got[s] += 1 if d > 0 else -1
        step += 1
        assert step < 100000
    return got


def plan_counts(rng, S, need_cells):
    need = dict(need_cells)
    for s in S:
        if 'max' in s.tags:
            for ch, n in s.counts.items():
                need[ch] -= n
    rooms = [s for s in S if 'max' not in s.tags]
    for ch in sorted(DESIRED):
        users = [s for s in rooms if ch in s.use]
        want = {s: desired(rng, s, ch) for s in users}
        lo = {s: 1 for s in users}
        hi = {s: HIGH.get(ch, (12, 14))[1 if s.big else 0] for s in users}
        if ch == '3':
            lo = {s: 2 for s in users}
        for s, n in distribute(rng, need[ch], users, want, lo, hi).items():
            s.counts[ch] = n
    # Keep room to walk and to spawn in: move furniture from crowded rooms to roomier ones.
    def floor_need(s):
        m = 0
        if '1' in s.use:
            m += 8 if not s.big else 14
        return max(m + 2 * s.ndoors + (1 if '0' in s.use else 0), int(0.2 * s.size))

    def rest(s):
        return s.size - sum(s.counts.values())

    def walls(s):
        return sum(n for ch, n in s.counts.items() if ch in '23567kqrst')

    def wall_cap(s):
        return (0.72 if 'pits' in s.tags else 0.6) * s.size
    for _ in range(20000):
        crowd = lambda s: walls(s) + sum(s.counts.get(ch, 0) for ch in '4uvlmwx')
        tight = [s for s in rooms if rest(s) < floor_need(s) or walls(s) > wall_cap(s) or
                 crowd(s) > 0.74 * s.size]
        if not tight:
            break
        s = tight[0]
        movable = sorted((ch for ch in s.counts if ch in DESIRED and s.counts[ch] > 1 and
                          (rest(s) < floor_need(s) or ch in '23567kqrst' or
                           (crowd(s) > 0.74 * s.size and ch in '4uvlmwx'))),
                         key=lambda c: -s.counts[c])
        moved = False
        for ch in movable:
            to = [t for t in rooms if ch in t.use and t is not s and
                  t.counts[ch] < HIGH.get(ch, (12, 14))[1 if t.big else 0] and
                  rest(t) > floor_need(t) + 4 and
                  (ch not in '23567kqrst' or walls(t) + 1 <= wall_cap(t)) and
                  crowd(t) + 1 <= 0.74 * t.size]
            if to:
                t = rng.choice(to)
                s.counts[ch] -= 1
                t.counts[ch] += 1
                moved = True
                break
        assert moved, ('no room to move furniture from', s)
    else:
        raise AssertionError('furniture does not fit')
    # A room without bare floor is all spawn markers past its furniture: keep it under the cap.
    capr = lambda s: 85 if s.big else 31
    for _ in range(20000):
        loose = [s for s in rooms if '0' not in s.use and rest(s) > capr(s)]
        if not loose:
            break
        s = loose[0]
        moved = False
        chars = [ch for ch in s.use if ch in DESIRED and s.counts[ch] < HIGH.get(ch, (12, 14))[1 if s.big else 0]]
        rng.shuffle(chars)
        for ch in chars:
            fr = [t for t in rooms if ch in t.use and t is not s and t.counts[ch] > 1 and
                  ('0' in t.use or rest(t) < capr(t))]
            if fr:
                t = max(fr, key=lambda t: t.counts[ch])
                t.counts[ch] -= 1
                s.counts[ch] += 1
                moved = True
                break
        assert moved, ('cannot fill', s)
    # Split the free floor into spawn markers and bare floor.
    n1 = need['1']
    both = []
    cap = lambda s: 85 if s.big else 31
    for s in rooms:
        r = rest(s)
        if '1' in s.use and '0' in s.use:
            frac = rng.uniform(0.35, 0.8)
            s.counts['1'] = max(1, min(r - 1, cap(s), round(r * frac)))
            s.counts['0'] = r - s.counts['1']
            both.append(s)
        elif '1' in s.use:
            s.counts['1'] = r
        elif '0' in s.use:
            s.counts['0'] = r
        else:
            assert r == 0, s
    for s in rooms:
        assert s.counts.get('1', 0) <= cap(s), s
    fenced = [s for s in rooms if s.tags & {'fence_props', 'fence_switch'}]
    for s in fenced:
        lack = s.ndoors + 2 - s.counts['0']
        if lack > 0 and '1' in s.counts:
            assert s.counts['1'] > lack
            s.counts['1'] -= lack
            s.counts['0'] += lack
    for _ in range(100000):
        d = n1 - sum(s.counts.get('1', 0) for s in rooms)
        if d == 0:
            break
        if d > 0:
            cand = [s for s in both if s.counts['0'] > 1 and s.counts['1'] < cap(s) and
                    not (s in fenced and s.counts['0'] <= s.ndoors + 2)]
            cand.sort(key=lambda s: s.counts['1'] / s.size)
        else:
            cand = [s for s in both if s.counts['1'] > 1 and
                    not (s in fenced and s.counts['0'] <= s.ndoors + 2)]
            cand.sort(key=lambda s: -s.counts['1'] / s.size)
        assert cand
        s = cand[0] if rng.chance(0.7) else rng.choice(cand[:20])
        k = 1 if d > 0 else -1
        s.counts['1'] += k
        s.counts['0'] -= k
    for s in S:
        assert sum(s.counts.values()) == s.size, s
        assert set(s.counts) == s.use and all(v > 0 for v in s.counts.values()), s


if __name__ == '__main__':
    S = make_plan()
    tot = Counter()
    for s in S:
        tot.update(s.counts)
    fc, _ = fixed_usage()
    for ch, (c, l) in ALPHABET.items():
        assert tot[ch] + fc[ch] == c, (ch, tot[ch] + fc[ch], c)
    for s in S[:40]:
        print(s)
    print('ok', len(S))
