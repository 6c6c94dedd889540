#!/usr/bin/env python3
"""Turns the token-table data files into the C++ tables of tokentables.

Usage: gen_tokentables.py tokentable1.tsv .. tokentable4.tsv aminoacids.tsv out.cpp

Each table row (tab-separated: codes, kind, body, changes, stereo) gives the
codes that share one fragment and how it is made:
  notation  body is the fragment in fragment notation, built atom by atom;
  atom      body is an atomic number: one atom in slot 1;
  chain     body is n: a carbon chain of n carbons, Greek letters from carbon 1;
  base      body names a builder and its arguments ("benzene 0",
            "parent 1285 0", "fragment 1502", ...); changes is the list of
            edits applied to the fragment it returns (items separated by ';');
  aminoacid body is the acid code of aminoacids.tsv: the acyl fragment;
  acid      the same, with the carboxyl OH added to the carbonyl carbon.
stereo lists stereo records set after the row is built:
  "atom S V N1 N2 .." tetrahedral value V on slot S, relative to the atoms of
  the slots N1.. ("O" for the oxygen bonded to S); "bond A B V R1 R2" cis/trans
  value V on the bond between slots A and B, relative to slots R1 and R2.
"""
import re
import sys

ELEMENTS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn "
            "Ga Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce "
            "Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn "
            "Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg").split()
Z = {s: i + 1 for i, s in enumerate(ELEMENTS)}

ELEMENT_FAMILY = {'B': 0x01, 'C': 0x02, 'N': 0x03, 'O': 0x04, 'P': 0x05, 'S': 0x06, 'As': 0x07,
                  'Se': 0x08, 'Sb': 0x09, 'Te': 0x0a}
GREEK_FAMILY = {'o': 0x0b, 'm': 0x0c, 'p': 0x0d, 'alpha': 0x0e, 'beta': 0x0f, 'gamma': 0x10,
                'delta': 0x11, 'epsilon': 0x12}

# Mark kinds (the order of the MarkKind enum in tokenrows.h).
MARK_SLOT, MARK_PRIMED, MARK_KEY, MARK_N, MARK_NPRIME, MARK_G1, MARK_G2, MARK_PREF = range(1, 9)
# Change operations (the order of the ChangeOpKind enum in tokenrows.h).
OP_ELEMENT, OP_HYDROGENS, OP_CHARGE, OP_MARKS, OP_ATTACH, OP_ATTACH_PLAIN, OP_GROUP, OP_BOND_ORDER = range(1, 9)
# Base builders (the order of the BaseKind enum in tokenrows.h).
BASES = ['benzene', 'chain', 'carbocycle', 'aromaticcycle', 'parent', 'indole', 'chromene',
         'naphthalene', 'bornane', 'menthane', 'cymene', 'phenazine', 'fragment']
ROW_NOTATION, ROW_ATOM, ROW_CHAIN, ROW_BASE, ROW_AMINOACID, ROW_ACID = range(1, 7)


def fail(msg):
    sys.exit('gen_tokentables: ' + msg)


def parse_locant(text):
    """A locant as written in names, as its 32-bit LocantCode."""
    m = re.fullmatch(r"(\d+)([a-z]?)('*)", text)
    if m:
        letter = ord(m.group(2)) - ord('a') + 1 if m.group(2) else 0
        return (0x7f << 24) | (int(m.group(1)) << 8) | (letter << 4) | len(m.group(3))
    m = re.fullmatch(r"(As|Se|Sb|Te|B|C|N|O|P|S)(?:\^(\d+))?('*)", text)
    if m:
        return (ELEMENT_FAMILY[m.group(1)] << 24) | (int(m.group(2) or 0) << 8) | len(m.group(3))
    m = re.fullmatch(r"(alpha|beta|gamma|delta|epsilon|o|m|p)('*)", text)
    if m:
        return (GREEK_FAMILY[m.group(1)] << 24) | len(m.group(2))
    fail('bad locant ' + text)


