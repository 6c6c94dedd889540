#!/usr/bin/env python3
"""First authoring of the fullerene templates (ringtemplates_dual.tsv): the
atoms numbered in a contiguous spiral, starting round a pentagon on the axis of
highest order (for C70 the two polar pentagons; for C60 every pentagon), then
each next atom the free neighbour of the last one that shares a face with the
earliest-numbered atom still having free neighbours. Every start is tried; the
numberings found are compared as labelled graphs (one distinct numbering is
wanted). Prints the template written on the key.

usage: fullerene_spiral.py KEY polar|all
"""
import sys
sys.path.insert(0, __import__('os').path.dirname(__import__('os').path.abspath(__file__)))
import ringtemplatelib as lib
from rdkit import Chem

def graph(key):
    m = lib.key_molecule(key)
    adj = {a.GetIdx(): sorted(n.GetIdx() for n in a.GetNeighbors()) for a in m.GetAtoms()}
    return m, adj

def faces(adj):
    out = set()
    def dfs(path):
        if len(path) > 6: return
        for n in adj[path[-1]]:
            if n == path[0] and len(path) >= 5:
                out.add(frozenset(path)) if len(path) in (5, 6) else None
            elif n not in path and n > path[0]:
                dfs(path + [n])
    for s in adj: dfs([s])
    return [f for f in out]

def cycle_order(face, adj, start, nxt):
    order = [start, nxt]
    while len(order) < len(face):
        order.append([n for n in adj[order[-1]] if n in face and n != order[-2]][0])
    return order

def spiral(adj, fs, pent, start, second):
    """Hugging spiral: the start pentagon in the given direction, then each
    next atom the unnumbered neighbour of the last one that shares a face with
    the earliest-numbered atom still having unnumbered neighbours."""
    order = cycle_order(pent, adj, start, second)
    num = {a: i + 1 for i, a in enumerate(order)}
    while len(order) < len(adj):
        cand = [n for n in adj[order[-1]] if n not in num]
        if not cand: return None
        if len(cand) > 1:
            open_atoms = sorted((num[a], a) for a in order if any(n not in num for n in adj[a]))
            pick = None
            for _, o in open_atoms:
                hits = [c for c in cand if any(o in f and c in f and order[-1] in f for f in fs)]
                if len(hits) == 1: pick = hits[0]; break
                if len(hits) > 1: return 'tie'
            if pick is None: return 'tie'
            cand = [pick]
        num[cand[0]] = len(order) + 1
        order.append(cand[0])
    return num

def labelled_edges(adj, num):
    return frozenset(frozenset((num[a], num[b])) for a in adj for b in adj[a])

def run(key, polar):
    m, adj = graph(key)
    fs = faces(adj)
    pents = [f for f in fs if len(f) == 5]
    print('atoms', len(adj), 'faces', len(fs), 'pentagons', len(pents))
    # pentagons on the highest-order axis: for C70 the two whose atoms lie
    # farthest from the other pentagons' (graph invariant); C60: all
    def inv(f):
        import collections
        d = Chem.GetDistanceMatrix(lib.skeleton(m))
        return tuple(sorted(int(min(d[a][b] for a in f for b in g)) for g in pents if g != f))
    classes = {}
    for f in pents: classes.setdefault(inv(f), []).append(f)
    starts = min(classes.values(), key=len) if polar else pents
    print('start pentagons', len(starts), 'classes', [len(v) for v in classes.values()])
    results, fails = {}, 0
    for p in starts:
        for a in p:
            for b in adj[a]:
                if b not in p: continue
                r = spiral(adj, fs, p, a, b)
                if not isinstance(r, dict): fails += 1; continue
                results.setdefault(labelled_edges(adj, r), r)
    print('distinct numberings', len(results), 'failed starts', fails)
    return m, list(results.values())

if __name__ == '__main__':
    key = sys.argv[1]
    m, rs = run(key, sys.argv[2] == 'polar')
    for r in rs:
        print(lib.numbered_template(key, [r[i] for i in range(len(r))]))
