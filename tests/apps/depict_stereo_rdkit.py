#!/usr/bin/env python3
"""Stereo survives "-depict": every record of the SD output, read by RDKit
from its 2D coordinates and wedge marks, has the stereo of nomcraft's
isomeric SMILES of the same name (equal RDKit canonical isomeric SMILES).

  depict_stereo_rdkit.py <nomcraft> <names.txt> <work dir>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def main(exe, names, work):
    ism = os.path.join(work, "depict_stereo.ism")
    sdf = os.path.join(work, "depict_stereo.sdf")
    for args in (["-out", ism], ["-depict", "-out", sdf]):
        subprocess.run([exe, "-nobanner"] + args + [names], check=True,
                       stderr=subprocess.DEVNULL)
    with open(ism) as f:
        smiles = [line.rstrip("\n").split(" ", 1) for line in f]
    records = list(Chem.SDMolSupplier(sdf, removeHs=False))
    with open(names) as f:
        expected = sum(1 for line in f if line.strip())
    faults = []
    if len(smiles) != expected or len(records) != expected:
        faults.append("%d names, %d SMILES, %d SD records" % (expected, len(smiles), len(records)))
    with_stereo = 0
    for (text, name), mol in zip(smiles, records):
        ref = Chem.MolFromSmiles(text)
        if ref is None or mol is None:
            faults.append("unreadable: " + name)
            continue
        mol = Chem.RemoveHs(mol)
        want = Chem.MolToSmiles(ref)
        got = Chem.MolToSmiles(mol)
        if any(c in want for c in "@/\\"):
            with_stereo += 1
        if want != got:
            faults.append("%s: %s drawn as %s" % (name, want, got))
    if with_stereo < 100:
        faults.append("only %d names with stereo" % with_stereo)
    for fault in faults:
        print(fault)
    print("%d records, %d with stereo, %d faults" % (len(records), with_stereo, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
