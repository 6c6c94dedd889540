#!/usr/bin/env python3
"""Derives the ring numbering templates of fused ring skeletons.

Usage: gen_numbering_table.py SKELETONS OUT.inc [OUT.tsv]

SKELETONS holds one bare skeleton per line (canonical SMILES, every atom "*",
every bond single). For each skeleton the script draws the ring system on a
hexagonal grid in every way the standard ring shapes allow (five-membered
rings as hexagons with one corner cut off, seven- and larger rings as
hexagons with extra corners on their sides, three- and four-membered rings
with two or three corners cut off), turns each drawing through every
orientation, keeps the orientations that the fused-ring orientation rules
prefer (most rings in a horizontal row, then most rings in the upper right
quadrant, fewest in the lower left, most above the row) and numbers each kept
orientation clockwise from the most counter-clockwise non-fusion atom of the
upper right ring, interior atoms last. Numberings that a symmetry of the
skeleton turns into one another are kept once. Heteroatoms and fusion atoms
play no part here: the parser chooses among the rows of a skeleton by them.

Rows come out sorted by skeleton (byte order); the rows of one skeleton are
ordered by the fusion-atom locants they give an all-carbon ring system, the
lowest first. Two-ring systems with a three- or four-membered ring get the
naming flag 0 (the name writer does not number those by the table).

RDKit does the graph work (rings, automorphisms); geometry is our own.
"""
import math
import sys
from itertools import combinations

from rdkit import Chem

SQ3 = math.sqrt(3.0)
EPS = 1e-6
# a cut corner makes a side longer than a hexagon edge: shared atoms of such a
# side and a whole edge lie this far apart at most
TOL = 0.45


# --- ring shapes ---------------------------------------------------------
# A shape is a list of bonds around a ring, counter-clockwise; each bond is an
# angular span (start, end) in degrees on the unit circumcircle of a hexagon
# whose edge normals point at multiples of 60 degrees, plus whether the bond is
# a whole hexagon edge (only those can be shared with a neighbouring ring) and
# its normal direction in half-steps of 30 degrees.

def hexagon_edges():
    return [(60 * d - 30, 60 * d + 30) for d in range(6)]


def shapes_for_size(k):
    """All distinct bond lists for a ring of k atoms, as tuples of
    (start, end, fusable, half_direction)."""
    result = set()
    if k <= 6:
        # split the six edges into k runs of neighbouring edges; a run of one
        # edge is a whole side, a longer run a side across cut corners
        for cuts in combinations(range(6), k):
            bonds = []
            for i, s in enumerate(cuts):
                e = cuts[(i + 1) % k] if i + 1 < k else cuts[0] + 6
                n = e - s
                a = 60 * s - 30
                whole = n == 1
                bonds.append((a, a + 60 * n, whole or MERGED_FUSABLE[0], (2 * s + n - 1) % 12))
            result.add(tuple(bonds))
        return sorted(result)
    extra = k - 6

    def spread(n, parts):
        if parts == 1:
            yield (n,)
            return
        for i in range(n + 1):
            for rest in spread(n - i, parts - 1):
                yield (i,) + rest

    for dist in spread(extra, 6):
        bonds = []
        for e in range(6):
            pieces = dist[e] + 1
            a0 = 60 * e - 30
            for p in range(pieces):
                a = a0 + 60.0 * p / pieces
                b = a0 + 60.0 * (p + 1) / pieces
                bonds.append((a, b, pieces == 1, 2 * e))
        result.add(tuple(bonds))
    return sorted(result)


# A side that spans a cut corner is shared with a neighbouring ring only when
# the system cannot be drawn otherwise (three- and four-membered rings).
MERGED_FUSABLE = [False]
SHAPES = {}


def shapes(k):
    key = (k, MERGED_FUSABLE[0])
    if key not in SHAPES:
        SHAPES[key] = shapes_for_size(k)
    return SHAPES[key]


def polar(angle, r=1.0):
    t = math.radians(angle)
    return (r * math.cos(t), r * math.sin(t))


# --- embedding -----------------------------------------------------------

