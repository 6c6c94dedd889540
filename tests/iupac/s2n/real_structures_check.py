#!/usr/bin/python3
"""Names of a fixed sample of real structures, read back by OPSIN and by nomcraft.

Every structure of the set (source TAB name TAB SMILES) is named by
structure_name_tool in each style given (default: "corvane" and "iupac").
No structure may crash the namer. Every name that the namer reports complete
is read back by OPSIN (Debian libopsin-java, one run for all names) and must
give the structure named: RDKit's canonical isomeric SMILES, or where they
differ, Open Babel's InChIKey (stereo included) must match. The same names
are read by nomcraft's own reader (name_smiles_tool); a name that OPSIN reads
right and nomcraft wrong is a reader fault.

The exceptions file holds lines SMILES TAB style TAB reader TAB reason, style
"*" for every style, reader "opsin", "nomcraft" or "namer"; reader "namer"
with a reason starting "crash:" skips the structure (it is counted and
listed as skipped, not named). The check fails on any other difference, on
a crash, and on an exception that no longer applies (unless --stale-ok).
Prints the counts.

  real_structures_check.py --namer T --reader T --set F --exceptions F
                           [--styles corvane,iupac] [--opsin JAR] [--show] [--stale-ok]
"""
import argparse
import os
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from opsinoracle import canonical, opsin_smiles  # noqa: E402

RDLogger.DisableLog('rdApp.*')


def run_surviving(command, lines):
    """The output line of each input line; a line that crashes the tool gives
    None and the run goes on after it (the tools flush every line)."""
    result = []
    start = 0
    while start < len(lines):
        batch = lines[start:]
        run = subprocess.run(command, input=('\n'.join(batch) + '\n').encode(),
                             capture_output=True, timeout=900)
        out = run.stdout.decode('utf-8', 'replace').split('\n')
        if run.returncode == 0:
            result += out[:len(batch)] + [''] * max(0, len(batch) - len(out))
            break
        done = out[:-1]  # the last piece is the unfinished line
        result += done[:len(batch)]
        if len(done) >= len(batch):
            break
        result.append(None)
        start += len(done) + 1
    return result


def inchikeys(smiles_list):
    """Open Babel's InChIKey of each SMILES ('' where it gives none)."""
    run = subprocess.run(['obabel', '-ismi', '-oinchikey'],
                         input=('\n'.join(smiles_list) + '\n').encode(), capture_output=True,
                         timeout=300)
    out = run.stdout.decode('utf-8', 'replace').split('\n')
    return out[:len(smiles_list)] + [''] * max(0, len(smiles_list) - len(out))


def without_maps(smiles):
    """The SMILES without atom-map numbers (some reference rows carry them)."""
    if ':' not in smiles:
        return smiles
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        return smiles
    for atom in mol.GetAtoms():
        atom.SetAtomMapNum(0)
    return Chem.MolToSmiles(mol)


class Comparer:
    """Same structure: equal canonical isomeric SMILES, else equal InChIKeys
    (asked of Open Babel in one batch by resolve())."""

    def __init__(self):
        self.pending = {}

    def quick(self, expected, got):
        if not got:
            return False
        a, b = canonical(without_maps(expected), True), canonical(got, True)
        if a is not None and a == b:
            return True
        # A pair already resolved keeps its verdict.
        self.pending.setdefault((expected, got), None)
        return None

    def resolve(self):
        pairs = list(self.pending)
        if not pairs:
            return
        keys = inchikeys([without_maps(s) if i == 0 else s for p in pairs for i, s in enumerate(p)])
        for i, pair in enumerate(pairs):
            a, b = keys[2 * i].strip(), keys[2 * i + 1].strip()
            self.pending[pair] = bool(a) and a == b

    def same(self, expected, got):
        verdict = self.quick(expected, got)
        return verdict if verdict is not None else self.pending[(expected, got)]


