#!/usr/bin/env python3
"""Every writable file name extension, read by RDKit and Open Babel.

The names (the stereo names of the depiction check and a list of ions,
salts and aromatic rings) go through "nomcraft -depict -out x.<ext>" for
every extension that a writer serves; each file is read by RDKit and by Open
Babel where they read that format, and every molecule read must be the one
of nomcraft's own isomeric SMILES of the name: equal RDKit canonical SMILES,
isomeric where the format carries stereo (SMILES with stereo, molfiles with
wedges, 2D CDX), without stereo elsewhere. Rows of the expected-differences
file ("<ext> <reader> <name or *>  <reason>") may differ; the report ends with
a table per extension and reader.

XYZ files are read by nomcraft's own reader too (through the format
conversion driver), as reader "nomcraft". Files without bonds (XYZ, MOPAC
input) are compared a second time on their connectivity alone, as readers
"<reader>:connectivity": the same atoms, each with the same number of
hydrogens, joined to the same neighbours, whatever the bond orders and
charges that the reader perceives.

The 3D formats whose coordinates carry the stereo (XYZ, MOPAC input and PDB,
written as the drawing relaxed in 3D) are compared a third time as readers
"<reader>:stereo", on the names that the reader reads right without stereo:
the stereo that Open Babel perceives from the coordinates must be that of
the name, at the centres and double bonds where the name gives one (Open
Babel gives every other candidate centre one too).

  format_interop_check.py <nomcraft> <convert driver> <expected differences> <work dir>
                          <names.txt>...
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

# The record splitting of the format checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "chem",
                                "formats"))
from interop_util import split_mol2, split_records  # noqa: E402

RDLogger.DisableLog("rdApp.*")

# Extension: (stereo carried, Open Babel's format or None, RDKit reader or None).
FORMATS = {
    "smi": (False, "smi", "smiles"),
    "ism": (True, "smi", "smiles"),
    "isosmi": (True, "smi", "smiles"),
    "can": (False, "smi", "smiles"),
    "sdf": (True, "sdf", "sdf"),
    "sd": (True, "sdf", "sdf"),
    "mol": (True, "mol", "mol"),
    "mdl": (True, "mol", "mol"),
    "rxn": (True, "mol", "mol"),
    "mol2": (False, "mol2", "mol2"),
    "syb": (False, "mol2", "mol2"),
    "mol2h": (False, "mol2", "mol2"),
    "pdb": (False, "pdb", "pdb"),
    "ent": (False, "pdb", "pdb"),
    "xyz": (False, "xyz", None),
    "dat": (False, "mmd", None),
    "mmd": (False, "mmd", None),
    "mmod": (False, "mmd", None),
    "cdx": (True, "cdx", None),
    "fasta": (False, "fasta", None),
    "seq": (False, "fasta", None),
    # MOPAC input (internal coordinates): Open Babel's "mopin".
    "mopac": (False, "mopin", None),
    "pac": (False, "mopin", None),
    # Written, but read by neither: the formula, SLN and the toolkit's own
    # binary records.
    "mf": (False, None, None),
    "sln": (False, None, None),
    "xqb": (False, None, None),
}


def canonical(mol, isomeric):
    if mol is None:
        return None
    try:
        return Chem.MolToSmiles(Chem.RemoveHs(mol), isomericSmiles=isomeric)
    except Exception:  # not sanitisable: compares as unread
        return None


def from_smiles(text, isomeric):
    mol = Chem.MolFromSmiles(text) if text else None
    return canonical(mol, isomeric)


# Formats that carry no bonds: their readers perceive bonds from distances.
NO_BONDS = ("xyz", "mopac", "pac")


def connectivity(text):
    """The skeleton of a SMILES: elements, hydrogen counts and single bonds."""
    mol = Chem.MolFromSmiles(text, sanitize=False) if text else None
    if mol is None:
        return None
    try:
        mol.UpdatePropertyCache(strict=False)
        skeleton = Chem.RWMol()
        index = {}
        for atom in mol.GetAtoms():
            hydrogens = atom.GetTotalNumHs() + sum(
                1 for n in atom.GetNeighbors() if n.GetAtomicNum() == 1 and n.GetDegree() == 1)
            if atom.GetAtomicNum() == 1 and atom.GetDegree() == 1:
                continue
            plain = Chem.Atom(atom.GetAtomicNum())
            plain.SetIsotope(hydrogens + 1)  # the hydrogen count, kept by the canonical form
            plain.SetNoImplicit(True)
            index[atom.GetIdx()] = skeleton.AddAtom(plain)
        for bond in mol.GetBonds():
            a, b = bond.GetBeginAtomIdx(), bond.GetEndAtomIdx()
            if a in index and b in index:
                skeleton.AddBond(index[a], index[b], Chem.BondType.SINGLE)
        return Chem.MolToSmiles(skeleton)
    except Exception:  # compares as unread
        return None


# Formats whose stereo Open Babel perceives from 3D coordinates.
STEREO_FROM_3D = ("xyz", "mopac", "pac", "pdb", "ent")

# A name that a stereo row leaves out: its molecule reads wrong without stereo.
SKIPPED = "not compared"


def stereo_on_reference(text, reference):
    """The isomeric canonical SMILES of text, without the stereo at centres and
    double bonds that the reference SMILES leaves open; None if unreadable."""
    mol = Chem.MolFromSmiles(text) if text else None
    ref = Chem.MolFromSmiles(reference) if reference else None
    if mol is None or ref is None:
        return None
    want = Chem.MolToSmiles(ref)
    first = None
    # Symmetric molecules match several ways: any that gives the reference.
    for match in mol.GetSubstructMatches(ref, useChirality=False, uniquify=False,
                                         maxMatches=100):
        open_ = Chem.RWMol(mol)
        for r, m in enumerate(match):
            if ref.GetAtomWithIdx(r).GetChiralTag() == Chem.ChiralType.CHI_UNSPECIFIED:
                open_.GetAtomWithIdx(m).SetChiralTag(Chem.ChiralType.CHI_UNSPECIFIED)
        for bond in ref.GetBonds():
            if bond.GetStereo() != Chem.BondStereo.STEREONONE:
                continue
            b = open_.GetBondBetweenAtoms(match[bond.GetBeginAtomIdx()],
                                          match[bond.GetEndAtomIdx()])
            if b is not None:
                b.SetStereo(Chem.BondStereo.STEREONONE)
        text = Chem.MolToSmiles(open_)
        again = Chem.MolFromSmiles(text)
        got = Chem.MolToSmiles(again) if again else text
        if got == want:
            return got
        first = first or got
    return first or Chem.MolToSmiles(mol)


def records_of(path, ext):
    """The file's records as separate texts, for the readers that take one."""
    reader = FORMATS[ext][2] or FORMATS[ext][1]
    if reader == "sdf":
        return split_records(path, "$$$$")
    if reader == "mol":
        return split_records(path, "M  END")
    if reader == "mol2":
        with open(path) as f:
            return split_mol2(f.read())
    if reader == "pdb":
        return split_records(path, "END")
    return None


