#!/usr/bin/python3
"""Residue perception against RDKit.

Check 1: RDKit's MolFromSequence builds peptides of all 20 standard letters,
RNA and DNA with PDB residue and atom names. With the names removed (the
molecules go through an SD file), nomcraft's perception must give every heavy
atom RDKit's residue name, residue number and atom name, after one fixed map
of naming conventions (OP1/OP2 are O1P/O2P here, thymine's C7 is C5M, DNA
thymine " DT" is "  T"). Names of equivalent atoms (the phosphate oxygens,
the two oxygens of a carboxylate, ...) are compared as unordered sets.

Check 13(b): the same molecules written as PDB after perception and read back
by RDKit keep those residue names, numbers and atom names.

Check 2: the modified residues of residue_check.txt, each inside a chain,
from SMILES written twice independently (compared as RDKit canonical SMILES),
get their residue name and the atom names of their template.

Usage: resperceive_check.py <perceive driver> <residue_check.txt> <work dir>
"""
import collections
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

from interop_util import report

RDLogger.DisableLog("rdApp.*")

SEQUENCES = [("ACDEFGHIKLMNPQRSTVWY", 0), ("WYVTSRQPNMLKIHGFEDCA", 0), ("ACGUAGCU", 2),
             ("ACGTTGCA", 6)]
RENAME = {" OP1": " O1P", " OP2": " O2P", " OP3": " O3P"}
EQUIVALENT = [{" O1P", " O2P", " O3P"}, {" OD1", " OD2"}, {" OE1", " OE2"}, {" NH1", " NH2"},
              {" CD1", " CD2"}, {" CE1", " CE2"}, {" CG1", " CG2"}]


def expected_of(atom):
    info = atom.GetPDBResidueInfo()
    residue, name = info.GetResidueName(), RENAME.get(info.GetName(), info.GetName())
    if residue == " DT":
        residue = "  T"
    if residue in ("  T", " DT") and name == " C7 ":
        name = " C5M"
    return residue, info.GetResidueNumber(), name


def run_driver(driver, mols, work, stem):
    sdf = os.path.join(work, stem + ".sdf")
    pdb = os.path.join(work, stem + ".pdb")
    writer = Chem.SDWriter(sdf)
    for m in mols:
        writer.write(m)
    writer.close()
    out = subprocess.run([driver, sdf, pdb], check=True, capture_output=True, text=True).stdout
    perceived = collections.defaultdict(list)
    for line in out.splitlines():
        mol, pos, residue, number, chain, name = line.split("|")
        perceived[int(mol)].append((int(pos), residue, int(number), name))
    return perceived, pdb


def same_name(residue, ours, theirs):
    if ours == theirs:
        return True
    return any(ours in group and theirs in group for group in EQUIVALENT)


def check1(driver, work):
    failures = []
    mols = [Chem.MolFromSequence(seq, flavor=flavor) for seq, flavor in SEQUENCES]
    perceived, pdb = run_driver(driver, mols, work, "sequences")
    for i, mol in enumerate(mols):
        per_residue_ours = collections.Counter()
        per_residue_theirs = collections.Counter()
        for pos, residue, number, name in perceived[i]:
            atom = mol.GetAtomWithIdx(pos)
            if atom.GetAtomicNum() == 1:
                continue
            want = expected_of(atom)
            per_residue_ours[(residue, number, name)] += 1
            per_residue_theirs[want] += 1
            if (residue, number) != want[:2] or not same_name(residue, name, want[2]):
                failures.append("%s atom %d: %r, RDKit %r" % (SEQUENCES[i][0], pos,
                                                               (residue, number, name), want))
        grouped = lambda c: collections.Counter({(r, n, next((min(g) for g in EQUIVALENT if a in g), a)): k
                                                 for (r, n, a), k in c.items()})
        if grouped(per_residue_ours) != grouped(per_residue_theirs):
            failures.append("%s: the names differ as sets" % SEQUENCES[i][0])
    # 13(b): the PDB written after perception reads back with the same data.
    block, index = "", 0
    with open(pdb) as f:
        for line in f:
            block += line
            if line.startswith("END"):
                back = Chem.MolFromPDBBlock(block, removeHs=False, sanitize=False, proximityBonding=False)
                rows = perceived[index]
                if back is None or back.GetNumAtoms() != len(rows):
                    failures.append("PDB of %s does not read back" % SEQUENCES[index][0])
                else:
                    for atom, (pos, residue, number, name) in zip(back.GetAtoms(), rows):
                        info = atom.GetPDBResidueInfo()
                        if (info.GetResidueName(), info.GetResidueNumber(), info.GetName()) != \
                                (residue, number, name):
                            failures.append("PDB of %s atom %d: %r" % (SEQUENCES[index][0], pos, (
                                info.GetResidueName(), info.GetResidueNumber(), info.GetName())))
                            break
                block, index = "", index + 1
    return failures


def check2(driver, table, work):
    failures = []
    rows = []
    with open(table) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                residue, first, second, names = [p.strip() for p in line.rstrip("\n").split("|")]
                rows.append((residue.replace("_", " "), first, second,
                             [n.replace("_", " ") for n in names.split()]))
    mols = []
    for residue, first, second, names in rows:
        a, b = Chem.MolFromSmiles(first), Chem.MolFromSmiles(second)
        if a is None or b is None or Chem.MolToSmiles(a) != Chem.MolToSmiles(b):
            failures.append("%s: the two SMILES are not one molecule" % residue)
        mols.append(a if a is not None else Chem.MolFromSmiles("C"))
    perceived, _ = run_driver(driver, mols, work, "modified")
    for i, (residue, first, second, names) in enumerate(rows):
        got = collections.Counter(name for pos, res, number, name in perceived[i]
                                  if res == residue and mols[i].GetAtomWithIdx(pos).GetAtomicNum() > 1)
        want = collections.Counter(names)
        if not got or any(got[n] < k for n, k in want.items()):
            failures.append("%s: got %s" % (residue, sorted(got.items())))
    return failures


def main():
    driver, table, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = check1(driver, work) + check2(driver, table, work)
    return report(failures, 40)


if __name__ == "__main__":
    sys.exit(main())
