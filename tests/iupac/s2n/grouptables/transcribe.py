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


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    out = sys.argv[2]
    names = flag_names(section(lines, "0.9:"))
    part = section(lines, "16.202:")
    classes(part, out)
    style_rows(part, names, out)
    member_rows(part, out)
    naming(part, names, out)


if __name__ == "__main__":
    main()