def rdkit_read(path, ext):
    stereo, _, reader = FORMATS[ext]
    if reader == "smiles":
        with open(path) as f:
            return [from_smiles(line.split(" ", 1)[0].strip(), stereo) for line in f]
    out = []
    for record in records_of(path, ext):
        if reader in ("sdf", "mol"):
            mol = Chem.MolFromMolBlock(record)
        elif reader == "mol2":
            mol = Chem.MolFromMol2Block(record, removeHs=False)
        else:
            mol = Chem.MolFromPDBBlock(record, removeHs=False, proximityBonding=False)
        out.append(canonical(mol, stereo))
    return out


def obabel_read(paths, fmt):
    """Open Babel's SMILES of the molecules of the files."""
    run = subprocess.run(["obabel", "-i" + fmt] + paths + ["-osmi"], capture_output=True,
                         text=True)
    return [line.split("\t")[0].strip() for line in run.stdout.splitlines()]


def nomcraft_read(driver, path, work):
    """nomcraft's own reading of the file, as SMILES."""
    back = os.path.join(work, "back.smi")
    subprocess.run([driver, path, back], check=True, capture_output=True)
    with open(back) as f:
        return [line.split(" ", 1)[0].strip() for line in f]


def obabel_files(path, ext, work):
    """One file per record where Open Babel reads only the first of a file."""
    if FORMATS[ext][1] not in ("mol", "pdb"):
        return [path]
    files = []
    for i, record in enumerate(records_of(path, ext)):
        one = os.path.join(work, "%s_%03d.%s" % (ext, i, FORMATS[ext][1]))
        with open(one, "w") as f:
            f.write(record)
        files.append(one)
    return files


