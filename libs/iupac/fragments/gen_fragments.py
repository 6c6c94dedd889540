#!/usr/bin/env python3
"""Turns the fragment row tables (rows/*.tsv) into C++.

Usage: gen_fragments.py <vocabulary.tsv> <rows.tsv>... <out.h> <out.cpp>

Each row file is one table. Lines starting with '#' and blank lines are
comments. A row has tab-separated columns:

  word      the word the row is keyed by: its spelling in vocabulary.tsv,
            whose code the generator looks up (an unknown spelling stops it)
  form      a fragment notation, or '@name' for a form that the table's
            builder constructs in code
  args      optional: up to four comma-separated arguments for the builder,
            integers or words (a spelling, passed as its code)

A table file rows/<stem>.tsv yields Find<Stem>Row(code) (the stem in
CamelCase) and, for its named forms, an enum <Stem>Form with Notation = 0 and
one enumerator per '@name' in order of first use.

The fragment notation is a SMILES string of bracket atoms, each optionally
followed by a brace group of labels:
  t=L          the atom's integer type is the locant L
  #n, #n'      slot n of the atom array, of the primed array
  L            locant-map key L (a number, 4a, 2', N, N^1, N^2', O, S, As,
               Se, Sb, Te, B, C, P, alpha..epsilon, o, m, p, with primes)
  r7, r8, r9   role keys
  *1 *2 g1 g2 pref ret out1 out2 join
               nAtom, nPrimeAtom, groupAtom1, groupAtom2, preferredAtom,
               the returned atom, the two out-atoms, the join atom
Bonds: none or '-' single, '=' double, '#' triple, ':' single with the
aromatic flag; ring closures by digits or %nn; '.' separates pieces.
Atoms are created in the order written; bonds in the order written, a ring
closure's bond when the ring closes (closing atom first).
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

ELEMENTS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu "
            "Zn Ga Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba "
            "La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi "
            "Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds "
            "Rg").split()
Z = {sym: i + 1 for i, sym in enumerate(ELEMENTS)}
AROMATIC = {'b': 5, 'c': 6, 'n': 7, 'o': 8, 'p': 15, 's': 16, 'se': 34, 'te': 52, 'as': 33}

FAMILY_WORDS = {'alpha': 0x0e, 'beta': 0x0f, 'gamma': 0x10, 'delta': 0x11, 'epsilon': 0x12,
                'o': 0x0b, 'm': 0x0c, 'p': 0x0d}
FAMILY_ELEMENTS = {'B': 0x01, 'C': 0x02, 'N': 0x03, 'O': 0x04, 'P': 0x05, 'S': 0x06,
                   'As': 0x07, 'Se': 0x08, 'Sb': 0x09, 'Te': 0x0a}
FLAGS = {'*1': 1 << 0, '*2': 1 << 1, 'g1': 1 << 2, 'g2': 1 << 3, 'pref': 1 << 4,
         'ret': 1 << 5, 'out1': 1 << 6, 'out2': 1 << 7, 'join': 1 << 8}

LOCANT_RE = re.compile(r"^(?:(?P<word>alpha|beta|gamma|delta|epsilon|o|m|p)"
                       r"|(?P<el>As|Se|Sb|Te|B|C|N|O|P|S)(?:\^(?P<sup>\d+))?"
                       r"|(?P<num>\d+)(?P<letter>[a-o])?)(?P<primes>'*)$")


class RowError(Exception):
    pass


def locant(text):
    if text in ('r7', 'r8', 'r9'):
        return int(text[1])
    m = LOCANT_RE.match(text)
    if not m:
        raise RowError("bad locant %r" % text)
    primes = len(m.group('primes'))
    if m.group('word'):
        return (FAMILY_WORDS[m.group('word')] << 24) | primes
    if m.group('el'):
        number = int(m.group('sup') or 0)
        return (FAMILY_ELEMENTS[m.group('el')] << 24) | (number << 8) | primes
    letter = ord(m.group('letter')) - ord('a') + 1 if m.group('letter') else 0
    return (0x7f << 24) | (int(m.group('num')) << 8) | (letter << 4) | primes


def parse_atom(text, pos):
    end = text.index(']', pos)
    body = text[pos + 1:end]
    m = re.match(r"^(\d*)(\*|[A-Z][a-z]?|se|te|as|[bcnops])(H\d*)?([+-]\d*|\++|-+)?$", body)
    if not m:
        raise RowError("bad atom [%s]" % body)
    isotope = int(m.group(1)) if m.group(1) else 0
    sym = m.group(2)
    aromatic = sym[0].islower()
    if sym == '*':
        z = 0
    elif aromatic:
        z = AROMATIC[sym]
    else:
        if sym not in Z:
            raise RowError("unknown element %s" % sym)
        z = Z[sym]
    h = 0
    if m.group(3):
        h = int(m.group(3)[1:]) if len(m.group(3)) > 1 else 1
    charge = 0
    c = m.group(4)
    if c:
        sign = 1 if c[0] == '+' else -1
        if len(c) > 1 and c[1:].isdigit():
            charge = sign * int(c[1:])
        else:
            charge = sign * len(c)
    atom = {'z': z, 'h': h, 'charge': charge, 'isotope': isotope, 'aromatic': aromatic,
            'type': 0, 'slot': 0, 'primed': 0, 'flags': 0, 'keys': []}
    pos = end + 1
    if pos < len(text) and text[pos] == '{':
        close = text.index('}', pos)
        for item in text[pos + 1:close].split(','):
            if item in FLAGS:
                atom['flags'] |= FLAGS[item]
            elif item.startswith('t='):
                atom['type'] = locant(item[2:])
            elif item.startswith('#'):
                sm = re.match(r"^#(\d+)('?)$", item)
                if not sm:
                    raise RowError("bad slot %r" % item)
                atom['primed' if sm.group(2) else 'slot'] = int(sm.group(1))
            else:
                atom['keys'].append(locant(item))
        pos = close + 1
    return atom, pos


def parse_notation(text):
    atoms, bonds = [], []
    prev, pending, branches, rings = None, None, [], {}
    pos = 0
    while pos < len(text):
        c = text[pos]
        if c == '[':
            atom, pos = parse_atom(text, pos)
            atoms.append(atom)
            index = len(atoms) - 1
            if prev is not None:
                bonds.append((prev, index) + (pending or (1, False)))
            pending, prev = None, index
        elif c == '(':
            branches.append(prev)
            pos += 1
        elif c == ')':
            if not branches:
                raise RowError("unbalanced )")
            prev = branches.pop()
            pos += 1
        elif c in '-=#:':
            pending = ({'-': 1, '=': 2, '#': 3, ':': 1}[c], c == ':')
            pos += 1
        elif c == '.':
            prev = None
            pos += 1
        elif c.isdigit() or c == '%':
            if c == '%':
                digit, pos = int(text[pos + 1:pos + 3]), pos + 3
            else:
                digit, pos = int(c), pos + 1
            if prev is None:
                raise RowError("ring closure without atom")
            if digit in rings:
                other, bond = rings.pop(digit)
                bonds.append((prev, other) + (pending or bond or (1, False)))
            else:
                rings[digit] = (prev, pending)
            pending = None
        else:
            raise RowError("unexpected %r" % c)
    if branches or rings:
        raise RowError("unbalanced branch or ring")
    return atoms, bonds


def camel(stem):
    return ''.join(part[:1].upper() + part[1:] for part in re.split(r'[^A-Za-z0-9]+', stem) if part)


def argument(text, vocabulary, path, lineno):
    """A builder argument: an integer, or a word passed as its code."""
    if re.fullmatch(r'-?\d+', text):
        return int(text)
    return ncgen.word_code(vocabulary, text, path, lineno)


def read_table(path, vocabulary):
    stem = re.sub(r'\.tsv$', '', path.replace('\\', '/').split('/')[-1])
    rows, forms = [], ['Notation']
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            cols = line.split('\t')
            where = "%s:%d" % (path, lineno)
            if len(cols) < 2:
                raise SystemExit("%s: expected word and form" % where)
            code, form = ncgen.word_code(vocabulary, cols[0], path, lineno), cols[1]
            args = [argument(a.strip(), vocabulary, path, lineno)
                    for a in cols[2].split(',')] if len(cols) > 2 and cols[2] else []
            if len(args) > 4:
                raise SystemExit("%s: at most four arguments" % where)
            row = {'code': code, 'args': args + [0] * (4 - len(args)), 'atoms': [], 'bonds': []}
            if form.startswith('@'):
                name = camel(form[1:])
                if name not in forms:
                    forms.append(name)
                row['form'] = forms.index(name)
            else:
                try:
                    row['atoms'], row['bonds'] = parse_notation(form)
                except (RowError, ValueError, KeyError) as e:
                    raise SystemExit("%s: %s" % (where, e))
                row['form'] = 0
            if any(r['code'] == code for r in rows):
                raise SystemExit("%s: %r appears twice" % (where, cols[0]))
            rows.append(row)
    rows.sort(key=lambda r: r['code'])
    return stem, camel(stem), forms, rows


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    vocabulary = ncgen.vocabulary_words(argv[0])
    out_h, out_cpp = argv[-2], argv[-1]
    tables = [read_table(p, vocabulary) for p in sorted(argv[1:-2])]

    h = ["// Generated by gen_fragments.py from the row tables; do not edit.",
         "#ifndef XQIUPAC_FRAGMENTROWS_GENERATED_H", "#define XQIUPAC_FRAGMENTROWS_GENERATED_H",
         "", '#include <cstdint>', '#include <span>', "", '#include "notationrows.h"', "",
         "namespace XqIUPAC {", ""]
    cpp = ["// Generated by gen_fragments.py from the row tables; do not edit.",
           '#include "xqiupac/fragmentrows_generated.h"', "", "#include <algorithm>", "",
           "namespace XqIUPAC {", "namespace {", ""]
    for stem, name, forms, rows in tables:
        if len(forms) > 1:
            h.append("enum %sForm : std::uint8_t {" % name)
            h.extend("  %s%s = %d," % (name, f, i) for i, f in enumerate(forms))
            h.append("};")
        h.append("// The row of code in rows/%s.tsv, null when the table has none." % stem)
        h.append("const NotationRow* Find%sRow(unsigned code);" % name)
        h.append("// Every row, ascending by code.")
        h.append("std::span<const NotationRow> %sRows();" % name)
        h.append("")

        atoms, bonds, keys = [], [], []
        row_lines = []
        for r in rows:
            a0, b0, k0 = len(atoms), len(bonds), len(keys)
            for a in r['atoms']:
                first_key = len(keys) - k0
                keys.extend(a['keys'])
                atoms.append("{%d, %d, %d, %s, %d, 0x%x, %s, %d, %d, %d, %d}" % (
                    a['z'], a['h'], a['charge'], 'true' if a['aromatic'] else 'false',
                    a['isotope'], a['flags'],
                    ("static_cast<std::int32_t>(0x%08xu)" % a['type']) if a['type'] else '0',
                    a['slot'], a['primed'], first_key, len(a['keys'])))
            for (x, y, order, arom) in r['bonds']:
                bonds.append("{%d, %d, %d, %s}" % (x, y, order, 'true' if arom else 'false'))
            slots = max([a['slot'] for a in r['atoms']] + [0])
            primed = max([a['primed'] for a in r['atoms']] + [0])
            ptr = lambda arr, off, n: ("k%s%s + %d" % (name, arr, off)) if n else "nullptr"
            row_lines.append("    {%d, %d, %s, %d, %s, %d, %s, %d, %d, {%s}}," % (
                r['code'], r['form'], ptr('Atoms', a0, len(r['atoms'])), len(r['atoms']),
                ptr('Bonds', b0, len(r['bonds'])), len(r['bonds']),
                ptr('Keys', k0, len(keys) - k0) if len(keys) > k0 else "nullptr",
                slots, primed, ', '.join(str(v) for v in r['args'])))
        if atoms:
            cpp.append("constexpr NotationAtom k%sAtoms[] = {" % name)
            cpp.extend("    %s," % a for a in atoms)
            cpp.append("};")
        if bonds:
            cpp.append("constexpr NotationBond k%sBonds[] = {" % name)
            cpp.extend("    %s," % b for b in bonds)
            cpp.append("};")
        if keys:
            cpp.append("constexpr LocantCode k%sKeys[] = {" % name)
            cpp.extend("    0x%08xu," % k for k in keys)
            cpp.append("};")
        cpp.append("constexpr NotationRow k%sRows[] = {" % name)
        cpp.extend(row_lines)
        cpp.append("};")
        cpp.append("")
    cpp.append("const NotationRow* FindRow(std::span<const NotationRow> rows, unsigned code) {")
    cpp.append("  auto it = std::lower_bound(rows.begin(), rows.end(), code,")
    cpp.append("      [](const NotationRow& r, unsigned c) { return r.code < c; });")
    cpp.append("  return it != rows.end() && it->code == code ? &*it : nullptr;")
    cpp.append("}")
    cpp.append("")
    cpp.append("}  // namespace")
    cpp.append("")
    for stem, name, forms, rows in tables:
        cpp.append("std::span<const NotationRow> %sRows() { return k%sRows; }" % (name, name))
        cpp.append("const NotationRow* Find%sRow(unsigned code) { return FindRow(k%sRows, code); }"
                   % (name, name))
    cpp.append("")
    cpp.append("}  // namespace XqIUPAC")
    h.append("}  // namespace XqIUPAC")
    h.append("")
    h.append("#endif  // XQIUPAC_FRAGMENTROWS_GENERATED_H")
    for path, lines in ((out_h, h), (out_cpp, cpp)):
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main(sys.argv[1:])
