#!/usr/bin/env python3
"""Transcribes the functional-class name tables (class words, ester and salt
phrases, collection rules, acid patterns of a carbon, retained ring-based
names and stems) from the Markdown text of the nomenclature description
into flat, fully expanded rows for the tests.

usage: transcribe.py DESCRIPTION.md OUTDIR

Written apart from the library's generator and its inputs: it reads the
description's own wording (tables, prose lists, flag names in backquotes)
and writes one line per class or per name. Flags are written as numbers;
"-" is an empty set.
"""
import os
import re
import sys

FLAGS = {}


def section(lines, title):
    start = next(i for i, l in enumerate(lines) if l.startswith("# Part " + title))
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("# Part ")), len(lines))
    return lines[start:end]


def read_flag_names(lines):
    text = "\n".join(lines)
    m = re.search(r"The flags that the structure-to-name Parts read, by the names they use: (.*?)\. Flags", text)
    for num, name in re.findall(r"(\d+) `(\w+)`", m.group(1)):
        FLAGS[name] = int(num)
    FLAGS["T"] = FLAGS["TraditionalNames"]


def flag_list(names):
    values = sorted({FLAGS[n] for n in names})
    return ",".join(str(v) for v in values) if values else "-"


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def table_after(lines, header):
    """The body rows of the first table whose header line starts with header."""
    i = next(i for i, l in enumerate(lines) if l.startswith(header))
    rows = []
    for line in lines[i + 2:]:
        if not line.startswith("|"):
            break
        rows.append(cells(line))
    return rows


def expand(text):
    out = []
    for part in re.split(r"[;,]\s*", text.strip()):
        part = part.strip()
        if not part:
            continue
        m = re.fullmatch(r"(\d+) and above", part)
        if m:
            out += list(range(int(m.group(1)), 586))
            continue
        m = re.fullmatch(r"(\d+)-(\d+)", part)
        if m:
            out += list(range(int(m.group(1)), int(m.group(2)) + 1))
        else:
            out.append(int(part))
    return out


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


# ---- class words -----------------------------------------------------------

