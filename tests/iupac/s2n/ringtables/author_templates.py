#!/usr/bin/env python3
"""Authors the numbered templates of the Complex ring-table rows that have
none yet: the parent (a row's name) is numbered as OPSIN numbers it (the
locant labels of its CML), matched onto the row's key atom for atom, and
written as the key with a label on every ring atom. Prints template lines
for ringtemplates.tsv (provenance to be set by the checks) and, on standard
error, the rows it could not author and why.

usage: author_templates.py [--part K/N] [key ...]   (default: every row
without one; --part takes every N-th of them, from the K-th)
"""
import sys

import ringtemplatelib as lib
from rdkit import Chem


# Parents that OPSIN reads only under another name of the same system, with
# the same numbering: phthalan is 1,3-dihydro-2-benzofuran, indazoline
# 2,3-dihydro-1H-indazole, porphyrazine the tetraaza replacement name of
# porphine (replacement keeps the numbering); benzo[de]isoquinoline wants its
# indicated hydrogen.
OTHER_NAMES = {
    "phthalan": "1,3-dihydro-2-benzofuran",
    "indazoline": "2,3-dihydro-1H-indazole",
    "benzo[de]isoquinoline": "1H-benzo[de]isoquinoline",
    "porphyrazine": "5,10,15,20-tetraaza-21H,23H-porphine",
}


def author(table, key, names):
    names = [OTHER_NAMES.get(n, n) for n in names]
    key_skel = lib.skeleton(lib.key_molecule(key))
    key_unsat = lib.key_unsaturation(key)
    reasons = []
    for name in names:
        parent = lib.opsin_parent(name)
        if parent is None:
            reasons.append(f"{name}: OPSIN does not read it")
            continue
        mol, labels, hydrogens, unsat = parent
        if mol.GetNumAtoms() != key_skel.GetNumAtoms():
            reasons.append(f"{name}: {mol.GetNumAtoms()} atoms, key {key_skel.GetNumAtoms()}")
            continue
        for match in lib.mappings(key_skel, mol):
            if table == "ComplexRingName" and any(key_unsat[i] != unsat[j] for i, j in enumerate(match)):
                continue
            got = [labels[j] for j in match]
            metals = [mol.GetAtomWithIdx(j).GetSymbol() in ("Fe", "Co", "Cr", "Ni", "Os", "Ru", "V") for j in match]
            if any(g is None and not m for g, m in zip(got, metals)):
                reasons.append(f"{name}: an atom without a locant")
                break
            return name, lib.numbered_template(key, got), None
        else:
            reasons.append(f"{name}: no match onto the key")
    return None, None, "; ".join(reasons)


def main(argv):
    have = {(t, k) for t, k, *_ in lib.template_lines()}
    rows = {}
    for table, key, n, name, ending in lib.name_rows():
        rows.setdefault((table, key), []).append(lib.parent_name(name, ending))
    args = argv[1:]
    part, parts = 0, 1
    if args[:1] == ["--part"]:
        part, parts = (int(x) for x in args[1].split("/"))
        args = args[2:]
    wanted = set(args)
    todo = [(tk, names) for tk, names in rows.items() if tk not in have and (not wanted or tk[1] in wanted)]
    todo = todo[part::parts]
    lib.opsin_parents([n for _, names in todo for n in names])
    for (table, key), names in todo:
        used, template, why = author(table, key, names)
        if template:
            print(f"{table}\t{key}\t*\t{template}\treaders\t{used}")
        else:
            print(f"{table}\t{key}\t{why}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
