#!/usr/bin/python3
"""Names of single structures in the styles a case concerns, read back.

Each line of the set is: SMILES TAB styles (comma-separated) TAB expectation
TAB note. The expectation is
  "reads"       the name is reported complete and read back as the structure;
  "incomplete"  the name is reported incomplete;
  "=TEXT"       the name is reported complete, is exactly TEXT (a text written
                by hand for the case, never copied from the namer) and is
                read back as the structure.
A complete name is read back by OPSIN (Debian libopsin-java, one run for all
names); where OPSIN reads none, by nomcraft's own reader (name_smiles_tool).
Structures are the same when RDKit's canonical isomeric SMILES agree or, else,
Open Babel's InChIKeys do (a thioate anion written with its charge on sulfur
or on oxygen is one structure). Prints each failure and the counts; fails on
any failure.

  styled_names_check.py --namer T --reader T --set F [--opsin JAR]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from opsinoracle import canonical, opsin_smiles  # noqa: E402


def run_lines(command, lines):
    run = subprocess.run(command, input=('\n'.join(lines) + '\n').encode(), capture_output=True,
                         timeout=600)
    out = run.stdout.decode('utf-8', 'replace').split('\n')
    return out[:len(lines)] + [''] * max(0, len(lines) - len(out))


def inchikeys(smiles_list):
    """Open Babel's InChIKey of each SMILES ('' where it gives none)."""
    if not smiles_list:
        return []
    # An empty line would shift the output: a dummy atom stands for no SMILES.
    run = subprocess.run(['obabel', '-ismi', '-oinchikey'],
                         input=('\n'.join(s or '*' for s in smiles_list) + '\n').encode(),
                         capture_output=True, timeout=300)
    out = run.stdout.decode('utf-8', 'replace').split('\n')
    return [k.strip() for k in out[:len(smiles_list)]] + [''] * max(0, len(smiles_list) - len(out))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--namer', required=True)
    ap.add_argument('--reader', required=True)
    ap.add_argument('--set', required=True)
    ap.add_argument('--opsin', default='/usr/share/java/opsin-cli.jar')
    args = ap.parse_args()

    cases = []
    for line in open(args.set, encoding='utf-8'):
        if not line.strip() or line.startswith('#'):
            continue
        fields = line.rstrip('\n').split('\t')
        if len(fields) < 3:
            raise SystemExit(f'{args.set}: expected SMILES, styles and expectation: {line!r}')
        for style in fields[1].split(','):
            cases.append((fields[0], style, fields[2], fields[3] if len(fields) > 3 else ''))

    # Name every case, one namer run per style.
    named = {}
    for style in sorted({c[1] for c in cases}):
        smiles = [c[0] for c in cases if c[1] == style]
        for s, line in zip(smiles, run_lines([args.namer, style], smiles)):
            name, _, flag = line.partition('\t')
            named[(s, style)] = (name, flag == '1')

    complete = [(c, named[(c[0], c[1])][0]) for c in cases if named[(c[0], c[1])][1]]
    opsin = opsin_smiles(args.opsin, [n for _, n in complete])
    unread = [n for (_, n), o in zip(complete, opsin) if not o]
    ours = dict(zip(unread, run_lines([args.reader], unread))) if unread else {}
    readback = []
    for (case, name), o in zip(complete, opsin):
        readback.append((case, name, o or ours.get(name, '').strip(), 'OPSIN' if o else 'nomcraft'))

    # Same structure: canonical SMILES, else InChIKey (asked in one batch).
    undecided = [(c[0], got) for c, _, got, _ in readback
                 if not (got and canonical(c[0], True) is not None and canonical(c[0], True) == canonical(got, True))]
    keys = inchikeys([s for pair in undecided for s in pair])
    same_by_key = {pair: bool(keys[2 * i]) and keys[2 * i] == keys[2 * i + 1]
                   for i, pair in enumerate(undecided)}

    def same(expected, got):
        if (expected, got) in same_by_key:
            return same_by_key[(expected, got)]
        return True

    failures = []
    checked = {'reads': 0, 'incomplete': 0, 'text': 0}
    back = {(c, name): (got, reader) for c, name, got, reader in readback}
    for case in cases:
        smiles, style, expect, note = case
        name, is_complete = named[(smiles, style)]
        where = f'{smiles}\t{style}\t"{name}"'
        if expect == 'incomplete':
            checked['incomplete'] += 1
            if is_complete:
                failures.append(f'{where}: reported complete, expected incomplete ({note})')
            continue
        checked['text' if expect.startswith('=') else 'reads'] += 1
        if not is_complete:
            failures.append(f'{where}: reported incomplete ({note})')
            continue
        if expect.startswith('=') and name != expect[1:]:
            failures.append(f'{where}: expected "{expect[1:]}" ({note})')
        got, reader = back[(case, name)]
        if not got:
            failures.append(f'{where}: neither OPSIN nor nomcraft reads it ({note})')
        elif not same(smiles, got):
            failures.append(f'{where}: {reader} reads {got} ({note})')

    for f in failures:
        print('FAIL\t' + f)
    print(f'{len(cases)} cases: {checked["reads"]} read back, {checked["text"]} with their text, '
          f'{checked["incomplete"]} incomplete; {len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
