import sys, time
from planner import make_plan
from generator import generate
from prng import Rng
t=time.time()
S = make_plan()
rng = Rng(7)
out = {}
fails = 0
for s in S:
    try:
        out[s.id] = generate(s, rng, tries=60)
    except RuntimeError as e:
        fails += 1
        print(e)
print('fails', fails, 'time', time.time()-t)
ids = [int(a) for a in sys.argv[1:]] or sorted(out)[:24]
specs = {s.id: s for s in S}
for k in range(0, len(ids), 6):
    grp = [i for i in ids[k:k+6] if i in out]
    print('   '.join(('%d %s%d %s' % (i, 'B' if specs[i].big else 'N', specs[i].shape, ''.join(t[0] for t in sorted(specs[i].tags)))).ljust(13) for i in grp))
    h = max(len(out[i]) for i in grp)
    for r in range(h):
        print('   '.join((out[i][r] if r < len(out[i]) else '').ljust(13) for i in grp))
    print()
