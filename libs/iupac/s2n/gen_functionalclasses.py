#!/usr/bin/env python3
"""Turns the characteristic-group class tables into C++ arrays.

usage: gen_functionalclasses.py functionalclasses.txt classstyles.txt
                                classmembers.txt classnaming.txt classplacement.txt
                                output.inc classcodes.h

functionalclasses.txt: one line per class, in class order from 0:
    N "label"[ [Key]]: codes[; by style: codes]      (codes: "a, b to c", or "—")
    The class's name in code (classcodes.h, GroupClass::Key) is the key, or
    else the label in CamelCase ("thioic O-acid": ThioicOAcid) where no other
    row has that label; a label that several rows share names none of them.
classstyles.txt: codes <TAB> flags (any of) <TAB> classes when set <TAB>
    classes otherwise; one class stands for all codes of the row.
classmembers.txt: atom types <TAB> classes.
classnaming.txt: classes ["<TAB>if flag N"].
classplacement.txt: class name <TAB> "terminal" or "on atoms" (classcodes.h:
    kClassPlacement, by class).
Any inconsistency (a code of two classes, a style code missing from the
class list or listed there without "by style") stops the build.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

MAX_CODE = 1048
MAX_CLASS = 585


def numbers(text, path, number):
    """'1, 4 to 6' -> [1, 4, 5, 6]; '—' -> []."""
    text = text.strip()
    if text in ("", "—"):
        return []
    out = []
    for item in text.split(","):
        item = item.strip()
        m = re.fullmatch(r"(\d+)(?: to (\d+))?", item)
        if not m:
            ncgen.fail(path, number, f"not a number or range: {item!r}")
        first = int(m.group(1))
        last = int(m.group(2)) if m.group(2) else first
        if last < first:
            ncgen.fail(path, number, f"empty range {item!r}")
        out.extend(range(first, last + 1))
    return out


def camel_case(label):
    """'thioic O-acid' -> 'ThioicOAcid'."""
    return "".join(word[:1].upper() + word[1:] for word in re.split(r"[^A-Za-z0-9]+", label) if word)


def class_names(labels, keys, lines, path):
    """The class names in code: (name, class) in class order."""
    shared = {label for label in labels if labels.count(label) > 1}
    names, seen = [], {}
    for cls, (label, key, line) in enumerate(zip(labels, keys, lines)):
        name = key or (camel_case(label) if label not in shared else "")
        if not name:
            continue
        if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", name) or name in seen:
            ncgen.fail(path, line, f"class {cls}: name {name!r} not an identifier or also class {seen.get(name)}")
        seen[name] = cls
        names.append((name, cls))
    return names


def read_classes(path):
    labels, keys, lines, fixed, by_style = [], [], [], {}, {}
    for number, line in ncgen.data_lines(path):
        m = re.fullmatch(r'(\d+) "([^"\\]*)"(?: \[([A-Za-z0-9]+)\])?: (.*)', line)
        if not m:
            ncgen.fail(path, number, "expected: N \"label\"[ [Key]]: codes")
        cls = int(m.group(1))
        if cls != len(labels):
            ncgen.fail(path, number, f"class {cls} out of order")
        labels.append(m.group(2))
        keys.append(m.group(3) or "")
        lines.append(number)
        rest = m.group(4)
        styled = ""
        if "by style:" in rest:
            rest, styled = rest.split("by style:")
            rest = rest.rstrip().rstrip(";")
        for code in numbers(rest, path, number):
            if not 2 <= code <= MAX_CODE or code in fixed:
                ncgen.fail(path, number, f"code {code} out of range or given twice")
            fixed[code] = cls
        for code in numbers(styled, path, number):
            by_style.setdefault(code, set()).add(cls)
    if len(labels) != MAX_CLASS + 1:
        ncgen.fail(path, len(labels), f"{len(labels)} classes, expected {MAX_CLASS + 1}")
    return labels, class_names(labels, keys, lines, path), fixed, by_style


def read_styles(path, fixed, by_style):
    rows = []
    seen = {}
    for number, fields in ncgen.tab_rows(path, 4):
        codes = numbers(fields[0], path, number)
        flags = numbers(fields[1], path, number)
        when = numbers(fields[2], path, number)
        other = numbers(fields[3], path, number)
        if len(when) == 1:
            when = when * len(codes)
        if len(other) == 1:
            other = other * len(codes)
        if len(when) != len(codes) or len(other) != len(codes) or not flags:
            ncgen.fail(path, number, "classes do not pair up with the codes")
        if any(not 1 <= f <= 19 for f in flags):
            ncgen.fail(path, number, "style flags are 1..19")
        for code, a, b in zip(codes, when, other):
            if code in fixed or code in seen:
                ncgen.fail(path, number, f"code {code} has a fixed class or a second row")
            listed = by_style.get(code, set())
            if listed != {c for c in (a, b) if c != 0}:
                ncgen.fail(path, number, f"code {code}: classes {a}/{b} but the class list says {sorted(listed)}")
            seen[code] = len(rows)
        rows.append((codes, flags, when, other))
    missing = set(by_style) - set(seen)
    if missing:
        ncgen.fail(path, 0, f"codes listed by style without a row: {sorted(missing)}")
    return rows


def read_members(path):
    rows = []
    for number, fields in ncgen.tab_rows(path, 2):
        types = numbers(fields[0], path, number)
        classes = numbers(fields[1], path, number)
        if not types or not classes or max(classes) > MAX_CLASS or max(types) > 320:
            ncgen.fail(path, number, "empty or out-of-range row")
        rows.append((types, classes))
    pairs = sorted({(c, t) for types, classes in rows for c in classes for t in types})
    return rows, pairs


def read_naming(path):
    naming = [0] * (MAX_CLASS + 1)
    for number, line in ncgen.data_lines(path):
        fields = line.split("\t")
        value = 1
        if len(fields) == 2:
            m = re.fullmatch(r"if flag (\d+)", fields[1])
            if not m:
                ncgen.fail(path, number, "expected 'if flag N'")
            value = 100 + int(m.group(1))
        for cls in numbers(fields[0], path, number):
            if cls > MAX_CLASS or naming[cls]:
                ncgen.fail(path, number, f"class {cls} out of range or given twice")
            naming[cls] = value
    return naming


PLACEMENTS = {"terminal": "Terminal", "on atoms": "OnAtoms"}


def read_placement(path, names):
    """The placement of each class's suffix group, by class; names unknown stop the build."""
    by_name = dict(names)
    placement = ["None"] * (MAX_CLASS + 1)
    for number, fields in ncgen.tab_rows(path, 2):
        if fields[0] not in by_name:
            ncgen.fail(path, number, f"no class named {fields[0]!r}")
        if fields[1] not in PLACEMENTS:
            ncgen.fail(path, number, f"placement is one of {sorted(PLACEMENTS)}")
        cls = by_name[fields[0]]
        if placement[cls] != "None":
            ncgen.fail(path, number, f"{fields[0]} listed twice")
        placement[cls] = PLACEMENTS[fields[1]]
    return placement


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    (classes_path, styles_path, members_path, naming_path, placement_path, out_path,
     names_path) = sys.argv[1:]
    labels, names, fixed, by_style = read_classes(classes_path)
    placement = read_placement(placement_path, names)
    styles = read_styles(styles_path, fixed, by_style)
    member_rows, member_pairs = read_members(members_path)
    naming = read_naming(naming_path)

    out = ["// Generated by gen_functionalclasses.py from the class tables; do not edit.", ""]
    out.append(f"inline constexpr const char* kClassLabels[{len(labels)}] = {{")
    out.extend(f"    {ncgen.c_bytes_literal(label.encode('utf-8'))}," for label in labels)
    out.append("};")
    fixed_table = [fixed.get(code, 0) for code in range(MAX_CODE + 1)]
    out.append(f"inline constexpr std::uint16_t kFixedClassOfCode[{MAX_CODE + 1}] = {{")
    out.append(ncgen.c_list(fixed_table))
    out.append("};")

    # The style rows as written, and per code its row (1-based, 0 none) and classes.
    codes_flat, flags_flat, when_flat, other_flat, row_defs = [], [], [], [], []
    style_of_code = [(0, 0, 0)] * (MAX_CODE + 1)
    for index, (codes, flags, when, other) in enumerate(styles):
        row_defs.append((len(codes_flat), len(codes), len(flags_flat), len(flags)))
        for code, a, b in zip(codes, when, other):
            style_of_code[code] = (index + 1, a, b)
        codes_flat += codes
        when_flat += when
        other_flat += other
        flags_flat += flags
    out.append(f"inline constexpr int kStyleRowCount = {len(styles)};")
    out.append(f"inline constexpr StyleRowDef kStyleRows[{len(styles)}] = {{")
    out.extend(f"    {{{a}, {n}, {fa}, {fn}}}," for a, n, fa, fn in row_defs)
    out.append("};")
    for name, values in (("kStyleRowCodes", codes_flat), ("kStyleRowWhenSet", when_flat),
                         ("kStyleRowOtherwise", other_flat), ("kStyleRowFlags", flags_flat)):
        out.append(f"inline constexpr std::uint16_t {name}[{len(values)}] = {{")
        out.append(ncgen.c_list(values))
        out.append("};")
    out.append(f"inline constexpr StyleCodeEntry kStyleOfCode[{MAX_CODE + 1}] = {{")
    out.extend(f"    {{{r}, {a}, {b}}}," for r, a, b in style_of_code)
    out.append("};")

    types_flat, classes_flat, mrows = [], [], []
    for types, classes in member_rows:
        mrows.append((len(types_flat), len(types), len(classes_flat), len(classes)))
        types_flat += types
        classes_flat += classes
    out.append(f"inline constexpr int kMemberRowCount = {len(member_rows)};")
    out.append(f"inline constexpr MemberRowDef kMemberRows[{len(member_rows)}] = {{")
    out.extend(f"    {{{a}, {n}, {ca}, {cn}}}," for a, n, ca, cn in mrows)
    out.append("};")
    for name, values in (("kMemberRowTypes", types_flat), ("kMemberRowClasses", classes_flat)):
        out.append(f"inline constexpr std::uint16_t {name}[{len(values)}] = {{")
        out.append(ncgen.c_list(values))
        out.append("};")
    packed = [(c << 16) | t for c, t in member_pairs]
    out.append(f"// (class << 16) | atom type, ascending.")
    out.append(f"inline constexpr std::uint32_t kMemberPairs[{len(packed)}] = {{")
    out.append(ncgen.c_list(packed, 8))
    out.append("};")
    out.append(f"// 0 no, 1 yes, 100 + N only with style flag N.")
    out.append(f"inline constexpr std::uint8_t kClassNaming[{MAX_CLASS + 1}] = {{")
    out.append(ncgen.c_list(naming, 20))
    out.append("};")
    ncgen.write_if_changed(out_path, "\n".join(out) + "\n")
    write_names(names_path, names, placement)


def write_names(path, names, placement):
    """The class names as constants: a class that the table does not name has none."""
    out = ["// Generated by gen_functionalclasses.py from functionalclasses.txt; do not edit.",
           "// The characteristic-group classes by name: GroupClass::CarboxylicAcid.",
           "#ifndef XQIUPAC_CLASSCODES_GENERATED_H",
           "#define XQIUPAC_CLASSCODES_GENERATED_H",
           "",
           "namespace XqIUPAC {",
           "namespace GroupClass {",
           "enum : int {"]
    out.extend(f"  {name} = {cls}," for name, cls in names)
    out += ["};", "}  // namespace GroupClass", "",
            "// Where the suffix of a class puts its group on a chain (classplacement.txt).",
            "enum class ClassPlacement : unsigned char { None, Terminal, OnAtoms };",
            f"inline constexpr ClassPlacement kClassPlacement[{len(placement)}] = {{"]
    for start in range(0, len(placement), 4):
        out.append("    " + " ".join(f"ClassPlacement::{p}," for p in placement[start:start + 4]))
    out += ["};", "", "}  // namespace XqIUPAC", "",
            "#endif  // XQIUPAC_CLASSCODES_GENERATED_H"]
    ncgen.write_if_changed(path, "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
