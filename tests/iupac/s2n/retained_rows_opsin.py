#!/usr/bin/python3
"""The retained-name rows read by OPSIN, an independent name reader.

Run with the Debian system Python (/usr/bin/python3, with python3-rdkit) and a Java
runtime with OPSIN (Debian libopsin-java). Every PartName name is read by OPSIN and
compared with its key as RDKit canonical isomeric SMILES; every FunGrpName prefix is
read on probe compounds (the group once and twice on a parent chosen by the bond
order, with the multiplier and the enclosure that its flags give). Rows that OPSIN
does not read back are listed in the exceptions file with their reason; the rows
marked "parser" must all be listed there, and no listed row may be missing from
the tables. The rows marked "authored x2" must stand in the record of the two
authorings with the name kept, and every record line must name such a row.
"""
import argparse, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import opsinoracle  # noqa: E402
TABLES = os.path.join(HERE, '..', '..', '..', 'libs', 'iupac', 's2n')


def read_rows(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                rows.append(line.split('\t'))
    return rows


def read_exceptions(path):
    out = {}
    for fields in read_rows(path):
        if len(fields) != 3 or not fields[2]:
            raise SystemExit(f'{path}: expected key, text and reason: {fields}')
        out[(fields[0], fields[1])] = fields[2]
    return out


def probes(key, prefix, flags):
    """The probe names and SMILES of a group prefix: (name, smiles) pairs."""
    # the parent ring closes with 9, a digit no group key uses
    bond, group = key[1], key[1:]
    # a prefix that is not free of enclosing marks is enclosed on its own too
    single = prefix if flags[1] == '1' else marks(prefix, flags)
    if bond == '#':
        # a triple bond: on ethane, at one end and at both ends
        return [('1-' + single + 'ethane', 'CC' + group),
                ('1,2-' + enclosed(prefix, flags) + 'ethane', 'C(' + group + ')C' + group)]
    if bond == '=':
        parent, ring, ring2 = 'cyclohexane', 'C9CCCCC9', 'C9CC(' + group + ')CCC9'
    else:
        parent, ring, ring2 = 'benzene', 'c9ccccc9', 'c9cc(' + group + ')ccc9'
    return [(single + parent, ring + group), ('1,4-' + enclosed(prefix, flags) + parent, ring2 + group)]


def marks(prefix, flags):
    return ('(' + prefix + ')') if flags[2] == '1' else ('[' + prefix + ']')


def enclosed(prefix, flags):
    # enclosed when the flags ask for it whenever multiplied, or when a complex
    # multiplier ("bis") stands before a prefix that does not carry its own marks
    multiplier = 'di' if flags[0] == '1' else 'bis'
    if flags[3] == '1' or (flags[0] != '1' and flags[1] != '1'):
        prefix = marks(prefix, flags)
    return multiplier + prefix


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--tables', default=TABLES)
    ap.add_argument('--opsin', default=opsinoracle.DEFAULT_JAR)
    a = ap.parse_args()
    from rdkit import RDLogger
    RDLogger.DisableLog('rdApp.*')

    exceptions = read_exceptions(os.path.join(a.tables, 'retainednames_opsin_exceptions.txt'))
    checks, failures, seen = [], [], set()
    for table, first_is_flags in (('partname.tsv', False), ('fungrpname.tsv', True)):
        for first, condition, key, text, provenance in read_rows(os.path.join(a.tables, table)):
            row = (key, text)
            if row in exceptions:
                seen.add(row)
                continue
            if provenance == 'parser':
                failures.append(f'{table}: {key} "{text}" is marked "parser" but not listed as an exception')
                continue
            if provenance == 'spec' and table == 'fungrpname.tsv':
                continue  # quoted rows; the parser route checks them
            pairs = probes(key, text, first) if first_is_flags else [(text, key)]
            for name, smiles in pairs:
                checks.append((row, name, smiles))
    authored = {}
    for fields in read_rows(os.path.join(a.tables, 'retainednames_authored_x2.tsv')):
        if len(fields) != 7 or not all(fields):
            failures.append(f'authored x2 record: expected seven fields: {fields}')
            continue
        authored[(fields[0], int(fields[1]), fields[2])] = fields[5]
    marked = {}
    for table, short in (('partname.tsv', 'part'), ('fungrpname.tsv', 'grp')):
        for first, condition, key, text, provenance in read_rows(os.path.join(a.tables, table)):
            if provenance == 'authored x2':
                marked[(short, int(condition), key)] = text
    for row, text in marked.items():
        if authored.get(row) != text:
            failures.append(f'{row} "{text}" is marked "authored x2" without its record')
    for row in authored:
        if row not in marked:
            failures.append(f'authored x2 record {row} names no such row')
    for row in exceptions:
        if row not in seen:
            failures.append(f'exception {row} names no row of the tables')
    theirs = opsinoracle.opsin_smiles(a.opsin, [c[1] for c in checks])
    agreed = 0
    for (row, name, smiles), other in zip(checks, theirs):
        want = opsinoracle.canonical(smiles, hypervalent=True)
        if want is None or opsinoracle.canonical(other, hypervalent=True) != want:
            failures.append(f'{row[0]} "{name}": OPSIN gives {other or "nothing"}, expected {want}')
        else:
            agreed += 1
    print(f'{agreed} names read back by OPSIN; {len(exceptions)} listed exceptions')
    for f in failures:
        print('FAIL', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
