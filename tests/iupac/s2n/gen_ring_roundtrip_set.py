#!/usr/bin/python3
"""Writes the ring round-trip set of the structure-to-name tests.

The set: every parent of the four ring name tables, and each parent with one
methyl group and with one carboxylic acid group, each on (up to) two ring
positions that are not equivalent by symmetry. The keys of SimpleRingName and
ComplexRingName name the ring system as it is (cations such as pyrylium stay
cations); the keys of SimpleParentName and ComplexParentName are saturated
forms named as their fully unsaturated parents, which are rebuilt here with
the largest number of non-cumulative double bonds (the most aromatic
arrangement; a ring heteroatom keeps its hydrogen before a carbon does). One SMILES per line, deduplicated by RDKit's
canonical form, parents first, in table order.

  gen_ring_roundtrip_set.py libs/iupac/s2n/ringnames.txt tests/iupac/s2n/data/ring_roundtrip.txt
"""
import itertools
import sys

from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog('rdApp.*')

AS_IS = ('SimpleRingName', 'ComplexRingName')
SATURATED = ('SimpleParentName', 'ComplexParentName')
METALS = {'Fe', 'Co', 'Cr', 'Ni', 'Os', 'Ru', 'V', 'Ti', 'Zr', 'Hf', 'Mn', 'Mo', 'W', 'U'}


def read_tables(path):
    """(table, key) pairs in table order, one per key."""
    table = None
    seen = set()
    keys = []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        if line.startswith('['):
            table = line.strip('[]')
            continue
        key = line.split('\t')[0]
        if (table, key) not in seen:
            seen.add((table, key))
            keys.append((table, key))
    return keys


def with_default_hydrogens(smiles):
    """The key with hydrogens: the writer of the keys keeps no hydrogen
    counts, so a bracket atom such as [Si] or [As] stands for its usual
    hydride ([SiH2], [AsH]). Aromatic, charged and metal atoms stay as
    written."""
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        return None
    rw = Chem.RWMol(mol)
    for atom in rw.GetAtoms():
        if atom.GetIsAromatic() or atom.GetFormalCharge() != 0 or atom.GetSymbol() in METALS:
            continue
        valence = sum(int(b.GetBondTypeAsDouble()) for b in atom.GetBonds())
        usual = Chem.GetPeriodicTable().GetDefaultValence(atom.GetAtomicNum())
        atom.SetNoImplicit(True)
        atom.SetNumExplicitHs(max(0, usual - valence) if usual > 0 else 0)
    try:
        Chem.SanitizeMol(rw)
    except Exception:
        return None
    return rw


def try_mancude(mol, candidates, saturated_atoms):
    """The molecule with every candidate outside saturated_atoms in a double
    bond, or None when no such arrangement exists."""
    rw = Chem.RWMol(mol)
    flat = set(candidates) - set(saturated_atoms)
    for atom in rw.GetAtoms():
        flat_atom = atom.GetIdx() in flat
        atom.SetIsAromatic(flat_atom)
        if flat_atom:
            # One hydrogen fewer: the atom takes a double bond.
            atom.SetNumExplicitHs(atom.GetTotalNumHs() - 1)
            atom.SetNoImplicit(True)
    for bond in rw.GetBonds():
        both = bond.GetBeginAtomIdx() in flat and bond.GetEndAtomIdx() in flat
        bond.SetBondType(Chem.BondType.AROMATIC if both else Chem.BondType.SINGLE)
        bond.SetIsAromatic(both)
    try:
        Chem.SanitizeMol(rw)
    except Exception:  # no perfect matching over the flat atoms
        return None
    # Every flat atom must carry a double bond.
    for idx in flat:
        atom = rw.GetAtomWithIdx(idx)
        if not atom.GetIsAromatic() and not any(
                b.GetBondType() == Chem.BondType.DOUBLE for b in atom.GetBonds()):
            return None
    return Chem.MolToSmiles(rw)


def aromatic_atoms(smiles):
    mol = Chem.MolFromSmiles(smiles)
    return sum(1 for a in mol.GetAtoms() if a.GetIsAromatic())


def mancude(key):
    """The fully unsaturated parent of a saturated key: the arrangement with
    the fewest saturated atoms; among those the most aromatic atoms, then a
    saturated heteroatom before a carbon, then the first in atom order."""
    mol = with_default_hydrogens(key)
    if mol is None:
        return None
    candidates = [a.GetIdx() for a in mol.GetAtoms()
                  if a.GetTotalNumHs() > 0 and a.GetSymbol() not in METALS]
    order = sorted(candidates, key=lambda i: (mol.GetAtomWithIdx(i).GetAtomicNum() == 6, i))
    for k in range(0, 4):
        best = None
        for rank, chosen in enumerate(itertools.combinations(order, k)):
            smiles = try_mancude(mol, candidates, chosen)
            if smiles is None:
                continue
            score = (-aromatic_atoms(smiles), rank)
            if best is None or score < best[0]:
                best = (score, smiles)
        if best is not None:
            return best[1]
    return None


def substituted(parent, group):
    """The parent with group on up to two ring atoms of different symmetry
    classes that carry hydrogen."""
    mol = Chem.MolFromSmiles(parent)
    if mol is None:
        return []
    ranks = list(Chem.CanonicalRankAtoms(mol, breakTies=False))
    done = set()
    out = []
    for atom in mol.GetAtoms():
        if len(out) == 2:
            break
        if not atom.IsInRing() or atom.GetTotalNumHs() == 0 or ranks[atom.GetIdx()] in done:
            continue
        done.add(ranks[atom.GetIdx()])
        rw = Chem.RWMol(mol)
        target = rw.GetAtomWithIdx(atom.GetIdx())
        if target.GetNumExplicitHs() > 0:
            target.SetNumExplicitHs(target.GetNumExplicitHs() - 1)
        frag = Chem.MolFromSmiles(group)
        base = rw.GetNumAtoms()
        combined = Chem.RWMol(Chem.CombineMols(rw, frag))
        combined.AddBond(atom.GetIdx(), base, Chem.BondType.SINGLE)
        try:
            Chem.SanitizeMol(combined)
        except Exception:
            continue
        out.append(Chem.MolToSmiles(combined))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    parents = []
    failed = []
    for table, key in read_tables(sys.argv[1]):
        if table in AS_IS:
            mol = with_default_hydrogens(key)
            smiles = Chem.MolToSmiles(mol) if mol is not None else None
        else:
            smiles = mancude(key)
        if smiles is None or Chem.MolFromSmiles(smiles) is None:
            failed.append((table, key))
            continue
        parents.append(Chem.MolToSmiles(Chem.MolFromSmiles(smiles)))
    lines = []
    seen = set()

    def add(smiles):
        if smiles not in seen:
            seen.add(smiles)
            lines.append(smiles)

    for p in parents:
        add(p)
    for p in parents:
        for group in ('C', 'C(=O)O'):
            for s in substituted(p, group):
                add(s)
    with open(sys.argv[2], 'w', encoding='utf-8') as out:
        out.write('# Ring parents of the ring name tables, and each with one methyl and with one\n')
        out.write('# carboxylic acid group on up to two ring positions; written by\n')
        out.write('# gen_ring_roundtrip_set.py from libs/iupac/s2n/ringnames.txt.\n')
        for line in lines:
            out.write(line + '\n')
    for table, key in failed:
        print('no parent structure for %s %s' % (table, key), file=sys.stderr)
    print('%d parents, %d structures' % (len(parents), len(lines)))


if __name__ == '__main__':
    main()
