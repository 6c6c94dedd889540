#!/usr/bin/python3
"""MOL2 records of oxoanions and their salts, between nomcraft, RDKit and
Open Babel.

Carboxylate-like groups are where the format's "ar" bonds and "O.co2" types
stand for charges: a carbonate carbon has three such oxygens, a carboxylate
two. For every molecule of the list below (written by hand):
(a) nomcraft writes it as "Tripos MOL2" and as "MOL2 with H"; Open Babel must
    read the source molecule, RDKit must read the record (not refuse it) with
    the source's atoms and bond orders. RDKit takes no formal charges from a
    record with a UNITY_ATOM_ATTR section, nor from one without hydrogen
    atoms, so its reading is compared with charges and radicals cleared.
(b) Open Babel writes it as MOL2 (three "ar" bonds on a carbonate, the charges
    in a UNITY_ATOM_ATTR section); nomcraft must read the source molecule.
Molecules compare by RDKit canonical SMILES without stereo.

Usage: mol2_ions_interop_check.py <convert driver> <work directory>
"""
import os
import subprocess
import sys

from rdkit import Chem, RDLogger

from interop_util import canonical, report, split_mol2

RDLogger.DisableLog("rdApp.*")

# Name, SMILES, and whether RDKit 2022.09 can read the record at all: it takes
# no charges from a UNITY_ATOM_ATTR section, so it refuses a record whose
# bonds then break a valence (a carboxylate's "ar" pair beside a metal cation,
# a nitro nitrogen), and it reads magnesium, which the format's atom types do
# not name ("Du"), as a dummy atom.
MOLECULES = [
    ("calcium carbonate", "[Ca+2].[O-]C([O-])=O", True),
    ("sodium carbonate", "[Na+].[Na+].[O-]C([O-])=O", True),
    ("carbonate", "[O-]C([O-])=O", True),
    ("methyl carbonate anion", "COC([O-])=O", True),
    ("ammonium carbamate", "[NH4+].NC([O-])=O", True),
    ("glycine zwitterion", "[NH3+]CC(=O)[O-]", True),
    ("sodium methanesulfonate", "CS(=O)(=O)[O-].[Na+]", True),
    ("trisodium phosphate", "[Na+].[Na+].[Na+].[O-]P([O-])([O-])=O", True),
    ("sodium perchlorate", "[Na+].[O-]Cl(=O)(=O)=O", True),
    ("sodium bicarbonate", "[Na+].OC([O-])=O", False),
    ("sodium acetate", "CC(=O)[O-].[Na+]", False),
    ("sodium formate", "[O-]C=O.[Na+]", False),
    ("potassium benzoate", "O=C([O-])c1ccccc1.[K+]", False),
    ("calcium oxalate", "[Ca+2].[O-]C(=O)C([O-])=O", False),
    ("disodium succinate", "[Na+].[Na+].[O-]C(=O)CCC([O-])=O", False),
    ("sodium nitrate", "[Na+].[O-][N+]([O-])=O", False),
    ("nitrobenzene", "O=[N+]([O-])c1ccccc1", False),
    ("magnesium sulfate", "[Mg+2].[O-]S([O-])(=O)=O", False),
]


def skeleton(mol):
    """Canonical SMILES of the heavy atoms and their bond orders, with formal
    charges, radicals and hydrogens cleared."""
    if mol is None:
        return None
    mol = Chem.RWMol(Chem.RemoveHs(mol, sanitize=False))
    for atom in mol.GetAtoms():
        atom.SetFormalCharge(0)
        atom.SetNumRadicalElectrons(0)
        atom.SetNumExplicitHs(0)
        atom.SetNoImplicit(True)
    mol.UpdatePropertyCache(strict=False)
    return Chem.MolToSmiles(mol, isomericSmiles=False)


def sdf_mols(text):
    supplier = Chem.SDMolSupplier()
    supplier.SetData(text, removeHs=False)
    return list(supplier)


def main():
    driver, work = sys.argv[1:3]
    os.makedirs(work, exist_ok=True)
    names = [n for n, _, _ in MOLECULES]
    sources = [Chem.MolFromSmiles(s) for _, s, _ in MOLECULES]
    want = [canonical(m) for m in sources]
    want_skeleton = [skeleton(m) for m in sources]
    failures = []

    def compare(check, got, expected, only=None):
        if len(got) != len(expected):
            failures.append("%s: %d molecules for %d" % (check, len(got), len(expected)))
            return
        same = compared = 0
        for k, (name, w, g) in enumerate(zip(names, expected, got)):
            if only is not None and not only[k]:
                continue
            compared += 1
            if g == w:
                same += 1
            else:
                failures.append("%s %s: %s, expected %s" % (check, name, g, w))
        print("%-22s %d of %d the same" % (check, same, compared))

    smi = os.path.join(work, "ions.smi")
    with open(smi, "w") as f:
        for name, smiles, _ in MOLECULES:
            f.write("%s %s\n" % (smiles, name))

    # (a) nomcraft's records, read by Open Babel and RDKit.
    for ext in ("mol2", "mol2h"):
        ours = os.path.join(work, "ours." + ext)
        subprocess.run([driver, smi, ours], check=True, stdout=subprocess.DEVNULL)
        babel = subprocess.run(["obabel", "-imol2", ours, "-osdf"], capture_output=True,
                               text=True)
        compare("obabel reads " + ext, [canonical(m) for m in sdf_mols(babel.stdout)], want)
        with open(ours) as f:
            records = split_mol2(f.read())
        compare("rdkit reads " + ext,
                [skeleton(Chem.MolFromMol2Block(r, removeHs=False)) for r in records],
                want_skeleton, [readable for _, _, readable in MOLECULES])

    # (b) Open Babel's records, read by nomcraft.
    theirs = os.path.join(work, "babel.mol2")
    back = os.path.join(work, "babel.sdf")
    subprocess.run(["obabel", smi, "-omol2", "-O", theirs], check=True, capture_output=True)
    subprocess.run([driver, theirs, back], check=True, stdout=subprocess.DEVNULL)
    with open(back) as f:
        compare("nomcraft reads obabel", [canonical(m) for m in sdf_mols(f.read())], want)

    return report(failures, 60)


if __name__ == "__main__":
    sys.exit(main())