def class_words(part):
    rows = {}
    for c in table_after(part, "| classes | word |"):
        classes = expand(c[0])
        text = c[1]
        if classes[0] == 103:
            for cls, a, b in re.findall(r'(\d+) "([^"]+)"/"([^"]+)"', text):
                rows[int(cls)] = ("16", a, b)
            continue
        if classes[0] == 461:
            set_stems = quoted(text.split("; else")[0])
            other_stems = quoted(text.split("; else")[1].split("; the halides")[0])
            halides = re.search(r"the halides run ([a-z, ]+) within", text).group(1).split(", ")
            for i, cls in enumerate(classes):
                rows[cls] = ("3", set_stems[i // 4] + " " + halides[i % 4], other_stems[i // 4] + " " + halides[i % 4])
            continue
        m = re.match(r"(?:with|if) (.*?)(?::)? (\".*?)(?:; else|, else|; otherwise) (.*)$", text)
        flags = flag_list(re.findall(r"`(\w+)`", m.group(1)))
        when_set = quoted(m.group(2))
        otherwise = quoted(m.group(3))
        if "lambda flag is set" in m.group(3):
            otherwise = [w for w in otherwise if w.startswith("$l")]
        for i, cls in enumerate(classes):
            rows[cls] = (flags, when_set[i], otherwise[i])
    text = "\n".join(part)
    fixed = re.search(r"The fixed words \(code: word\), besides the empty text of class 1: (.*?)\. Every other code", text, re.S).group(1)
    rows[1] = ("-", "", "")
    for item in fixed.split("; "):
        m = re.match(r"(\d+)(?:-(\d+))? (.*)$", item)
        first = int(m.group(1))
        last = int(m.group(2)) if m.group(2) else first
        words = quoted(m.group(3))
        for i, cls in enumerate(range(first, last + 1)):
            rows[cls] = ("-", "", words[i] if len(words) > 1 else words[0])
    return [f"{cls}\t{f}\t{a}\t{b}" for cls, (f, a, b) in sorted(rows.items())]


# ---- ester and salt phrases ------------------------------------------------

def ester_phrases(part):
    text = "\n".join(part)
    out = {}
    for c in table_after(part, "| classes | phrase |"):
        if not c[1].startswith('W + " " + word:'):
            continue
        body = c[1].split("word:", 1)[1]
        for cls, word, flag, other in re.findall(r'(\d+) "([^"]+)"(?: with `(\w+)` else "([^"]+)")?', body):
            if flag:
                out[int(cls)] = ("word", flag_list([flag]), word, "", other, "")
            else:
                out[int(cls)] = ("word", "-", "", "", word, "")

    def pairs(kind, heading):
        body = re.search(re.escape(heading) + r" \(class: [a-z]+ / [a-z]+\): (.*?)\.\n", text, re.S).group(1)
        flag = "-"
        for item in body.split("; "):
            m = re.match(r"(\d+)(?:-(\d+))? (.*)$", item)
            first = int(m.group(1))
            last = int(m.group(2)) if m.group(2) else first
            rest = m.group(3)
            w = re.match(r"with `(\w+)` (.*)$", rest)
            if w:
                flag = flag_list([w.group(1)])
                set_part, other_part = w.group(2).split(", else ")
            elif " or " in rest:
                set_part, other_part = rest.split(" or ")
            else:
                set_part = other_part = None
            if set_part is None:
                a, b = quoted(rest)
                for cls in range(first, last + 1):
                    out[cls] = (kind, "-", "", "", a, b)
                continue
            sp = re.findall(r'"([^"]+)"/"([^"]+)"', set_part)
            op = re.findall(r'"([^"]+)"/"([^"]+)"', other_part)
            for i, cls in enumerate(range(first, last + 1)):
                s = sp[i] if len(sp) > 1 else sp[0]
                o = op[i] if len(op) > 1 else op[0]
                out[cls] = (kind, flag, s[0], s[1], o[0], o[1])

    pairs("acid", "The `AcidEsterPhrase` pairs")
    pairs("carbamate", "The `CarbamateEsterPhrase` pairs")
    return ["\t".join([str(cls)] + list(v)) for cls, v in sorted(out.items())]


# ---- collection rules ------------------------------------------------------

def collection_rules(part):
    out = []
    for row, c in enumerate(table_after(part, "| rule | classes |"), 1):
        names = [n.strip() for n in c[0].split(" / ")]
        lists = [l.strip() for l in c[1].split(" / ")]
        if len(names) != len(lists):
            sys.exit(f"rule row {row}: {len(names)} names, {len(lists)} class lists")
        for name, classes in zip(names, lists):
            out.append(f"{row}\t{name}\t{','.join(str(v) for v in expand(classes))}")
    return out


# ---- acid patterns ---------------------------------------------------------

def acid_patterns(part):
    out = []
    for row, c in enumerate(table_after(part, "| classes | double-bonded | single-bonded |"), 1):
        if " / " in c[0]:
            classes = [int(v) for v in c[0].split(" / ")]
            doubles = c[1].split(" / ") if " / " in c[1] else [c[1]] * len(classes)
            singles = c[2].split(" / ") if " / " in c[2] else [c[2]] * len(classes)
            for cls, d, s in zip(classes, doubles, singles):
                out.append(f"{row}\t{cls}\t{d}\t{s}")
            continue
        paired = re.findall(r"(\w+) \(with (\w+) single-bonded\)", c[1])
        patterns = paired if paired else [(c[1], c[2])]
        for cls in expand(c[0]):
            for d, s in patterns:
                out.append(f"{row}\t{cls}\t{d}\t{s}")
    return out


# ---- retained ring-based names ---------------------------------------------

def condition_of(text):
    """(flags of which any one must be set, flags that must all be clear)."""
    text = text.strip()
    if not text:
        return "-", "-"
    if text == "T":
        return flag_list(["T"]), "-"
    m = re.fullmatch(r"(.*?), (.*) clear", text)
    if m:
        clear = re.findall(r"`(\w+)`|\b(T)\b", m.group(2))
        return flag_list(re.findall(r"`(\w+)`", m.group(1))), flag_list([a or b for a, b in clear])
    m = re.fullmatch(r"`(\w+)` clear", text)
    if m:
        return "-", flag_list([m.group(1)])
    return flag_list(re.findall(r"`(\w+)`", text)), "-"


def entries(text):
    """(locants or None, name, flag or None) in order; a flag "(yes)" or
    "(no)" applies to every entry before it that has none."""
    found = []
    pattern = re.compile(r'(?:(\d+(?:,\d+)*)(?: \([^)]*\))?: )?"([^"]+)"|\((?:all )?(yes|no|unchanged)\)')
    for m in pattern.finditer(text):
        if m.group(3):
            for e in found:
                if e[2] is None:
                    e[2] = m.group(3)
        else:
            found.append([m.group(1), m.group(2), None])
    return found


def name_rows(classes, parents, text, condition, default_flag=None):
    rows = []
    class_groups = classes.split(" / ")
    parent_groups = [quoted(p) for p in parents.split(" / ")]
    name_groups = text.split(" / ")
    n = max(len(class_groups), len(parent_groups), len(name_groups))
    last_locants = None
    groups = []
    for i in range(n):
        cg = class_groups[i] if len(class_groups) > 1 else class_groups[0]
        pg = parent_groups[i] if len(parent_groups) > 1 else parent_groups[0]
        groups.append((cg, pg, entries(name_groups[i] if len(name_groups) > 1 else name_groups[0])))
    # a flag written after the last group applies to earlier groups without one
    trailing = next((e[2] for g in reversed(groups) for e in reversed(g[2]) if e[2]), default_flag)
    for cg, pg, es in groups:
        for locants, name, flag in es:
            if locants is None:
                locants = last_locants
            last_locants = locants
            any_flags, no_flags = condition(pg) if callable(condition) else condition
            for parent in pg:
                rows.append((int(cg), parent, locants, any_flags, no_flags, name, flag or trailing))
    return rows


def retained_names(part):
    rows = []
    benzoyl = None
    for c in table_after(part, "| class | condition | name |"):
        cond, name = c[1], c[2]
        if "-" in c[0]:
            first, last = (int(v) for v in c[0].split("-"))
            if name.startswith('"benzoyl"'):
                suffixes = quoted(name)[1:]
                benzoyl = suffixes
                names = ["benzoyl" + s for s in suffixes]
            else:
                stem = quoted(name)[0]
                names = [stem + s for s in benzoyl]
            for i, cls in enumerate(range(first, last + 1)):
                rows.append((cls, "benzene", "*", *condition_of(cond), names[i], "no"))
            continue
        if " / " in name:
            a, b = quoted(name)
            m = re.fullmatch(r"(.*?) (set|or .*?) / (clear|neither)", cond)
            flags = flag_list(re.findall(r"`(\w+)`", m.group(1) + " " + m.group(2)))
            rows.append((int(c[0]), "benzene", "*", flags, "-", a, "no"))
            rows.append((int(c[0]), "benzene", "*", "-", flags, b, "no"))
            continue
        rows.append((int(c[0]), "benzene", "*", *condition_of(cond), quoted(name)[0], "no"))

    t = (flag_list(["T"]), "-")
    for c in table_after(part, "| class | parent text | locant: name (flag) |"):
        rows += name_rows(c[0], c[1], c[2], t)
    previous_parents = None
    for c in table_after(part, "| class | parent text | pair: name (flag) | condition |"):
        parents = previous_parents if c[1] == "same" else c[1]
        previous_parents = parents
        m = re.fullmatch(r"`(\w+)`; for \"(\w+)\" T clear", c[3])
        if m:
            special = m.group(2)
            cond = lambda pg, f=m.group(1), p=special: (flag_list([f]), flag_list(["T"]) if pg == [p] else "-")
        else:
            cond = condition_of(c[3])
        rows += name_rows(c[0], parents, c[2], cond)
    for c in table_after(part, "| class | parent text | locants: name (flag) |"):
        rows += name_rows(c[0], c[1], c[2], t)
    return ["name\t" + "\t".join(str(v) for v in r) for r in rows]


def retained_stems(part):
    text = "\n".join(part)
    body = re.search(r"\*RetainedRingStem\(count, locants, parent, style\)\.\*\n(.*?)\n\n", text, re.S).group(1)
    rows = []
    for bullet in body.split("\n- "):
        bullet = bullet.lstrip("- ")
        m = re.match(r"(One|Two) attachments?: (.*)$", bullet)
        if not m:
            continue
        count = 1 if m.group(1) == "One" else 2
        common, _, traditional = m.group(2).partition("With `TraditionalNames`:")
        for chunk, base in ((common, "-"), (traditional, flag_list(["T"]))):
            for segment in chunk.split(";"):
                names = quoted(segment)
                if not names:
                    continue
                parent = names[0]
                rest = segment.split('"' + parent + '"', 1)[1]
                tokens = re.findall(r'"([^"]+)"( \(with `TraditionalNames`\))?|(\d+,\d+|\d+)', rest)
                locants, stems = [], []
                for name, with_t, loc in tokens:
                    if loc:
                        locants.append(loc)
                    else:
                        stems.append((name, flag_list(["T"]) if with_t else base))
                if not locants and len(stems) == 1:
                    locants = ["*"]  # any one locant
                for loc, (stem, flags) in zip(locants, stems):
                    rows.append(f"stem\t{count}\t{parent}\t{loc}\t{flags}\t{stem}")
    acyl = re.search(r'with `TraditionalNames`, one attachment and the parent text "([^"]+)" at locant (\d+): "([^"]+)"', text)
    rows.append(f"acyl\t1\t{acyl.group(1)}\t{acyl.group(2)}\t{flag_list(['T'])}\t{acyl.group(3)}")
    return rows


def main():
    source, outdir = sys.argv[1:3]
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    read_flag_names(section(lines, "0.9:"))
    words = section(lines, "16.205:")
    files = {
        "class_words.tsv": ("class, flags of which any selects the first word, first word, word otherwise",
                            class_words(words)),
        "ester_phrases.tsv": ("class, kind, flags, first words (a, b), words otherwise (a, b)",
                              ester_phrases(words)),
        "collection_rules.tsv": ("table row, rule, classes", collection_rules(section(lines, "16.206:"))),
        "acid_patterns.tsv": ("table row, class, double-bonded, single-bonded", acid_patterns(words)),
        "retained_rings.tsv": ("name: class, parent, locants, any flags, clear flags, name, flag; "
                               "stem/acyl: count, parent, locants, any flags, stem",
                               retained_names(section(lines, "16.208:")) + retained_stems(section(lines, "16.208:"))),
    }
    for name, (columns, rows) in files.items():
        with open(os.path.join(outdir, name), "w", encoding="utf-8") as f:
            f.write("# Transcribed by transcribe.py from the nomenclature description.\n")
            f.write("# " + columns + "\n")
            for row in rows:
                f.write(row + "\n")


if __name__ == "__main__":
    main()
