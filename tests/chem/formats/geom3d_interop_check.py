#!/usr/bin/python3
"""Interoperability of XYZ and of perception from 3D coordinates with RDKit
and Open Babel, on the checked-in 3D set.

(a) nomcraft's XYZ output (default flavour 3) is read by RDKit
    (MolFromXYZBlock) with the same elements in the same order and the same
    coordinates within 1e-5, and by Open Babel (which perceives bonds) with
    the source's heavy-atom connectivity.
(b) XYZ written by RDKit (MolToXYZBlock) and by Open Babel, and PDB written
    by RDKit (MolToPDBBlock) and by Open Babel, are read by nomcraft with the
    default input flavours; every molecule must come back with the source's
    elements and heavy-atom connectivity. The share that also agrees in bond
    orders and charges (equal canonical SMILES) is printed, with each
    disagreement.

Usage: geom3d_interop_check.py <convert driver> <set3d.sdf> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bio_interop_check import same_graph  # noqa: E402
from interop_util import report  # noqa: E402

RDLogger.DisableLog("rdApp.*")


def split_xyz(text):
    lines = text.splitlines()
    out, i = [], 0
    while i < len(lines):
        if not lines[i].strip():
            i += 1
            continue
        n = int(lines[i].split()[0])
        out.append("\n".join(lines[i:i + n + 2]) + "\n")
        i += n + 2
    return out


def convert(driver, src, dst):
    subprocess.run([driver, src, dst], check=True, stdout=subprocess.DEVNULL)
    return [m for m in Chem.SDMolSupplier(dst, removeHs=False, sanitize=False)] \
        if dst.endswith(".sdf") else None


def canonical(mol):
    try:
        m = Chem.Mol(mol)
        Chem.SanitizeMol(m)
        return Chem.MolToSmiles(Chem.RemoveHs(m), isomericSmiles=False)
    except Exception:  # noqa: BLE001 - an unsanitisable molecule disagrees
        return None


def obabel(args, text=None):
    return subprocess.run(["obabel"] + args, input=text, capture_output=True, text=True).stdout


def sdf_mols(text):
    supplier = Chem.SDMolSupplier()
    supplier.SetData(text, removeHs=False, sanitize=False)
    return list(supplier)


def check_our_xyz(driver, sdf, sources, work):
    failures = []
    ours = os.path.join(work, "ours.xyz")
    convert(driver, sdf, ours)
    with open(ours) as f:
        blocks = split_xyz(f.read())
    if len(blocks) != len(sources):
        return ["our XYZ: %d records for %d molecules" % (len(blocks), len(sources))]
    for i, (src, block) in enumerate(zip(sources, blocks)):
        rd = Chem.MolFromXYZBlock(block)
        ok = rd is not None and rd.GetNumAtoms() == src.GetNumAtoms()
        if ok:
            sc, rc = src.GetConformer(), rd.GetConformer()
            for a in src.GetAtoms():
                j = a.GetIdx()
                ok = ok and a.GetAtomicNum() == rd.GetAtomWithIdx(j).GetAtomicNum()
                ok = ok and (sc.GetAtomPosition(j) - rc.GetAtomPosition(j)).Length() < 1e-5 * 3 ** 0.5
        if not ok:
            failures.append("RDKit reading our XYZ %d" % i)
    babel = sdf_mols(obabel(["-ixyz", ours, "-osdf"]))
    if len(babel) != len(sources):
        failures.append("Open Babel read %d of %d XYZ records" % (len(babel), len(sources)))
    for i, (src, bm) in enumerate(zip(sources, babel)):
        if not same_graph(src, bm):
            failures.append("Open Babel reading our XYZ %d (%s)" % (i, src.GetProp("_Name")))
    return failures


def check_reading(driver, name, ext, text, sources, work):
    """nomcraft reads another toolkit's file; returns failures and the
    molecules whose bond orders or charges differ."""
    path = os.path.join(work, "%s.%s" % (name, ext))
    with open(path, "w") as f:
        f.write(text)
    mols = convert(driver, path, os.path.join(work, "%s.sdf" % name))
    if len(mols) != len(sources):
        return ["%s: nomcraft read %d of %d" % (name, len(mols), len(sources))], [], 0
    failures, differ, agree = [], [], 0
    for i, (src, mol) in enumerate(zip(sources, mols)):
        if not same_graph(src, mol):
            failures.append("%s %d (%s)" % (name, i, src.GetProp("_Name")))
            continue
        want, got = canonical(src), canonical(mol)
        if want == got:
            agree += 1
        else:
            differ.append("%s %d: %s read as %s" % (name, i, want, got))
    return failures, differ, agree


def main():
    driver, sdf, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    sources = [m for m in Chem.SDMolSupplier(sdf, removeHs=False, sanitize=False)]
    failures = check_our_xyz(driver, sdf, sources, work)
    inputs = [
        ("rdkit_xyz", "xyz", "".join(Chem.MolToXYZBlock(m) for m in sources)),
        ("babel_xyz", "xyz", obabel(["-isdf", sdf, "-oxyz"])),
        ("rdkit_pdb", "pdb", "".join(Chem.MolToPDBBlock(m) for m in sources)),
    ]
    # Open Babel writes one PDB entry per molecule; each ends with END.
    inputs.append(("babel_pdb", "pdb", obabel(["-isdf", sdf, "-opdb"])))
    for name, ext, text in inputs:
        f, differ, agree = check_reading(driver, name, ext, text, sources, work)
        failures += f
        print("%s: %d of %d agree in bond orders and charges" % (name, agree, len(sources)))
        for d in differ:
            print("  " + d)
    return report(failures, 40)


if __name__ == "__main__":
    sys.exit(main())
