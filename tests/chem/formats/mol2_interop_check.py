#!/usr/bin/python3
"""Interoperability of the MOL2 format with RDKit and Open Babel.

(a) Every molecule of the checked-in 3D set, read by nomcraft's SD reader and
    written as "MOL2 with H", is read by RDKit (MolFromMol2Block) and by Open
    Babel as the source molecule.
(b) The same set written as MOL2 by Open Babel is read by nomcraft as the
    source molecule.
(c) As (a) with the output flavour bit 0x20, which writes the SUBSTRUCTURE
    section for a molecule of one substructure too: every record has the
    section, and both readers read the records as in (a).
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

    def compare(check, got, label=None):
        label = label or check
        if len(got) != len(want):
            failures.append("%s: %d molecules for %d" % (label, len(got), len(want)))
            return
        for name, w, g in zip(names, want, got):
            if g != w and (check, name) not in allowed:
                failures.append("%s %s: %s, expected %s" % (label, name, g, w))

    # The default output flavour of "MOL2 with H" (0x401F), then the same
    # with 0x20.
    for leaf, flavour, tag in (("set3d.mol2h", None, ""),
                               ("set3d_substructures.mol2h", "403F", " (0x20)")):
        ours = os.path.join(work, leaf)
        subprocess.run([driver, sdf, ours] + ([flavour] if flavour else []), check=True,
                       stdout=subprocess.DEVNULL)
        with open(ours) as f:
            text = f.read()
        records = split_mol2(text)
        if flavour and text.count("@<TRIPOS>SUBSTRUCTURE") != len(records):
            failures.append("0x20: %d SUBSTRUCTURE sections in %d records" %
                            (text.count("@<TRIPOS>SUBSTRUCTURE"), len(records)))
        compare("rdkit", [canonical(Chem.MolFromMol2Block(r, removeHs=False)) for r in records],
                "rdkit" + tag)
        babel = subprocess.run(["obabel", "-imol2", ours, "-osdf"], capture_output=True,
                               text=True)
        compare("obabel", [canonical(m) for m in sdf_mols(babel.stdout)], "obabel" + tag)

    theirs = os.path.join(work, "babel.mol2")
    back = os.path.join(work, "babel.sdf")
    subprocess.run(["obabel", sdf, "-omol2", "-O", theirs], check=True, capture_output=True)
    subprocess.run([driver, theirs, back], check=True, stdout=subprocess.DEVNULL)
    with open(back) as f:
        compare("nomcraft", [canonical(m) for m in sdf_mols(f.read())])

    return report(failures, 60)


if __name__ == "__main__":
    sys.exit(main())
