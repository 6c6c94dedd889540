#!/usr/bin/env python3
"""Collects the ring skeletons for the template table.

Sources: the ring skeletons of the numbering table, the Dictionary rows, and
the most frequent ring systems of the reference structures (only the ring
systems' skeletons are kept, nothing else). RDKit only cuts the molecules
into ring systems; the table's keys are written later by our own canonical
writer (xqdepict_maketemplates), which also merges skeletons that normalise
to one key.

  collect_ring_skeletons.py <source root> <fixed rows> <output key list>

The fixed rows (telling rows, hand-drawn cages) come first, unchanged.
"""
import collections
import csv
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")
LIMIT = 2048


def skeleton(mol, atoms):
    """SMILES of the ring system made of the given atoms, ring bonds only,
    all bonds single, elements kept (our normaliser maps them)."""
    rw = Chem.RWMol()
    index = {}
    for a in sorted(atoms):
        atom = mol.GetAtomWithIdx(a)
        new = Chem.Atom(atom.GetAtomicNum())
        new.SetNoImplicit(False)
        index[a] = rw.AddAtom(new)
    for b in mol.GetBonds():
        i, j = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
        if i in index and j in index and b.IsInRing():
            rw.AddBond(index[i], index[j], Chem.BondType.SINGLE)
    m = rw.GetMol()
    try:
        Chem.SanitizeMol(m, Chem.SanitizeFlags.SANITIZE_NONE)
        return Chem.MolToSmiles(m)
    except Exception:
        return None


def ring_systems(smiles):
    mol = Chem.MolFromSmiles(smiles, sanitize=False)
    if mol is None:
        return []
    try:
        mol.UpdatePropertyCache(strict=False)
        Chem.FastFindRings(mol)
    except Exception:
        return []
    parent = list(range(mol.GetNumAtoms()))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for b in mol.GetBonds():
        if b.IsInRing():
            parent[find(b.GetBeginAtomIdx())] = find(b.GetEndAtomIdx())
    groups = collections.defaultdict(set)
    for a in mol.GetAtoms():
        if a.IsInRing():
            groups[find(a.GetIdx())].add(a.GetIdx())
    out = []
    for atoms in groups.values():
        if len(atoms) > 66:
            continue
        s = skeleton(mol, atoms)
        if s:
            out.append(s)
    return out


def main(root, fixed_path, out_path):
    counts = collections.Counter()
    with open(root + "/tests/chem/perceive/data/ring_skeleton_keys.txt") as f:
        for line in f:
            line = line.strip()
            if line:
                counts[line.replace("*", "C")] += 1000
    with open(root + "/libs/iupac/parser/dictionary/dictionary.tsv") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            for s in ring_systems(row["smiles"]):
                counts[s] += 10
    ref = root + "/../shared/reference-data/names-structures/"
    for name, column in (("chembl_drugs_2017.tsv", "smiles"),
                         ("drugcentral_structures.smiles.tsv", "SMILES")):
        try:
            with open(ref + name) as f:
                for row in csv.DictReader(f, delimiter="\t"):
                    for s in ring_systems(row.get(column) or ""):
                        counts[s] += 1
        except OSError:
            pass
    with open(fixed_path) as f:
        fixed = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    with open(out_path, "w") as f:
        f.write("# skeleton\tauxiliary bytes, - (derived) or none\t[hand-drawn coordinates]\n")
        for line in fixed:
            f.write(line + "\n")
        room = LIMIT * 2 - len(fixed)
        for s, _ in counts.most_common(room):
            f.write(s + "\t-\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
