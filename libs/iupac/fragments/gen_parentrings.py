#!/usr/bin/env python3
"""Turns the parent ring tables into C++.

usage: gen_parentrings.py parentrings.tsv parentdispatch.tsv derivedbenzene.tsv
                          vocabulary.tsv out_skeletons.cpp out_dispatch.cpp

parentrings.tsv holds one ring skeleton a row (see its header): the generator
reads the fragment notation, puts atoms and bonds into their order of making
and writes one RingSkeleton table and one builder per row.

parentdispatch.tsv holds the rows of the parent dispatch: the parent words
(spellings of the lexer's vocabulary), the skeleton builder with its arguments
and the changes applied to its result. The generator looks every word up in
the vocabulary (an unknown spelling stops it) and compiles the changes into
operations for the one change interpreter.

derivedbenzene.tsv holds the rows of the o-, m- and p- benzene parents in
the same form, with p for the position that the name gives.
"""

import re
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402


def fail(msg):
    sys.exit('gen_parentrings: ' + msg)


def read_rows(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        header = None
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            cells = line.split('\t')
            if header is None:
                header = cells
                continue
            if len(cells) != len(header):
                fail('%s: %d cells in %r' % (path, len(cells), line[:60]))
            rows.append(dict(zip(header, cells), where=(path, number)))
    return rows


# ---- fragment notation ---------------------------------------------------------

NOTATION_ELEMENTS = {
    'H': 1, 'B': 5, 'C': 6, 'N': 7, 'O': 8, 'F': 9, 'Si': 14, 'P': 15, 'S': 16,
    'Cl': 17, 'Fe': 26, 'As': 33, 'Se': 34, 'Br': 35, 'Sb': 51, 'Te': 52, 'I': 53,
}
ELEMENT_FAMILY = {
    'B': 0x01, 'C': 0x02, 'N': 0x03, 'O': 0x04, 'P': 0x05, 'S': 0x06,
    'As': 0x07, 'Se': 0x08, 'Sb': 0x09, 'Te': 0x0a,
}
WORD_FAMILY = {
    'o': 0x0b, 'm': 0x0c, 'p': 0x0d, 'alpha': 0x0e, 'beta': 0x0f,
    'gamma': 0x10, 'delta': 0x11, 'epsilon': 0x12,
}


def locant_code(text):
    """The LocantCode of a locant written as in names (4a, 2', N^1, alpha)."""
    m = re.fullmatch(r"(\d+)([a-z]?)('*)", text)
    if m:
        letter = ord(m.group(2)) - ord('a') + 1 if m.group(2) else 0
        return 0x7f000000 | int(m.group(1)) << 8 | letter << 4 | len(m.group(3))
    m = re.fullmatch(r"([A-Z][a-z]?)(?:\^(\d+))?('*)", text)
    if m and m.group(1) in ELEMENT_FAMILY:
        return (ELEMENT_FAMILY[m.group(1)] << 24 | int(m.group(2) or 0) << 8
                | len(m.group(3)))
    m = re.fullmatch(r"([a-z]+)('*)", text)
    if m and m.group(1) in WORD_FAMILY:
        return WORD_FAMILY[m.group(1)] << 24 | len(m.group(2))
    raise ValueError('bad locant %r' % text)


def is_lettered(code):
    return code >> 24 == 0x7f and (code >> 4) & 0xf != 0


class Atom:
    def __init__(self, index, element, hcount, charge):
        self.index = index
        self.element = element
        self.hcount = hcount
        self.charge = charge
        self.type = 0          # integer type (LocantCode), 0 for none
        self.slot = 0          # slot number n of #n, 0 for none
        self.keys = []         # locant-map keys
        self.n_atom = False    # *1
        self.n_prime = False   # *2

    def label(self):
        """The position locant that names the atom in its ring system."""
        if self.type:
            return self.type
        if self.slot:
            return 0x7f000000 | self.slot << 8
        for key in self.keys:
            if key >> 24 == 0x7f:
                return key
        return 0


def parse_notation(text):
    """Atoms in notation order and bonds as (i, j, kind) with kind one of
    ':' (aromatic-flagged single), '-' (single), '=', '#'."""
    atoms, bonds = [], []
    pos, prev, stack, rings, pending = 0, None, [], {}, '-'
    while pos < len(text):
        ch = text[pos]
        if ch == '[':
            end = text.index(']', pos)
            # Skeleton atoms carry no isotope and no aromatic flag of their own.
            m = re.fullmatch(r'([A-Z][a-z]?)(H\d*)?([+-]\d*)?', text[pos + 1:end])
            if not m:
                raise ValueError('bad atom %r' % text[pos:end + 1])
            symbol = m.group(1)
            h = m.group(2)
            hcount = 0 if not h else (int(h[1:]) if len(h) > 1 else 1)
            charge = 0
            if m.group(3):
                sign = -1 if m.group(3)[0] == '-' else 1
                charge = sign * (int(m.group(3)[1:]) if len(m.group(3)) > 1 else 1)
            atom = Atom(len(atoms), NOTATION_ELEMENTS[symbol], hcount, charge)
            atoms.append(atom)
            pos = end + 1
            if pos < len(text) and text[pos] == '{':
                end = text.index('}', pos)
                for item in text[pos + 1:end].split(','):
                    item = item.strip()
                    if item.startswith('t='):
                        atom.type = locant_code(item[2:])
                    elif item.startswith('#'):
                        if item.endswith("'"):
                            raise ValueError('primed slots are not ring skeleton data')
                        atom.slot = int(item[1:])
                    elif item == '*1':
                        atom.n_atom = True
                    elif item == '*2':
                        atom.n_prime = True
                    else:
                        atom.keys.append(locant_code(item))
                pos = end + 1
            if prev is not None:
                bonds.append((prev, atom.index, pending))
            prev, pending = atom.index, '-'
        elif ch in ':-=#':
            pending = ch
            pos += 1
        elif ch.isdigit():
            digit = int(ch)
            if digit in rings:
                other, kind = rings.pop(digit)
                bonds.append((other, prev, kind if kind != '-' else pending))
            else:
                rings[digit] = (prev, pending)
            pending = '-'
            pos += 1
        elif ch == '(':
            stack.append(prev)
            pos += 1
        elif ch == ')':
            prev = stack.pop()
            pos += 1
        elif ch == '.':
            prev = None
            pos += 1
        else:
            raise ValueError('bad character %r in %s' % (ch, text))
    if rings or stack:
        raise ValueError('unclosed ring or branch in %s' % text)
    return atoms, bonds


# ---- skeletons ---------------------------------------------------------------

def pair(text, by_label):
    a, b = text.split('-')
    return by_label[locant_code(a)], by_label[locant_code(b)]


def ordered_skeleton(row):
    atoms, bonds = parse_notation(row['fragment'])
    name = row['builder']
    by_label = {}
    for atom in atoms:
        label = atom.label()
        if not label or label in by_label:
            fail('%s: atom %d has no position of its own' % (name, atom.index))
        by_label[label] = atom.index
    kinds = {}
    for a, b, kind in bonds:
        kinds[frozenset((a, b))] = kind

    first_atoms, first_bonds = [], []
    if row['first'] != '-':
        parts = row['first'].split(';')
        first_atoms = [by_label[locant_code(x.strip())] for x in parts[0].split(',')]
        if len(parts) > 1:
            first_bonds = [pair(x.strip(), by_label) for x in parts[1].split(',')]

    order = row['order']
    atom_order = None
    bond_order = None
    last = []
    for part in [p.strip() for p in order.split(';')] if order != '-' else []:
        if part.startswith('atoms '):
            atom_order = []
            for item in part[6:].split():
                if '..' in item:
                    lo, hi = item.split('..')
                    atom_order += [by_label[locant_code(str(n))] for n in range(int(lo), int(hi) + 1)]
                else:
                    atom_order.append(by_label[locant_code(item)])
        elif part.startswith('bonds '):
            bond_order = [pair(x, by_label) for x in part[6:].split()]
        elif part.startswith('single bonds ') or part.startswith('aromatic bonds '):
            if kinds:
                fail('%s: bond kinds given twice' % name)
            kind, _, listed = part.split(' ', 2)
            bond_order = [pair(x, by_label) for x in listed.split()]
            for a, b in bond_order:
                kinds[frozenset((a, b))] = ':' if kind == 'aromatic' else '-'
        elif part.startswith('last '):
            last = [pair(x, by_label) for x in part[5:].split()]
        else:
            fail('%s: bad order %r' % (name, part))

    if atom_order is None:
        lettered = [a.index for a in atoms if is_lettered(a.label())]
        if sorted(lettered) != sorted(first_atoms):
            fail('%s: lettered atoms and the first column differ' % name)
        numbered = sorted((a for a in atoms if not is_lettered(a.label())),
                          key=lambda a: a.label())
        atom_order = first_atoms + [a.index for a in numbered]
    if sorted(atom_order) != list(range(len(atoms))):
        fail('%s: the atom order does not cover the atoms' % name)

    if bond_order is None:
        bond_order = list(first_bonds)
        made = {frozenset(b) for b in first_bonds} | {frozenset(b) for b in last}
        for a, b in periphery(kinds, by_label, name):
            if frozenset((a, b)) not in made:
                bond_order.append((a, b))
        bond_order += last
    if {frozenset(b) for b in bond_order} != set(kinds) or len(bond_order) != len(kinds):
        fail('%s: the bond order and the fragment differ' % name)

    fixed = set()
    if row['fixed'] == 'all' or row['arg'] == '-':
        fixed = set(range(len(atoms)))
    elif row['fixed'] != '-':
        fixed = {by_label[locant_code(x.strip())] for x in row['fixed'].split(',')}
    return atoms, atom_order, [(a, b, kinds[frozenset((a, b))]) for a, b in bond_order], fixed


def faces(kinds, count):
    """The rings of a fused system: its chordless cycles of at most eight atoms."""
    nbrs = {i: set() for i in range(count)}
    for key in kinds:
        a, b = tuple(key)
        nbrs[a].add(b)
        nbrs[b].add(a)
    found = set()

    def extend(path):
        head = path[-1]
        for n in nbrs[head]:
            if n == path[0] and len(path) >= 3:
                if all(not (nbrs[x] & set(path)) - {path[(i - 1) % len(path)], path[(i + 1) % len(path)]}
                       for i, x in enumerate(path)):
                    found.add(frozenset(path))
            elif n > path[0] and n not in path and len(path) < 8:
                extend(path + [n])

    for start in range(count):
        extend([start])
    return found


def periphery(kinds, by_label, name):
    """The bonds of the ring periphery walked from atom 1 towards atom 2."""
    count = max(by_label.values()) + 1
    rings = faces(kinds, count)
    if len(rings) != len(kinds) - count + 1:
        fail('%s: %d rings found, %d expected' % (name, len(rings), len(kinds) - count + 1))
    outer = {}
    for key in kinds:
        a, b = tuple(key)
        if sum(1 for r in rings if a in r and b in r) == 1:
            outer.setdefault(a, []).append(b)
            outer.setdefault(b, []).append(a)
    if any(len(v) != 2 for v in outer.values()):
        fail('%s: the periphery is no single cycle' % name)
    start = by_label[locant_code('1')]
    prev, cur = start, by_label.get(locant_code('2'))
    if cur not in outer[start]:
        fail('%s: the periphery does not run from 1 to 2' % name)
    walk = [(start, cur)]
    while cur != start:
        nxt = [x for x in outer[cur] if x != prev][0]
        walk.append((cur, nxt))
        prev, cur = cur, nxt
    if len(walk) != len(outer):
        fail('%s: the periphery walk misses atoms' % name)
    return walk


MAX_ATOMS = 70  # kMaxRingSkeletonAtoms


def cxx_ident(builder):
    return 'k' + builder[len('Build'):]


def emit_skeleton(row, out):
    atoms, atom_order, bond_order, fixed = ordered_skeleton(row)
    if len(atoms) > MAX_ATOMS:
        fail('%s: more than %d atoms' % (row['builder'], MAX_ATOMS))
    ident = cxx_ident(row['builder'])
    pos = {idx: i for i, idx in enumerate(atom_order)}
    slots = max([a.slot for a in atoms] + [0])
    out.append('const RingAtomRow %sAtoms[] = {' % ident)
    keys = []
    for idx in atom_order:
        a = atoms[idx]
        label = a.label()
        flags = []
        if a.type:
            flags.append('RingAtomFlag::HasType')
        if is_lettered(label) and label in a.keys:
            flags.append('RingAtomFlag::MapKey')
        if idx in fixed:
            flags.append('RingAtomFlag::Fixed')
        if a.n_atom:
            flags.append('RingAtomFlag::NAtom')
        if a.n_prime:
            flags.append('RingAtomFlag::NPrime')
        if a.type and a.type != label:
            fail('%s: integer type and position differ' % row['builder'])
        if a.charge:
            fail('%s: skeletons carry no charges' % row['builder'])
        for key in a.keys:
            if key != label:
                keys.append((pos[idx], key))
        out.append('    {0x%08xu, %d, %d, %d, %s},' % (
            label, a.element, a.hcount, a.slot, ' | '.join(flags) or '0'))
    out.append('};')
    out.append('const RingBondRow %sBonds[] = {' % ident)
    for a, b, kind in bond_order:
        order = {'-': 1, ':': 1, '=': 2, '#': 3}[kind]
        out.append('    {%d, %d, %d, %d},' % (pos[a], pos[b], order, 1 if kind == ':' else 0))
    out.append('};')
    if keys:
        out.append('const RingKeyRow %sKeys[] = {' % ident)
        out.extend('    {%d, 0x%08xu},' % k for k in keys)
        out.append('};')
    out.append('}  // namespace')
    out.append('extern const RingSkeleton %s;' % ident)
    out.append('const RingSkeleton %s = {%sAtoms, %sBonds, %s, %d, %d, %d, %d};' % (
        ident, ident, ident, ident + 'Keys' if keys else 'nullptr',
        len(atoms), len(bond_order), len(keys), slots))
    out.append('namespace {')


def write_skeletons(rows, path):
    out = ['// Generated by gen_parentrings.py from parentrings.tsv; do not edit.',
           '#include "parentringtables.h"', '',
           'namespace XqIUPAC {', 'namespace {']
    for row in rows:
        emit_skeleton(row, out)
    out.append('}  // namespace')
    out.append('')
    for row in rows:
        name = row['builder']
        if '_' in name:
            continue
        ident = cxx_ident(name)
        if row['arg'] == 'h':
            out.append('FragmentPtr %s(XqMolBase& mol, std::uint32_t indicatedH) {' % name)
            out.append('  return BuildRingSkeleton(mol, %s, indicatedH);' % ident)
        else:
            out.append('FragmentPtr %s(XqMolBase& mol) { return BuildRingSkeleton(mol, %s, 0);' % (name, ident))
        out.append('}')
    out.append('')
    out.append('}  // namespace XqIUPAC')
    write(path, out)


# ---- dispatch rows -------------------------------------------------------------

ELEMENTS = {'B': 5, 'C': 6, 'N': 7, 'O': 8, 'Si': 14, 'P': 15, 'S': 16, 'As': 33,
            'Se': 34, 'Sb': 51, 'Te': 52}
NEW_ATOMS = {'=O': (8, 2, 0), '=S': (16, 2, 0), '-NH2': (7, 1, 2), '-OH': (8, 1, 1),
             '-CH3': (6, 1, 3)}
GROUPS = {'formyl': 'AddFormyl', 'nitrilium': 'AddNitrilium', 'cyano': 'AddCyano',
          'phenyl': 'AddPhenyl'}
POSITION_ARG = 0xff


def position(text, name):
    if text == 'p':
        return POSITION_ARG
    value = int(text)
    if not 1 <= value < POSITION_ARG:
        fail('%s: bad position %r' % (name, text))
    return value


def compile_changes(text, name):
    """The change items of one row as (op, pos, a, b, value) tuples."""
    ops = []
    if text == '-':
        return ops
    for item in [x.strip() for x in text.split(';')]:
        tokens = re.findall(r"\{[^}]*\}|\([^)]*\)|H1 if \[\w+\]|H1\+\[\w+\]|H\[\w+\]|\S+", item)
        if not tokens:
            fail('%s: empty change' % name)
        if tokens[:2] == ['no', '*1']:
            ops.append(('ClearNAtom', 0, 0, 0, 0))
            continue
        rest = tokens
        if re.fullmatch(r'\d+|p', tokens[0]):
            ops.append(('Select', position(tokens[0], name), 0, 0, 0))
            rest = tokens[1:]
        else:
            plain = tokens[0] == 'plain'
            if plain:
                tokens = tokens[1:]
            if len(tokens) < 3 or tokens[1] != 'at':
                fail('%s: bad change %r' % (name, item))
            at = position(tokens[2], name)
            if tokens[0] in GROUPS:
                ops.append((GROUPS[tokens[0]], at, 0, 0, 0))
            elif tokens[0] in NEW_ATOMS:
                element, order, hcount = NEW_ATOMS[tokens[0]]
                ops.append(('AddPlainAtom' if plain else 'AddAtom', at, element, order, hcount))
            else:
                fail('%s: bad group %r' % (name, tokens[0]))
            rest = tokens[3:]
        i = 0
        while i < len(rest):
            tok = rest[i]
            if tok in ELEMENTS:
                ops.append(('Element', 0, 0, 0, ELEMENTS[tok]))
            elif re.fullmatch(r'H\d', tok):
                ops.append(('HCount', 0, 0, 0, int(tok[1:])))
            elif tok.startswith('H['):
                ops.append(('HIfNamed', 0, 0, 0, position(tok[2:-1], name)))
            elif tok.startswith('H1+['):
                ops.append(('HOnePlusIfNamed', 0, 0, 0, position(tok[4:-1], name)))
            elif tok.startswith('H1 if ['):
                ops.append(('HOneIfNamed', 0, 0, 0, position(tok[7:-1], name)))
            elif tok == '+1':
                ops.append(('Charge', 0, 0, 0, 1))
            elif tok.startswith('{'):
                for key in tok[1:-1].split(','):
                    ops.append(('Key', 0, 0, 0, locant_code(key.strip())))
            elif tok.startswith('(type '):
                ops.append(('SetType', 0, 0, 0, locant_code(tok[6:-1])))
            elif tok == '*1':
                ops.append(('SetNAtom', 0, 0, 0, 0))
            elif tok == '*2':
                ops.append(('SetNPrime', 0, 0, 0, 0))
            elif tok == 'pref':
                ops.append(('SetPreferred', 0, 0, 0, 0))
            elif tok == 'takes':
                i += 1
                ops.append(('TakeSlot', position(rest[i], name), 0, 0, 0))
            else:
                fail('%s: bad change item %r in %r' % (name, tok, item))
            i += 1
    return ops


def call_text(builder, args, vocabulary, where):
    """The C++ call of one row's builder; h, code and p stand for the
    arguments of the dispatch function, a word for its code."""
    items = [a.strip() for a in args.split(',')] if args.strip() else []
    conv = []
    for a in items:
        if a in ('h', 'code', 'p'):
            conv.append(a)
        elif a == 'p-1':
            conv.append('p - 1')
        elif re.fullmatch(r'\d+', a):
            conv.append(a + 'u')
        elif builder in ('BuildSubstitutedBenzeneParent', 'BuildParentRing') and not conv:
            conv.append('%du' % ncgen.word_code(vocabulary, a, *where))
        else:
            fail('%s: bad argument %r' % (builder, a))
    if builder in ('BuildFullerene60', 'BuildFullerene70'):
        conv[2] = 'true' if conv[2] == '1u' else 'false'
    if builder in ('BuildPenamRing', 'BuildCephamRing'):
        conv[0] = 'true' if conv[0] == '1u' else 'false'
    if builder in ('Biphenyl', 'Benzidine', 'Benzophenone', 'Stilbene', 'Tolan'):
        return 'Build%sAssembly(mol)' % builder
    if builder == 'Terphenyl':
        return 'BuildTerphenylAssembly(mol, p)'
    return '%s(%s)' % (builder, ', '.join(['mol'] + conv))


def write_dispatch(rows, vocabulary, table, limit, out):
    """One dispatch table: the row of each code, the calls and the changes."""
    calls, ops, entries, by_code = [], [], [], {}
    for row in rows:
        codes = ncgen.word_codes(vocabulary, row['words'], *row['where'])
        call = call_text(row['builder'], row['args'], vocabulary, row['where'])
        if call not in calls:
            calls.append(call)
        changes = compile_changes(row['changes'], row['words'])
        index = len(entries)
        entries.append((calls.index(call), len(ops), len(changes)))
        ops.extend(changes)
        for code in codes:
            if code in by_code:
                ncgen.fail(*row['where'], 'word %d listed twice' % code)
            by_code[code] = index
    out.append('const ParentChange k%sChanges[] = {' % table)
    for op, pos, a, b, value in ops:
        out.append('    {ParentOp::%s, %d, %d, %d, 0x%xu},' % (op, pos, a, b, value))
    out.append('};')
    out.append('const ParentRow k%sRows[] = {' % table)
    for call, begin, count in entries:
        out.append('    {%d, %d, %d},' % (call, begin, count))
    out.append('};')
    out.append('const std::uint16_t k%sRowOfCode[%d] = {' % (table, limit))
    line = []
    for code in range(limit):
        line.append(str(by_code.get(code, 0xffff)))
        if len(line) == 20:
            out.append('    ' + ', '.join(line) + ',')
            line = []
    if line:
        out.append('    ' + ', '.join(line) + ',')
    out.append('};')
    out.append('')
    out.append('FragmentPtr Call%s(XqMolBase& mol, unsigned call, std::uint32_t code, '
               'std::uint32_t h, std::uint32_t p) {' % table)
    out.append('  (void)code;')
    out.append('  (void)h;')
    out.append('  (void)p;')
    out.append('  switch (call) {')
    for i, call in enumerate(calls):
        out.append('    case %d: return %s;' % (i, call))
    out.append('  }')
    out.append('  return nullptr;')
    out.append('}')
    return len(by_code)


def write_dispatch_file(parents, derived, vocabulary, limit, path):
    out = ['// Generated by gen_parentrings.py from parentdispatch.tsv and',
           '// derivedbenzene.tsv; do not edit.',
           '#include "parentdispatchtables.h"', '',
           'namespace XqIUPAC {', 'namespace {']
    count = write_dispatch(parents, vocabulary, 'Parent', limit, out)
    write_dispatch(derived, vocabulary, 'Derived', limit, out)
    out.append('}  // namespace')
    out.append('')
    out.append('const ParentTable kParentTable = {kParentChanges, kParentRows, kParentRowOfCode, '
               'CallParent};')
    out.append('const ParentTable kDerivedTable = {kDerivedChanges, kDerivedRows, '
               'kDerivedRowOfCode, CallDerived};')
    out.append('')
    out.append('}  // namespace XqIUPAC')
    write(path, out)
    return count


def write(path, lines):
    ncgen.write_if_changed(path, '\n'.join(lines) + '\n')


def main(argv):
    if len(argv) != 7:
        fail(__doc__)
    vocabulary = ncgen.vocabulary_words(argv[4])
    # One entry per code of the vocabulary (kParentCodeLimit).
    limit = max(ncgen.vocabulary_spellings(argv[4])) + 1
    write_skeletons(read_rows(argv[1]), argv[5])
    write_dispatch_file(read_rows(argv[2]), read_rows(argv[3]), vocabulary, limit, argv[6])


if __name__ == '__main__':
    main(sys.argv)
