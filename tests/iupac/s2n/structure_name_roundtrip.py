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

  structure_name_roundtrip.py --namer T --reader T --set F --exceptions F [--opsin JAR]
"""
import argparse
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog('rdApp.*')


def canonical(smiles):
    if not smiles:
        return None
    mol = Chem.MolFromSmiles(smiles)
    return Chem.MolToSmiles(mol) if mol is not None else None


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
    args = ap.parse_args()

    structures = [l.strip() for l in open(args.set, encoding='utf-8')
                  if l.strip() and not l.startswith('#')]
    allowed = set()
    for line in open(args.exceptions, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            parts = line.rstrip('\n').split('\t')
            allowed.add(tuple(parts[:3]))
    failures = []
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
                elif (smiles, style, reader) in allowed:
                    used.add((smiles, style, reader))
                else:
                    failures.append((smiles, style, reader, name, got.strip()))
            counts.append('%s %d/%d' % (reader, agree, len(complete)))
        print('%s: %d structures, %d complete names; read back: %s' %
              (style, len(structures), len(complete), ', '.join(counts)))
        if placeholder_complete:
            print('%s: %d names with "BLAH" reported complete' % (style, placeholder_complete))
    for f in failures:
        print('DIFFERS\t%s\t%s\t%s\t%s\t%s' % f)
    # An exception that no longer differs is dropped from the file.
    stale = sorted(allowed - used)
    for s in stale:
        print('STALE EXCEPTION\t%s\t%s\t%s' % s)
    print('%d exceptions in use' % len(used))
    return 1 if failures or stale else 0


if __name__ == '__main__':
    sys.exit(main())