def read_back(named, opsin, reader):
    """Reads the names of (style, smiles, what, name) rows with OPSIN and with
    our own reader: the two lists of SMILES and a Comparer that has seen every
    pair."""
    names = [n for _, _, _, n in named]
    by_opsin = opsin_smiles(opsin, names) if names else []
    by_own = run_surviving([reader], names) if names else []
    cmp = Comparer()
    for (_, smiles, _, _), o, m in zip(named, by_opsin, by_own):
        cmp.quick(smiles, o)
        if m:
            cmp.quick(smiles, m)
    cmp.resolve()
    return by_opsin, by_own, cmp


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--namer', required=True)
    ap.add_argument('--reader', required=True)
    ap.add_argument('--set', required=True)
    ap.add_argument('--exceptions', required=True)
    ap.add_argument('--styles', default='corvane,iupac')
    ap.add_argument('--opsin', default='/usr/share/java/opsin-cli.jar')
    ap.add_argument('--show', action='store_true')
    ap.add_argument('--stale-ok', action='store_true')
    args = ap.parse_args()

    rows = []
    for line in open(args.set, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            rows.append(line.rstrip('\n').split('\t'))
    allowed = {}
    for line in open(args.exceptions, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            parts = line.rstrip('\n').split('\t')
            allowed[tuple(parts[:3])] = parts[3] if len(parts) > 3 else ''

    def excepted(smiles, style, reader):
        for key in ((smiles, style, reader), (smiles, '*', reader)):
            if key in allowed:
                return key
        return None

    failures = []
    used = set()
    named = []  # (style, smiles, title, name)
    counts = {}
    for style in args.styles.split(','):
        todo = []
        skipped = 0
        for source, title, smiles in rows:
            key = excepted(smiles, style, 'namer')
            if key and allowed[key].startswith('crash:'):
                used.add(key)
                skipped += 1
            else:
                todo.append((title, smiles))
        out = run_surviving([args.namer, style], [s for _, s in todo])
        complete = incomplete = 0
        for (title, smiles), line in zip(todo, out):
            if line is None:
                failures.append(f'{style}\t{smiles}\tcrashes the namer ({title})')
                continue
            name, _, flag = line.rpartition('\t')
            if flag == '1':
                complete += 1
                named.append((style, smiles, title, name))
            else:
                incomplete += 1
        counts[style] = {'complete': complete, 'incomplete': incomplete, 'skipped': skipped}

    by_opsin, by_own, cmp = read_back(named, args.opsin, args.reader)

    for style in counts:
        counts[style].update(agree=0, excepted=0, own_agree=0, own_excepted=0)
    def tally(c, smiles, style, reader, ok, field):
        """Counts an agreeing or excepted reading; False for a difference."""
        key = excepted(smiles, style, reader)
        if ok:
            c[field + 'agree'] += 1
        elif key:
            used.add(key)
            c[field + 'excepted'] += 1
        return ok or key is not None

    for (style, smiles, title, name), o, m in zip(named, by_opsin, by_own):
        c = counts[style]
        opsin_ok = cmp.same(smiles, o)
        own_ok = m is not None and cmp.same(smiles, m)
        if not tally(c, smiles, style, 'opsin', opsin_ok, ''):
            failures.append(f'{style}\t{smiles}\topsin\t"{name}" reads as {o or "nothing"} ({title})')
        if tally(c, smiles, style, 'nomcraft', own_ok, 'own_'):
            continue
        if opsin_ok:
            what = 'crashes the reader' if m is None else f'reads as {m or "nothing"}'
            failures.append(f'{style}\t{smiles}\tnomcraft\t"{name}" {what} ({title})')
        elif args.show:
            print(f'both readers differ\t{style}\t{smiles}\t{name}')

    for style, c in counts.items():
        print(f'{style}: {c["complete"]} complete, {c["incomplete"]} incomplete, '
              f'{c["skipped"]} skipped (crash); OPSIN reads {c["agree"]} complete names back, '
              f'{c["excepted"]} excepted; nomcraft reads {c["own_agree"]} back, '
              f'{c["own_excepted"]} excepted')
    styles = set(counts)
    for key in allowed:
        if key not in used and (key[1] == '*' or key[1] in styles) and not args.stale_ok:
            failures.append('\t'.join(key) + '\tstale exception: no such difference')
    for f in failures:
        print('FAIL\t' + f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
