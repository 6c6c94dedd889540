#!/usr/bin/python3
"""Builds the coordinate files of the bond-order tests (run once, output
checked in): small molecules embedded and relaxed by RDKit (ETKDG, MMFF),
written as one multi-record XYZ file, the SMILES as each record's title.

Usage: make_geom3d_cases.py <output.xyz>
"""
import sys

from rdkit import Chem
from rdkit.Chem import AllChem

CASES = [
    ("benzene", "c1ccccc1", True),
    ("benzene-noH", "c1ccccc1", False),
    ("pyridine", "c1ccncc1", True),
    ("pyrrole", "c1cc[nH]c1", True),
    ("pyrrole-noH", "c1cc[nH]c1", False),
    ("furan", "c1ccoc1", True),
    ("benzoquinone", "O=C1C=CC(=O)C=C1", True),
    ("cyclohexane", "C1CCCCC1", True),
    ("acetate", "CC(=O)[O-]", False),
    ("nitromethane", "C[N+](=O)[O-]", True),
    ("dimethylsulfone", "CS(=O)(=O)C", True),
    ("methylazide", "CN=[N+]=[N-]", True),
    ("acetonitrile", "CC#N", False),
    ("acetaldehyde", "CC=O", True),
    ("propyne", "CC#C", True),
    ("N-methylmethanimine", "C=NC", True),
    ("3H-indole", "C1=Nc2ccccc2C1", True),
    ("benzaldehyde-hydrazone", "NN=Cc1ccccc1", True),
    ("thioxanthenylidene-piperidine", "CN1CCC(=C2c3ccccc3Sc3ccccc32)CC1", True),
    ("menadione", "CC1=CC(=O)c2ccccc2C1=O", True),
]


def main():
    out = []
    for name, smiles, hydrogens in CASES:
        mol = Chem.AddHs(Chem.MolFromSmiles(smiles))
        AllChem.EmbedMolecule(mol, randomSeed=42)
        AllChem.MMFFOptimizeMolecule(mol)
        if not hydrogens:
            mol = Chem.RemoveHs(mol)
        conf = mol.GetConformer()
        out.append(str(mol.GetNumAtoms()))
        out.append(name)
        for a in mol.GetAtoms():
            p = conf.GetAtomPosition(a.GetIdx())
            out.append("%-2s %10.5f %10.5f %10.5f" % (a.GetSymbol(), p.x, p.y, p.z))
    with open(sys.argv[1], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
