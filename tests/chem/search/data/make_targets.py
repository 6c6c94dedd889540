#!/usr/bin/python3
"""Writes targets.smi: scaffolds carrying one substituent each, plus a few
special molecules, as RDKit canonical SMILES (run once; the output is
checked in)."""
from rdkit import Chem

SCAFFOLDS = [
    "c1ccc({})cc1", "c1ccnc({})c1", "c1cncc({})c1", "C1CCC({})CC1", "c1ccc2cc({})ccc2c1",
    "c1cc({})oc1", "c1cc({})sc1", "c1cc({})[nH]c1", "CC({})C", "CCCC({})", "CC(=O)({})",
    "c1cnc({})nc1", "C1CCN({})CC1", "C1CC({})OC1", "c1ccc2[nH]c({})cc2c1", "c1ccc2nc({})ccc2c1",
    "C=CC({})", "C#CC({})", "OCC({})", "NCC({})", "C1CC1({})", "O=C1CCC({})CC1", "c1cn({})cn1",
    "CC(C)(C)({})", "c1ccc(-c2ccccc2)c({})c1",
]
SUBSTITUENTS = [
    "C", "CC", "O", "OC", "N", "N(C)C", "C(=O)O", "C(=O)N", "Cl", "F", "Br", "C#N",
    "[N+](=O)[O-]", "S(=O)(=O)N", "C(F)(F)F", "OC(=O)C", "C=C", "c1ccccc1", "C1CC1",
    "NC(=O)C", "CCO", "C(=O)C",
]
EXTRA = [
    "CC(=O)[O-]", "C[N+](C)(C)C", "[NH4+]", "[Na+].[Cl-]", "OCC(O)CO", "C1CC2CCC1C2",
    "c1ccc2c(c1)ccc1ccccc12", "C1=CC=CC=CC=C1", "O=C(O)CCC(=O)O", "NCCCC[C@H](N)C(=O)O",
    "C/C=C/C", "C/C=C\\C", "[13CH4]", "[2H]OC", "CS(=O)(=O)O", "OP(=O)(O)O", "C1CCOC1",
    "C1=CCC=CC1", "c1ccc2ccccc2c1", "N#CC#N", "O=C=O", "C=C=C", "CC(C)CC(C)C", "ClC(Cl)(Cl)Cl",
    "c1ccncc1.Cl", "OC1=CC=CC=C1", "C[Si](C)(C)C", "CC[Se]CC", "B(O)(O)c1ccccc1", "C1CC1C1CC1",
]


def main():
    seen, out = set(), []
    for scaffold in SCAFFOLDS:
        for sub in SUBSTITUENTS:
            mol = Chem.MolFromSmiles(scaffold.format(sub))
            if mol is None:
                continue
            smi = Chem.MolToSmiles(mol)
            if smi not in seen:
                seen.add(smi)
                out.append(smi)
    for smi in EXTRA:
        mol = Chem.MolFromSmiles(smi)
        s = Chem.MolToSmiles(mol)
        if s not in seen:
            seen.add(s)
            out.append(s)
    with open("targets.smi", "w") as f:
        f.write("\n".join(out) + "\n")
    print(len(out))


if __name__ == "__main__":
    main()
