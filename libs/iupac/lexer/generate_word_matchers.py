#!/usr/bin/env python3
"""Turns vocabulary.tsv into the word matchers of the name lexer.

Usage: generate_word_matchers.py <vocabulary.tsv> <out.h> <out.cpp>

The table has one row per spelling: code, spelling, group, condition and
reader (a row may leave the last column out when it is empty).

  code       the token code: the words are numbered in the alphabetical order
             of their spellings, and the rows of one word (its spellings)
             share its code; the data tables name words by spelling, and the
             C++ code by the names that gen_parser_words.py makes of them
             (Word::SALT), so that numbering a new word in its place changes
             neither.

  group      the matcher that reads the spelling and how much of the spelling
             the caller has already consumed when the matcher starts:
               A..Z            the letter's matcher, started after the letter
               digit           words that begin with a digit, started on it
               bracket, paren  words after "[" or "(", started after it
               hash            italic markup words after "#"
               ortho           the O- words, started on the "-"
               slower          the lower-case s- words, started on the "-"
               alpha, beta, gamma
                               compound words after a Greek letter, started
                               on their "-"
               dollar, amp, backslash, dot
                               written forms of the Greek letters and the
                               plus-minus sign, started after "$", "&", the
                               backslash or "."
               hand            read by hand-written code (not generated)
               none            read by no matcher: a code that only the data
                               tables use (phenol, the parent of the benzene
                               rows that no word yields)
  condition  empty, or one look-ahead rule on the text right after the word:
               next=ALT|ALT..  accepted only when one alternative follows
               not=ALT|ALT..   accepted only when no alternative follows
               hook=NAME       accepted when LexerWords::HookNAME(lexer, after)
                               says so
             An alternative is a literal text, <end> (the terminating NUL) or
             <blank>.
  reader     who reads the word after the lexer: empty for the parse loop's
             dispatch; "special" for a ring word that only the special
             constructs read (the loop takes it for an unexpected token).
             All rows of a code give the same reader.

Every matcher is a tree of nested single-character tests. At each node the
longer words are tried first; when none of them is accepted, the node's own
rows are tried in table order (rows with a condition before the row without),
and when none is accepted the parent node is tried: the result is always the
longest accepted spelling. A test never reads past the first character that
fails, so no matcher reads past the terminating NUL.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

STRIP = {'digit': 0, 'bracket': 1, 'paren': 1, 'hash': 1, 'ortho': 1,
         'slower': 1, 'alpha': 0, 'beta': 0, 'gamma': 0, 'dollar': 1,
         'amp': 1, 'backslash': 1, 'dot': 1}
PREFIX = {'bracket': '[', 'paren': '(', 'hash': '#', 'ortho': 'O-',
          'slower': 's-', 'alpha': '-', 'beta': '-', 'gamma': '-',
          'dollar': '$', 'amp': '&', 'backslash': '\\', 'dot': '.'}
FUNC = {'digit': 'MatchDigitWord', 'bracket': 'MatchBracketWord',
        'paren': 'MatchParenWord', 'hash': 'MatchHashWord',
        'ortho': 'MatchOrthoWord', 'slower': 'MatchLowerSWord',
        'alpha': 'MatchAlphaWord', 'beta': 'MatchBetaWord',
        'gamma': 'MatchGammaWord', 'dollar': 'MatchDollarForm',
        'amp': 'MatchCharacterReference', 'backslash': 'MatchEscapeForm',
        'dot': 'MatchDottedForm'}
for letter in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ':
    STRIP[letter] = 1
    PREFIX[letter] = letter
    FUNC[letter] = 'Match' + letter


class Row:
    def __init__(self, lineno, code, spelling, group, condition):
        self.lineno = lineno
        self.code = code
        self.spelling = spelling
        self.group = group
        self.condition = condition


class Node:
    def __init__(self):
        self.children = {}
        self.rows = []


def fail(msg):
    sys.stderr.write('generate_word_matchers: ' + msg + '\n')
    sys.exit(1)


def read_table(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    if not lines or lines[0] != 'code\tspelling\tgroup\tcondition\treader':
        fail(path + ': missing header line')
    for n, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        fields = line.split('\t')
        if len(fields) not in (4, 5):
            fail('%s:%d: expected 4 or 5 fields' % (path, n))
        code, spelling, group, condition = fields[:4]
        if not code.isdigit() or not 1 <= int(code) <= 0xffff:
            fail('%s:%d: bad code %r' % (path, n, code))
        if len(fields) == 5 and fields[4] not in ('', 'special'):
            fail('%s:%d: bad reader %r' % (path, n, fields[4]))
        if not spelling:
            fail('%s:%d: empty spelling' % (path, n))
        rows.append(Row(n, int(code), spelling, group, condition))
    return rows


def key_of(row):
    if row.group not in STRIP:
        fail('line %d: unknown group %r' % (row.lineno, row.group))
    if row.group == 'digit':
        if not row.spelling[0].isdigit() or row.spelling[0] == '0':
            fail('line %d: digit word must begin with 1-9' % row.lineno)
    elif not row.spelling.startswith(PREFIX[row.group]):
        fail('line %d: %r does not begin with %r' % (row.lineno, row.spelling,
                                                      PREFIX[row.group]))
    return row.spelling[STRIP[row.group]:]


def c_char(ch):
    if ch == "'":
        return "'\\''"
    if ch == '\\':
        return "'\\\\'"
    if 0x20 <= ord(ch) < 0x7f:
        return "'" + ch + "'"
    return "'\\x%02x'" % ord(ch)


def c_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append('\\' + ch)
        elif 0x20 <= ord(ch) < 0x7f:
            out.append(ch)
        else:
            out.append('\\x%02x' % ord(ch))
    return '"' + ''.join(out) + '"'


def alternative_test(alt):
    if alt == '<end>':
        return "*a == '\\0'"
    if alt == '<blank>':
        return "*a == ' '"
    if len(alt) == 1:
        return '*a == ' + c_char(alt)
    return 'TextBeginsWith(a, %s)' % c_string(alt)


def condition_test(row, hooks):
    cond = row.condition
    if cond.startswith('hook='):
        name = cond[5:]
        if not name.isidentifier():
            fail('line %d: bad hook %r' % (row.lineno, name))
        hooks.add(name)
        return 'Hook%s(lexer, a)' % name
    for kind in ('next=', 'not='):
        if cond.startswith(kind):
            alts = cond[len(kind):].split('|')
            if not all(alts):
                fail('line %d: empty alternative' % row.lineno)
            test = ' || '.join(alternative_test(a) for a in alts)
            return '(%s)' % test if kind == 'next=' else '!(%s)' % test
    fail('line %d: bad condition %r' % (row.lineno, cond))


def build_trees(rows):
    trees = {}
    for row in rows:
        if row.group in ('hand', 'none'):
            continue
        key = key_of(row)
        node = trees.setdefault(row.group, Node())
        for ch in key:
            if ord(ch) == 0 or ord(ch) > 0xff:
                fail('line %d: character outside one byte' % row.lineno)
            node = node.children.setdefault(ch, Node())
        node.rows.append(row)
    for group, root in trees.items():
        check_rows(root)
    return trees


def check_rows(node):
    plain = [r for r in node.rows if not r.condition]
    if len(plain) > 1:
        fail('lines %s: one spelling with two unconditional codes'
             % ', '.join(str(r.lineno) for r in plain))
    # Conditional rows first (table order), then the plain one.
    node.rows = [r for r in node.rows if r.condition] + plain
    for child in node.children.values():
        check_rows(child)


def emit_node(node, depth, out, hooks, indent):
    pad = '  ' * indent
    items = sorted(node.children.items())
    if len(items) == 1:
        ch, child = items[0]
        out.append('%sif (p[%d] == %s) {' % (pad, depth, c_char(ch)))
        emit_child(child, depth + 1, out, hooks, indent + 1)
        out.append('%s}' % pad)
    elif items:
        out.append('%sswitch (p[%d]) {' % (pad, depth))
        for ch, child in items:
            out.append('%scase %s: {' % (pad, c_char(ch)))
            emit_child(child, depth + 1, out, hooks, indent + 1)
            out.append('%s  break;' % pad)
            out.append('%s}' % pad)
        out.append('%sdefault:' % pad)
        out.append('%s  break;' % pad)
        out.append('%s}' % pad)


def emit_child(node, length, out, hooks, indent):
    """A node whose spelling ends at offset `length` from p."""
    emit_node(node, length, out, hooks, indent)
    emit_rows(node, length, out, hooks, indent)


def emit_rows(node, length, out, hooks, indent):
    pad = '  ' * indent
    if not node.rows:
        return
    if any(r.condition for r in node.rows):
        out.append('%s{' % pad)
        out.append('%s  const char* a = p + %d;' % (pad, length))
        for r in node.rows:
            if r.condition:
                out.append('%s  if (%s) { end = a; return %d; }  // %s'
                           % (pad, condition_test(r, hooks), r.code,
                              comment(r.spelling)))
            else:
                out.append('%s  end = a; return %d;  // %s'
                           % (pad, r.code, comment(r.spelling)))
        out.append('%s}' % pad)
    else:
        r = node.rows[0]
        out.append('%send = p + %d; return %d;  // %s'
                   % (pad, length, r.code, comment(r.spelling)))


def comment(spelling):
    return ''.join(ch if 0x20 <= ord(ch) < 0x7f and ch != '\\' else '?'
                   for ch in spelling)


def emit_digit_filter(root, out):
    """A table test of the two characters after the digit, so that plain
    numbers skip the digit-word tree without a chain of jumps."""
    seconds = sorted(root.children.items())  # first character: the digit
    pairs = {}
    for digit, node in seconds:
        for second, child in node.children.items():
            thirds = pairs.setdefault(second, set())
            thirds.update(child.children.keys())
            if child.rows:
                fail('digit word of two characters')
    rows = sorted(pairs)
    out.append('')
    out.append('bool MayBeginDigitWord(const char* p) {')
    out.append('  // Row of the second character (0: no digit word has it), then one bit')
    out.append('  // per third character.')
    second = ['0'] * 256
    for i, ch in enumerate(rows, start=1):
        second[ord(ch)] = str(i)
    out.append('  static constexpr unsigned char kSecond[256] = {%s};' % ', '.join(second))
    out.append('  static constexpr unsigned kThird[%d][8] = {' % max(1, len(rows)))
    for ch in rows:
        words = [0] * 8
        for t in pairs[ch]:
            words[ord(t) >> 5] |= 1 << (ord(t) & 31)
        out.append('      {%s},' % ', '.join('0x%08xu' % w for w in words))
    if not rows:
        out.append('      {0, 0, 0, 0, 0, 0, 0, 0},')
    out.append('  };')
    out.append('  const unsigned row = kSecond[static_cast<unsigned char>(p[1])];')
    out.append('  if (row == 0) return false;')
    out.append('  const auto third = static_cast<unsigned char>(p[2]);')
    out.append('  return (kThird[row - 1][third >> 5] >> (third & 31)) & 1u;')
    out.append('}')


def main():
    if len(sys.argv) != 4:
        fail('usage: generate_word_matchers.py <table> <out.h> <out.cpp>')
    rows = read_table(sys.argv[1])
    trees = build_trees(rows)
    hooks = set()
    body = []
    for group in sorted(trees, key=lambda g: FUNC[g]):
        body.append('')
        body.append('TokenCode %s(NameLexer& lexer, const char* p, const char*& end) {'
                    % FUNC[group])
        body.append('  (void)lexer;')
        emit_child(trees[group], 0, body, hooks, 1)
        body.append('  return 0;')
        body.append('}')
    if 'digit' in trees:
        emit_digit_filter(trees['digit'], body)

    header = [
        '// Generated by generate_word_matchers.py from vocabulary.tsv: do not edit.',
        '#ifndef XQIUPAC_LEXERWORDS_GENERATED_H',
        '#define XQIUPAC_LEXERWORDS_GENERATED_H',
        '',
        '#include "xqiupac/xqtokencode.h"',
        '',
        'namespace XqIUPAC {',
        'class NameLexer;',
        'namespace LexerWords {',
        '',
        '// Each matcher reads the longest accepted word of its group at p. On a',
        '// match it sets end just after the word and returns the code; else it',
        '// returns 0 and leaves end alone.',
    ]
    for group in sorted(trees, key=lambda g: FUNC[g]):
        header.append('TokenCode %s(NameLexer& lexer, const char* p, const char*& end);'
                      % FUNC[group])
    header.append('')
    header.append('// False when no digit word begins at p (a digit): a quick test that lets')
    header.append('// plain numbers skip MatchDigitWord; true says only "maybe".')
    header.append('bool MayBeginDigitWord(const char* p);')
    header.append('')
    header.append('// Look-ahead rules written by hand; `after` is just after the word.')
    for hook in sorted(hooks):
        header.append('bool Hook%s(NameLexer& lexer, const char* after);' % hook)
    header += ['', '}  // namespace LexerWords', '}  // namespace XqIUPAC', '',
               '#endif  // XQIUPAC_LEXERWORDS_GENERATED_H', '']

    source = [
        '// Generated by generate_word_matchers.py from vocabulary.tsv: do not edit.',
        '#include "xqiupac/lexerwords_generated.h"',
        '',
        '#include "lexertext.h"',
        '',
        'namespace XqIUPAC {',
        'namespace LexerWords {',
    ] + body + ['', '}  // namespace LexerWords', '}  // namespace XqIUPAC', '']

    ncgen.write_if_changed(sys.argv[2], '\n'.join(header))
    ncgen.write_if_changed(sys.argv[3], '\n'.join(source))


if __name__ == '__main__':
    main()
