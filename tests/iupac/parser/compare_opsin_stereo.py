#!/usr/bin/python3
"""Stereo names read by nomcraft and by OPSIN, an independent name reader.

Run with the Debian system Python (/usr/bin/python3, with python3-rdkit) and a Java
runtime with OPSIN (Debian libopsin-java). Every name of the list is read by both;
the two structures are compared as RDKit canonical isomeric SMILES. The run fails
when a name listed as "same" differs, when a name nomcraft now reads for the first
time ("unread") differs from OPSIN, when OPSIN cannot read a listed name, or when
fewer names than --min-agree agree. Differences listed with their cause are printed.
"""
import argparse, os, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import opsinoracle  # noqa: E402
from opsinoracle import canonical  # noqa: E402


def read_list(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            name, expect, cause = (line.split('\t') + ['', ''])[:3]
            if expect not in ('same', 'differs', 'unread'):
                raise SystemExit(f'{path}: unknown expectation {expect!r} for {name}')
            rows.append((name, expect, cause))
    return rows


def run_lines(command, names):
    p = subprocess.run(command, input=''.join(n + '\n' for n in names),
                       capture_output=True, text=True)
    if p.returncode:
        raise SystemExit(f'{command[0]} failed: {p.stderr.strip()[:500]}')
    return p.stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--nomcraft', required=True, help='name_smiles_tool')
    ap.add_argument('--names', default=os.path.join(HERE, 'opsin_stereo_names.tsv'))
    ap.add_argument('--opsin', default=opsinoracle.DEFAULT_JAR)
    ap.add_argument('--min-agree', type=int, default=150)
    a = ap.parse_args()
    from rdkit import RDLogger
    RDLogger.DisableLog('rdApp.*')

    rows = read_list(a.names)
    names = [r[0] for r in rows]
    ours = run_lines([a.nomcraft], names).split('\n')[:len(names)]
    ours += [''] * (len(names) - len(ours))
    theirs = opsinoracle.opsin_smiles(a.opsin, names)

    failures, agree, listed, unread = [], 0, [], []
    for (name, expect, cause), mine, other in zip(rows, ours, theirs):
        o = canonical(other)
        n = canonical(mine)
        if o is None:
            failures.append(f'OPSIN cannot read {name!r}')
            continue
        if n is None:
            if expect == 'same':
                failures.append(f'nomcraft cannot read {name!r} (OPSIN: {o})')
            else:
                unread.append(f'{name}: {cause}')
            continue
        if n == o:
            agree += 1
            if expect != 'same':
                print(f'NOTE: {name!r} now agrees with OPSIN; list it as "same"')
            continue
        if expect == 'differs':
            listed.append(f'{name}: nomcraft {n}, OPSIN {o}; {cause}')
        else:
            failures.append(f'{name!r}: nomcraft {n}, OPSIN {o}')

    print(f'{len(rows)} names, {agree} agree with OPSIN')
    for line in listed:
        print('listed difference:', line)
    for line in unread:
        print('not compared:', line)
    if agree < a.min_agree:
        failures.append(f'only {agree} names agree, at least {a.min_agree} required')
    for line in failures:
        print('FAIL:', line)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
