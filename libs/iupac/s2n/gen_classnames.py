#!/usr/bin/env python3
"""Turns the functional-class name tables into C++ rows.

usage: gen_classnames.py functionalclasses.txt classwords.txt esterphrases.txt
                         collectionrules.txt acidcarbon.txt retainedrings.txt
                         output.inc

Each input describes its own line format in its header comment. The tables
name classes by their name in code (functionalclasses.txt), one row per class;
a class name that no class has, a class given twice in one table, a list whose
word count does not fit, an unknown rule or element stops the build with a
message naming the line.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cmake"))
import ncgen  # noqa: E402
from gen_functionalclasses import class_ids, class_refs  # noqa: E402

ELEMENTS = {"any": 0, "N": 7, "O": 8, "S": 16, "Se": 34, "Te": 52}
RULES = {
    "others": "CollectOthers",
    "stereo-others": "CollectStereoOthers",
    "ester-links": "CollectEsterLinks",
    "s-link": "CollectSulfurLink",
    "se-link": "CollectSeleniumLink",
    "te-link": "CollectTelluriumLink",
    "n": "CollectNitrogen",
    "n-double": "CollectNitrogenDouble",
    "n-bare": "CollectNitrogenBare",
    "amidic-acid": "CollectAmidicAcid",
    "carbamate-ester": "CollectCarbamateEster",
    "peroxy-ester-n": "CollectPeroxyEsterNitrogen",
    "chalcogen-ester": "CollectChalcogenEster",
    "imidic-ester": "CollectImidicEster",
    "peroxy-ester": "CollectPeroxyEster",
    "urea": "CollectUrea",
    "isourea": "CollectIsourea",
    "amidine": "CollectAmidine",
    "guanidine": "CollectGuanidine",
    "nitro-amide": "CollectNitroAmide",
    "hydroxylamine": "CollectHydroxylamine",
    "hydrazine": "CollectHydrazine",
    "diazene": "CollectDiazene",
}
CLASSES = {}


def lines_of(path):
    for number, line in ncgen.data_lines(path):
        yield number, line.split("\t")


def c_text(text):
    return "nullptr" if text is None else ncgen.c_bytes_literal(text.encode("utf-8"))


def classes_of(path, number, text):
    """The classes a field names: 'Carboxylate, Thioate' -> [4, 6]."""
    classes = class_refs(text, CLASSES, path, number)
    if not classes:
        ncgen.fail(path, number, "no class named")
    return classes


def runs(classes):
    """Consecutive classes as (first, last) runs, in the order written."""
    out = []
    for cls in classes:
        if out and out[-1][1] + 1 == cls:
            out[-1] = (out[-1][0], cls)
        else:
            out.append((cls, cls))
    return out


def flag_mask(path, number, text):
    if text == "-":
        return 0
    mask = 0
    for flag in text.split(","):
        if not flag.isdigit() or not 1 <= int(flag) <= 19:
            ncgen.fail(path, number, f"bad style flag {flag!r}")
        mask |= 1 << int(flag)
    return mask


def spread(path, number, words, count):
    """One word per class of a range: a single word serves all."""
    parts = [w.strip() for w in words.split(" | ")] if words else [""]
    if len(parts) == 1:
        return parts * count
    if len(parts) != count:
        ncgen.fail(path, number, f"{len(parts)} words for {count} classes")
    return parts


def class_words(path):
    rows = {}
    for number, fields in lines_of(path):
        if len(fields) not in (3, 4):
            ncgen.fail(path, number, "expected three or four fields")
        classes = classes_of(path, number, fields[0])
        mask = flag_mask(path, number, fields[1])
        if (mask == 0) != (len(fields) == 3):
            ncgen.fail(path, number, "a condition needs two words, no condition one")
        count = len(classes)
        firsts = spread(path, number, fields[2], count)
        others = spread(path, number, fields[3], count) if len(fields) == 4 else [None] * count
        for i, cls in enumerate(classes):
            if cls in rows:
                ncgen.fail(path, number, f"class {cls} given twice")
            when_set, otherwise = (None, firsts[i]) if mask == 0 else (firsts[i], others[i])
            lam = 0
            m = re.fullmatch(r"lambda (\d) (\S+)", otherwise)
            if m:
                lam, otherwise = int(m.group(1)), m.group(2)
            rows[cls] = (mask, lam, when_set, otherwise)
    out = ["inline constexpr ClassWordRow kClassWordRows[] = {"]
    for cls in sorted(rows):
        mask, lam, when_set, otherwise = rows[cls]
        out.append(f"    {{{cls}, {mask:#x}u, {lam}, {c_text(when_set)}, {c_text(otherwise)}}},")
    out.append("};")
    return out


def ester_phrases(path):
    kinds = {"word": "PhraseWord", "acid": "PhraseAcid", "carbamate": "PhraseCarbamate"}
    rows = {}
    for number, fields in lines_of(path):
        if len(fields) not in (4, 5) or fields[0] not in kinds:
            ncgen.fail(path, number, "expected a kind and three or four fields")
        kind = fields[0]
        classes = classes_of(path, number, fields[1])
        mask = flag_mask(path, number, fields[2])
        if (mask == 0) != (len(fields) == 4):
            ncgen.fail(path, number, "a condition needs two words, no condition one")
        count = len(classes)
        groups = [spread(path, number, f, count) for f in fields[3:]]

        def pair(text):
            if kind == "word":
                if "/" in text:
                    ncgen.fail(path, number, "a word phrase takes one word")
                return text, None
            parts = text.split("/")
            if len(parts) != 2 or not all(parts):
                ncgen.fail(path, number, f"expected two words in {text!r}")
            return parts[0], parts[1]

        for i, cls in enumerate(classes):
            if cls in rows:
                ncgen.fail(path, number, f"class {cls} given twice")
            first_pair = pair(groups[0][i])
            other_pair = pair(groups[1][i]) if len(groups) == 2 else first_pair
            if mask == 0:
                first_pair = (None, None)
            rows[cls] = (kinds[kind], mask, first_pair, other_pair)
    out = ["inline constexpr EsterPhraseRow kEsterPhraseRows[] = {"]
    for cls in sorted(rows):
        kind, mask, (sa, sb), (oa, ob) = rows[cls]
        out.append(f"    {{{cls}, {kind}, {mask:#x}u, {c_text(sa)}, {c_text(sb)}, {c_text(oa)}, {c_text(ob)}}},")
    out.append("};")
    return out


def collection_rules(path):
    ranges = []
    owner = {}
    row = 0
    for number, fields in lines_of(path):
        if len(fields) != 2:
            ncgen.fail(path, number, "expected two fields")
        row += 1
        names = [n.strip() for n in fields[0].split(" / ")]
        lists = [l.strip() for l in fields[1].split(" / ")]
        if len(names) != len(lists):
            ncgen.fail(path, number, "one class list per rule")
        for name, text in zip(names, lists):
            if name not in RULES:
                ncgen.fail(path, number, f"unknown rule {name!r}")
            classes = classes_of(path, number, text)
            for cls in classes:
                if cls in owner:
                    ncgen.fail(path, number, f"class {cls} already has a rule")
                owner[cls] = name
            for first, last in runs(classes):
                ranges.append((row, RULES[name], first, last))
    out = ["inline constexpr CollectionRuleRange kCollectionRuleRanges[] = {"]
    for row, rule, first, last in ranges:
        out.append(f"    {{{row}, {rule}, {first}, {last}}},")
    out.append("};")
    return out


def acid_carbon(path):
    patterns = []
    seen = set()
    row = 0
    for number, fields in lines_of(path):
        if len(fields) != 3:
            ncgen.fail(path, number, "expected three fields")
        row += 1
        doubles = [d.strip() for d in fields[1].split(" / ")]
        singles = [s.strip() for s in fields[2].split(" / ")]
        for e in doubles + singles:
            if e not in ELEMENTS:
                ncgen.fail(path, number, f"unknown element {e!r}")
        if " / " in fields[0]:
            classes = [c for part in fields[0].split(" / ") for c in classes_of(path, number, part)]
            n = len(classes)
            doubles = doubles * n if len(doubles) == 1 else doubles
            singles = singles * n if len(singles) == 1 else singles
            if len(doubles) != n or len(singles) != n:
                ncgen.fail(path, number, "one pattern per class")
            per_class = [(c, [(doubles[i], singles[i])]) for i, c in enumerate(classes)]
        else:
            if len(doubles) != len(singles):
                ncgen.fail(path, number, "alternatives come in pairs")
            alternatives = list(zip(doubles, singles))
            per_class = [(c, alternatives) for c in classes_of(path, number, fields[0])]
        for cls, alternatives in per_class:
            if cls in seen:
                ncgen.fail(path, number, f"class {cls} given twice")
            seen.add(cls)
            for d, s in alternatives:
                patterns.append((row, cls, ELEMENTS[d], ELEMENTS[s]))
    patterns.sort(key=lambda p: (p[1], p[0]))
    out = ["inline constexpr AcidCarbonPattern kAcidCarbonPatterns[] = {"]
    for row, cls, d, s in patterns:
        out.append(f"    {{{row}, {cls}, {d}, {s}}},")
    out.append("};")
    return out


def condition_masks(path, number, text):
    if text == "-":
        return 0, 0
    if text == "T":
        return 1 << 3, 0
    any_mask = none_mask = 0
    for term in text.split():
        if term.startswith("!"):
            none_mask |= flag_mask(path, number, term[1:])
        else:
            any_mask |= flag_mask(path, number, term.replace("|", ","))
    return any_mask, none_mask


def locant_field(path, number, text):
    if text == "*":
        return 0, []
    values = [int(v) for v in text.split(",")]
    if not 1 <= len(values) <= 4:
        ncgen.fail(path, number, f"bad locants {text!r}")
    if len(values) >= 3 and values != sorted(values):
        ncgen.fail(path, number, "three or four locants go in ascending order")
    return len(values), values


def retained_rings(path):
    flags = {"keep": "LocantsKeep", "no": "LocantsNo", "yes": "LocantsYes"}
    rows = []
    for number, fields in lines_of(path):
        kind = fields[0]
        if kind == "name":
            if len(fields) != 7 or fields[6] not in flags:
                ncgen.fail(path, number, "expected seven fields")
            classes = classes_of(path, number, fields[1])
            names = spread(path, number, fields[5], len(classes))
            keys = list(zip(classes, names))
            flag = flags[fields[6]]
        elif kind in ("stem", "acyl"):
            if len(fields) != 6 or fields[1] not in ("1", "2"):
                ncgen.fail(path, number, "expected six fields")
            keys = [(int(fields[1]), fields[5])]
            flag = "LocantsKeep"
        else:
            ncgen.fail(path, number, f"unknown row kind {kind!r}")
        count, values = locant_field(path, number, fields[3])
        any_mask, none_mask = condition_masks(path, number, fields[4])
        kind_name = {"name": "RetainedClassName", "stem": "RetainedStem", "acyl": "RetainedAcyl"}[kind]
        locants = ", ".join(str(v) for v in (values + [0, 0, 0, 0])[:4])
        for key, text in keys:
            for parent in fields[2].split(" | "):
                rows.append(f"    {{{kind_name}, {key}, {c_text(parent.strip())}, {count}, {{{locants}}}, "
                            f"{any_mask:#x}u, {none_mask:#x}u, {c_text(text)}, {flag}}},")
    return ["inline constexpr RetainedRingRow kRetainedRingRows[] = {"] + rows + ["};"]


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    classes, words, phrases, rules, acids, rings, output = sys.argv[1:]
    CLASSES.update(class_ids(classes))
    out = ["// Generated by gen_classnames.py from the checked-in tables; do not edit.", ""]
    for part in (class_words(words), ester_phrases(phrases), collection_rules(rules),
                 acid_carbon(acids), retained_rings(rings)):
        out += part + [""]
    ncgen.write_if_changed(output, "\n".join(out))


if __name__ == "__main__":
    main()