class Notation:
    """A fragment in fragment notation: atoms, bonds and the marks per atom."""

    def __init__(self, text):
        self.atoms = []   # (z, h, charge, isotope, aromatic, inttype, marks)
        self.bonds = []   # (a, b, order, aromatic)
        self.parse(text)

    def parse(self, text):
        i, prev, stack, rings, pending = 0, None, [], {}, None
        while i < len(text):
            c = text[i]
            if c == '[':
                j = text.index(']', i)
                atom = self.parse_atom(text[i + 1:j])
                i = j + 1
                marks, inttype = [], 0
                if i < len(text) and text[i] == '{':
                    j = text.index('}', i)
                    inttype, marks = self.parse_marks(text[i + 1:j])
                    i = j + 1
                idx = len(self.atoms)
                self.atoms.append(atom + (inttype, marks))
                if prev is not None:
                    order, arom = pending or (1, False)
                    self.bonds.append((prev, idx, order, arom))
                pending, prev = None, idx
                continue
            if c in '-=#:':
                pending = {'-': (1, False), '=': (2, False), '#': (3, False), ':': (1, True)}[c]
            elif c.isdigit():
                if c in rings:
                    other, opened = rings.pop(c)
                    order, arom = pending or opened or (1, False)
                    self.bonds.append((other, prev, order, arom))
                else:
                    rings[c] = (prev, pending)
                pending = None
            elif c == '(':
                stack.append(prev)
            elif c == ')':
                prev = stack.pop()
            elif c == '.':
                prev = None
            else:
                fail('bad notation character %r in %s' % (c, text))
            i += 1
        if rings or stack:
            fail('unbalanced notation ' + text)

    @staticmethod
    def parse_atom(body):
        m = re.fullmatch(r'(\d*)([A-Z][a-z]?|c|n|o|s)(H(\d*))?([+-]\d*)?', body)
        if not m:
            fail('bad atom [%s]' % body)
        symbol = m.group(2)
        aromatic = symbol.islower()
        z = Z[symbol.upper() if aromatic else symbol]
        h = (int(m.group(4)) if m.group(4) else 1) if m.group(3) else 0
        charge = 0
        if m.group(5):
            sign = -1 if m.group(5)[0] == '-' else 1
            charge = sign * (int(m.group(5)[1:]) if len(m.group(5)) > 1 else 1)
        return (z, h, charge, int(m.group(1) or 0), aromatic)

    @staticmethod
    def parse_marks(body):
        inttype, marks = 0, []
        for item in (x.strip() for x in body.split(',')):
            if item.startswith('t='):
                inttype = parse_locant(item[2:])
            elif re.fullmatch(r"#\d+'", item):
                marks.append((MARK_PRIMED, int(item[1:-1])))
            elif re.fullmatch(r'#\d+', item):
                marks.append((MARK_SLOT, int(item[1:])))
            elif re.fullmatch(r'r[789]', item):
                marks.append((MARK_KEY, int(item[1:])))
            elif item in ('*1', '*2', 'g1', 'g2', 'pref'):
                marks.append(({'*1': MARK_N, '*2': MARK_NPRIME, 'g1': MARK_G1, 'g2': MARK_G2,
                               'pref': MARK_PREF}[item], 0))
            else:
                marks.append((MARK_KEY, parse_locant(item)))
        return inttype, marks

    def max_mark(self, kind):
        return max([v for a in self.atoms for k, v in a[6] if k == kind], default=0)


