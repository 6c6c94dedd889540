#!/usr/bin/python3
"""Builds roundtrip_smiles.txt, the SMILES fixture of the round-trip test.

Sources (reference data of the project, openly licensed): DrugCentral
structures and Global-Chem named SMILES. Each structure is parsed with RDKit
and written as RDKit's isomeric SMILES; structures with atom maps or dummy
atoms are left out (the round-trip flags write no atom maps). A fixed random
sample keeps the fixture varied: drugs, heterocycles, salts and charged
species, tetrahedral and double-bond stereo.

Run: /usr/bin/python3 make_roundtrip_fixture.py <reference-data folder> > roundtrip_smiles.txt
"""
import csv
import random
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def usable(smiles):
    mol = Chem.MolFromSmiles(smiles)
    if mol is None or mol.GetNumAtoms() == 0 or mol.GetNumAtoms() > 120:
        return None
    for atom in mol.GetAtoms():
        if atom.GetAtomMapNum() or atom.GetAtomicNum() == 0 or atom.GetAtomicNum() > 111:
            return None
    return Chem.MolToSmiles(mol)


def main():
    folder = sys.argv[1]
    pool = []
    with open(folder + "/drugcentral_structures.smiles.tsv") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            pool.append(row["SMILES"])
    with open(folder + "/globalchem.tsv") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) > 1:
                pool.append(parts[1])
    rng = random.Random(20261212)
    rng.shuffle(pool)
    seen = set()
    out = []
    for smiles in pool:
        text = usable(smiles)
        if text and text not in seen:
            seen.add(text)
            out.append(text)
        if len(out) >= 2400:
            break
    for text in out:
        print(text)


if __name__ == "__main__":
    main()