class Skeleton:
    def __init__(self, key):
        self.key = key
        self.mol = Chem.MolFromSmiles(key)
        self.n = self.mol.GetNumAtoms()
        self.rings = [list(r) for r in self.mol.GetRingInfo().AtomRings()]
        self.adj = [[nb.GetIdx() for nb in a.GetNeighbors()]
                    for a in self.mol.GetAtoms()]
        self.fusion = [len(self.adj[i]) != 2 for i in range(self.n)]
        bond_rings = {}
        for ri, r in enumerate(self.rings):
            for j in range(len(r)):
                b = frozenset((r[j], r[(j + 1) % len(r)]))
                bond_rings.setdefault(b, []).append(ri)
        self.bond_rings = bond_rings
        self.autos = [tuple(m) for m in self.mol.GetSubstructMatches(
            self.mol, uniquify=False, maxMatches=1000000)]


def embeddings(sk):
    """Yields drawings: per ring (centre, {atom: position}), and the list of
    shared bonds with their normal angle seen from the lower-numbered ring."""
    rings = sk.rings
    nr = len(rings)
    placed = [None] * nr  # (centre, atom->pos, bond->(fusable, halfdir, orient))
    seen = set()

    def place(ri, cyc, shape, centre, rot):
        """Atom positions and per-bond data of ring ri drawn with shape,
        atoms in order cyc (counter-clockwise), rotated by rot degrees."""
        pos = {}
        bonds = {}
        k = len(cyc)
        for j in range(k):
            a, b, fusable, half = shape[j]
            p = polar(a + rot)
            pos[cyc[j]] = (centre[0] + p[0], centre[1] + p[1])
            bonds[frozenset((cyc[j], cyc[(j + 1) % k]))] = (
                fusable, (a + b) / 2.0 + rot, (a, b))
        return pos, bonds

    def orientations_of(ri):
        r = rings[ri]
        fwd = list(r)
        rev = list(reversed(r))
        for base in (fwd, rev):
            for s in range(len(base)):
                yield base[s:] + base[:s]

    order = [0]
    parent = {0: None}
    i = 0
    while i < len(order):
        ri = order[i]
        i += 1
        for b, rl in sk.bond_rings.items():
            if ri in rl:
                for rj in rl:
                    if rj not in parent:
                        parent[rj] = (ri, b)
                        order.append(rj)
    if len(order) != nr:
        return

    results = []

    def consistent(ri, pos, bonds, centre):
        for rj in range(nr):
            if placed[rj] is None:
                continue
            c2 = placed[rj][0]
            if abs(c2[0] - centre[0]) < 0.3 and abs(c2[1] - centre[1]) < 0.3:
                return False
            for a, p in pos.items():
                q = placed[rj][1].get(a)
                if q is not None and (abs(p[0] - q[0]) > TOL or abs(p[1] - q[1]) > TOL):
                    return False
            for b, data in bonds.items():
                other = placed[rj][2].get(b)
                if other is not None and not (data[0] and other[0]):
                    return False
        return True

    def rec(idx):
        if idx == nr:
            key = tuple((round(placed[r][0][0], 3), round(placed[r][0][1], 3)) for r in range(nr))
            atoms = {}
            for r in range(nr):
                atoms.update(placed[r][1])
            akey = tuple((round(atoms[a][0], 2), round(atoms[a][1], 2)) for a in range(sk.n))
            if (key, akey) in seen:
                return
            seen.add((key, akey))
            results.append(([placed[r][0] for r in range(nr)], dict(atoms),
                            [placed[r][2] for r in range(nr)]))
            return
        ri = order[idx]
        k = len(rings[ri])
        if idx == 0:
            for cyc in orientations_of(ri):
                if cyc[0] != rings[ri][0]:
                    continue
                for shape in shapes(k):
                    pos, bonds = place(ri, cyc, shape, (0.0, 0.0), 0.0)
                    placed[ri] = ((0.0, 0.0), pos, bonds)
                    rec(idx + 1)
                    placed[ri] = None
            return
        pr, b = parent[ri]
        fus, normal, _ = placed[pr][2][b]
        if not fus:
            return
        u, v = tuple(b)
        pu, pv = placed[pr][1][u], placed[pr][1][v]
        mid = ((pu[0] + pv[0]) / 2, (pu[1] + pv[1]) / 2)
        for cyc in orientations_of(ri):
            # the shared bond is the ring's first bond
            if frozenset((cyc[0], cyc[1])) != b:
                continue
            for shape in shapes(k):
                a, e, fusable, half = shape[0]
                if not fusable:
                    continue
                # shared bond normal must face the parent's
                rot = normal + 180.0 - (a + e) / 2.0
                # the apothem of the shared bond fixes the centre
                ap = math.cos(math.radians((e - a) / 2.0))
                t = math.radians(normal)
                centre = (mid[0] + ap * math.cos(t), mid[1] + ap * math.sin(t))
                pos, bonds = place(ri, cyc, shape, centre, rot)
                if abs(pos[cyc[0]][0] - placed[pr][1][cyc[0]][0]) > TOL or \
                        abs(pos[cyc[0]][1] - placed[pr][1][cyc[0]][1]) > TOL:
                    continue
                if not consistent(ri, pos, bonds, centre):
                    continue
                placed[ri] = (centre, pos, bonds)
                rec(idx + 1)
                placed[ri] = None

    rec(0)
    for r in results:
        yield r


