#!/usr/bin/env python3
"""Independent checks of the ring-template table with RDKit.

  check_template_table.py <table.sdf> <ringtemplates.tsv> <ringtemplatekeys.txt>
                          <ringtemplatemissing.tsv>

(1) every key is the skeleton its row was made from (both read by RDKit, the
    source normalised here independently), keys unique and in byte order;
(2) every SD record is the key's molecule, bonds 1.00 +- 0.01, no non-bonded
    pair closer than 0.8, no crossing bonds; a projection (a cage or bridged
    system drawn in perspective) instead has bonds 0.6 to 1.8, no two atoms
    closer than 0.5 and no atom closer than 0.3 to another atoms' bond, and
    no crossing bonds either;
(3) RDKit's own Compute2DCoords, scaled to bond length 1.0, has no fewer
    close pairs (< 0.5) and no fewer crossings than the template.
"""
import math
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdDepictor

RDLogger.DisableLog("rdApp.*")
NORMAL = {6: 6, 7: 7, 15: 7, 33: 7, 8: 8, 16: 8, 34: 8, 52: 8}


def normalised(smiles):
    mol = Chem.MolFromSmiles(smiles, sanitize=False)
    rw = Chem.RWMol()
    for a in mol.GetAtoms():
        rw.AddAtom(Chem.Atom(NORMAL.get(a.GetAtomicNum(), 26)))
    for b in mol.GetBonds():
        rw.AddBond(b.GetBeginAtomIdx(), b.GetEndAtomIdx(), Chem.BondType.SINGLE)
    m = rw.GetMol()
    Chem.SanitizeMol(m, Chem.SanitizeFlags.SANITIZE_NONE)
    return Chem.MolToSmiles(m)


def plain(smiles):
    return normalised(smiles)


def crosses(a, b, c, d):
    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    return o1 * o2 < -1e-9 and o3 * o4 < -1e-9


def on_bond(xy, i, a, b):
    """Distance of atom i from the bond a-b."""
    ux, uy = xy[b][0] - xy[a][0], xy[b][1] - xy[a][1]
    t = ((xy[i][0] - xy[a][0]) * ux + (xy[i][1] - xy[a][1]) * uy) / (ux * ux + uy * uy)
    t = min(1.0, max(0.0, t))
    return math.dist((xy[a][0] + t * ux, xy[a][1] + t * uy), xy[i])


def figures(mol, xy):
    bonds = [(b.GetBeginAtomIdx(), b.GetEndAtomIdx()) for b in mol.GetBonds()]
    bonded = set(bonds) | set((j, i) for i, j in bonds)
    n = mol.GetNumAtoms()
    close = [(i, j, math.dist(xy[i], xy[j])) for i in range(n) for j in range(i + 1, n)
             if (i, j) not in bonded]
    crossings = 0
    for x in range(len(bonds)):
        for y in range(x + 1, len(bonds)):
            a, b = bonds[x]
            c, d = bonds[y]
            if len({a, b, c, d}) == 4 and crosses(xy[a], xy[b], xy[c], xy[d]):
                crossings += 1
    lengths = [math.dist(xy[i], xy[j]) for i, j in bonds]
    return close, crossings, lengths


def main(sdf, tsv, keylist, missing):
    projections = set()
    skeletons = []
    with open(keylist) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\n").split("\t")
            skeletons.append(parts[0])
            if len(parts) > 3 and parts[3] == "projection":
                projections.add(parts[0])
    sources = {}
    with open(tsv) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\n").split("\t")
            sources[parts[0]] = parts[3]
            if len(parts) > 4 and parts[4] == "projection":
                projections.add(parts[0])
    faults = []
    absent = {}
    with open(missing) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, reason = line.rstrip("\n").split("\t")
            if not reason.strip():
                faults.append("missing skeleton without a reason: " + key)
            absent[plain(key)] = reason
    covered = set(plain(k) for k in sources) | set(absent)
    for skeleton in skeletons:
        if normalised(skeleton) not in covered:
            faults.append("skeleton neither a row nor listed as missing: " + skeleton)
    keys = []
    for mol in Chem.SDMolSupplier(sdf, sanitize=False, removeHs=False):
        key = mol.GetProp("_Name")
        keys.append(key)
        # (1) the key is its source skeleton
        if plain(key) != normalised(sources[key]):
            faults.append("key differs from its skeleton: " + key)
        # (2) the record is the key's molecule, with good geometry
        Chem.SanitizeMol(mol, Chem.SanitizeFlags.SANITIZE_NONE)
        if Chem.MolToSmiles(mol) != plain(key):
            faults.append("record is not the key's molecule: " + key)
        conf = mol.GetConformer()
        xy = [(conf.GetAtomPosition(i).x, conf.GetAtomPosition(i).y) for i in range(mol.GetNumAtoms())]
        close, crossings, lengths = figures(mol, xy)
        if key not in projections:
            if any(abs(l - 1.0) > 0.01 for l in lengths):
                faults.append("bond length: " + key)
            if any(d < 0.8 for _, _, d in close):
                faults.append("close pair: " + key)
        else:
            if any(l < 0.6 or l > 1.8 for l in lengths):
                faults.append("projection bond length: " + key)
            n = len(xy)
            if any(math.dist(xy[i], xy[j]) < 0.5 for i in range(n) for j in range(i + 1, n)):
                faults.append("projection close pair: " + key)
            if any(on_bond(xy, i, b.GetBeginAtomIdx(), b.GetEndAtomIdx()) < 0.3
                   for b in mol.GetBonds() for i in range(n)
                   if i not in (b.GetBeginAtomIdx(), b.GetEndAtomIdx())):
                faults.append("projection atom on a bond: " + key)
        if crossings:
            faults.append("crossing bonds: " + key)
        # (3) RDKit's picture of the same skeleton as yardstick
        ref = Chem.MolFromSmiles(key, sanitize=False)
        ref.UpdatePropertyCache(strict=False)
        Chem.GetSymmSSSR(ref)
        rdDepictor.SetPreferCoordGen(False)
        rdDepictor.Compute2DCoords(ref)
        rc = ref.GetConformer()
        rxy = [(rc.GetAtomPosition(i).x, rc.GetAtomPosition(i).y) for i in range(ref.GetNumAtoms())]
        rl = [math.dist(rxy[b.GetBeginAtomIdx()], rxy[b.GetEndAtomIdx()]) for b in ref.GetBonds()]
        scale = 1.0 / (sum(rl) / len(rl))
        rxy = [(x * scale, y * scale) for x, y in rxy]
        rclose, rcross, _ = figures(ref, rxy)
        ours = sum(1 for _, _, d in close if d < 0.5)
        theirs = sum(1 for _, _, d in rclose if d < 0.5)
        if theirs < ours or rcross < crossings:
            faults.append("worse than the yardstick: %s (close %d vs %d, crossings %d vs %d)"
                          % (key, ours, theirs, crossings, rcross))
    if len(set(keys)) != len(keys):
        faults.append("duplicate keys")
    if [k.encode() for k in keys] != sorted(k.encode() for k in keys):
        faults.append("keys not in byte order")
    if len(keys) != len(sources):
        faults.append("table and data file differ in row count")
    for f in faults:
        print(f)
    print("%d rows checked (%d projections), %d skeletons listed as missing, %d faults"
          % (len(keys), len(projections & set(keys)), len(absent), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
