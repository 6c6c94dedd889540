#!/usr/bin/env python3
"""Generates the parser's token names and token classes.

usage: gen_parser_words.py <vocabulary.tsv> <tokenclasses.tsv> <words.h> <classes.cpp>
                           <dispatch.inc>

words.h names every vocabulary word of the lexer's table by its spelling
(Word::DI is 929), so that the parser never carries a token code by hand.
A spelling becomes an identifier by turning each run of other characters than
letters and digits into one '_' (a leading digit gets a leading '_'); markup
spellings (Greek letter escapes, bracket forms) get no name, and a name that
two codes would share is left out unless only one of its rows is unconditional.

words.h also carries the highest code of the vocabulary (kLastVocabularyCode),
the words that the parse loop leaves to the special constructs (the "special"
rows of the vocabulary's reader column: IsSpecialConstructWord) and the named
members of the numbered classes (PrefixKind::SimplePrefix ...).

classes.cpp holds one switch function per class of tokenclasses.tsv; every
word there must be a spelling of the vocabulary, else the build stops.

dispatch.inc is the parse loop's dispatch (NameParser::Dispatch), built from
the Handler rows of tokenclasses.tsv: the single tokens first, then the
multiplying prefixes, then the members of PrefixClass, then those of
ParentClass; a token that none takes is unexpected.
"""
import re
import sys

# Spelling groups of vocabulary.tsv that are markup forms of another word.
MARKUP_GROUPS = {'dollar', 'amp', 'backslash', 'dot', 'alpha', 'beta', 'gamma'}

# Functions of the class table: return type, argument list, default value.
FUNCTIONS = {
    'ChainStemLength': ('unsigned', 'TokenCode token', '0'),
    'IsHalideClassWord': ('bool', 'TokenCode token', 'false'),
    'IsAnionWord': ('bool', 'TokenCode token, bool withSaltWords', 'false'),
    'IsMonoacidStem': ('bool', 'TokenCode token', 'false'),
    'IsDiacidStem': ('bool', 'TokenCode token', 'false'),
    'IsAcidStemSuffix': ('bool', 'TokenCode token', 'false'),
    'ParentHydrideKind': ('unsigned', 'TokenCode token', '0'),
    'CarboSuffixForClassWord': ('TokenCode', 'TokenCode token', '0'),
    'AcidSuffixForClassWord': ('TokenCode', 'TokenCode suffix, TokenCode classWord', '0'),
    'IsAcidWordAllowedByTable': ('bool', 'TokenCode suffix, TokenCode acidWord', 'false'),
    'PrefixClass': ('unsigned', 'TokenCode token', '0'),
    'ParentClass': ('unsigned', 'TokenCode token', '0'),
}
# The table's class names that map onto a differently named function.
RENAMED = {'IsAcidWordAllowed': 'IsAcidWordAllowedByTable'}
# The numbered classes whose members the parse loop dispatches by name, with
# the name of the generated enumeration of their members.
NAMED_CLASSES = {'PrefixClass': 'PrefixKind', 'ParentClass': 'ParentKind'}
# The key of the Handler row for every multiplying prefix.
MULTIPLIER_KEY = 'multiplier'


def fail(message):
    sys.stderr.write('gen_parser_words.py: %s\n' % message)
    sys.exit(1)


def read_vocabulary(path):
    spellings = {}  # spelling -> set of codes
    rows = []
    with open(path, encoding='utf-8') as f:
        next(f)
        for lineno, line in enumerate(f, 2):
            cells = line.rstrip('\n').split('\t')
            if len(cells) < 3:
                fail('%s:%d: short row' % (path, lineno))
            code, spelling, group = int(cells[0]), cells[1], cells[2]
            condition = cells[3] if len(cells) > 3 else ''
            reader = cells[4] if len(cells) > 4 else ''
            spellings.setdefault(spelling, set()).add(code)
            rows.append((code, spelling, group, condition, reader))
    return spellings, rows


def special_words(rows, path):
    """{code: spelling} of the words that only the special constructs read."""
    readers = {}
    for code, spelling, _, _, reader in rows:
        readers.setdefault(code, {}).setdefault(reader, spelling)
    special = {}
    for code, by_reader in readers.items():
        if len(by_reader) != 1:
            fail('%s: the rows of code %d give several readers' % (path, code))
        if 'special' in by_reader:
            special[code] = by_reader['special']
    return special


def identifier(spelling):
    name = re.sub(r'[^A-Za-z0-9]+', '_', spelling).strip('_')
    if not name:
        return None
    if name[0].isdigit():
        name = '_' + name
    return name


