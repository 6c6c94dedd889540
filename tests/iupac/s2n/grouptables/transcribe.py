#!/usr/bin/env python3
"""Transcribes the characteristic-group tables from the Markdown text of the
nomenclature description into flat, fully expanded rows for the tests.

usage: transcribe.py DESCRIPTION.md OUTDIR

Written apart from the library's table generators and their inputs: it reads
the description's own wording (ranges written "a to b", style conditions named
by flag names) and writes one expanded line per entry.
"""
import re
import sys


def expand(text):
    values = []
    for part in re.split(r",\s*|\s+and\s+", text.strip()):
        part = part.strip()
        if not part or part == "—":
            continue
        m = re.match(r"^(\d+)\s+to\s+(\d+)$", part)
        if m:
            values += list(range(int(m.group(1)), int(m.group(2)) + 1))
        else:
            values.append(int(part))
    return values


def section(lines, title):
    start = next(i for i, l in enumerate(lines) if l.startswith("# Part " + title))
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("# Part "))
    return lines[start:end]


def flag_names(lines):
    text = "\n".join(lines)
    m = re.search(r"The flags that the structure-to-name Parts read, by the names they use: (.*?)\. Flags", text)
    return {name: int(num) for num, name in re.findall(r"(\d+) `(\w+)`", m.group(1))}


def classes(part, out):
    labels, fixed, styled = [], [], []
    for line in part:
        m = re.match(r'^- (\d+) "(.*)": (.*)$', line)
        if not m:
            continue
        number, label, rest = int(m.group(1)), m.group(2), m.group(3)
        assert number == len(labels), number
        labels.append(label)
        pieces = rest.split("; by style: ")
        if pieces[0].startswith("by style: "):
            pieces = ["", pieces[0][len("by style: "):]]
        for code in expand(pieces[0]):
            fixed.append((code, number))
        if len(pieces) > 1:
            for code in expand(pieces[1]):
                styled.append((code, number))
    with open(out + "/class_labels.tsv", "w") as f:
        f.write("# class\tlabel\n")
        for i, label in enumerate(labels):
            f.write(f"{i}\t{label}\n")
    with open(out + "/class_codes.tsv", "w") as f:
        f.write("# code\tclass (whatever the style)\n")
        for code, number in sorted(fixed):
            f.write(f"{code}\t{number}\n")
    with open(out + "/class_styled_codes.tsv", "w") as f:
        f.write("# code\tclass (under some style)\n")
        for code, number in sorted(styled):
            f.write(f"{code}\t{number}\n")


def style_rows(part, names, out):
    start = next(i for i, l in enumerate(part) if l.startswith("| Codes | Condition |"))
    rows, previous = [], None
    for line in part[start + 2:]:
        if not line.startswith("|"):
            break
        codes, condition, when, other = [c.strip() for c in line.strip("|").split("|")]
        if condition == "the same":
            flags = previous
        else:
            flags = sorted({names[n] for n in re.findall(r"`(\w+)`", condition)})
        previous = flags
        codes, when, other = expand(codes), expand(when), expand(other)
        when = when * len(codes) if len(when) == 1 else when
        other = other * len(codes) if len(other) == 1 else other
        rows.append((codes, flags, when, other))
    with open(out + "/class_style_rows.tsv", "w") as f:
        f.write("# row\tcode\tflags (any of)\tclass when set\tclass otherwise\n")
        for index, (codes, flags, when, other) in enumerate(rows):
            for c, a, b in zip(codes, when, other):
                f.write(f"{index}\t{c}\t{','.join(map(str, flags))}\t{a}\t{b}\n")


def member_rows(part, out):
    start = next(i for i, l in enumerate(part) if l.startswith("| Atom types | Classes |"))
    with open(out + "/class_member_rows.tsv", "w") as f:
        f.write("# row\tatom types\tclasses (expanded, space-separated)\n")
        index = 0
        for line in part[start + 2:]:
            if not line.startswith("|"):
                break
            types, classes_ = [c.strip() for c in line.strip("|").split("|")]
            f.write(f"{index}\t{' '.join(map(str, expand(types)))}\t{' '.join(map(str, expand(classes_)))}\n")
            index += 1


def naming(part, names, out):
    text = next(l for l in part if l.startswith("Functional-class nomenclature (`UsesFunctionalClassName`)"))
    m = re.search(r"is used for the classes (.*?); for 560", text)
    always = expand(m.group(1))
    m = re.search(r"only when the style flag `(\w+)`", text)
    flag = names[m.group(1)]
    with open(out + "/class_naming.tsv", "w") as f:
        f.write("# class\tflag that must be set (0: always)\n")
        for c in always:
            f.write(f"{c}\t0\n")
        for c in (560, 561):
            f.write(f"{c}\t{flag}\n")


SYMBOL = re.compile(r"^[A-Z][a-z]?$")


