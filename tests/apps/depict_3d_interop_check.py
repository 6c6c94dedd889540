#!/usr/bin/env python3
"""Drawings in the formats whose coordinates are Angstrom, read back.

PDB, XYZ, MOL2 and MOPAC readers take coordinates as Angstrom, and the PDB,
XYZ and MOPAC readers of Open Babel, RDKit (proximity bonding, its default)
and nomcraft join atoms and choose bond orders by their distances. Every name of the list
(small molecules and salts that a flat drawing can carry) goes through
"nomcraft -depict -out x.<ext>" for every such extension, and every reader
of the format must read the molecule of nomcraft's own SMILES of the name
(equal RDKit canonical SMILES without stereo). XYZ and MOPAC input have no
charges: their readers are given the neutral molecules only, and of the
salts every reader must find the ions apart (as many pieces as the salt
has ions: two potassium ions drawn within a reader's bonding distance read
as one piece).

  depict_3d_interop_check.py <nomcraft> <convert driver> <work dir> <names.txt>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "chem",
                                "formats"))
from interop_util import split_mol2, split_records  # noqa: E402

RDLogger.DisableLog("rdApp.*")

# Extension: Open Babel's format, RDKit's reader or None. RDKit reads no XYZ
# bonds (2022.09 has no bond perception) and derives the hydrogens and
# charges of a MOL2 record only from its hydrogen atoms, which "Tripos MOL2"
# leaves implicit: it reads "MOL2 with H".
# MOPAC input (internal coordinates) has no reader of nomcraft's own; Open
# Babel reads it.
FORMATS = {
    "pdb": ("pdb", "pdb"),
    "ent": ("pdb", "pdb"),
    "xyz": ("xyz", None),
    "mol2": ("mol2", None),
    "syb": ("mol2", None),
    "mol2h": ("mol2", "mol2"),
    "mopac": ("mopin", None),
}

# Readings that may differ, with the reason: none. (The drawing, relaxed in
# 3D for PDB, XYZ and MOPAC, gives bonds the length of their order and
# tetrahedral atoms their angles, which the Z-matrix of MOPAC input needs.)
EXPECTED = {}


def canonical(mol):
    if mol is None:
        return None
    try:
        return Chem.MolToSmiles(Chem.RemoveHs(mol), isomericSmiles=False)
    except Exception:  # not sanitisable: compares as unread
        return None


def charged(smiles):
    mol = Chem.MolFromSmiles(smiles)
    return any(a.GetFormalCharge() for a in mol.GetAtoms())


def rdkit_read(path, reader):
    if reader == "pdb":
        return [canonical(Chem.MolFromPDBBlock(r, removeHs=False))
                for r in split_records(path, "END")]
    with open(path) as f:
        return [canonical(Chem.MolFromMol2Block(r, removeHs=False)) for r in split_mol2(f.read())]


def obabel_read(path, fmt, work):
    paths = [path]
    if fmt == "pdb":  # Open Babel reads the first molecule of a PDB file only
        paths = []
        for i, record in enumerate(split_records(path, "END")):
            paths.append(os.path.join(work, "record%03d.pdb" % i))
            with open(paths[-1], "w") as f:
                f.write(record)
    run = subprocess.run(["obabel", "-i" + fmt] + paths + ["-osmi"], capture_output=True,
                         text=True)
    return [canonical(Chem.MolFromSmiles(line.split("\t")[0].strip()))
            for line in run.stdout.splitlines()]


def nomcraft_read(driver, path, work):
    back = os.path.join(work, "back.sdf")
    subprocess.run([driver, path, back], check=True, capture_output=True)
    return [canonical(m) for m in Chem.SDMolSupplier(back, removeHs=False)]


def pieces(smiles):
    """The number of disconnected pieces of a SMILES, or None when unread."""
    mol = Chem.MolFromSmiles(smiles, sanitize=False) if smiles else None
    return len(Chem.GetMolFrags(mol)) if mol is not None else None


def obabel_pieces(path, fmt):
    run = subprocess.run(["obabel", "-i" + fmt, path, "-osmi"], capture_output=True, text=True)
    return [pieces(line.split("\t")[0].strip()) for line in run.stdout.splitlines()]


def nomcraft_pieces(driver, path, work):
    back = os.path.join(work, "back.smi")
    subprocess.run([driver, path, back], check=True, capture_output=True)
    with open(back) as f:
        return [pieces(line.split(" ")[0].strip()) for line in f]


def salt_faults(exe, driver, work, names, refs):
    """XYZ and MOPAC drawings of the salts: every reader finds the ions apart."""
    keep = [i for i, s in enumerate(refs) if charged(s) and "." in s]
    names_file = os.path.join(work, "salt_names.txt")
    with open(names_file, "w") as f:
        f.write("".join(names[i] + "\n" for i in keep))
    want = [pieces(refs[i]) for i in keep]
    faults = []
    for ext, fmt in (("xyz", "xyz"), ("mopac", "mopin")):
        out = os.path.join(work, "salts." + ext)
        subprocess.run([exe, "-nobanner", "-depict", "-in", names_file, "-out", out], check=True,
                       stderr=subprocess.DEVNULL)
        readers = [("obabel", obabel_pieces(out, fmt))]
        if ext == "xyz":
            readers.append(("nomcraft", nomcraft_pieces(driver, out, work)))
        for reader, got in readers:
            if len(got) != len(want):
                faults.append("%s %s salts: %d molecules read for %d" % (ext, reader, len(got),
                                                                          len(want)))
                continue
            apart = sum(g == w for g, w in zip(got, want))
            print("%-6s %-9s %d/%d salts with their ions apart" % (ext, reader, apart, len(want)))
            faults += ["%s %s %s: %s pieces, expected %s" % (ext, reader, names[i], g, w)
                       for i, g, w in zip(keep, got, want) if g != w]
    return faults


def main(exe, driver, work, names_path):
    os.makedirs(work, exist_ok=True)
    with open(names_path) as f:
        names = [line.strip() for line in f if line.strip()]
    ref = subprocess.run([exe, "-nobanner", "-in", names_path, "-out", "-"], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    refs = [line.split(" ", 1)[0] for line in ref]
    if len(refs) != len(names):
        print("%d of %d names converted" % (len(refs), len(names)))
        return 1
    faults = []
    for ext, (babel_fmt, rdkit_reader) in FORMATS.items():
        if ext in ("xyz", "mopac"):
            keep = [i for i, s in enumerate(refs) if not charged(s)]
        else:
            keep = list(range(len(names)))
        names_file = os.path.join(work, ext + "_names.txt")
        with open(names_file, "w") as f:
            f.write("".join(names[i] + "\n" for i in keep))
        out = os.path.join(work, "out." + ext)
        subprocess.run([exe, "-nobanner", "-depict", "-in", names_file, "-out", out], check=True,
                       stderr=subprocess.DEVNULL)
        want = [canonical(Chem.MolFromSmiles(refs[i])) for i in keep]
        readers = [("obabel", obabel_read(out, babel_fmt, work))]
        if ext != "mopac":
            readers.append(("nomcraft", nomcraft_read(driver, out, work)))
        if rdkit_reader:
            readers.append(("rdkit", rdkit_read(out, rdkit_reader)))
        for reader, got in readers:
            # RDKit 2022.09 takes no charges from the UNITY_ATOM_ATTR section
            # that a salt's record needs.
            skip_charged = reader == "rdkit"
            if len(got) != len(want):
                faults.append("%s %s: %d molecules read for %d" % (ext, reader, len(got),
                                                                    len(want)))
                continue
            same = compared = 0
            for i, g, w in zip(keep, got, want):
                if skip_charged and charged(refs[i]):
                    continue
                compared += 1
                if g == w:
                    same += 1
                elif (ext, reader, names[i]) not in EXPECTED:
                    faults.append("%s %s %s: %s, expected %s" % (ext, reader, names[i], g, w))
            print("%-6s %-9s %d/%d" % (ext, reader, same, compared))
    faults += salt_faults(exe, driver, work, names, refs)
    for fault in faults:
        print(fault)
    print("%d names, %d faults" % (len(names), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
