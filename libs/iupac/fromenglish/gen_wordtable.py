#!/usr/bin/env python3
"""Compiles one word table of a translator from English into C++ rows.

Usage: gen_wordtable.py <table.tsv> <output.inc>

The table is UTF-8 text. Lines starting with "#" are comments; "@" lines set
the member's properties:
  @encoding latin1 | latin1markup | markup | ascii
  @buffer yes | no        component buffer with class words moved to the front
  @rows N                 the number of rows the table must hold
Every other line is one row of five tab-separated fields:
  "key"  condition  "output"  effect  provenance
with key and output in double quotes (blanks are part of them), condition
"none" or "end", effect "append" or "class", and provenance "spec",
"example", "rule" or "authored".

The rows are written sorted by key bytes (an at-end row before its twin) with
every output in the member's encoding: Latin-1 letters as single bytes,
others as "\\u" and four lower-case hexadecimal digits, as the encoding
allows. Every byte outside printable ASCII is written as an octal escape.
"""
import sys

ENCODINGS = ("latin1", "latin1markup", "markup", "ascii")
CONDITIONS = ("none", "end")
EFFECTS = ("append", "class")
PROVENANCES = ("spec", "example", "rule", "authored")


def fail(path, number, message):
    sys.exit(f"{path}:{number}: {message}")


def quoted(path, number, field):
    if len(field) < 2 or field[0] != '"' or field[-1] != '"':
        fail(path, number, f"field {field!r} is not in double quotes")
    return field[1:-1]


def encode(path, number, text, encoding):
    out = bytearray()
    for ch in text:
        code = ord(ch)
        if code < 0x80:
            out.append(code)
        elif code < 0x100 and encoding in ("latin1", "latin1markup"):
            out.append(code)
        elif encoding in ("latin1markup", "markup") and code < 0x10000:
            out += b"\\u%04x" % code
        else:
            fail(path, number, f"{ch!r} cannot be written in encoding {encoding}")
    return bytes(out)


def c_literal(data):
    parts = []
    for b in data:
        if b == 0x22:
            parts.append('\\"')
        elif b == 0x5C:
            parts.append("\\\\")
        elif b == 0x3F:
            parts.append("\\?")  # no trigraphs
        elif 0x20 <= b < 0x7F:
            parts.append(chr(b))
        else:
            parts.append("\\%03o" % b)
    return '"' + "".join(parts) + '"'


def read_table(path):
    props = {}
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("@"):
                name, _, value = line[1:].partition(" ")
                props[name] = value.strip()
                continue
            fields = line.split("\t")
            if len(fields) != 5:
                fail(path, number, f"{len(fields)} fields, not 5")
            key = quoted(path, number, fields[0])
            output = quoted(path, number, fields[2])
            condition, effect, provenance = fields[1], fields[3], fields[4]
            if condition not in CONDITIONS:
                fail(path, number, f"unknown condition {condition!r}")
            if effect not in EFFECTS:
                fail(path, number, f"unknown effect {effect!r}")
            if provenance not in PROVENANCES:
                fail(path, number, f"unknown provenance {provenance!r}")
            if not key or any(ord(c) > 0x7E or c in ";\0" for c in key):
                fail(path, number, f"key {key!r} must be non-empty ASCII without ';'")
            rows.append((number, key, condition, output, effect, provenance))
    return props, rows


def main():
    source, target = sys.argv[1], sys.argv[2]
    props, rows = read_table(source)
    encoding = props.get("encoding")
    if encoding not in ENCODINGS:
        sys.exit(f"{source}: @encoding must be one of {ENCODINGS}")
    buffer = props.get("buffer")
    if buffer not in ("yes", "no"):
        sys.exit(f"{source}: @buffer must be yes or no")
    if int(props.get("rows", "-1")) != len(rows):
        sys.exit(f"{source}: @rows {props.get('rows')} but {len(rows)} rows")
    seen = {}
    compiled = []
    for number, key, condition, output, effect, _ in rows:
        if (key, condition) in seen:
            fail(source, number, f"key {key!r} ({condition}) repeats line {seen[(key, condition)]}")
        seen[(key, condition)] = number
        if effect == "class" and buffer != "yes":
            fail(source, number, "class word in a member without component buffer")
        if effect == "class" and not key.startswith(" "):
            fail(source, number, "a class-word key begins with a blank")
        data = encode(source, number, output, encoding)
        if len(key) > 255 or len(data) > 255:
            fail(source, number, "key or output longer than 255 bytes")
        compiled.append((key.encode("ascii"), 0 if condition == "end" else 1, data, effect))
    compiled.sort(key=lambda r: (r[0], r[1]))
    lines = [
        f"// Generated by gen_wordtable.py from {source.rsplit('/', 1)[-1]}; do not edit.",
        f"constexpr bool kComponentBuffer = {'true' if buffer == 'yes' else 'false'};",
        "constexpr WordRow kRows[] = {",
    ]
    for key, cond, data, effect in compiled:
        lines.append(
            f"    {{{c_literal(key)}, {c_literal(data)}, {len(key)}, {len(data)}, "
            f"{'true' if cond == 0 else 'false'}, {'true' if effect == 'class' else 'false'}}},")
    lines.append("};")
    with open(target, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