def read_expected(path):
    rows = {}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            ext, reader, rest = line.split(" ", 2)
            name, _, reason = rest.partition("  ")
            rows[(ext, reader, name)] = reason.strip()
    return rows


def main(exe, driver, expected_path, work, name_files):
    os.makedirs(work, exist_ok=True)
    names = []
    for path in name_files:
        with open(path) as f:
            names += [line.strip() for line in f if line.strip()]
    names_path = os.path.join(work, "names.txt")
    with open(names_path, "w") as f:
        f.write("".join(n + "\n" for n in names))
    expected = read_expected(expected_path)

    # The molecules as nomcraft means them: its isomeric SMILES, by title.
    ref_path = os.path.join(work, "ref.ism")
    subprocess.run([exe, "-nobanner", "-in", names_path, "-out", ref_path], check=True,
                   stderr=subprocess.DEVNULL)
    with open(ref_path) as f:
        ref = [line.rstrip("\n").split(" ", 1) for line in f]
    titles = [t for _, t in ref]
    ref_smiles = [s for s, _ in ref]
    want = {True: [from_smiles(s, True) for s, _ in ref],
            False: [from_smiles(s, False) for s, _ in ref],
            "connectivity": [connectivity(s) for s, _ in ref]}

    faults, table, used = [], [], set()
    for ext, (stereo, babel_fmt, rdkit_reader) in FORMATS.items():
        out = os.path.join(work, "out." + ext)
        if ext == "cdx":
            # One molecule per CDX file.
            paths = []
            for i, title in enumerate(titles):
                one = os.path.join(work, "cdx_%03d.txt" % i)
                with open(one, "w") as f:
                    f.write(title + "\n")
                paths.append(os.path.join(work, "m%03d.cdx" % i))
                subprocess.run([exe, "-nobanner", "-depict", "-in", one, "-out", paths[-1]],
                               check=True, stderr=subprocess.DEVNULL)
        else:
            run = subprocess.run([exe, "-nobanner", "-depict", "-in", names_path, "-out", out],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append("%s: nomcraft failed: %s" % (ext, run.stderr.strip()))
                continue
            paths = [out]
        readers = []
        if rdkit_reader and ext != "cdx":
            readers.append(("rdkit", rdkit_read(out, ext), stereo))
        smiles = []
        if babel_fmt:
            files = paths if ext == "cdx" else obabel_files(out, ext, work)
            smiles.append(("obabel", obabel_read(files, babel_fmt)))
        if ext == "xyz":
            smiles.append(("nomcraft", nomcraft_read(driver, out, work)))
        for reader, texts in smiles:
            readers.append((reader, [from_smiles(t, stereo) for t in texts], stereo))
            if ext in NO_BONDS:
                readers.append((reader + ":connectivity", [connectivity(t) for t in texts],
                                "connectivity"))
            if ext in STEREO_FROM_3D and reader == "obabel" and len(texts) == len(titles):
                readers.append((reader + ":stereo", [
                    stereo_on_reference(t, r) if from_smiles(t, False) == w else SKIPPED
                    for t, r, w in zip(texts, ref_smiles, want[False])], True))
        if not readers:
            table.append((ext, "-", "no reader", ""))
            continue
        for reader, got, compared in readers:
            whole = (ext, reader, "*")
            if whole in expected:
                used.add(whole)
            if len(got) != len(titles):
                same = 0
                if whole not in expected:
                    faults.append("%s %s: %d molecules read for %d names" %
                                  (ext, reader, len(got), len(titles)))
            else:
                same = 0
                for title, g, w in zip(titles, got, want[compared]):
                    if g == SKIPPED:
                        continue
                    if g == w:
                        same += 1
                        continue
                    key = (ext, reader, title)
                    if key in expected:
                        used.add(key)
                    elif whole not in expected:
                        faults.append("%s %s %s: %s, expected %s" % (ext, reader, title, g, w))
            compared_names = sum(1 for g in got if g != SKIPPED)
            table.append((ext, reader, "%d/%d" % (same, compared_names),
                          compared if compared == "connectivity" else
                          "stereo" if compared else "no stereo"))

    print("%-7s %-21s %-9s %s" % ("ext", "reader", "same", "compared"))
    for row in table:
        print("%-7s %-21s %-9s %s" % row)
    for key in sorted(set(expected) - used):
        print("expected difference not seen: %s %s %s" % key)
    for fault in faults:
        print(fault)
    print("%d names, %d faults" % (len(titles), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
