#!/usr/bin/python3
"""Interoperability of the MOL2 format with RDKit and Open Babel.

(a) Every molecule of the checked-in 3D set, read by nomcraft's SD reader and
    written as "MOL2 with H", is read by RDKit (MolFromMol2Block) and by Open
    Babel as the source molecule.
(b) The same set written as MOL2 by Open Babel is read by nomcraft as the
    source molecule.
Molecules are compared by RDKit canonical SMILES without stereo. Rows of the
exceptions file ("<check> <set name>  <reason>") are allowed to differ.

Usage: mol2_interop_check.py <convert driver> <set3d.sdf> <exceptions> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

from interop_util import canonical, read_exceptions, report, split_mol2

RDLogger.DisableLog("rdApp.*")


def sdf_mols(text):
    supplier = Chem.SDMolSupplier()
    supplier.SetData(text, removeHs=False)
    return list(supplier)


def main():
    driver, sdf, exceptions, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    allowed = read_exceptions(exceptions)
    sources = list(Chem.SDMolSupplier(sdf, removeHs=False))
    names = [m.GetProp("_Name") for m in sources]
    want = [canonical(m) for m in sources]
    failures = []

    def compare(check, got):
        if len(got) != len(want):
            failures.append("%s: %d molecules for %d" % (check, len(got), len(want)))
            return
        for name, w, g in zip(names, want, got):
            if g != w and (check, name) not in allowed:
                failures.append("%s %s: %s, expected %s" % (check, name, g, w))

    ours = os.path.join(work, "set3d.mol2h")
    subprocess.run([driver, sdf, ours], check=True, stdout=subprocess.DEVNULL)
    with open(ours) as f:
        records = split_mol2(f.read())
    compare("rdkit", [canonical(Chem.MolFromMol2Block(r, removeHs=False)) for r in records])
    babel = subprocess.run(["obabel", "-imol2", ours, "-osdf"], capture_output=True, text=True)
    compare("obabel", [canonical(m) for m in sdf_mols(babel.stdout)])

    theirs = os.path.join(work, "babel.mol2")
    back = os.path.join(work, "babel.sdf")
    subprocess.run(["obabel", sdf, "-omol2", "-O", theirs], check=True, capture_output=True)
    subprocess.run([driver, theirs, back], check=True, stdout=subprocess.DEVNULL)
    with open(back) as f:
        compare("nomcraft", [canonical(m) for m in sdf_mols(f.read())])

    return report(failures, 60)


if __name__ == "__main__":
    sys.exit(main())