def word_names(rows):
    candidates = {}  # name -> {code: unconditional?}
    for code, spelling, group, condition, _ in rows:
        if group in MARKUP_GROUPS:
            continue
        name = identifier(spelling)
        if name is None:
            continue
        entry = candidates.setdefault(name, {})
        entry[code] = entry.get(code, False) or not condition
    names = {}
    for name, codes in candidates.items():
        if len(codes) == 1:
            names[name] = next(iter(codes))
            continue
        plain = [c for c, unconditional in codes.items() if unconditional]
        if len(plain) == 1:
            names[name] = plain[0]
    return names


def code_of(spellings, word, where):
    codes = spellings.get(word)
    if not codes:
        fail('%s: "%s" is no spelling of the vocabulary' % (where, word))
    if len(codes) != 1:
        fail('%s: "%s" names several codes %s' % (where, word, sorted(codes)))
    return next(iter(codes))


def read_rows(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            rows.append(('%s:%d' % (path, lineno), line.split('\t')))
    return rows


def read_handlers(rows, spellings, word_codes):
    """The Handler rows: key, name, call. Returns the single-token rows in
    table order, the multiplier row, and per named class its members by
    number (name, call)."""
    tokens = []  # (case label, key, name, call)
    multiplier = None
    members = {function: {} for function in NAMED_CLASSES}
    names = {function: {} for function in NAMED_CLASSES}  # name -> number
    seen = set()
    for where, cells in rows:
        if cells[0] != 'Handler':
            continue
        if len(cells) != 4:
            fail('%s: a Handler row has four columns' % where)
        _, key, name, call = cells
        if not re.fullmatch(r'[A-Z][A-Za-z0-9]*', name):
            fail('%s: handler name "%s" is not CamelCase' % (where, name))
        parts = key.split(' ')
        if len(parts) == 2 and parts[0] in NAMED_CLASSES:
            function, number = parts
            if not number.isdigit() or int(number) == 0:
                fail('%s: class member number "%s" is not positive' % (where, number))
            if int(number) in members[function] or name in names[function]:
                fail('%s: %s member %s listed twice' % (where, function, key))
            members[function][int(number)] = (name, call)
            names[function][name] = int(number)
            continue
        if key == MULTIPLIER_KEY:
            if multiplier:
                fail('%s: two multiplier rows' % where)
            multiplier = (name, call)
            continue
        if key.startswith('Token::'):
            label = key
        elif len(spellings.get(key, ())) > 1 and identifier(key) in word_codes:
            # A spelling of several codes: the one its Word name stands for.
            label = '%d' % word_codes[identifier(key)]
        else:
            label = '%d' % code_of(spellings, key, where)
        if label in seen:
            fail('%s: token "%s" has two handlers' % (where, key))
        seen.add(label)
        tokens.append((label, key, name, call))
    if not multiplier:
        fail('no Handler row for the multiplying prefixes')
    return tokens, multiplier, members, names


def read_classes(rows, spellings, names):
    classes = {}
    for where, cells in rows:
        if cells[0] == 'Handler':
            continue
        if len(cells) != 3:
            fail('%s: expected three columns' % where)
        function, key, value = cells
        function = RENAMED.get(function, function)
        if function not in FUNCTIONS:
            fail('%s: unknown class %s' % (where, function))
        key_codes = tuple(code_of(spellings, w, where) for w in key.split(' + '))
        if function in NAMED_CLASSES:
            number = names[function].get(value)
            if number is None:
                fail('%s: "%s" names no Handler row of %s' % (where, value, function))
            result = '%s::%s' % (NAMED_CLASSES[function], value)
        elif value.isdigit() or value == 'salt':
            result = value
        else:
            result = '%d /* %s */' % (code_of(spellings, value, where), value)
        entries = classes.setdefault(function, {})
        if key_codes in entries:
            fail('%s: "%s" listed twice in %s' % (where, key, function))
        entries[key_codes] = (key, result)
    return classes


def emit_kinds(members):
    out = []
    for function, kind in NAMED_CLASSES.items():
        out.append('// The members of %s, each read by its own handler of the parse loop.' % function)
        out.append('namespace %s {' % kind)
        out.append('enum : unsigned {')
        for number, (name, _) in sorted(members[function].items()):
            out.append('  %s = %d,' % (name, number))
        out.append('};')
        out.append('}  // namespace %s' % kind)
        out.append('')
    return out


def emit_dispatch(tokens, multiplier, members):
    out = [
        '// Generated by gen_parser_words.py from tokenclasses.tsv: do not edit.',
        '// The parse loop\'s dispatch: the handler of each token.',
        'NameParser::Step NameParser::Dispatch(TokenCode token) {',
        '  switch (token) {',
    ]
    for label, key, name, call in tokens:
        out.append('    case %s: return %s;  // %s: %s' % (label, call, name, key))
    out += ['    default: break;', '  }',
            '  if (IsMultiplierToken(token)) return %s;  // %s' % (multiplier[1], multiplier[0])]
    for function, kind in NAMED_CLASSES.items():
        out.append('  switch (%s(token)) {' % function)
        for number, (name, call) in sorted(members[function].items()):
            out.append('    case %s::%s: return %s;' % (kind, name, call))
        out += ['    default: break;', '  }']
    out += ['  return UnexpectedToken(token);', '}', '']
    return out


def emit_function(function, rows):
    ret, args, default = FUNCTIONS[function]
    out = ['%s %s(%s) {' % (ret, function, args)]
    two_keys = ',' in args and not function == 'IsAnionWord'
    if function == 'IsAnionWord':
        out.append('  switch (token) {')
        for (code,), (key, result) in sorted(rows.items()):
            value = 'withSaltWords' if result == 'salt' else 'true'
            out.append('    case %d: return %s;  // %s' % (code, value, key))
        out.append('    default: return false;')
        out.append('  }')
    elif two_keys:
        first, second = [a.split()[-1] for a in args.split(',')]
        out.append('  const unsigned key = (unsigned{%s} << 16) | %s;' % (first, second))
        out.append('  switch (key) {')
        for codes, (key, result) in sorted(rows.items()):
            value = 'true' if ret == 'bool' else result
            out.append('    case (%du << 16) | %du: return %s;  // %s'
                       % (codes[0], codes[1], value, key))
        out.append('    default: return %s;' % default)
        out.append('  }')
    else:
        out.append('  switch (token) {')
        for (code,), (key, result) in sorted(rows.items()):
            value = 'true' if ret == 'bool' else result
            out.append('    case %d: return %s;  // %s' % (code, value, key))
        out.append('    default: return %s;' % default)
        out.append('  }')
    out.append('}')
    return out


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    if len(sys.argv) != 6:
        fail('usage: gen_parser_words.py <vocabulary.tsv> <tokenclasses.tsv> <words.h> '
             '<classes.cpp> <dispatch.inc>')
    spellings, rows = read_vocabulary(sys.argv[1])
    names = word_names(rows)
    table = read_rows(sys.argv[2])
    tokens, multiplier, members, member_names = read_handlers(table, spellings, names)
    classes = read_classes(table, spellings, member_names)
    missing = set(FUNCTIONS) - set(classes)
    if missing:
        fail('no rows for %s' % ', '.join(sorted(missing)))
    last_code = max(code for code, _, _, _, _ in rows)
    special = special_words(rows, sys.argv[1])

    header = [
        '// Generated by gen_parser_words.py from vocabulary.tsv: do not edit.',
        '#ifndef XQIUPAC_PARSERWORDS_GENERATED_H',
        '#define XQIUPAC_PARSERWORDS_GENERATED_H',
        '',
        '#include "xqiupac/xqtokencode.h"',
        '',
        'namespace XqIUPAC {',
        '// The highest code of the vocabulary.',
        'inline constexpr TokenCode kLastVocabularyCode = %d;' % last_code,
        '',
        '// The vocabulary words by their spelling.',
        'namespace Word {',
        'enum : TokenCode {',
    ]
    for name, code in sorted(names.items(), key=lambda item: (item[1], item[0])):
        header.append('  %s = %d,' % (name, code))
    header += ['};', '}  // namespace Word', '']
    header += [
        '// The words that the parse loop does not dispatch: the ring words that',
        '// only the special constructs read.',
        'constexpr bool IsSpecialConstructWord(TokenCode token) {',
        '  switch (token) {',
    ]
    for code, spelling in sorted(special.items()):
        header.append('    case %d:  // %s' % (code, spelling))
    header += ['      return true;'] if special else []
    header += ['    default:', '      return false;', '  }', '}', '']
    header += emit_kinds(members)
    header += ['}  // namespace XqIUPAC', '',
               '#endif  // XQIUPAC_PARSERWORDS_GENERATED_H', '']

    source = [
        '// Generated by gen_parser_words.py from tokenclasses.tsv: do not edit.',
        '#include "xqiupac/tokenclasses.h"',
        '',
        '#include "xqiupac/parserwords_generated.h"',
        '',
        'namespace XqIUPAC {',
    ]
    for function in FUNCTIONS:
        source.append('')
        source += emit_function(function, classes[function])
    source += ['', '}  // namespace XqIUPAC', '']

    write_if_changed(sys.argv[3], '\n'.join(header))
    write_if_changed(sys.argv[4], '\n'.join(source))
    write_if_changed(sys.argv[5], '\n'.join(emit_dispatch(tokens, multiplier, members)))


if __name__ == '__main__':
    main()
