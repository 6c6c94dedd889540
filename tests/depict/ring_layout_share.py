#!/usr/bin/env python3
"""Clean layouts of ring-bearing molecules, ours against RDKit's
Compute2DCoords on the same molecules in the same run.

A layout is clean when no two atoms are closer than 0.3 of the median bond
length, every bond lies within 0.7 to 1.3 of the median, and no two bonds
cross. Prints both counts; fails when ours is the smaller.

  ring_layout_share.py <our layouts.sdf> [--list-unclean FILE]
"""
import sys

import numpy as np
from rdkit import Chem, RDLogger
from rdkit.Chem import rdDepictor

RDLogger.DisableLog("rdApp.*")


def unclean(xy, bonds):
    """The first fault of a layout, or None when it is clean."""
    if not bonds:
        return None
    xy = np.asarray(xy, dtype=float)
    b = np.asarray(bonds)
    lengths = np.linalg.norm(xy[b[:, 0]] - xy[b[:, 1]], axis=1)
    median = float(np.median(lengths))
    if median <= 1e-9:
        return "zero bonds"
    if (lengths < 0.7 * median).any() or (lengths > 1.3 * median).any():
        return "bond length"
    d = np.linalg.norm(xy[:, None, :] - xy[None, :, :], axis=2)
    np.fill_diagonal(d, np.inf)
    if (d < 0.3 * median).any():
        return "close pair"
    p, q = xy[b[:, 0]], xy[b[:, 1]]

    def orient(a, c, e):  # sign of (c - a) x (e - a), all pairs
        return ((c[:, None, 0] - a[:, None, 0]) * (e[None, :, 1] - a[:, None, 1]) -
                (c[:, None, 1] - a[:, None, 1]) * (e[None, :, 0] - a[:, None, 0]))

    # o1[i, j], o2[i, j]: the side of bond i on which bond j's ends lie; the
    # transposes give the side of bond j on which bond i's ends lie.
    o1, o2 = orient(p, q, p), orient(p, q, q)
    o3, o4 = o1.T, o2.T
    eps = 1e-6 * median * median
    cross = (o1 * o2 < -eps) & (o3 * o4 < -eps)
    shared = ((b[:, None, 0] == b[None, :, 0]) | (b[:, None, 0] == b[None, :, 1]) |
              (b[:, None, 1] == b[None, :, 0]) | (b[:, None, 1] == b[None, :, 1]))
    if (cross & ~shared).any():
        return "crossing"
    return None


def coords(mol):
    conf = mol.GetConformer()
    return [(conf.GetAtomPosition(i).x, conf.GetAtomPosition(i).y)
            for i in range(mol.GetNumAtoms())]


def main(argv):
    sdf = argv[1]
    listing = argv[3] if len(argv) > 3 and argv[2] == "--list-unclean" else None
    total = ours = theirs = 0
    causes = {}
    lines = []
    for mol in Chem.SDMolSupplier(sdf, sanitize=False, removeHs=False):
        if mol is None or mol.GetNumAtoms() == 0:
            continue
        Chem.FastFindRings(mol)
        if mol.GetRingInfo().NumRings() == 0:
            continue
        total += 1
        bonds = [(b.GetBeginAtomIdx(), b.GetEndAtomIdx()) for b in mol.GetBonds()]
        fault = unclean(coords(mol), bonds)
        if fault is None:
            ours += 1
        else:
            causes[fault] = causes.get(fault, 0) + 1
            lines.append("%s\t%s\t%s" % (mol.GetProp("_Name"), fault, Chem.MolToSmiles(mol)))
        ref = Chem.Mol(mol)
        ref.RemoveAllConformers()
        try:
            ref.UpdatePropertyCache(strict=False)
            rdDepictor.SetPreferCoordGen(False)
            rdDepictor.Compute2DCoords(ref)
            if unclean(coords(ref), bonds) is None:
                theirs += 1
        except Exception:
            pass
    print("%d molecules with a ring" % total)
    print("xqdepict clean: %d" % ours)
    print("RDKit Compute2DCoords clean: %d" % theirs)
    print("xqdepict faults: " + ", ".join("%s %d" % kv for kv in sorted(causes.items())))
    if listing:
        with open(listing, "w") as f:
            f.write("\n".join(lines) + "\n")
    return 0 if total > 0 and ours >= theirs else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
