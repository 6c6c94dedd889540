#!/usr/bin/env python3
"""Second authoring of the interior letters of a fused parent
(ringtemplates_dual.tsv): the periphery as OPSIN numbers the parent, matched
onto the key; the interior atoms lettered after the highest peripheral locant,
the first the interior atom nearest to the highest-numbered peripheral atom,
each next the one nearest to the atom lettered before (a tie to the atom beside
the lower peripheral locant, the direction of the numbering). Prints OPSIN's
template and the one by this rule.

usage: interior_letters.py "KEY<TAB>parent name" ...
"""
import sys
sys.path.insert(0, __import__('os').path.dirname(__import__('os').path.abspath(__file__)))
import ringtemplatelib as lib
from rdkit import Chem
from collections import deque

def letters_by_rule(mol, labels):
    """labels: per atom, peripheral labels (interior ones may be wrong); returns
    new labels with the interior atoms relettered: after the highest peripheral
    locant, along the shortest path from the highest-numbered peripheral atom,
    each next interior atom the nearest to the last one; ties to the atom whose
    peripheral neighbours carry the lowest locant (the clockwise side)."""
    n = mol.GetNumAtoms()
    # peripheral atoms: on a bond that lies in exactly one ring of the SSSR
    # (the faces of a planar ortho- and peri-fused system)
    count = {}
    for ring in Chem.GetSymmSSSR(mol):
        ring = list(ring)
        for a, b in zip(ring, ring[1:] + ring[:1]):
            count[frozenset((a, b))] = count.get(frozenset((a, b)), 0) + 1
    per = set()
    for e, c in count.items():
        if c == 1:
            per |= e
    interior = [i for i in range(n) if i not in per]
    def order(l):  # locant order: number, then letter
        return (l % 100, l // 100)
    top = max(per, key=lambda i: order(labels[i]))
    base = labels[top] % 100
    start_letter = labels[top] // 100 + 1
    def dist(src):
        d = {src: 0}; q = deque([src])
        while q:
            x = q.popleft()
            for y in mol.GetAtomWithIdx(x).GetNeighbors():
                if y.GetIdx() not in d:
                    d[y.GetIdx()] = d[x] + 1; q.append(y.GetIdx())
        return d
    def side(i):
        return min(order(labels[y.GetIdx()]) for y in mol.GetAtomWithIdx(i).GetNeighbors() if y.GetIdx() in per) \
            if any(y.GetIdx() in per for y in mol.GetAtomWithIdx(i).GetNeighbors()) else (999, 0)
    out = list(labels)
    last, left, k = top, set(interior), start_letter
    while left:
        d = dist(last)
        nxt = min(left, key=lambda i: (d[i], side(i)))
        ties = [i for i in left if d[i] == d[nxt] and side(i) == side(nxt)]
        assert len(ties) == 1, ties
        out[nxt] = 100 * k + base
        k += 1; last = nxt; left.remove(nxt)
    return out, interior

def from_opsin(key, name):
    kmol = lib.key_molecule(key)
    ks = lib.skeleton(kmol)
    m, labels, h, u = lib.opsin_parent(name)
    kun = lib.key_unsaturation(key)
    for match in lib.mappings(ks, m):
        if any(kun[i] != u[j] for i, j in enumerate(match)) and name.endswith('violanthrene'):
            continue
        return kmol, [labels[j] for j in match]
    raise SystemExit('no match')

if __name__ == '__main__':
    for key, name in [l.split('\t') for l in sys.argv[1:]]:
        kmol, labels = from_opsin(key, name)
        opsin_template = lib.numbered_template(key, labels)
        ruled, interior = letters_by_rule(kmol, [l or 0 for l in labels])
        print(name, 'opsin', opsin_template)
        print(name, 'rule ', lib.numbered_template(key, ruled))
