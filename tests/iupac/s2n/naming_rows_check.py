#!/usr/bin/python3
"""Names of the naming rows, one structure per row, read back in every style
that the row concerns.

Every line of the set (SMILES TAB styles TAB expectation TAB what) is named
by structure_name_tool in each style listed ("*" for every style). A name
reported complete must be read back to the structure named: by OPSIN (Debian
libopsin-java, one run for all names), or by nomcraft's own reader
(name_smiles_tool) where OPSIN reads nothing. Structures are compared by
RDKit's canonical isomeric SMILES, else by Open Babel's InChIKey.

The expectation is "complete" (the name must be complete and read back),
"incomplete" (the name must be reported incomplete), "any" (a complete name
must read back; an incomplete one is allowed) or "=TEXT" (the name must be
complete, exactly TEXT, a text written by hand from the naming rules and
never copied from the namer, and read back). Prints the counts per style and
fails on any difference.

  naming_rows_check.py --namer T --reader T --set F [--set F ...] [--opsin JAR] [--show]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from real_structures_check import read_back, run_surviving  # noqa: E402

STYLES = ('corvane', 'traditional', 'systematic', 'iupac', 'cas', 'casindex', 'autonom',
          'iupac79', 'iupac93', 'acdname')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--namer', required=True)
    ap.add_argument('--reader', required=True)
    ap.add_argument('--set', required=True, action='append')
    ap.add_argument('--opsin', default='/usr/share/java/opsin-cli.jar')
    ap.add_argument('--show', action='store_true')
    args = ap.parse_args()

    rows = []
    for path in args.set:
        for number, line in enumerate(open(path, encoding='utf-8'), 1):
            if not line.strip() or line.startswith('#'):
                continue
            parts = line.rstrip('\n').split('\t')
            if len(parts) < 4 or not (parts[2] in ('complete', 'incomplete', 'any')
                                      or parts[2].startswith('=')):
                raise SystemExit(f'{path}:{number}: SMILES, styles, expectation and what expected')
            styles = STYLES if parts[1] == '*' else tuple(parts[1].split(','))
            for s in styles:
                if s not in STYLES:
                    raise SystemExit(f'{path}:{number}: unknown style {s}')
            rows.append((parts[0], styles, parts[2], parts[3]))

    failures = []
    named = []  # (style, smiles, what, name)
    counts = {s: {'rows': 0, 'complete': 0, 'agree': 0, 'own': 0} for s in STYLES}
    for style in STYLES:
        todo = [(smiles, expect, what) for smiles, styles, expect, what in rows if style in styles]
        if not todo:
            continue
        out = run_surviving([args.namer, style], [s for s, _, _ in todo])
        for (smiles, expect, what), line in zip(todo, out):
            counts[style]['rows'] += 1
            if line is None:
                failures.append(f'{style}\t{smiles}\tcrashes the namer ({what})')
                continue
            name, _, flag = line.rpartition('\t')
            if args.show:
                print(f'{style}\t{smiles}\t{name}\t{flag}')
            if flag != '1':
                if expect != 'incomplete' and expect != 'any':
                    failures.append(f'{style}\t{smiles}\t"{name}" reported incomplete ({what})')
                continue
            if expect == 'incomplete':
                failures.append(f'{style}\t{smiles}\t"{name}" reported complete ({what})')
                continue
            if expect.startswith('=') and name != expect[1:]:
                failures.append(f'{style}\t{smiles}\t"{name}", expected "{expect[1:]}" ({what})')
            counts[style]['complete'] += 1
            named.append((style, smiles, what, name))

    by_opsin, by_own, cmp = read_back(named, args.opsin, args.reader)
    for (style, smiles, what, name), o, m in zip(named, by_opsin, by_own):
        if o:
            if cmp.same(smiles, o):
                counts[style]['agree'] += 1
            else:
                failures.append(f'{style}\t{smiles}\t"{name}" reads by OPSIN as {o} ({what})')
        elif m and cmp.same(smiles, m):
            counts[style]['own'] += 1
        else:
            failures.append(f'{style}\t{smiles}\t"{name}": OPSIN reads nothing, nomcraft '
                            f'{m or "nothing"} ({what})')

    for style, c in counts.items():
        if c['rows']:
            print(f'{style}: {c["rows"]} rows, {c["complete"]} complete names; read back by '
                  f'OPSIN {c["agree"]}, by nomcraft where OPSIN reads none {c["own"]}')
    for f in failures:
        print('FAIL\t' + f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
