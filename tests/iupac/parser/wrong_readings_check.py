#!/usr/bin/python3
"""Names that others wrote and that nomcraft once read as another molecule.

usage: wrong_readings_check.py NOMCRAFT WRONG_READINGS.tsv EXCEPTIONS.tsv
                               (--classes A,B,... | --other-than A,B,...)

WRONG_READINGS.tsv has the columns class, source, name, reference (SMILES or
InChI), and further columns this check does not read. The rows of the chosen
classes (a class matches by its whole text or by its part before '/') are
converted by nomcraft in one run, and each answer is compared with the
reference: the connectivity block of the InChIKey (Open Babel, with the
attachment point '*' of a substituent name read as hydrogen) and, for SMILES
references, the net charge (RDKit). A name may fail; a name that gives another
molecule is a fault unless EXCEPTIONS.tsv lists it ("name<TAB>reason", '#'
comments), and the check fails on any such unlisted row or on a listed row
without a reason. Listed rows that now read right are reported, so the list
can be kept short. Run under the Debian system Python (python3-rdkit).
"""
import argparse
import os
import subprocess
import sys
import tempfile


def read_rows(path, chosen, other_than):
    rows = []
    with open(path, encoding='utf-8') as f:
        next(f)
        for line in f:
            cols = line.rstrip('\n').split('\t')
            if len(cols) < 4:
                continue
            cls = cols[0]
            keys = {cls, cls.split('/')[0]}
            if chosen is not None and not keys & chosen:
                continue
            if other_than is not None and keys & other_than:
                continue
            rows.append((cls, cols[2], cols[3]))
    return rows


def read_exceptions(path):
    listed, bad = {}, []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            name, _, reason = line.partition('\t')
            if not reason.strip():
                bad.append(name)
            listed[name] = reason.strip()
    return listed, bad


def convert(nomcraft, names):
    """nomcraft's isomeric SMILES per name ('' where it gives none), one run."""
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, 'out.ism')
        subprocess.run([nomcraft, '-nobanner', '-empty', '-in', '-', '-out', out],
                       input=('\n'.join(names) + '\n').encode(), capture_output=True,
                       timeout=600, check=True)
        with open(out, encoding='utf-8', errors='replace') as f:
            lines = f.read().split('\n')
    res = [(l.split()[0] if l.strip() and l[0] not in ' \t' else '') for l in lines[:len(names)]]
    return res + [''] * (len(names) - len(res))


def inchikeys(structures):
    """Open Babel's InChIKey of each SMILES or InChI ('' where none)."""
    res = [''] * len(structures)
    batch = [f'{s} {i}' for i, s in enumerate(structures)
             if s and ' ' not in s and not s.startswith('InChI=')]
    p = subprocess.run(['obabel', '-ismi', '-oinchikey', '-xt', '-e'],
                       input='\n'.join(batch) + '\n', capture_output=True, text=True)
    for line in p.stdout.split('\n'):
        parts = line.split()
        if len(parts) == 2 and parts[1].isdigit():
            res[int(parts[1])] = parts[0]
    for i, s in enumerate(structures):   # a bad record can make a batch skip its neighbours
        if s and not res[i] and ' ' not in s:
            fmt = 'inchi' if s.startswith('InChI=') else 'smi'
            q = subprocess.run(['obabel', '-i' + fmt, '-:' + s, '-oinchikey'],
                               capture_output=True, text=True)
            res[i] = q.stdout.strip().split('\n')[0] if q.stdout.strip() else ''
    return res


def net_charge(smiles):
    from rdkit import Chem
    if not smiles or smiles.startswith('InChI='):
        return None
    mol = Chem.MolFromSmiles(smiles, sanitize=False)
    if mol is None:
        return None
    return sum(a.GetFormalCharge() for a in mol.GetAtoms())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('nomcraft')
    ap.add_argument('readings')
    ap.add_argument('exceptions')
    grp = ap.add_mutually_exclusive_group(required=True)
    grp.add_argument('--classes')
    grp.add_argument('--other-than')
    a = ap.parse_args()
    chosen = set(a.classes.split(',')) if a.classes else None
    other = set(a.other_than.split(',')) if a.other_than else None

    rows = read_rows(a.readings, chosen, other)
    listed, no_reason = read_exceptions(a.exceptions)
    names = [r[1] for r in rows]
    ours = convert(a.nomcraft, names)
    refs = [r[2] for r in rows]
    # A substituent name's attachment point counts as hydrogen, as the
    # references of substituent names write it.
    kr, ko = inchikeys(refs), inchikeys([s.replace('*', '[H]') for s in ours])

    right = failed = 0
    wrong, unlisted, fixed = [], [], []
    for i, (cls, name, ref) in enumerate(rows):
        if not ours[i]:
            failed += 1
            verdict = 'failed'
        else:
            same = bool(kr[i]) and kr[i][:14] == ko[i][:14]
            qr, qo = net_charge(ref), net_charge(ours[i])
            if same and qr is not None and qo is not None and qr != qo:
                same = False
            verdict = 'right' if same else 'wrong'
            if same:
                right += 1
            else:
                wrong.append(i)
                if name not in listed:
                    unlisted.append(i)
        if name in listed and verdict != 'wrong':
            fixed.append((name, verdict))

    for i in unlisted:
        print(f'WRONG (not listed): {rows[i][0]}\t{names[i]}\treference {refs[i]}\tours {ours[i]}')
    for name in no_reason:
        print(f'listed without a reason: {name}')
    for name, verdict in fixed:
        print(f'listed but now {verdict}: {name}')
    print(f'{len(rows)} names: {right} right, {failed} fail, {len(wrong)} wrong '
          f'({len(wrong) - len(unlisted)} listed)')
    if unlisted or no_reason:
        sys.exit(1)


if __name__ == '__main__':
    main()
