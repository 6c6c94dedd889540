#!/usr/bin/python3
"""Interoperability check of the molecule writers against RDKit and Open Babel.

A varied set of 300 molecules from the SMILES fixture is given 2D coordinates
(with wedge and hash bonds) by RDKit and written as an SD file. The nomcraft
driver reads that file, recomputes its own wedge and hash marks from the
stereo it read, and writes every molecule as SD, gzip SD, SMILES and isomeric
SMILES. RDKit and Open Babel must read each output as the molecule that went
in (compared as canonical RDKit SMILES): with stereo and isotopes for SD and
isomeric SMILES, without them for plain SMILES, which carries neither.

Usage: interop_check.py <driver> <fixture> <work directory>
"""
import gzip
import os
import subprocess
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdDepictor

RDLogger.DisableLog("rdApp.*")

COUNT = 300


def canonical(mol, isomeric=True):
    return Chem.MolToSmiles(mol, isomericSmiles=isomeric)


def from_smiles(smiles, isomeric=True):
    mol = Chem.MolFromSmiles(smiles)
    return None if mol is None else canonical(mol, isomeric)


def pick_inputs(fixture):
    with open(fixture) as f:
        lines = [line.split()[0] for line in f if line.strip()]
    step = max(1, len(lines) // (COUNT + COUNT // 4))
    picked = []
    for smiles in lines[::step]:
        mol = Chem.MolFromSmiles(smiles)
        if mol is None or mol.GetNumAtoms() == 0:
            continue
        # RDKit gives thallium without a valence column valence 3, where the
        # MDL valence model gives it 1, so such records cannot agree.
        if any(a.GetAtomicNum() == 81 for a in mol.GetAtoms()):
            continue
        rdDepictor.Compute2DCoords(mol)
        block = Chem.MolToMolBlock(mol)
        # Only molecules that RDKit itself reads back unchanged from its own
        # molfile can tell anything about ours.
        again = Chem.MolFromMolBlock(block)
        if again is None or canonical(again) != canonical(mol):
            continue
        picked.append((smiles, block, canonical(mol), canonical(mol, False)))
        if len(picked) == COUNT:
            break
    return picked


def read_smiles_lines(path):
    out = []
    with open(path) as f:
        for line in f:
            out.append(line.rstrip("\n").split(" ", 1)[0])
    return out


def rdkit_sd(path, opener=open):
    with opener(path, "rb") as f:
        return [None if m is None else canonical(m) for m in Chem.ForwardSDMolSupplier(f)]


def obabel_smiles(path, fmt):
    result = subprocess.run(
        ["obabel", "-i" + fmt, path, "-osmi", "-xn"], capture_output=True, text=True, check=False
    )
    return [line.split("\t")[0].split(" ")[0] for line in result.stdout.splitlines()]


def main():
    driver, fixture, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    picked = pick_inputs(fixture)
    if len(picked) < COUNT:
        print(f"only {len(picked)} usable molecules")
        return 1
    source = os.path.join(work, "input.sdf")
    with open(source, "w") as f:
        for i, (_, block, _, _) in enumerate(picked):
            lines = block.split("\n")
            lines[0] = str(i)
            f.write("\n".join(lines))
            f.write("$$$$\n")
    prefix = os.path.join(work, "out")
    run = subprocess.run([driver, source, prefix], capture_output=True, text=True, check=False)
    if run.returncode != 0 or run.stdout.strip() != str(COUNT):
        print("driver failed:", run.returncode, run.stdout, run.stderr)
        return 1

    stereo = [p[2] for p in picked]
    flat = [p[3] for p in picked]
    results = {
        "RDKit sdf": (rdkit_sd(prefix + ".sdf"), stereo),
        "RDKit sdf.gz": (rdkit_sd(prefix + ".sdf.gz", gzip.open), stereo),
        "RDKit smi": ([from_smiles(s, False) for s in read_smiles_lines(prefix + ".smi")], flat),
        "RDKit ism": ([from_smiles(s) for s in read_smiles_lines(prefix + ".ism")], stereo),
        "Open Babel sdf": ([from_smiles(s) for s in obabel_smiles(prefix + ".sdf", "sdf")], stereo),
        "Open Babel sdf.gz": (
            [from_smiles(s) for s in obabel_smiles(prefix + ".sdf.gz", "sdf")], stereo),
        "Open Babel smi": (
            [from_smiles(s, False) for s in obabel_smiles(prefix + ".smi", "smi")], flat),
        "Open Babel ism": ([from_smiles(s) for s in obabel_smiles(prefix + ".ism", "smi")], stereo),
    }
    # Tables too large for the fixed V2000 columns are written in V3000 form.
    large = ["[O-]C(=O)" + "C" * 996 + "[NH3+]"]
    big_source = os.path.join(work, "large_input.smi")
    with open(big_source, "w") as f:
        for i, smiles in enumerate(large):
            f.write(f"{smiles} large{i}\n")
    big_prefix = os.path.join(work, "large")
    run = subprocess.run([driver, big_source, big_prefix], capture_output=True, text=True,
                         check=False)
    if run.returncode != 0 or run.stdout.strip() != str(len(large)):
        print("driver failed on large molecules:", run.returncode, run.stdout, run.stderr)
        return 1
    with open(big_prefix + ".sdf") as f:
        if f.read().count(" V3000\n") != len(large):
            print("large molecules were not written in V3000 form")
            return 1
    want_large = [from_smiles(s) for s in large]
    results["RDKit sdf V3000"] = (rdkit_sd(big_prefix + ".sdf"), want_large)
    results["Open Babel sdf V3000"] = (
        [from_smiles(s) for s in obabel_smiles(big_prefix + ".sdf", "sdf")], want_large)

    failures = 0
    for name, (got, want) in results.items():
        if len(got) != len(want):
            print(f"{name}: {len(got)} molecules read, {len(want)} written")
            failures += 1
            continue
        bad = [(i, g, w) for i, (g, w) in enumerate(zip(got, want)) if g != w]
        for i, g, w in bad[:10]:
            print(f"{name}: #{i}: read {g}, expected {w}")
        if bad:
            print(f"{name}: {len(bad)} of {len(want)} differ")
        failures += len(bad)
    print(f"{COUNT} molecules, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
