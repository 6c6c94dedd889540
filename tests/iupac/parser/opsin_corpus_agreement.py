#!/usr/bin/python3
"""Agreement of nomcraft's name reader with OPSIN's name/InChI test files.

Runs name_smiles_tool over the names of the given corpus files (name TAB
InChI), checks each SMILES with RDKit, makes its InChI with Open Babel (the
Debian RDKit is built without InChI) and compares the main, charge and stereo
layers, as OPSIN's own test does. Prints one line per file
(names, read, agreeing) and, with --show, the names that fail or disagree.
Not run by CI: a development aid.

  opsin_corpus_agreement.py --tool build/release/tests/iupac/parser/name_smiles_tool \
      /work/shared/corpus/opsin-inchi/functionalClasses.txt ...
"""
import argparse
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog('rdApp.*')


def layers(inchi):
    """The formula, connection, hydrogen, charge and stereo layers."""
    if not inchi:
        return None
    parts = inchi.split('/')
    keep = [parts[1]] if len(parts) > 1 else []
    for p in parts[2:]:
        if p[:1] in ('c', 'h', 'q', 'p', 'b', 't', 'm', 's'):
            keep.append(p)
        elif p[:1] in ('i', 'f', 'r'):
            break
    return '/'.join(keep)


def inchis_of_smiles(smiles_list):
    """InChIs by index for the SMILES that RDKit reads (Open Babel, batched)."""
    lines = []
    for i, smiles in enumerate(smiles_list):
        if smiles and Chem.MolFromSmiles(smiles) is not None:
            lines.append('%s %d' % (smiles, i))
    if not lines:
        return {}
    run = subprocess.run(['obabel', '-ismi', '-oinchi', '-xt'],
                         input=('\n'.join(lines) + '\n').encode(), capture_output=True,
                         timeout=600)
    result = {}
    for line in run.stdout.decode('utf-8', 'replace').split('\n'):
        parts = line.split()
        if len(parts) == 2 and parts[0].startswith('InChI=') and parts[1].isdigit():
            result[int(parts[1])] = parts[0]
    return result


def read_corpus(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#') or '\t' not in line:
                continue
            name, inchi = line.split('\t', 1)
            rows.append((name, inchi.strip()))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--tool', required=True)
    ap.add_argument('--show', action='store_true')
    ap.add_argument('files', nargs='+')
    args = ap.parse_args()
    total = [0, 0, 0]
    for path in args.files:
        rows = read_corpus(path)
        names = '\n'.join(n for n, _ in rows) + '\n'
        run = subprocess.run([args.tool], input=names.encode('utf-8'), capture_output=True,
                             timeout=600)
        out = run.stdout.decode('utf-8', 'replace').split('\n')
        read = agree = 0
        problems = []
        smiles_list = [out[i].strip() if i < len(out) else '' for i in range(len(rows))]
        inchis = inchis_of_smiles(smiles_list)
        for i, (name, expected) in enumerate(rows):
            smiles = smiles_list[i]
            if not smiles:
                problems.append(('unread', name, ''))
                continue
            read += 1
            ours = inchis.get(i)
            if ours and layers(ours) == layers(expected):
                agree += 1
            else:
                problems.append(('differs', name, smiles))
        total[0] += len(rows)
        total[1] += read
        total[2] += agree
        print('%-32s %5d names %5d read %5d agree' % (path.split('/')[-1], len(rows), read, agree))
        if args.show:
            for kind, name, smiles in problems:
                print('    %-8s %s  %s' % (kind, name, smiles))
    print('%-32s %5d names %5d read %5d agree' % ('total', total[0], total[1], total[2]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
