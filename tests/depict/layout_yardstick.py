#!/usr/bin/env python3
"""Our layout and RDKit's Compute2DCoords on the same molecules: the records
with an atom pair closer than 0.5 and the records with crossing bonds, for
each (bond length 1.0; RDKit's pictures scaled to it). A yardstick without a
pass mark: the figures are printed.

  layout_yardstick.py <molecules.smi> <our layout.sdf>
"""
import math
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdDepictor

RDLogger.DisableLog("rdApp.*")


def crosses(a, b, c, d):
    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    return (orient(a, b, c) * orient(a, b, d) < -1e-9 and
            orient(c, d, a) * orient(c, d, b) < -1e-9)


def faults(mol, scale=1.0):
    conf = mol.GetConformer()
    xy = [(conf.GetAtomPosition(i).x * scale, conf.GetAtomPosition(i).y * scale)
          for i in range(mol.GetNumAtoms())]
    n = len(xy)
    close = any(math.dist(xy[i], xy[j]) < 0.5 for i in range(n) for j in range(i + 1, n))
    bonds = [(b.GetBeginAtomIdx(), b.GetEndAtomIdx()) for b in mol.GetBonds()]
    crossing = False
    for x in range(len(bonds)):
        for y in range(x + 1, len(bonds)):
            a, b = bonds[x]
            c, d = bonds[y]
            if len({a, b, c, d}) == 4 and crosses(xy[a], xy[b], xy[c], xy[d]):
                crossing = True
                break
        if crossing:
            break
    return close, crossing


def main(smi, sdf):
    ours = [0, 0]
    theirs = [0, 0]
    count = 0
    with open(smi) as f:
        lines = [l.split(" ", 1)[0] for l in f if l.strip() and not l.startswith("#")]
    records = Chem.SDMolSupplier(sdf, sanitize=False, removeHs=False)
    for text, mine in zip(lines, records):
        ref = Chem.MolFromSmiles(text)
        if ref is None or mine is None:
            continue
        count += 1
        c, x = faults(mine)
        ours[0] += c
        ours[1] += x
        if any(a.GetAtomicNum() == 1 for a in mine.GetAtoms()):
            ref = Chem.AddHs(ref, explicitOnly=True)
        rdDepictor.SetPreferCoordGen(False)
        rdDepictor.Compute2DCoords(ref)
        lengths = [ref.GetConformer().GetAtomPosition(b.GetBeginAtomIdx()).Distance(
            ref.GetConformer().GetAtomPosition(b.GetEndAtomIdx())) for b in ref.GetBonds()]
        scale = 1.0 / (sum(lengths) / len(lengths)) if lengths else 1.0
        c, x = faults(ref, scale)
        theirs[0] += c
        theirs[1] += x
    print("%d molecules" % count)
    print("xqdepict: %d with a pair closer than 0.5, %d with crossing bonds" % tuple(ours))
    print("RDKit Compute2DCoords: %d with a pair closer than 0.5, %d with crossing bonds"
          % tuple(theirs))
    return 0 if count > 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
