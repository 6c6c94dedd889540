#!/usr/bin/python3
"""Interoperability of the PDB and FASTA formats with RDKit and Open Babel.

PDB: every molecule of the checked-in 3D set (explicit hydrogens, RDKit
embedding) is read by nomcraft's SD reader and written as PDB with the
default flavour; RDKit (MolFromPDBFile) and Open Babel must read each entry
with the source's elements and heavy-atom connectivity. Atoms are matched by
their coordinates, so the check does not depend on the atom order.

FASTA: the peptide nomcraft reads from a record of the 20 standard letters
has the heavy-atom skeleton of RDKit's MolFromFASTA for the same sequence
(bond orders, charges and stereo aside) and, with its charges neutralised,
the same molecular formula.

Usage: bio_interop_check.py <convert driver> <set3d.sdf> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdMolDescriptors
from rdkit.Chem.MolStandardize import rdMolStandardize

from interop_util import report, split_records

RDLogger.DisableLog("rdApp.*")

SEQUENCE = "ACDEFGHIKLMNPQRSTVWYGAVLIKR"


def positions(mol):
    conf = mol.GetConformer()
    return [conf.GetAtomPosition(i) for i in range(mol.GetNumAtoms())]


def same_graph(src, mol):
    """Elements and heavy-atom bonds agree, atoms matched by coordinates."""
    if mol is None or mol.GetNumAtoms() != src.GetNumAtoms():
        return False
    theirs = positions(src)
    index = []
    for p in positions(mol):
        best = min(range(len(theirs)), key=lambda i: (theirs[i] - p).LengthSq())
        if (theirs[best] - p).LengthSq() > 1e-4:
            return False
        index.append(best)
    if len(set(index)) != len(index):
        return False
    for atom in mol.GetAtoms():
        if atom.GetAtomicNum() != src.GetAtomWithIdx(index[atom.GetIdx()]).GetAtomicNum():
            return False

    def heavy_bonds(m, key):
        out = set()
        for b in m.GetBonds():
            x, y = b.GetBeginAtom(), b.GetEndAtom()
            if x.GetAtomicNum() > 1 and y.GetAtomicNum() > 1:
                out.add(frozenset((key(x.GetIdx()), key(y.GetIdx()))))
        return out

    return heavy_bonds(mol, lambda i: index[i]) == heavy_bonds(src, lambda i: i)


def check_pdb(driver, sdf, work):
    out = os.path.join(work, "set3d.pdb")
    subprocess.run([driver, sdf, out], check=True, stdout=subprocess.DEVNULL)
    sources = [m for m in Chem.SDMolSupplier(sdf, removeHs=False, sanitize=False)]
    entries = split_records(out, "END")
    failures = []
    if len(entries) != len(sources):
        return ["PDB: %d entries for %d molecules" % (len(entries), len(sources))]
    # Open Babel reads one entry per PDB file.
    names = []
    for i, entry in enumerate(entries):
        names.append(os.path.join(work, "entry%03d.pdb" % i))
        with open(names[-1], "w") as f:
            f.write(entry)
    babel = subprocess.run(["obabel", "-ipdb"] + names + ["-osdf"], capture_output=True, text=True)
    supplier = Chem.SDMolSupplier()
    supplier.SetData(babel.stdout, removeHs=False, sanitize=False)
    babel_mols = list(supplier)
    if len(babel_mols) != len(sources):
        failures.append("Open Babel read %d of %d entries" % (len(babel_mols), len(sources)))
    for i, (src, entry) in enumerate(zip(sources, entries)):
        rd = Chem.MolFromPDBBlock(entry, removeHs=False, sanitize=False, proximityBonding=True)
        if not same_graph(src, rd):
            failures.append("RDKit PDB %d (%s)" % (i, src.GetProp("_Name")))
        if i < len(babel_mols) and not same_graph(src, babel_mols[i]):
            failures.append("Open Babel PDB %d (%s)" % (i, src.GetProp("_Name")))
    return failures


def skeleton(mol):
    rw = Chem.RWMol(mol)
    for atom in rw.GetAtoms():
        atom.SetFormalCharge(0)
        atom.SetNoImplicit(False)
        atom.SetNumExplicitHs(0)
        atom.SetChiralTag(Chem.ChiralType.CHI_UNSPECIFIED)
        atom.SetIsAromatic(False)
    for bond in rw.GetBonds():
        bond.SetBondType(Chem.BondType.SINGLE)
        bond.SetIsAromatic(False)
    m = rw.GetMol()
    m.UpdatePropertyCache(strict=False)
    return Chem.MolToSmiles(Chem.RemoveHs(m, sanitize=False))


def check_fasta(driver, work):
    fasta = os.path.join(work, "seq.fasta")
    sdf = os.path.join(work, "seq.sdf")
    with open(fasta, "w") as f:
        f.write(">seq check\n%s\n" % SEQUENCE)
    subprocess.run([driver, fasta, sdf], check=True, stdout=subprocess.DEVNULL)
    ours = next(iter(Chem.SDMolSupplier(sdf)))
    theirs = Chem.MolFromFASTA(SEQUENCE)
    failures = []
    if ours is None or theirs is None:
        return ["FASTA: a molecule did not read"]
    if skeleton(ours) != skeleton(theirs):
        failures.append("FASTA skeleton differs")
    neutral = rdMolStandardize.Uncharger().uncharge(ours)
    if rdMolDescriptors.CalcMolFormula(neutral) != rdMolDescriptors.CalcMolFormula(theirs):
        failures.append("FASTA formula %s, RDKit %s" % (rdMolDescriptors.CalcMolFormula(neutral),
                                                        rdMolDescriptors.CalcMolFormula(theirs)))
    return failures


def main():
    driver, sdf, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = check_pdb(driver, sdf, work) + check_fasta(driver, work)
    return report(failures, 40)


if __name__ == "__main__":
    sys.exit(main())
