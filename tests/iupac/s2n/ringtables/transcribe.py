#!/usr/bin/env python3
"""Transcribes the ring name tables, the seniority tables of fusion components
and the numbered templates quoted with the ring tables from the Markdown
text of the nomenclature description into flat rows for the tests.

usage: transcribe.py DESCRIPTION.md OUTDIR

Written apart from the library's generator and its inputs: it walks the
description's row lists character by character (quoted texts, the
parenthesised attributes, the " / " between rows) and writes
  ring_name_rows.tsv   table, key, name, ending, stem, row condition,
                       stem condition, component ("~" where there is none)
  seniority_rows.tsv   table, key, value
  quoted_templates.tsv the system's common name, key, numbered SMILES
"""
import os
import sys

NAME_TABLES = ("SimpleRingName", "SimpleParentName", "ComplexRingName", "ComplexParentName")
SENIORITY = ("RingSizesTable", "FusionPriority1", "FusionPriority2")


def part_text(lines, number):
    head = "# Part " + number + ":"
    start = [i for i, l in enumerate(lines) if l.startswith(head)][0]
    end = start + 1
    while end < len(lines) and not lines[end].startswith("# "):
        end += 1
    return lines[start:end]


class Cursor:
    def __init__(self, text):
        self.text, self.pos = text, 0

    def peek(self, s):
        return self.text.startswith(s, self.pos)

    def eat(self, s):
        if not self.peek(s):
            raise ValueError(f"expected {s!r} at {self.text[self.pos:self.pos + 30]!r}")
        self.pos += len(s)

    def quoted(self):
        self.eat('"')
        end = self.text.index('"', self.pos)
        value = self.text[self.pos:end]
        self.pos = end + 1
        return value

    def number(self):
        start = self.pos
        while self.pos < len(self.text) and (self.text[self.pos].isdigit() or self.text[self.pos] == "-"):
            self.pos += 1
        return int(self.text[start:self.pos])

    def done(self):
        return self.pos >= len(self.text)


def one_row(cur):
    """name ["ending"] [(stem "x" [if n], if n, c)] -> fields."""
    name = cur.quoted()
    ending = "~"
    stem, stem_cond, cond, comp = "~", 0, 0, 0
    if cur.peek(' "'):
        cur.eat(" ")
        ending = cur.quoted()
    if cur.peek(" ("):
        cur.eat(" (")
        while True:
            if cur.peek("stem "):
                cur.eat("stem ")
                stem = cur.quoted()
                if cur.peek(" if "):
                    cur.eat(" if ")
                    stem_cond = cur.number()
            elif cur.peek("if "):
                cur.eat("if ")
                cond = cur.number()
            elif cur.peek("c"):
                cur.eat("c")
                comp = 1
            else:
                raise ValueError(cur.text[cur.pos:])
            if cur.peek(", "):
                cur.eat(", ")
                continue
            cur.eat(")")
            break
    return [name, ending, stem, str(cond), str(stem_cond), str(comp)]


def name_tables(part):
    out = []
    table = None
    for line in part:
        if line.startswith("`") and "rows," in line and "keys):" in line:
            table = line[1:line.index("`", 1)]
            assert table in NAME_TABLES, table
            continue
        if table and line.startswith('- "'):
            cur = Cursor(line[2:])
            key = cur.quoted()
            cur.eat(": ")
            while True:
                out.append([table, key] + one_row(cur))
                if cur.done():
                    break
                cur.eat(" / ")
        elif table and line.startswith("**"):
            table = None
    return out


def seniority_tables(part):
    out = []
    for line in part:
        for table in SENIORITY:
            if line.startswith("- `" + table + "` ("):
                body = line[line.index("): ") + 3:]
                cur = Cursor(body)
                while not cur.done():
                    key = cur.quoted()
                    cur.eat(" ")
                    out.append([table, key, str(cur.number())])
                    if cur.peek("; "):
                        cur.eat("; ")
                    else:
                        cur.eat(".")
    return out


def quoted_templates(part):
    """The "Telling rows" bullets: name ("key", table): "template"; or
    name: "template"; several per bullet, separated by "; "."""
    out = []
    inside = False
    for line in part:
        if line.startswith("Numbered SMILES"):
            inside = True
            continue
        if inside and line.startswith("Rows:"):
            break
        if not (inside and line.startswith("- ")):
            continue
        text = line[2:]
        # A bullet may hold several "name: template" pieces split by "; ".
        pieces = []
        depth = 0
        start = 0
        in_quote = False
        for i, ch in enumerate(text):
            if ch == '"':
                in_quote = not in_quote
            elif not in_quote and ch == "(":
                depth += 1
            elif not in_quote and ch == ")":
                depth -= 1
            elif not in_quote and depth == 0 and text.startswith("; ", i):
                pieces.append(text[start:i])
                start = i + 2
        pieces.append(text[start:])
        for piece in pieces:
            head, _, tail = piece.partition(': "')
            template = tail[:tail.index('"')]
            name = head.split(" (")[0].strip()
            keys = [k for k in head.split('"')[1::2]]
            out.append([name, keys[0] if keys else "", template])
    return out


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    rings = part_text(lines, "16.148")
    fusion = part_text(lines, "16.144")
    rows = [["# table", "key", "name", "ending", "stem", "row condition", "stem condition", "component"]]
    rows += name_tables(rings)
    seniority = [["# table", "key", "value"]] + seniority_tables(fusion)
    quoted = [["# name", "key (where given)", "numbered SMILES"]] + quoted_templates(rings)
    for name, data in (("ring_name_rows.tsv", rows), ("seniority_rows.tsv", seniority),
                       ("quoted_templates.tsv", quoted)):
        with open(os.path.join(argv[2], name), "w", encoding="utf-8") as f:
            for r in data:
                f.write("\t".join(r) + "\n")


if __name__ == "__main__":
    main(sys.argv)