# --- orientation rules and numbering -------------------------------------

def transform(p, rot, mirror):
    x, y = p
    if mirror:
        x = -x
    t = math.radians(rot)
    return (x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t))


def weight(v):
    if v > EPS:
        return 1.0
    if v < -EPS:
        return 0.0
    return 0.5


def horizontal_rows(sk, centres, shared):
    """Runs of rings joined left to right by vertical shared bonds."""
    nr = len(centres)
    right = {}
    for (ri, rj) in shared:
        ci, cj = centres[ri], centres[rj]
        if abs(ci[1] - cj[1]) < 1e-3:
            if ci[0] < cj[0]:
                right[ri] = rj
            else:
                right[rj] = ri
    has_left = set(right.values())
    rows = []
    for r in range(nr):
        if r in has_left:
            continue
        run = [r]
        while run[-1] in right:
            run.append(right[run[-1]])
        rows.append(run)
    return rows


def periphery(sk):
    """Peripheral atoms and, for each, its two peripheral neighbours."""
    nb = {}
    for b, rl in sk.bond_rings.items():
        if len(rl) == 1:
            u, v = tuple(b)
            nb.setdefault(u, []).append(v)
            nb.setdefault(v, []).append(u)
    return nb


def number_orientation(sk, centres, atoms, rot, mirror, row, per):
    c = [transform(p, rot, mirror) for p in centres]
    pos = {a: transform(p, rot, mirror) for a, p in atoms.items()}
    # the upper right ring: the highest row, then the one farthest right
    top = max(p[1] for p in c)
    cand = [r for r in range(len(c)) if abs(c[r][1] - top) < 1e-3]
    start_ring = max(cand, key=lambda r: c[r][0])
    # walk the periphery clockwise
    any_atom = next(iter(per))
    cycle = [any_atom]
    prev = None
    cur = any_atom
    while True:
        nxts = [x for x in per[cur] if x != prev]
        if not nxts:
            return None
        nxt = nxts[0]
        if nxt == any_atom:
            break
        cycle.append(nxt)
        prev, cur = cur, nxt
        if len(cycle) > sk.n:
            return None
    area = 0.0
    for i in range(len(cycle)):
        x1, y1 = pos[cycle[i]]
        x2, y2 = pos[cycle[(i + 1) % len(cycle)]]
        area += x1 * y2 - x2 * y1
    if area > 0:
        cycle.reverse()  # clockwise now
    L = len(cycle)
    ring_atoms = set(sk.rings[start_ring])
    starts = []
    for i, a in enumerate(cycle):
        if a in ring_atoms and not sk.fusion[a]:
            p = cycle[i - 1]
            if sk.fusion[p] or p not in ring_atoms:
                starts.append(i)
    if not starts:
        return None
    cc = c[start_ring]

    def ccw_angle(i):
        p = pos[cycle[i]]
        ang = math.degrees(math.atan2(p[1] - cc[1], p[0] - cc[0]))
        if ang < -90 - EPS:
            ang += 360
        return ang

    s = max(starts, key=ccw_angle)
    order = [cycle[(s + i) % L] for i in range(L)]
    # interior atoms last, each next to the highest-numbered atom already placed
    rank = {a: i for i, a in enumerate(order)}
    interior = [a for a in range(sk.n) if a not in rank]
    while interior:
        best = None
        for a in interior:
            r = max((rank[x] for x in sk.adj[a] if x in rank), default=-1)
            if best is None or r > best[0]:
                best = (r, a)
        rank[best[1]] = len(order)
        order.append(best[1])
        interior.remove(best[1])
    return order


