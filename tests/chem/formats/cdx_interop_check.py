#!/usr/bin/python3
"""Interoperability of the CDX writer with Open Babel, which reads CDX.

Every molecule of the checked-in 3D set, read by nomcraft's SD reader and
written as CDX (one file per molecule, as the format holds one), is read by
Open Babel, and by nomcraft's own CDX reader, as the source molecule: equal
RDKit canonical SMILES, stereo aside. Rows of the exceptions file ("<check> <set name>  <reason>", check
obabel or nomcraft) may differ there, but must still give the source's
skeleton (elements and connectivity, with bond orders, charges and hydrogens
set aside), so an exception covers only what the reason names.

Usage: cdx_interop_check.py <convert driver> <set3d.sdf> <exceptions> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

from interop_util import canonical, read_exceptions, report, split_records

RDLogger.DisableLog("rdApp.*")


def skeleton(mol):
    """Heavy atoms and their bonds only, every bond single, nothing charged."""
    if mol is None:
        return None
    rw = Chem.RWMol(mol)
    for atom in list(rw.GetAtoms())[::-1]:
        if atom.GetAtomicNum() == 1:
            rw.RemoveAtom(atom.GetIdx())
    for atom in rw.GetAtoms():
        atom.SetFormalCharge(0)
        atom.SetNumRadicalElectrons(0)
        atom.SetNumExplicitHs(0)
        atom.SetNoImplicit(True)
        atom.SetIsAromatic(False)
    for bond in rw.GetBonds():
        bond.SetBondType(Chem.BondType.SINGLE)
        bond.SetIsAromatic(False)
    return Chem.MolToSmiles(rw.GetMol(), isomericSmiles=False)


def main():
    driver, sdf, exceptions, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    allowed = read_exceptions(exceptions)
    sources = list(Chem.SDMolSupplier(sdf, removeHs=False))
    names = [m.GetProp("_Name") for m in sources]
    records = split_records(sdf, "$$$$")
    assert len(records) == len(sources)

    cdx_files = []
    failures = []
    for i, record in enumerate(records):
        sd_path = os.path.join(work, "m%03d.sdf" % i)
        cdx_path = os.path.join(work, "m%03d.cdx" % i)
        back_path = os.path.join(work, "m%03d_back.sdf" % i)
        with open(sd_path, "w") as f:
            f.write(record)
        subprocess.run([driver, sd_path, cdx_path], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        cdx_files.append(cdx_path)
        # Our own reader on our own file.
        subprocess.run([driver, cdx_path, back_path], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        back = list(Chem.SDMolSupplier(back_path, removeHs=False))
        mol = back[0] if len(back) == 1 else None
        if canonical(mol) == canonical(sources[i]):
            continue
        if ("nomcraft", names[i]) not in allowed:
            failures.append("nomcraft %s: %s, expected %s" % (names[i], canonical(mol), canonical(sources[i])))
        elif skeleton(mol) != skeleton(sources[i]):
            failures.append("nomcraft %s (listed): skeleton %s, expected %s"
                            % (names[i], skeleton(mol), skeleton(sources[i])))

    # One Open Babel run over all files: one SMILES line per file, in order.
    babel = subprocess.run(["obabel", "-icdx"] + cdx_files + ["-osmi"], capture_output=True, text=True)
    lines = babel.stdout.splitlines()
    if len(lines) != len(sources):
        failures.append("obabel: %d molecules for %d" % (len(lines), len(sources)))
    for name, src, line in zip(names, sources, lines):
        smiles = line.split("\t")[0].strip()
        got = Chem.MolFromSmiles(smiles, sanitize=False)
        theirs = None
        if got is not None:
            try:
                Chem.SanitizeMol(got)
                theirs = canonical(got)
            except Exception:
                theirs = None
        if theirs == canonical(src):
            continue
        if ("obabel", name) not in allowed:
            failures.append("obabel %s: %s, expected %s" % (name, smiles, canonical(src)))
        elif got is None or skeleton(got) != skeleton(src):
            failures.append("obabel %s (listed): skeleton %s, expected %s"
                            % (name, skeleton(got), skeleton(src)))

    return report(failures, 60)


if __name__ == "__main__":
    sys.exit(main())