class Output:
    def __init__(self):
        self.atoms, self.bonds, self.marks, self.recipes = [], [], [], []
        self.ops, self.stereo, self.rows = [], [], []

    def recipe(self, notation, slots=None):
        n = Notation(notation)
        slot_count = n.max_mark(MARK_SLOT)
        if slots is not None:
            if slots < slot_count:
                fail('slot count below the slots shown: ' + notation)
            slot_count = slots
        first_atom, first_bond = len(self.atoms), len(self.bonds)
        for z, h, charge, isotope, aromatic, inttype, marks in n.atoms:
            first_mark = len(self.marks)
            self.marks.extend(marks)
            self.atoms.append((z, h, charge, isotope, int(aromatic), inttype, first_mark, len(marks)))
        self.bonds.extend((a, b, order, int(arom)) for a, b, order, arom in n.bonds)
        self.recipes.append((first_atom, len(n.atoms), first_bond, len(n.bonds), slot_count,
                             n.max_mark(MARK_PRIMED)))
        return len(self.recipes) - 1

    def changes(self, text):
        first = len(self.ops)
        if text.strip() == 'none':
            return first, 0
        for item in (x.strip() for x in text.split(';')):
            m = re.match(r'(g1|\d+)\s+(.*)$', item)
            if not m:
                fail('bad change ' + item)
            target = 0 if m.group(1) == 'g1' else int(m.group(1))
            rest = m.group(2).strip()
            if rest.startswith('bond'):
                # "bond K ORDER" after the target: the bond target-K gets ORDER
                _, other, order = rest.split()
                self.ops.append((OP_BOND_ORDER, target, int(other), int(order)))
                continue
            g = re.fullmatch(r'-group\((\d+) [A-Z-]+\)', rest)
            if g:
                self.ops.append((OP_GROUP, target, int(g.group(1)), 0))
                continue
            if rest[0] in '-=#':
                plain = rest.endswith(' plain')
                group = rest[1:-len(' plain')] if plain else rest[1:]
                order = {'-': 1, '=': 2, '#': 3}[rest[0]]
                self.ops.append((OP_ATTACH_PLAIN if plain else OP_ATTACH, target,
                                 self.recipe(group), order))
                continue
            for word in re.findall(r'\{[^}]*\}|\S+', rest):
                if word.startswith('{'):
                    _, marks = Notation.parse_marks(word[1:-1])
                    self.ops.append((OP_MARKS, target, len(self.marks), len(marks)))
                    self.marks.extend(marks)
                elif re.fullmatch(r'H[0-4]', word):
                    self.ops.append((OP_HYDROGENS, target, int(word[1]), 0))
                elif re.fullmatch(r'[+-]\d', word):
                    self.ops.append((OP_CHARGE, target, int(word), 0))
                elif word in Z:
                    self.ops.append((OP_ELEMENT, target, Z[word], 0))
                else:
                    fail('bad change word %s in %s' % (word, item))
        return first, len(self.ops) - first

    def stereo_records(self, text):
        first = len(self.stereo)
        for item in (x.strip() for x in text.split(';') if x.strip()):
            words = item.split()
            if words[0] == 'atom':
                nbrs = [-8 if w == 'O' else int(w) for w in words[3:]]
                self.stereo.append((0, int(words[1]), 0, int(words[2]), nbrs))
            elif words[0] == 'bond':
                self.stereo.append((1, int(words[1]), int(words[2]), int(words[3]),
                                    [int(w) for w in words[4:]]))
            else:
                fail('bad stereo ' + item)
        return first, len(self.stereo) - first


def read_tsv(path):
    lines = [l.rstrip('\n') for l in open(path, encoding='utf-8') if l.strip()]
    head = lines[0].split('\t')
    return [dict(zip(head, l.split('\t') + [''] * (len(head) - len(l.split('\t'))))) for l in lines[1:]]