def score_orientation(centres, rot, mirror, row):
    c = [transform(p, rot, mirror) for p in centres]
    rc = [c[r] for r in row]
    y0 = rc[0][1]
    x0 = (min(p[0] for p in rc) + max(p[0] for p in rc)) / 2.0
    ur = sum(weight(p[0] - x0) * weight(p[1] - y0) for p in c)
    ll = sum(weight(x0 - p[0]) * weight(y0 - p[1]) for p in c)
    above = sum(weight(p[1] - y0) for p in c)
    return (len(row), ur, -ll, above)


def fusion_key(sk, order):
    """Locant codes of fusion carbons for an all-carbon system, as in the
    parser's comparison; lower sorts first."""
    code = 0
    out = []
    for a in order:
        if not sk.fusion[a]:
            code = (code & ~0xf0) + 0x100
        else:
            code += 0x10
            out.append(code)
    return out


def canonical_numbering(sk, order):
    best = None
    for m in sk.autos:
        t = tuple(m[a] for a in order)
        if best is None or t < best:
            best = t
    return best


def derive(key):
    sk = Skeleton(key)
    per = periphery(sk)
    shared = []
    for b, rl in sk.bond_rings.items():
        if len(rl) == 2:
            shared.append(tuple(rl))
    cands = []
    MERGED_FUSABLE[0] = False
    drawings = list(embeddings(sk))
    if not drawings:
        MERGED_FUSABLE[0] = True
        drawings = list(embeddings(sk))
    for centres, atoms, _ in drawings:
        for mirror in (False, True):
            for step in range(12):
                rot = 30.0 * step
                c = [transform(p, rot, mirror) for p in centres]
                rows = horizontal_rows(sk, c, shared)
                for row in rows:
                    sc = score_orientation(centres, rot, mirror, row)
                    cands.append((sc, centres, atoms, rot, mirror, row))
    if not cands:
        raise SystemExit("no drawing for skeleton %s" % key)
    best = max(c[0] for c in cands)
    found = {}
    for sc, centres, atoms, rot, mirror, row in cands:
        if sc != best:
            continue
        order = number_orientation(sk, centres, atoms, rot, mirror, row, per)
        if order is None:
            continue
        canon = canonical_numbering(sk, order)
        if canon not in found:
            found[canon] = order
    orders = sorted(found.values(), key=lambda o: (fusion_key(sk, o), canonical_numbering(sk, o)))
    flag = 0 if (len(sk.rings) == 2 and min(len(r) for r in sk.rings) < 5) else 1
    rows = []
    for o in orders:
        m = Chem.RWMol(sk.mol)
        for ordinal, a in enumerate(o, 1):
            m.GetAtomWithIdx(a).SetIsotope(ordinal)
        rows.append(Chem.MolToSmiles(m, canonical=False))
    return flag, rows


def main():
    skeletons = [l.strip() for l in open(sys.argv[1]) if l.strip() and not l.startswith("#")]
    skeletons.sort(key=lambda s: s.encode())
    out = []
    for key in skeletons:
        flag, rows = derive(key)
        for t in rows:
            out.append((key, flag, t))
    with open(sys.argv[2], "w") as f:
        f.write("// Generated by gen_numbering_table.py; do not edit.\n")
        for key, flag, t in out:
            f.write('{"%s", %d, "%s"},\n' % (key, flag, t))
        f.write("{nullptr, 0, nullptr},\n")
    if len(sys.argv) > 3:
        with open(sys.argv[3], "w") as f:
            for key, flag, t in out:
                f.write("%s\t%d\t%s\n" % (key, flag, t))


if __name__ == "__main__":
    main()