def atom_types(part, out):
    """One line per element and row of the atom-type tables."""
    rows = []
    header = None
    for line in part:
        if line.startswith("| Charge |"):
            header = [c.strip() for c in line.strip("|").split("|")]
            continue
        if header is None or not line.startswith("|") or line.startswith("|---"):
            if not line.startswith("|"):
                header = None
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        rows.append(dict(zip(header, cells)))
    with open(out + "/atom_types.tsv", "w") as f:
        f.write("# row\telement\tcharge\tconnections\tvalence\timplicit H\tfurther test\tcode\n")
        for index, row in enumerate(rows):
            for key, value in row.items():
                if SYMBOL.match(key) and value != "—":
                    charge = row["Charge"].replace("\u2212", "-")
                    f.write(f"{index}\t{key}\t{charge}\t{row['Connections']}\t{row['Valence']}\t"
                            f"{row['Implicit H']}\t{row['Further test']}\t{value}\n")


AMINE_SETS = {}


def code_list(text):
    items = []
    for piece in re.split(r",\s*|\s+or\s+", text.strip()):
        if piece in AMINE_SETS:
            items += AMINE_SETS[piece]
        elif piece:
            items.append(int(piece))
    return ",".join(map(str, items))


def terms_of(text):
    """The conditions of one row as canonical terms, in their written order."""
    text = text.strip()
    if text == "otherwise":
        return []
    text = re.sub(r"one of ([\d, or]+?) once", lambda m: "ONE<" + code_list(m.group(1)) + ">", text)
    text = re.sub(r"(double|triple)-bond partner ([\d]+(?:(?:, | or )\d+)*)",
                  lambda m: ("DBL<" if m.group(1) == "double" else "TRP<") + code_list(m.group(2)) + ">", text)
    text = re.sub(r"n\(([^)]*)\) ([=>]) (\d+)",
                  lambda m: "N<" + code_list(m.group(1)) + ">" + m.group(2) + m.group(3), text)
    terms = []
    for word in text.split(", "):
        word = word.strip()
        if word == "C=C":
            terms.append("cc")
            continue
        m = re.fullmatch(r"(ONE|DBL|TRP|N)<([\d,]+)>(.*)", word)
        if not m:
            raise SystemExit("cannot read condition: " + word)
        name = {"ONE": "one", "DBL": "dbl", "TRP": "trp", "N": "n"}[m.group(1)]
        terms.append(f"{name}({m.group(2)}){m.group(3)}")
    return terms


def decision_rows(lines, out):
    text = "\n".join(lines)
    for name in ("N6", "N5", "N4"):
        m = re.search(name + r" = \{([\d, ]+)\}", text)
        AMINE_SETS[name] = [int(x) for x in m.group(1).split(",")]
    rows = []
    for title in ("16.203:", "16.204:"):
        part = section(lines, title)
        start = part.index("**Algorithms**")
        stop = next(i for i, l in enumerate(part) if l.startswith("**State and lifecycle**") or l.startswith("**Edge cases"))
        pass_, centre, partner, header = None, None, None, None
        for line in part[start:stop]:
            m = re.match(r"^Pass (\d)", line)
            if m:
                pass_ = int(m.group(1))
                centre = partner = None
            m = re.search(r"\(atom type (\d+)\)", line)
            if m and not line.startswith("|"):
                centre = m.group(1)
            m = re.search(r"Partner (\d+) or (\d+)", line)
            if m and not line.startswith("|"):
                partner = f"{m.group(1)},{m.group(2)}"
            m = re.match(r"^- (\d+)[^:]*?: (.*\u2192.*)\.$", line)
            if m:
                for item in m.group(2).split("; "):
                    conditions, result = item.split(" \u2192 ")
                    rows.append((pass_, int(m.group(1)), terms_of(conditions), result.strip()))
                continue
            if line.startswith("| # |"):
                header = [c.strip() for c in line.strip("|").split("|")][2:]
                continue
            if header and re.match(r"^\| \d+ \|", line):
                cells = [c.strip() for c in line.strip("|").split("|")]
                for head, value in zip(header, cells[2:]):
                    if value == "\u2014":
                        continue
                    terms = terms_of(cells[1])
                    if head == "Code":
                        rows.append((pass_, int(centre), ["dbl(" + partner + ")"] + terms, value))
                    elif re.fullmatch(r"\d+ \(\w+\)", head):
                        rows.append((pass_, int(head.split()[0]), terms, value))
                    else:
                        rows.append((pass_, int(centre), ["dbl(" + head + ")"] + terms, value))
            elif not line.startswith("|"):
                header = None
    # Canonical order: by pass and centre; within one list the partner groups
    # in order of first appearance, each group's rows in their written order.
    seen = {}
    def key(row):
        group = next((t for t in row[2] if t.startswith("dbl(")), "")
        seen.setdefault((row[0], row[1], group), len(seen))
        return (row[0], row[1], seen[(row[0], row[1], group)])
    for row in rows:
        key(row)
    rows.sort(key=key)
    with open(out + "/decision_rows.tsv", "w") as f:
        f.write("# pass\tcentre\tconditions\tresult\n")
        for p, c, terms, result in rows:
            f.write(f"{p}\t{c}\t{' '.join(terms)}\t{result}\n")


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    out = sys.argv[2]
    names = flag_names(section(lines, "0.9:"))
    part = section(lines, "16.202:")
    classes(part, out)
    style_rows(part, names, out)
    member_rows(part, out)
    naming(part, names, out)
    atom_types(section(lines, "16.201:"), out)
    decision_rows(lines, out)


if __name__ == "__main__":
    main()
