#!/usr/bin/env python3
"""Checks the derived NumberingTable against what the table's listing states.

Usage: verify_numbering_table.py GENERATED.inc DATA_DIR

- every listed skeleton has rows, and no other skeleton has any;
- every skeleton has the number of rows the listing gives, except the
  skeletons named in numbering_row_count_differences.txt, whose derived count
  is pinned there (the orientation rules permit more drawings of them than
  the listing keeps);
- the naming flag is 0 exactly on the skeletons the listing marks;
- every quoted template is one of the rows of its skeleton, up to a symmetry
  of the skeleton;
- each template is a numbering of its own skeleton, ordinals 1..N once;
- no row is redundant: for every row some placement of one or two
  heteroatoms makes that row, and no other, give the numbering that the
  run-time comparison prefers (lowest heteroatom locants, then lowest
  fusion-carbon locants, ...). This is why the skeletons whose derived count
  exceeds the listing's cannot be cut down without misnumbering some
  heterocycle.
RDKit is the oracle for graph identity and symmetry.
"""
import os
import re
import sys
from itertools import combinations

from rdkit import Chem


def read_rows(path):
    rows = []
    for line in open(path):
        m = re.match(r'\{"([^"]*)", (\d+), "([^"]*)"\},', line.strip())
        if m:
            rows.append((m.group(1), int(m.group(2)), m.group(3)))
    return rows


def read_tsv(path):
    out = []
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        out.append(line.rstrip("\n").split("\t"))
    return out


def numbering_classes(skeleton, template):
    """The numbering of a template as atom order of the skeleton, in its
    class under the skeleton's automorphisms (smallest representative)."""
    sk = Chem.MolFromSmiles(skeleton)
    tm = Chem.MolFromSmiles(template)
    plain = Chem.RWMol(tm)
    for a in plain.GetAtoms():
        a.SetIsotope(0)
    match = sk.GetSubstructMatch(plain)
    if len(match) != sk.GetNumAtoms() or tm.GetNumAtoms() != sk.GetNumAtoms() \
            or tm.GetNumBonds() != sk.GetNumBonds():
        return None
    # match[i] = skeleton atom of template atom i
    order = [None] * tm.GetNumAtoms()
    for i, a in enumerate(tm.GetAtoms()):
        n = a.GetIsotope()
        if n < 1 or n > len(order) or order[n - 1] is not None:
            return None
        order[n - 1] = match[i]
    autos = sk.GetSubstructMatches(sk, uniquify=False, maxMatches=1000000)
    return min(tuple(m[a] for a in order) for m in autos)


def template_orders(skeleton_mol, template):
    """Every way the template's numbering lies on the skeleton: per match,
    the skeleton atoms in ordinal order (as the run-time search yields them,
    symmetric matches included)."""
    tm = Chem.MolFromSmiles(template)
    plain = Chem.RWMol(tm)
    for a in plain.GetAtoms():
        a.SetIsotope(0)
    orders = []
    for match in skeleton_mol.GetSubstructMatches(plain, uniquify=False, maxMatches=1000000):
        order = [None] * len(match)
        for i, a in enumerate(tm.GetAtoms()):
            order[a.GetIsotope() - 1] = match[i]
        orders.append(tuple(order))
    return orders


def candidate(fusion, order, hetero):
    """The comparison key of one numbering for a ring system whose
    heteroatoms (all of one element) sit at the atoms in hetero: heteroatom
    locants, fusion-carbon locants, fusion-heteroatom locants, non-fusion
    flags; lower sorts first."""
    code = 0
    het, fus_c, fus_h, nonfus = [], [], [], []
    for a in order:
        if not fusion[a] or a in hetero:
            code = (code & ~0xf0) + 0x100
        else:
            code += 0x10
        if a in hetero:
            het.append(code)
            nonfus.append(0 if fusion[a] else 1)
            if fusion[a]:
                fus_h.append(code)
        elif fusion[a]:
            fus_c.append(code)
    return (het, fus_c, fus_h, nonfus)


def redundant_rows(skeleton, templates):
    """Indices of rows that never alone give the preferred numbering for
    any placement of one or two heteroatoms."""
    mol = Chem.MolFromSmiles(skeleton)
    fusion = [a.GetDegree() != 2 for a in mol.GetAtoms()]
    per_row = [template_orders(mol, t) for t in templates]
    needed = [False] * len(templates)
    n = mol.GetNumAtoms()
    for hetero in [(i,) for i in range(n)] + list(combinations(range(n), 2)):
        hs = set(hetero)
        best = [min(candidate(fusion, o, hs) for o in orders) for orders in per_row]
        top = min(best)
        winners = [i for i, b in enumerate(best) if b == top]
        if len(winners) == 1:
            needed[winners[0]] = True
    return [i for i, ok in enumerate(needed) if not ok]


def main():
    rows = read_rows(sys.argv[1])
    data = sys.argv[2]
    listed = {r[0]: (int(r[1]), int(r[2])) for r in read_tsv(os.path.join(data, "numbering_skeleton_rows.txt"))}
    differences = {r[0]: int(r[1]) for r in read_tsv(os.path.join(data, "numbering_row_count_differences.txt"))}
    quoted = read_tsv(os.path.join(data, "numbering_quoted_rows.txt"))
    failures = []
    by_skeleton = {}
    for sk, flag, t in rows:
        by_skeleton.setdefault(sk, []).append((flag, t))
    if set(by_skeleton) != set(listed):
        failures.append("skeletons differ: extra %s, missing %s" % (
            sorted(set(by_skeleton) - set(listed)), sorted(set(listed) - set(by_skeleton))))
    for sk, (count, flag) in sorted(listed.items()):
        got = by_skeleton.get(sk, [])
        want = differences.get(sk, count)
        if len(got) != want:
            failures.append("%s: %d rows, expected %d" % (sk, len(got), want))
        if sk in differences and differences[sk] == count:
            failures.append("%s: listed as a difference but matches the listing" % sk)
        for f, t in got:
            if f != flag:
                failures.append("%s: naming flag %d, expected %d" % (sk, f, flag))
            if numbering_classes(sk, t) is None:
                failures.append("%s: template %s is not a numbering of it" % (sk, t))
        for i in redundant_rows(sk, [t for _, t in got]):
            failures.append("%s: row %d never alone gives the preferred numbering" % (sk, i + 1))
    for sk, t, _ in quoted:
        want = numbering_classes(sk, t)
        have = [numbering_classes(sk, x) for _, x in by_skeleton.get(sk, [])]
        if want not in have:
            failures.append("%s: quoted template %s not derived" % (sk, t))
    for f in failures:
        print("FAIL", f)
    print("%d rows, %d skeletons, %d row-count differences pinned, %d failures" % (
        len(rows), len(by_skeleton), len(differences), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
