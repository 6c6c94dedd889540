#!/usr/bin/python3
"""Builds the 3D set of the format interoperability checks (run once, output
checked in): about 200 varied molecules of the SMILES fixture with explicit
hydrogens and 3D coordinates from RDKit's embedding, written as SD.

Usage: make_3d_set.py <roundtrip_smiles.txt> <output.sdf>
"""
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import AllChem

RDLogger.DisableLog("rdApp.*")
COUNT = 200


def main():
    with open(sys.argv[1]) as f:
        lines = [line.split()[0] for line in f if line.strip() and not line.startswith("#")]
    step = max(1, len(lines) // (COUNT * 3))
    writer = Chem.SDWriter(sys.argv[2])
    made = 0
    for n, smiles in enumerate(lines[::step]):
        mol = Chem.MolFromSmiles(smiles)
        if mol is None or not 2 <= mol.GetNumHeavyAtoms() <= 40:
            continue
        if any(a.GetAtomicNum() not in (1, 5, 6, 7, 8, 9, 14, 15, 16, 17, 35, 53) for a in mol.GetAtoms()):
            continue
        if len(Chem.GetMolFrags(mol)) != 1:
            continue
        mol = Chem.AddHs(mol)
        if AllChem.EmbedMolecule(mol, randomSeed=n + 1) != 0:
            continue
        AllChem.MMFFOptimizeMolecule(mol, maxIters=200)
        mol.SetProp("_Name", "set3d_%d" % made)
        writer.write(mol)
        made += 1
        if made == COUNT:
            break
    writer.close()
    print(made)


if __name__ == "__main__":
    main()
