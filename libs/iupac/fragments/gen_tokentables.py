#!/usr/bin/env python3
"""Turns the token-table data files into the C++ tables of tokentables.

Usage: gen_tokentables.py gen_fragments.py vocabulary.tsv tokentable1.tsv .. tokentable4.tsv
                          aminoacids.tsv out.cpp

Fragment notations are read, and their atoms written out as NotationRow
records (notationrows.h), by the notation reader of gen_fragments.py, the
first argument.

Each table row (tab-separated: words, kind, body, changes, stereo) gives the
words that share one fragment, by their spellings in the lexer's
vocabulary.tsv separated by " | ", and how it is made:
  notation  body is the fragment in fragment notation, built atom by atom;
  atom      body is an atomic number: one atom in slot 1;
  chain     body is n: a carbon chain of n carbons, Greek letters from carbon 1;
  base      body names a builder and its arguments ("benzene 0",
            "parent INDAN 0", "fragment METHYL", ...: the parent and
            fragment builders take a word); changes is the list of edits
            applied to the fragment it returns (items separated by ';');
  aminoacid body is the acid word of aminoacids.tsv: the acyl fragment;
  acid      the same, with the carboxyl OH added to the carbonyl carbon.
In aminoacids.tsv a key N^k names the nitrogen on carbon k of the acid's
own numbering (N^2 the amino nitrogen of the alpha carbon, N^6 the side-chain
nitrogen of lysine; N^1 the ring nitrogen of tryptophan, atom 1 of its
indole), so that "N6-acetyllysine" finds it; a locant N+k of a carbon that
carries no nitrogen has no key and names no position.
An edit "K ..." acts on the atom that stood in slot K of the base fragment
when its builder returned it ("g1 ..." on the base's g1 atom), with one of:
an element symbol, H0..H4, a charge (+1), a brace group of labels; "-G",
"=G" or "#G" to join a new group G written in fragment notation through
AddBond (with " plain" through NewBond; G's hydrogens are those after the
join); "-group(WORD)" to join the substituent of the word; "bond L N" to
give the bond K-L the order N.
stereo lists stereo records set after the row is built:
  "atom S V N1 N2 .." tetrahedral value V on slot S, relative to the atoms of
  the slots N1.. ("O" for the oxygen bonded to S); "bond A B V R1 R2" cis/trans
  value V on the bond between slots A and B, relative to slots R1 and R2.
"""
import importlib.util
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

# Change operations (the order of the ChangeOpKind enum in tokenrows.h).
OP_ELEMENT, OP_HYDROGENS, OP_CHARGE, OP_MARKS, OP_ATTACH, OP_ATTACH_PLAIN, OP_GROUP, OP_BOND_ORDER = range(1, 9)
# Base builders (the order of the BaseKind enum in tokenrows.h).
BASES = ['benzene', 'chain', 'carbocycle', 'aromaticcycle', 'parent', 'indole', 'chromene',
         'naphthalene', 'bornane', 'menthane', 'cymene', 'phenazine', 'fragment']
ROW_NOTATION, ROW_ATOM, ROW_CHAIN, ROW_BASE, ROW_AMINOACID, ROW_ACID = range(1, 7)

notation = None  # the notation reader of gen_fragments.py
words = None  # the vocabulary's words by spelling (ncgen.vocabulary_words)


def fail(msg):
    sys.exit('gen_tokentables: ' + msg)


def parse(text):
    try:
        return notation.parse_notation(text)
    except (notation.RowError, ValueError, KeyError) as e:
        fail('%s in %s' % (e, text))


