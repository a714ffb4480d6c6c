"""A small deterministic generator (splitmix64), so the layouts come out the same on every Python."""

MASK = (1 << 64) - 1


class Rng:
    def __init__(self, seed):
        self.s = seed & MASK

    def next(self):
        self.s = (self.s + 0x9E3779B97F4A7C15) & MASK
        z = self.s
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def random(self):
        return (self.next() >> 11) / float(1 << 53)

    def randint(self, a, b):
        return a + self.next() % (b - a + 1)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def chance(self, p):
        return self.random() < p

    def choice(self, seq):
        seq = list(seq)
        return seq[self.next() % len(seq)]

    def shuffle(self, seq):
        for i in range(len(seq) - 1, 0, -1):
            j = self.next() % (i + 1)
            seq[i], seq[j] = seq[j], seq[i]

    def sample(self, seq, k):
        seq = list(seq)
        self.shuffle(seq)
        return seq[:k]

    def weighted(self, items, weights):
        total = sum(weights)
        if total <= 0:
            return self.choice(items)
        t = self.random() * total
        for it, w in zip(items, weights):
            t -= w
            if t < 0:
                return it
        return items[-1]

    def weighted_sample(self, items, weights, k):
        items, weights = list(items), list(weights)
        out = []
        for _ in range(k):
            i = self.weighted(list(range(len(items))), weights)
            out.append(items.pop(i))
            weights.pop(i)
        return out

    def fork(self, salt):
        return Rng(self.next() ^ (salt * 0x2545F4914F6CDD1D))
