#!/usr/bin/env python3
"""Turns the ring name tables, their numbered templates and the seniority
tables of fusion components into C++ rows.

usage: gen_ringnames.py ringnames.txt ringtemplates.tsv ringseniority.txt output.inc

The inputs describe their line formats in their header comments. An unknown
table, a malformed row, rows of one key that are not consecutive, a template
for a row that does not exist or a row given two templates, and a template
outside the two Complex tables stop the build with a message naming the line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

NAME_TABLES = ["SimpleRingName", "SimpleParentName", "ComplexRingName", "ComplexParentName"]
TEMPLATED = {"ComplexRingName", "ComplexParentName"}
SENIORITY_TABLES = ["RingSizesTable", "FusionPriority1", "FusionPriority2"]
PROVENANCE = {"quoted", "readers", "opsin", "dual"}


def blocks(path, known):
    """(table, line number, fields) for every row line, by "[Table]" blocks."""
    table = None
    seen = set()
    for number, line in ncgen.data_lines(path):
        if line.startswith("["):
            table = line.strip("[]")
            if table not in known or table in seen:
                ncgen.fail(path, number, f"unknown or repeated table {line!r}")
            seen.add(table)
            continue
        if table is None:
            ncgen.fail(path, number, "row before the first table")
        yield table, number, line.split("\t")
    missing = [t for t in known if t not in seen]
    if missing:
        ncgen.fail(path, 0, f"missing tables {missing}")


def condition(path, number, text):
    try:
        value = int(text)
    except ValueError:
        ncgen.fail(path, number, f"bad condition {text!r}")
    if not -32768 <= value <= 32767:
        ncgen.fail(path, number, f"condition out of range {text!r}")
    return value


def read_names(path):
    tables = {t: [] for t in NAME_TABLES}
    for table, number, f in blocks(path, NAME_TABLES):
        if len(f) != 7 or not f[0] or not f[1]:
            ncgen.fail(path, number, "a row has seven fields: key, name, ending, stem, conditions, component")
        key, name, ending, stem = f[0], f[1], f[2], f[3]
        if f[6] not in ("0", "1"):
            ncgen.fail(path, number, f"bad component byte {f[6]!r}")
        rows = tables[table]
        if rows and rows[-1]["key"] != key and any(r["key"] == key for r in rows):
            ncgen.fail(path, number, f"rows of {key} are not consecutive")
        rows.append({
            "key": key, "name": name,
            "ending": None if ending == "-" else ending,
            "stem": None if stem == "-" else stem,
            "condition": condition(path, number, f[4]),
            "stemCondition": condition(path, number, f[5]),
            "component": int(f[6]), "numbered": None, "line": number,
        })
    return tables


def add_templates(path, tables):
    for number, line in ncgen.data_lines(path):
        fields = line.split("\t")
        if len(fields) not in (5, 6):
            ncgen.fail(path, number, "a template line has five fields and the parent's name")
        table, key, which, numbered, provenance = fields[:5]
        if table not in TEMPLATED:
            ncgen.fail(path, number, f"no templates in table {table!r}")
        if provenance not in PROVENANCE:
            ncgen.fail(path, number, f"unknown provenance {provenance!r}")
        if not numbered:
            ncgen.fail(path, number, "empty template")
        rows = [r for r in tables[table] if r["key"] == key]
        if not rows:
            ncgen.fail(path, number, f"{table} has no key {key}")
        if which == "*":
            chosen = rows
        else:
            try:
                chosen = [rows[int(i) - 1] for i in which.split(",")]
                if any(int(i) < 1 for i in which.split(",")):
                    raise IndexError
            except (ValueError, IndexError):
                ncgen.fail(path, number, f"bad row list {which!r} for {key}")
        for row in chosen:
            if row["numbered"] is not None:
                ncgen.fail(path, number, f"{table} row of {key} given two templates")
            row["numbered"] = numbered


def read_seniority(path):
    tables = {t: [] for t in SENIORITY_TABLES}
    for table, number, f in blocks(path, SENIORITY_TABLES):
        if len(f) != 2 or not f[0]:
            ncgen.fail(path, number, "a row is key <TAB> value")
        try:
            value = int(f[1])
        except ValueError:
            ncgen.fail(path, number, f"bad value {f[1]!r}")
        tables[table].append((f[0], value))
    return tables


def text(value):
    return "nullptr" if value is None else ncgen.c_bytes_literal(value.encode("utf-8"))


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    names = read_names(argv[1])
    add_templates(argv[2], names)
    seniority = read_seniority(argv[3])
    out = ["// Generated by gen_ringnames.py from ringnames.txt, ringtemplates.tsv and",
           "// ringseniority.txt; do not edit.", ""]
    for table in NAME_TABLES:
        out.append(f"const RingNameRow {table}[] = {{")
        for r in names[table]:
            out.append(f"    {{{text(r['key'])}, {text(r['name'])}, {text(r['ending'])}, {text(r['stem'])}, "
                       f"{r['condition']}, {r['stemCondition']}, {r['component']}, {text(r['numbered'])}}},")
        out.append("    {nullptr, nullptr, nullptr, nullptr, 0, 0, 0, nullptr},")
        out.append("};")
        out.append(f"constexpr std::size_t k{table}Rows = {len(names[table])};")
        out.append("")
    for table in SENIORITY_TABLES:
        out.append(f"const RingSeniorityRow {table}[] = {{")
        for key, value in seniority[table]:
            out.append(f"    {{{text(key)}, {value}}},")
        out.append("    {nullptr, 0},")
        out.append("};")
        out.append(f"constexpr std::size_t k{table}Rows = {len(seniority[table])};")
        out.append("")
    ncgen.write_if_changed(argv[4], "\n".join(out))


if __name__ == "__main__":
    main(sys.argv)