class Output:
    def __init__(self):
        self.atoms, self.bonds, self.keys, self.recipes = [], [], [], []
        self.ops, self.stereo, self.rows = [], [], []

    def atom_record(self, a):
        """One NotationAtom initializer; its keys go to the shared key list."""
        first_key = len(self.keys)
        self.keys.extend(a['keys'])
        return '{%d, %d, %d, %s, %d, 0x%x, %s, %d, %d, %d, %d}' % (
            a['z'], a['h'], a['charge'], 'true' if a['aromatic'] else 'false', a['isotope'],
            a['flags'], ('static_cast<std::int32_t>(0x%08xu)' % a['type']) if a['type'] else '0',
            a['slot'], a['primed'], first_key, len(a['keys']))

    def recipe(self, text, slots=None):
        """A notation as a NotationRow; returns its index in kRecipes."""
        atoms, bonds = parse(text)
        if len(atoms) > 64:
            fail('more than 64 atoms: ' + text)
        slot_count = max([a['slot'] for a in atoms] + [0])
        if slots is not None:
            if slots < slot_count:
                fail('slot count below the slots shown: ' + text)
            slot_count = slots
        first_atom, first_bond = len(self.atoms), len(self.bonds)
        # keys are addressed from the start of the shared list
        self.atoms.extend(self.atom_record(a) for a in atoms)
        self.bonds.extend('{%d, %d, %d, %s}' % (x, y, order, 'true' if arom else 'false')
                          for x, y, order, arom in bonds)
        self.recipes.append((first_atom, len(atoms), first_bond, len(bonds), slot_count,
                             max([a['primed'] for a in atoms] + [0])))
        return len(self.recipes) - 1

    def marks(self, text):
        """A brace group of labels, as one atom record that carries them."""
        atoms, _ = parse('[C]{%s}' % text)
        self.atoms.append(self.atom_record(atoms[0]))
        return len(self.atoms) - 1

    def changes(self, text, where):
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
                # "K bond L ORDER": the bond K-L gets ORDER
                _, other, order = rest.split()
                self.ops.append((OP_BOND_ORDER, target, int(other), int(order)))
                continue
            g = re.fullmatch(r'-group\((.+)\)', rest)
            if g:
                self.ops.append((OP_GROUP, target, ncgen.word_code(words, g.group(1), *where), 0))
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
                    self.ops.append((OP_MARKS, target, self.marks(word[1:-1]), 0))
                elif re.fullmatch(r'H[0-4]', word):
                    self.ops.append((OP_HYDROGENS, target, int(word[1]), 0))
                elif re.fullmatch(r'[+-]\d', word):
                    self.ops.append((OP_CHARGE, target, int(word), 0))
                elif word in notation.Z:
                    self.ops.append((OP_ELEMENT, target, notation.Z[word], 0))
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
    """((path, line number), row as a dict by the header's names) per row."""
    lines = [(n, l.rstrip('\n')) for n, l in enumerate(open(path, encoding='utf-8'), 1)
             if l.strip()]
    head = lines[0][1].split('\t')
    return [((path, n), dict(zip(head, l.split('\t') + [''] * (len(head) - len(l.split('\t'))))))
            for n, l in lines[1:]]


def main(argv):
    global notation, words
    loader_spec = importlib.util.spec_from_file_location('gen_fragments', argv[1])
    notation = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(notation)
    words = ncgen.vocabulary_words(argv[2])
    tables, aminoacids, out_path = argv[3:7], argv[7], argv[8]
    out = Output()
    acid_recipe = {}
    for where, r in read_tsv(aminoacids):
        acid = ncgen.word_code(words, r['acid'], *where)
        if acid in acid_recipe:
            ncgen.fail(*where, '"%s" listed twice' % r['acid'])
        acid_recipe[acid] = out.recipe(r['notation'], int(r['slots']))
    aa_codes = []   # (code, recipe) for BuildAminoAcid
    code_tables = []
    seen = {}
    for t, path in enumerate(tables, 1):
        entries = []
        for where, r in read_tsv(path):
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
                base, _, rest = body.partition(' ')
                rk, a0 = ROW_BASE, BASES.index(base) + 1
                if base in ('parent', 'fragment'):
                    # The word first (a spelling may hold blanks), then the numbers.
                    word, *numbers = rest.rsplit(' ', 1) if base == 'parent' else [rest]
                    args = [ncgen.word_code(words, word, *where)] + [int(w) for w in numbers]
                else:
                    args = [int(w) for w in rest.split()]
                args += [0, 0]
                a1, a2 = args[0], args[1]
                ops = out.changes(r['changes'], where)
            elif kind in ('aminoacid', 'acid'):
                rk = ROW_AMINOACID if kind == 'aminoacid' else ROW_ACID
                acid = ncgen.word_code(words, body, *where)
                if acid not in acid_recipe:
                    ncgen.fail(*where, '"%s" has no row in aminoacids.tsv' % body)
                a0 = acid_recipe[acid]
            else:
                fail('bad row kind ' + kind)
            st = out.stereo_records(r['stereo'])
            out.rows.append((rk, a0, a1, a2, ops[0], ops[1], st[0], st[1]))
            row = len(out.rows) - 1
            for key in r['words'].split('|'):
                code = ncgen.word_code(words, key.strip(), *where)
                if code in seen:
                    ncgen.fail(*where, '"%s" also in table %d' % (key.strip(), seen[code]))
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
    w.append('const NotationAtom kAtoms[] = {')
    w += ['  %s,' % a for a in out.atoms]
    w.append('};')
    w.append('const NotationBond kBonds[] = {')
    w += ['  %s,' % b for b in out.bonds]
    w.append('};')
    w.append('const LocantCode kKeys[] = {')
    w += ['  0x%08xu,' % k for k in out.keys] or ['  0u,']
    w.append('};')
    w.append('const NotationRow kRecipes[] = {')
    w += ['  {0, 0, kAtoms + %d, %d, kBonds + %d, %d, kKeys, %d, %d, {0, 0, 0, 0}},' % r
          for r in out.recipes]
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
