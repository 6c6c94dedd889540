#!/usr/bin/python3
"""Files of other programs read by nomcraft's MOL2, PDB and XYZ readers.

About 150 varied molecules (the amines, aromatic heterocycles, salts and ions
of the list below, and a spread of the SMILES fixture) are embedded in 3D with
all hydrogens by RDKit. Open Babel writes each as MOL2, PDB and XYZ, RDKit as
PDB and XYZ (it has no MOL2 writer); nomcraft reads every file and must give
the source molecule (equal RDKit canonical SMILES without stereo). Rows of
the exceptions file ("<writer>-<format> <smiles>  <reason>") may differ. The
report gives the share per writer and format.

Usage: foreign_3d_check.py <convert driver> <roundtrip_smiles.txt> <exceptions> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import AllChem

from interop_util import canonical, report

RDLogger.DisableLog("rdApp.*")

# Amines, aromatic heterocycles, salts and ions, neutral and charged.
LISTED = [
    "N", "CN", "CNC", "CN(C)C", "CCN(CC)CC", "C1CCNCC1", "C1CCN(C)CC1", "NCCN", "NC(=O)N",
    "Nc1ccccc1", "CN(C)c1ccccc1", "NCc1ccccc1", "C[NH3+]", "C[N+](C)(C)C", "[NH4+].[Cl-]",
    "C[N+](C)(C)C.[Br-]", "NC(=[NH2+])N", "CC(=O)[O-].[Na+]", "[Na+].[Cl-]", "[K+].[Br-]",
    "[Li+].[F-]", "[Na+].[I-]", "O=C([O-])c1ccccc1.[K+]", "NCC(=O)O", "[NH3+]CC(=O)[O-]",
    "CC(N)C(=O)O", "C[n+]1ccccc1.[I-]", "c1cc[nH+]cc1.[Cl-]", "c1ccncc1", "c1cc[nH]c1",
    "c1c[nH]cn1", "c1cn[nH]c1", "Cn1ccnc1", "Cn1cccc1", "c1ccc2[nH]ccc2c1", "c1ccc2ncccc2c1",
    "Cn1cnc2c1c(=O)n(C)c(=O)n2C", "O=c1cc[nH]cc1", "O=c1cccc[nH]1", "c1ncc2nc[nH]c2n1",
    "Nc1ncnc2[nH]cnc12", "Cc1ccncc1", "c1ccoc1", "c1ccsc1", "c1cscn1", "c1cocn1", "c1cnccn1",
    "c1ccnnc1", "c1ncncn1", "[O-][n+]1ccccc1", "C[n+]1ccn(C)c1.[Cl-]", "O=[N+]([O-])c1ccccc1",
    "CS(=O)(=O)[O-].[Na+]", "OP(=O)(O)O", "CC(=O)Nc1ccc(O)cc1", "CC(C)NCC(O)COc1ccccc1",
    "CNCC(O)c1ccc(O)c(O)c1", "CN1CCCC1c1cccnc1", "Nc1ccc(S(N)(=O)=O)cc1",
    "O=C(O)c1ccccc1O", "CC(=O)Oc1ccccc1C(=O)O", "c1ccc(-c2ccccn2)nc1", "C1=CC=CC=C1",
]
COUNT = 150


def separate_fragments(mol):
    """Lays the ions of a salt side by side along x, 6 A apart: embedding may
    lay them on each other, and a file of coordinates says nothing else about
    them."""
    conf = mol.GetConformer()
    edge = None
    for frag in Chem.GetMolFrags(mol):
        xs = [conf.GetAtomPosition(a).x for a in frag]
        shift = 0.0 if edge is None else edge + 6.0 - min(xs)
        for a in frag:
            p = conf.GetAtomPosition(a)
            conf.SetAtomPosition(a, (p.x + shift, p.y, p.z))
        edge = max(xs) + shift


def pick(fixture):
    picked, seen = [], set()
    candidates = list(LISTED)
    with open(fixture) as f:
        lines = [line.split()[0] for line in f if line.strip()]
    candidates += lines[:: max(1, len(lines) // 200)]
    for smiles in candidates:
        mol = Chem.MolFromSmiles(smiles)
        if mol is None or not 1 <= mol.GetNumHeavyAtoms() <= 35:
            continue
        if any(a.GetAtomicNum() not in (1, 3, 5, 6, 7, 8, 9, 11, 15, 16, 17, 19, 35, 53)
               or a.GetNumRadicalElectrons() for a in mol.GetAtoms()):
            continue  # none of the three formats holds a radical
        key = canonical(mol)
        if key in seen:
            continue
        mol = Chem.AddHs(mol)
        if AllChem.EmbedMolecule(mol, randomSeed=len(picked) + 1) != 0:
            continue
        try:
            AllChem.MMFFOptimizeMolecule(mol, maxIters=200)
        except Exception:
            pass
        separate_fragments(mol)
        seen.add(key)
        mol.SetProp("_Name", "m%03d" % len(picked))
        picked.append((key, mol))
        if len(picked) == COUNT:
            break
    return picked


def read_ours(driver, path, work, tag):
    """nomcraft's reading of each record of the file, as RDKit canonical
    SMILES (the driver writes one SD record per record read)."""
    back = os.path.join(work, tag + "_back.sdf")
    subprocess.run([driver, path, back], capture_output=True, check=True)
    return [canonical(m) for m in Chem.SDMolSupplier(back, removeHs=False)]


def main():
    driver, fixture, exceptions, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    allowed = {}
    with open(exceptions) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                check, smiles = line.split()[:2]
                allowed[(check, smiles)] = True
    picked = pick(fixture)
    if len(picked) < 100:
        print("only %d molecules" % len(picked))
        return 1
    # One file of all molecules per writer and format.
    sdf = os.path.join(work, "source.sdf")
    writer = Chem.SDWriter(sdf)
    for _, mol in picked:
        writer.write(mol)
    writer.close()
    files = {}
    for fmt in ("mol2", "pdb", "xyz"):
        path = os.path.join(work, "obabel." + fmt)
        subprocess.run(["obabel", sdf, "-O", path], capture_output=True, check=True)
        files["obabel-" + fmt] = path
    for fmt, block in (("pdb", Chem.MolToPDBBlock), ("xyz", Chem.MolToXYZBlock)):
        path = os.path.join(work, "rdkit." + fmt)
        with open(path, "w") as f:
            for _, mol in picked:
                f.write(block(mol))
        files["rdkit-" + fmt] = path

    failures = []
    for check, path in files.items():
        got = read_ours(driver, path, work, check)
        if len(got) != len(picked):
            failures.append("%s: %d molecules read for %d" % (check, len(got), len(picked)))
            continue
        same = 0
        for (want, _), g in zip(picked, got):
            if g == want:
                same += 1
            elif (check, want) not in allowed:
                failures.append("%s %s: read %s" % (check, want, g))
        print("%-12s %d of %d the same (%.0f%%)" % (check, same, len(picked),
                                                  100.0 * same / len(picked)))
    return report(failures, 80)


if __name__ == "__main__":
    sys.exit(main())
