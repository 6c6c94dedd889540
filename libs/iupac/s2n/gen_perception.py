#!/usr/bin/env python3
"""Turns the group-perception tables into C++ arrays.

usage: gen_perception.py atomtypes.txt decisionlists.txt atomtypes.inc decisionlists.inc
                         atomtypecodes.h

atomtypes.txt: per element family a "family" line with the element symbols of
its columns, then its rows (see the file's head). decisionlists.txt: one
decision row per line: pass, centre, conditions, result. The rows of one pass
and centre must stand together, passes and centres ascending. Any violation
stops the build with a message naming the line.

atomtypecodes.h names each atom type after the rows that give it: element
(with Plus/Minus for a charge), X connections, V valence, H implicit
hydrogens and the further test, leaving out what differs between its rows
("N_X2_V3_H1", "O_X1_V2_H1_FirstNbrNotCarbon", "PMinus_V2").
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402

MAX_CODE = 1048
ELEMENTS = {"H": 1, "B": 5, "C": 6, "N": 7, "O": 8, "F": 9, "Al": 13, "Si": 14, "P": 15, "S": 16,
            "Cl": 17, "Ga": 31, "Ge": 32, "As": 33, "Se": 34, "Br": 35, "In": 49, "Sn": 50,
            "Sb": 51, "Te": 52, "I": 53, "Tl": 81, "Pb": 82, "Bi": 83, "Po": 84}
TESTS = {"-": "None", "double1": "OneDoubleBond", "double2": "TwoDoubleBonds",
         "double3": "ThreeDoubleBonds", "triple": "TripleBond",
         "partner-noncarbon": "DoublePartnerNotCarbon", "partner-carbon": "DoublePartnerCarbon",
         "first-noncarbon": "FirstNbrNotCarbon", "first-carbon": "FirstNbrCarbon"}
SETS = {"N6": [20, 21, 27, 28, 29, 38], "N5": [21, 27, 28, 29, 38], "N4": [27, 28, 29, 38]}


def value_range(text, path, number):
    if text == "any":
        return 0, 255
    m = re.fullmatch(r"(\d+)(?:-(\d+))?", text)
    if not m:
        ncgen.fail(path, number, f"not a count or range: {text!r}")
    return int(m.group(1)), int(m.group(2) or m.group(1))


def read_atom_types(path):
    families, rows = [], []
    for number, line in ncgen.data_lines(path):
        fields = line.split("\t")
        if fields[0] == "family":
            symbols = fields[1].split()
            if not 1 <= len(symbols) <= 5 or any(s not in ELEMENTS for s in symbols):
                ncgen.fail(path, number, "a family names one to five known elements")
            families.append([ELEMENTS[s] for s in symbols])
            continue
        if not families or len(fields) != 5 + len(families[-1]):
            ncgen.fail(path, number, "row without a family or with the wrong number of columns")
        charge = int(fields[0])
        connections = value_range(fields[1], path, number)
        valence = int(fields[2])
        hydrogens = value_range(fields[3], path, number)
        if fields[4] not in TESTS:
            ncgen.fail(path, number, f"unknown further test {fields[4]!r}")
        codes = [0 if c == "-" else int(c) for c in fields[5:]]
        if any(not 0 <= c <= 320 for c in codes) or not any(codes):
            ncgen.fail(path, number, "atom types are 1..320")
        rows.append((len(families) - 1, charge, connections, valence, hydrogens, TESTS[fields[4]], codes))
    return families, rows


# The types that the perception gives in code, not by a table row: a lone
# neutral hydrogen, an atom of another element (charged or neutral) and an
# attachment point.
CODE_TYPES = {1: "H_X1_V1_H0", 321: "ChargedOther", 322: "NeutralOther", 323: "AttachmentPoint"}


def type_names(families, rows):
    """(name, code) per atom type, in code order."""
    symbols = {z: s for s, z in ELEMENTS.items()}
    defs = {}
    for family, charge, connections, valence, hydrogens, test, codes in rows:
        for column, code in enumerate(codes):
            if code:
                defs.setdefault(code, []).append(
                    (symbols[families[family][column]], charge, connections, valence, hydrogens, test))

    def span(r):
        if r == (0, 255):
            return "Any"
        return str(r[0]) if r[0] == r[1] else f"{r[0]}to{r[1]}"

    names = dict(CODE_TYPES)
    for code, rows_of in sorted(defs.items()):
        first = rows_of[0]
        same = [all(r[i] == first[i] for r in rows_of) for i in range(6)]
        if not same[0] or code in names:
            ncgen.fail("atomtypes.txt", 0, f"atom type {code} given for two elements")
        parts = [first[0] + ({1: "Plus", -1: "Minus"}.get(first[1], "") if same[1] else "")]
        if same[2]:
            parts.append("X" + span(first[2]))
        if same[3]:
            parts.append(f"V{first[3]}")
        if same[4]:
            parts.append("H" + span(first[4]))
        if same[5] and first[5] != "None":
            parts.append(first[5])
        names[code] = "_".join(parts)
    if len(set(names.values())) != len(names):
        ncgen.fail("atomtypes.txt", 0, "two atom types with the same rows")
    return sorted((name, code) for code, name in names.items())


def write_type_names(path, names):
    out = ["// Generated by gen_perception.py from atomtypes.txt; do not edit.",
           "// The atom types of pass 1 by name: AtomType::N_X2_V3_H1.",
           "#ifndef XQIUPAC_ATOMTYPECODES_GENERATED_H",
           "#define XQIUPAC_ATOMTYPECODES_GENERATED_H",
           "",
           "namespace XqIUPAC {",
           "namespace AtomType {",
           "enum : int {"]
    out.extend(f"  {name} = {code}," for name, code in sorted(names, key=lambda nc: nc[1]))
    out += ["};", "}  // namespace AtomType", "}  // namespace XqIUPAC", "",
            "#endif  // XQIUPAC_ATOMTYPECODES_GENERATED_H"]
    ncgen.write_if_changed(path, "\n".join(out) + "\n")


COND = re.compile(r"n\(([\w,]+)\)([=>])(\d+)|one\(([\d,]+)\)|dbl\(([\d,]+)\)|trp\(([\d,]+)\)|(cc)")


def codes_of(text, path, number):
    out = []
    for item in text.split(","):
        if item in SETS:
            out += SETS[item]
        elif item.isdigit() and 0 < int(item) <= MAX_CODE:
            out.append(int(item))
        else:
            ncgen.fail(path, number, f"not a code or code set: {item!r}")
    return out


def read_decisions(path):
    rows = []
    for number, fields in ncgen.tab_rows(path, 4):
        pass_, centre = int(fields[0]), int(fields[1])
        if pass_ not in (2, 3, 4) or not 0 < centre <= MAX_CODE:
            ncgen.fail(path, number, "pass 2..4 and a centre code 1..1048")
        if rows and (pass_, centre) < (rows[-1][0], rows[-1][1]):
            ncgen.fail(path, number, "rows out of pass and centre order")
        terms = []
        for word in fields[2].split():
            m = COND.fullmatch(word)
            if not m:
                ncgen.fail(path, number, f"unknown condition {word!r}")
            if m.group(1):
                kind = "CountEquals" if m.group(2) == "=" else "CountAbove"
                terms.append((kind, int(m.group(3)), codes_of(m.group(1), path, number)))
            elif m.group(4):
                terms.append(("AnyOnce", 0, codes_of(m.group(4), path, number)))
            elif m.group(5):
                terms.append(("DoublePartner", 0, codes_of(m.group(5), path, number)))
            elif m.group(6):
                terms.append(("TriplePartner", 0, codes_of(m.group(6), path, number)))
            else:
                terms.append(("DoubleToCarbon", 0, []))
        result = -1 if fields[3] == "keep" else int(fields[3])
        if not -1 <= result <= MAX_CODE or result == 0:
            ncgen.fail(path, number, f"bad result {fields[3]!r}")
        rows.append((pass_, centre, terms, result))
    return rows


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    families, type_rows = read_atom_types(sys.argv[1])
    write_type_names(sys.argv[5], type_names(families, type_rows))
    decisions = read_decisions(sys.argv[2])

    out = ["// Generated by gen_perception.py from atomtypes.txt; do not edit.", ""]
    out.append(f"inline constexpr int kAtomFamilyCount = {len(families)};")
    out.append(f"inline constexpr std::uint8_t kFamilyElements[{len(families)}][5] = {{")
    out.extend("    {" + ", ".join(str(e) for e in (f + [0] * (5 - len(f)))) + "}," for f in families)
    out.append("};")
    out.append(f"inline constexpr int kAtomTypeRowCount = {len(type_rows)};")
    out.append(f"inline constexpr AtomTypeRow kAtomTypeRows[{len(type_rows)}] = {{")
    for family, charge, (c0, c1), valence, (h0, h1), test, codes in type_rows:
        codes = codes + [0] * (5 - len(codes))
        out.append(f"    {{{family}, {charge}, {c0}, {c1}, {valence}, {h0}, {h1}, FurtherTest::{test}, "
                   f"{{{', '.join(map(str, codes))}}}}},")
    out.append("};")
    ncgen.write_if_changed(sys.argv[3], "\n".join(out) + "\n")

    term_defs, codes_flat, row_defs = [], [], []
    for pass_, centre, terms, result in decisions:
        row_defs.append((pass_, centre, len(term_defs), len(terms), result))
        for kind, value, codes in terms:
            term_defs.append((kind, value, len(codes_flat), len(codes)))
            codes_flat += codes
    begin = []
    for pass_ in (2, 3, 4):
        for code in range(MAX_CODE + 2):
            begin.append(next((i for i, r in enumerate(row_defs) if (r[0], r[1]) >= (pass_, code)), len(row_defs)))
    out = ["// Generated by gen_perception.py from decisionlists.txt; do not edit.", ""]
    out.append(f"inline constexpr int kDecisionRowCount = {len(row_defs)};")
    out.append(f"inline constexpr DecisionRow kDecisionRows[{len(row_defs)}] = {{")
    out.extend(f"    {{{p}, {c}, {ft}, {tn}, {r}}}," for p, c, ft, tn, r in row_defs)
    out.append("};")
    out.append(f"inline constexpr DecisionTerm kDecisionTerms[{len(term_defs)}] = {{")
    out.extend(f"    {{TermKind::{k}, {v}, {fc}, {cn}}}," for k, v, fc, cn in term_defs)
    out.append("};")
    out.append(f"inline constexpr std::uint16_t kDecisionCodes[{len(codes_flat)}] = {{")
    out.append(ncgen.c_list(codes_flat))
    out.append("};")
    out.append("// Rows of pass p and centre c: kDecisionBegin[p - 2][c] up to [p - 2][c + 1].")
    out.append(f"inline constexpr std::uint16_t kDecisionBegin[3][{MAX_CODE + 2}] = {{")
    for i in range(3):
        out.append("  {")
        out.append(ncgen.c_list(begin[i * (MAX_CODE + 2):(i + 1) * (MAX_CODE + 2)]))
        out.append("  },")
    out.append("};")
    ncgen.write_if_changed(sys.argv[4], "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