def main(argv):
    tables, aminoacids, out_path = argv[1:5], argv[5], argv[6]
    out = Output()
    acid_recipe = {}
    for r in read_tsv(aminoacids):
        acid_recipe[int(r['acid'])] = out.recipe(r['notation'], int(r['slots']))
    aa_codes = []   # (code, recipe) for BuildAminoAcid
    code_tables = []
    seen = {}
    for t, path in enumerate(tables, 1):
        entries = []
        for r in read_tsv(path):
            kind, body = r['kind'], r['body'].strip()
            ops = (len(out.ops), 0)
            a0 = a1 = a2 = 0
            if kind == 'notation':
                rk, a0 = ROW_NOTATION, out.recipe(body)
            elif kind == 'atom':
                rk, a0 = ROW_ATOM, int(body)
            elif kind == 'chain':
                rk, a0 = ROW_CHAIN, int(body)
            elif kind == 'base':
                words = body.split()
                rk, a0 = ROW_BASE, BASES.index(words[0]) + 1
                args = [int(w) for w in words[1:]] + [0, 0]
                a1, a2 = args[0], args[1]
                ops = out.changes(r['changes'])
            elif kind in ('aminoacid', 'acid'):
                rk = ROW_AMINOACID if kind == 'aminoacid' else ROW_ACID
                a0 = acid_recipe[int(body)]
            else:
                fail('bad row kind ' + kind)
            st = out.stereo_records(r['stereo'])
            out.rows.append((rk, a0, a1, a2, ops[0], ops[1], st[0], st[1]))
            row = len(out.rows) - 1
            for code in (int(c) for c in r['codes'].split(',')):
                if code in seen:
                    fail('code %d in tables %d and %d' % (code, seen[code], t))
                seen[code] = t
                entries.append((code, row))
                if kind in ('aminoacid', 'acid'):
                    aa_codes.append((code, a0))
        code_tables.append(sorted(entries))

    w = []
    w.append('// Generated by gen_tokentables.py from the token-table data files. Do not edit.')
    w.append('#include "tokenrows.h"\n')
    w.append('namespace XqIUPAC {')
    w.append('namespace TokenRows {\n')
    w.append('const RowAtom kAtoms[] = {')
    w += ['  {%d, %d, %d, %d, %d, %du, %d, %d},' % a for a in out.atoms]
    w.append('};')
    w.append('const RowBond kBonds[] = {')
    w += ['  {%d, %d, %d, %d},' % b for b in out.bonds]
    w.append('};')
    w.append('const RowMark kMarks[] = {')
    w += ['  {%d, %du},' % m for m in out.marks]
    w.append('};')
    w.append('const Recipe kRecipes[] = {')
    w += ['  {%d, %d, %d, %d, %d, %d},' % r for r in out.recipes]
    w.append('};')
    w.append('const ChangeOp kChangeOps[] = {')
    w += ['  {%d, %d, %d, %d},' % o for o in out.ops] or ['  {0, 0, 0, 0},']
    w.append('};')
    w.append('const StereoRecord kStereo[] = {')
    for isbond, s1, s2, value, nbrs in out.stereo:
        nb = (nbrs + [0, 0, 0, 0])[:4]
        w.append('  {%d, %d, %d, %d, %d, {%d, %d, %d, %d}},' % (isbond, s1, s2, value, len(nbrs), *nb))
    w.append('};')
    w.append('const Row kRows[] = {')
    w += ['  {%d, %d, %d, %d, %d, %d, %d, %d},' % r for r in out.rows]
    w.append('};')
    for t, entries in enumerate(code_tables, 1):
        w.append('const CodeEntry kTable%d[] = {' % t)
        w += ['  {%d, %d},' % e for e in entries]
        w.append('};')
    w.append('const CodeEntry kAminoAcids[] = {')
    w += ['  {%d, %d},' % e for e in sorted(aa_codes)]
    w.append('};')
    w.append('const CodeTable kTables[4] = {')
    for t in range(1, 5):
        w.append('  {kTable%d, sizeof(kTable%d) / sizeof(kTable%d[0])},' % (t, t, t))
    w.append('};')
    w.append('const CodeTable kAminoAcidTable = {kAminoAcids, sizeof(kAminoAcids) / sizeof(kAminoAcids[0])};')
    w.append('\n}  // namespace TokenRows')
    w.append('}  // namespace XqIUPAC')
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(w) + '\n')


if __name__ == '__main__':
    main(sys.argv)
