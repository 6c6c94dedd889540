#!/usr/bin/env python3
"""Turns the lexicon files of the translators into C++ tables.

Usage: genlexicons.py <lexicon.txt>... <lexicon.inc>...

Each input <name>lexicon.txt gives the output at the same place in the list of
outputs. A lexicon file holds one entry a line:

    "key"<TAB>"English text"<TAB>marks

A key field may list further keys of the same entry: "key", "other key".

Keys and texts are written as UTF-8; a key is turned into the name markup that
the translator reads: ASCII stands for itself (so "\\u00e4" and "$a" written
out are markup already), every other character becomes its escape "\\u" with
four lower-case hexadecimal digits, or its Latin-1 byte (see the spellings
below). Marks, separated by blanks:
    end        applies only before the end of the text or ';'
    notend     applies only elsewhere
    start      applies only at the start of the text or after ';'
    deferred   the English text goes to the tail
    escape     the key is accepted in escape spelling only
    byte       the key is accepted in Latin-1 spelling only
    both       the key is accepted in both spellings
A line "%spelling escape" or "%spelling both" sets the spelling of the entries
without a spelling mark; "%latin1 X=Y ..." gives the Latin-1 spelling of
letters outside Latin-1 (letters without one stay escapes in the Latin-1
spelling). A line "%trie" makes the output the node and text tables of the
trie translator instead of a table of entries. '#' starts a comment line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

CONDITIONS = {"": 0, "end": 1, "notend": 2, "start": 3}


def unquote(path, number, field):
    if len(field) < 2 or field[0] != '"' or field[-1] != '"':
        ncgen.fail(path, number, f"expected a quoted field, found {field!r}")
    return field[1:-1]


def read_lexicon(path):
    options = {"spelling": "escape", "latin1": {}, "trie": False}
    entries = []
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("%"):
                words = line[1:].split()
                if words[0] == "spelling" and len(words) == 2 and words[1] in ("escape", "both"):
                    options["spelling"] = words[1]
                elif words[0] == "latin1":
                    for pair in words[1:]:
                        letter, _, plain = pair.partition("=")
                        if len(letter) != 1 or len(plain) != 1:
                            ncgen.fail(path, number, f"bad Latin-1 spelling {pair!r}")
                        options["latin1"][letter] = plain
                elif words == ["trie"]:
                    options["trie"] = True
                else:
                    ncgen.fail(path, number, f"unknown option {line!r}")
                continue
            fields = line.split("\t")
            if len(fields) not in (2, 3):
                ncgen.fail(path, number, "expected key, text and marks separated by tabs")
            keys = unquote(path, number, fields[0]).split('", "')
            text = unquote(path, number, fields[1])
            marks = fields[2].split() if len(fields) == 3 else []
            condition = ""
            spelling = None
            deferred = False
            for mark in marks:
                if mark in ("end", "notend", "start"):
                    condition = mark
                elif mark == "deferred":
                    deferred = True
                elif mark in ("escape", "byte", "both"):
                    spelling = mark
                else:
                    ncgen.fail(path, number, f"unknown mark {mark!r}")
            if not all(keys):
                ncgen.fail(path, number, "empty key")
            if any(ord(c) >= 0x80 for c in text):
                ncgen.fail(path, number, "English texts are ASCII")
            entries.append({"number": number, "keys": keys, "text": text,
                            "condition": CONDITIONS[condition], "deferred": deferred,
                            "spelling": spelling or options["spelling"]})
    return options, entries


def escape_spelling(key):
    return "".join(c if ord(c) < 0x80 else f"\\u{ord(c):04x}" for c in key).encode("ascii")


def byte_spelling(key, latin1):
    out = bytearray()
    for c in key:
        if ord(c) < 0x80:
            out.append(ord(c))
        elif c in latin1:
            out += latin1[c].encode("latin-1")
        elif ord(c) <= 0xFF:
            out.append(ord(c))
        else:
            out += f"\\u{ord(c):04x}".encode("ascii")
    return bytes(out)


def key_spellings(entry, key, latin1):
    if all(ord(c) < 0x80 for c in key):
        return [key.encode("ascii")]
    has_byte = any(ord(c) <= 0xFF and ord(c) >= 0x80 or c in latin1 for c in key)
    if entry["spelling"] == "escape" or not has_byte:
        if entry["spelling"] == "byte":
            sys.exit(f"line {entry['number']}: key {key!r} has no Latin-1 spelling")
        return [escape_spelling(key)]
    if entry["spelling"] == "byte":
        return [byte_spelling(key, latin1)]
    return [escape_spelling(key), byte_spelling(key, latin1)]


def spellings(entry, latin1):
    """The spellings of an entry: those of each of its keys, in order, once."""
    out = []
    for key in entry["keys"]:
        for spelling in key_spellings(entry, key, latin1):
            if spelling not in out:
                out.append(spelling)
    return out


def table_entries(path, options, entries):
    rows = []
    seen = {}
    for entry in entries:
        for spelling in spellings(entry, options["latin1"]):
            ident = (spelling, entry["condition"])
            if ident in seen:
                ncgen.fail(path, entry["number"], f"key {spelling!r} repeats line {seen[ident]}")
            seen[ident] = entry["number"]
            rows.append((spelling, entry))
    # The rows of one key stand together, the one with a condition first: it
    # is tried first.
    rows.sort(key=lambda row: (row[0], row[1]["condition"] == 0))
    return rows


def lexicon_nodes(rows):
    """A trie over the key bytes; a node lists the rows whose key ends there."""
    root = {}
    for number, (spelling, _) in enumerate(rows):
        level = root
        for i, b in enumerate(spelling):
            node = level.setdefault(b, {"children": {}, "rows": []})
            if i == len(spelling) - 1:
                node["rows"].append(number)
            level = node["children"]
    table = []

    def place(level):
        first = len(table)
        keys = sorted(level)
        for b in keys:
            table.append([b, 0, 0, level[b]])
        for i in range(len(keys)):
            table[first + i][2] = first + i + 1 if i + 1 < len(keys) else 0
        return first

    place(root)
    i = 0
    while i < len(table):
        children = table[i][3]["children"]
        if children:
            table[i][1] = place(children)
        i += 1
    return table


def lexicon_output(name, path, options, entries):
    rows = table_entries(path, options, entries)
    if max(len(s) for s, _ in rows) > 255:
        sys.exit(f"{path}: key longer than 255 bytes")
    nodes = lexicon_nodes(rows)
    if len(nodes) > 65535 or len(rows) > 65535:
        sys.exit(f"{path}: lexicon too large")
    lines = [f"// Generated by genlexicons.py from {os.path.basename(path)}; do not edit.", ""]
    lines.append(f"const LexiconEntry k{name}Entries[] = {{")
    for spelling, entry in rows:
        lines.append(f"    {{{ncgen.c_bytes_literal(spelling)}, {len(spelling)}, {entry['condition']}, "
                     f"{1 if entry['deferred'] else 0}, {ncgen.c_bytes_literal(entry['text'].encode('ascii'))}}},")
    lines.append("};")
    lines.append(f"const LexiconNode k{name}Nodes[] = {{")
    for character, child, sibling, node in nodes:
        first = node["rows"][0] if node["rows"] else 0
        lines.append(f"    {{{character}, {len(node['rows'])}, {child}, {sibling}, {first}}},")
    lines.append("};")
    lines.append(f"const Lexicon k{name}Lexicon = {{k{name}Entries, k{name}Nodes, "
                 f"{len(entries)}, {len(rows)}}};")
    return "\n".join(lines) + "\n"


def trie_output(name, path, options, entries):
    # A node: [character, result, children]; '$' children are terminals.
    texts = []
    text_number = {}
    root = []

    def child(nodes, character):
        for node in nodes:
            if node[0] == character and not (character == ord("$") and node[3]):
                return node
        node = [character, 0, [], False]
        nodes.append(node)
        return node

    for entry in entries:
        if entry["deferred"] or entry["condition"] in (2, 3):
            ncgen.fail(path, entry["number"], "trie keys are not deferred, 'notend' or 'start'")
        if entry["text"] not in text_number:
            texts.append(entry["text"])
            text_number[entry["text"]] = len(texts)
        result = text_number[entry["text"]]
        if len(entry["keys"]) != 1:
            ncgen.fail(path, entry["number"], "trie entries have one key")
        spelling = escape_spelling(entry["keys"][0])
        nodes = root
        node = None
        for b in spelling:
            node = child(nodes, b)
            nodes = node[2]
        if entry["condition"] == 1:
            terminal = [ord("$"), 0, [], True]
            for existing in nodes:
                if existing[3]:
                    ncgen.fail(path, entry["number"], f"key {entry['keys'][0]!r} twice")
            terminal[1] = result
            nodes.append(terminal)
        else:
            if node[1]:
                ncgen.fail(path, entry["number"], f"key {entry['keys'][0]!r} twice")
            node[1] = result

    # Flatten level by level: the siblings of one level stand together.
    table = []

    def place(level):
        first = len(table)
        for node in level:
            table.append([node[0], node[1], 0, 0, node])
        for i in range(len(level)):
            table[first + i][3] = first + i + 1 if i + 1 < len(level) else 0
        return first

    queue = [place(root)]
    while queue:
        first = queue.pop(0)
        i = first
        while True:
            row = table[i]
            if row[4][2]:
                row[2] = place(row[4][2])
                queue.append(row[2])
            if row[3] == 0:
                break
            i = row[3]
    if len(table) > 65535:
        sys.exit(f"{path}: trie too large")
    lines = [f"// Generated by genlexicons.py from {os.path.basename(path)}; do not edit.", ""]
    lines.append(f"const TrieNode k{name}Nodes[] = {{")
    for character, result, first_child, sibling, _ in table:
        lines.append(f"    {{{character}, {result}, {first_child}, {sibling}}},")
    lines.append("};")
    lines.append(f"const char* const k{name}Texts[] = {{")
    for text in texts:
        lines.append(f"    {ncgen.c_bytes_literal(text.encode('ascii'))},")
    lines.append("};")
    lines.append(f"constexpr int k{name}KeyCount = {len(entries)};")
    lines.append(f"constexpr int k{name}NodeCount = {len(table)};")
    lines.append(f"constexpr int k{name}TextCount = {len(texts)};")
    return "\n".join(lines) + "\n"


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    half = len(args) // 2
    for path, output in zip(args[:half], args[half:]):
        base = os.path.basename(path)
        if not base.endswith("lexicon.txt"):
            sys.exit(f"{path}: expected a file named <language>lexicon.txt")
        name = base[:-len("lexicon.txt")].capitalize()
        options, entries = read_lexicon(path)
        if not entries:
            sys.exit(f"{path}: no entries")
        text = (trie_output if options["trie"] else lexicon_output)(name, path, options, entries)
        with open(output, "w", encoding="ascii") as out:
            out.write(text)


if __name__ == "__main__":
    main()
