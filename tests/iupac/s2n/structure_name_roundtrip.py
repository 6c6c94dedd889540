#!/usr/bin/python3
"""Round trip of the structure-to-name engine over the acyclic set.

Every structure of the set is named under "corvane" and "systematic" by
structure_name_tool; every name that the checked entry reports complete must
be read back by nomcraft's name reader (name_smiles_tool) to the same
structure, and every complete "systematic" name also by OPSIN (Debian
libopsin-java). Structures are compared by RDKit's canonical SMILES. Lines of
the exceptions file (SMILES TAB style TAB reader TAB reason) are allowed to
differ. Prints the counts; fails on any other difference, on an exception
that no longer differs, and on a result that holds "BLAH" but is reported
complete.

With --write-exceptions the exceptions file is rewritten from the present
differences instead, each with the reason that a comparison of the two
structures gives (for review before it is checked in).

  structure_name_roundtrip.py --namer T --reader T --set F --exceptions F [--opsin JAR]
                              [--write-exceptions] [--stale-ok]
"""
import argparse
import os
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger
from rdkit.Chem import rdMolDescriptors

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from opsinoracle import canonical  # noqa: E402

RDLogger.DisableLog('rdApp.*')


def skeleton(smiles, keep_elements=True):
    """The heavy-atom graph without bond orders, charges and hydrogens."""
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        return None
    rw = Chem.RWMol(mol)
    for atom in rw.GetAtoms():
        atom.SetFormalCharge(0)
        atom.SetIsAromatic(False)
        atom.SetNoImplicit(True)
        atom.SetNumExplicitHs(0)
        if not keep_elements:
            atom.SetAtomicNum(6)
    for bond in rw.GetBonds():
        bond.SetBondType(Chem.BondType.SINGLE)
        bond.SetIsAromatic(False)
    return Chem.MolToSmiles(rw, canonical=True)


def formula(smiles):
    return rdMolDescriptors.CalcMolFormula(Chem.MolFromSmiles(smiles))


def difference_reason(smiles, name, got):
    """Why the structure read back differs from the one named."""
    if not got:
        return 'the reader does not read the name'
    if Chem.MolFromSmiles(got) is None:
        return 'the reader gives a structure that RDKit does not read'
    if '.' in got and '.' not in smiles:
        return 'the reader gives the bonded structure as separate ions'
    substituted = any(w in name for w in ('methyl', 'carbox', 'oic acid', 'ic acid'))
    if substituted and not any(ch.isdigit() for ch in name):
        if skeleton(got) != skeleton(smiles):
            return 'substituent cited without a locant: the ring namer gave the ring atoms no locants'
    if skeleton(got) == skeleton(smiles):
        if formula(got) == formula(smiles):
            return ('same skeleton and formula: another arrangement of double bonds, hydrogens '
                    'or charges (Kekule form, indicated hydrogen or tautomer)')
        return 'hydrogen count differs: hydro prefixes or indicated hydrogen of the ring name'
    if skeleton(got, False) == skeleton(smiles, False):
        if formula(got) == formula(smiles):
            return 'the ring numbering of the namer and of the reader differ'
        return 'another heteroatom arrangement of the same ring skeleton'
    return 'the name is read as another ring system or substitution pattern'


def run_lines(command, lines):
    run = subprocess.run(command, input=('\n'.join(lines) + '\n').encode(), capture_output=True,
                         timeout=900)
    out = run.stdout.decode('utf-8', 'replace').split('\n')
    return out[:len(lines)] + [''] * max(0, len(lines) - len(out))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--namer', required=True)
    ap.add_argument('--reader', required=True)
    ap.add_argument('--set', required=True)
    ap.add_argument('--exceptions', required=True)
    ap.add_argument('--opsin', default='/usr/share/java/opsin-cli.jar')
    ap.add_argument('--show', action='store_true')
    ap.add_argument('--write-exceptions', action='store_true')
    # Stale exceptions are listed without failing the check (for a set whose
    # namer is still gaining names).
    ap.add_argument('--stale-ok', action='store_true')
    args = ap.parse_args()

    structures = [l.strip() for l in open(args.set, encoding='utf-8')
                  if l.strip() and not l.startswith('#')]
    allowed = set()
    for line in open(args.exceptions, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            parts = line.rstrip('\n').split('\t')
            allowed.add(tuple(parts[:3]))
    failures = []
    differing = []  # every difference, allowed or not
    used = set()
    for style in ('corvane', 'systematic'):
        named = run_lines([args.namer, style], structures)
        complete = []
        placeholder_complete = 0
        for smiles, line in zip(structures, named):
            name, _, flag = line.rpartition('\t')
            if flag == '1':
                if 'BLAH' in name:
                    placeholder_complete += 1
                    failures.append((smiles, style, 'entry', name, 'BLAH reported complete'))
                    continue
                complete.append((smiles, name))
        names = [n for _, n in complete]
        readers = [('nomcraft', [args.reader])]
        if style == 'systematic':
            readers.append(('opsin', ['java', '-jar', args.opsin, '-osmi']))
        counts = []
        for reader, command in readers:
            back = run_lines(command, names) if names else []
            agree = 0
            for (smiles, name), got in zip(complete, back):
                if canonical(got.strip()) == canonical(smiles):
                    agree += 1
                    continue
                differing.append((smiles, style, reader, name, got.strip()))
                if (smiles, style, reader) in allowed:
                    used.add((smiles, style, reader))
                else:
                    failures.append((smiles, style, reader, name, got.strip()))
            counts.append('%s %d/%d' % (reader, agree, len(complete)))
        print('%s: %d structures, %d complete names; read back: %s' %
              (style, len(structures), len(complete), ', '.join(counts)))
        if placeholder_complete:
            print('%s: %d names with "BLAH" reported complete' % (style, placeholder_complete))
    if args.write_exceptions:
        header = [l for l in open(args.exceptions, encoding='utf-8') if l.startswith('#')]
        rows = sorted(set((f[0], f[1], f[2], difference_reason(f[0], f[3], f[4]))
                          for f in differing))
        with open(args.exceptions, 'w', encoding='utf-8') as out:
            out.writelines(header)
            for row in rows:
                out.write('\t'.join(row) + '\n')
        print('%d exceptions written' % len(rows))
        failures = [f for f in failures if f[2] == 'entry']
        allowed = used = set()
    for f in failures:
        print('DIFFERS\t%s\t%s\t%s\t%s\t%s' % f)
    # An exception that no longer differs is dropped from the file.
    stale = sorted(allowed - used)
    for s in stale:
        print('STALE EXCEPTION\t%s\t%s\t%s' % s)
    print('%d exceptions in use' % len(used))
    return 1 if failures or (stale and not args.stale_ok) else 0


if __name__ == '__main__':
    sys.exit(main())
