#!/usr/bin/env python3
"""Second authoring of the fullerene numbering, apart from fullerene_spiral.py: a
wall-following walk. The faces are oriented from the start pentagon (taken in
the direction of the numbering); arriving at v from u, the path turns into the
face on the pentagon's side of the bond u-v (the left hand kept on the numbered
atoms) when that atom is free, and goes straight on otherwise."""
import sys
import fullerene_spiral as S
import ringtemplatelib as lib

def oriented_faces(adj, fs, pent, order):
    """Each face as a directed cycle, the start pentagon in the numbering's
    direction, neighbours traversing their shared bond the other way."""
    cyc = {}
    def cycle(f, a, b):
        return S.cycle_order(f, adj, a, b)
    cyc[pent] = order[:5]
    todo = [pent]
    while todo:
        f = todo.pop()
        c = cyc[f]
        for i in range(len(c)):
            a, b = c[i], c[(i + 1) % len(c)]
            for g in fs:
                if g != f and a in g and b in g and g not in cyc:
                    cyc[g] = cycle(g, b, a)
                    todo.append(g)
    left = {}
    for f, c in cyc.items():
        for i in range(len(c)):
            left[(c[i], c[(i + 1) % len(c)])] = c[(i + 2) % len(c)]
    return left

def walk(adj, fs, pent, a, b):
    order = S.cycle_order(pent, adj, a, b)
    left = oriented_faces(adj, fs, pent, order)
    num = {x: i + 1 for i, x in enumerate(order)}
    while len(order) < len(adj):
        u, v = order[-2], order[-1]
        cand = [n for n in adj[v] if n not in num]
        if not cand: return None
        c = left[(u, v)]
        if c not in num:
            pick = c
        else:
            pick = [n for n in cand if n != c][0]
        num[pick] = len(order) + 1
        order.append(pick)
    return num

if __name__ == '__main__':
    key = sys.argv[1]
    m, adj = S.graph(key)
    fs = S.faces(adj)
    pents = [f for f in fs if len(f) == 5]
    res, bad = {}, {}
    for p in pents:
        for a in p:
            for b in adj[a]:
                if b in p:
                    r = walk(adj, fs, p, a, b)
                    if isinstance(r, dict):
                        res.setdefault(S.labelled_edges(adj, r), (r, p))
                    else:
                        bad[str(r)] = bad.get(str(r), 0) + 1
    print('distinct', len(res), 'failed', bad)
    for r, p in res.values():
        print(sorted(p)[:2], lib.numbered_template(key, [r[i] for i in range(len(r))]))
