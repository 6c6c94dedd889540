#!/usr/bin/env python3
"""Every row of each translator lexicon against a transcription of its description.

usage: check_lexicon_rows.py LEXICON_DIR ROWS_DIR MENDS_FILE [--mutate LANGUAGE]

ROWS_DIR holds <language>.tsv, the lexicon as the translator's description
lists it (key in name markup, English text, conditions), written apart from
the lexicon files. The rows of <language>lexicon.txt (read as the generator
reads them) must equal those rows, except the differences MENDS_FILE lists
with a reason; a listed difference that no longer exists fails too, so the
list stays true. --mutate changes the English text of one row of LANGUAGE
before the comparison, to show that the check catches it.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))


def lexicon_rows(genlexicons, path):
    _, entries = genlexicons.read_lexicon(path)
    marks = {0: [], 1: ["end"], 2: ["notend"], 3: ["start"]}
    rows = set()
    for e in entries:
        m = " ".join(sorted(marks[e["condition"]] + (["deferred"] if e["deferred"] else [])))
        for key in e["keys"]:
            rows.add((genlexicons.escape_spelling(key).decode("ascii"), e["text"], m))
    return rows


def main():
    lexicon_dir, rows_dir, mends_path = sys.argv[1:4]
    mutate = sys.argv[5] if len(sys.argv) > 5 and sys.argv[4] == "--mutate" else None
    sys.path.insert(0, lexicon_dir)
    import genlexicons
    import ncgen  # the generators' table reader, on the path genlexicons sets

    def tsv_rows(path, width):
        return [tuple(fields) for _, fields in ncgen.tab_rows(path, width)]

    mends = {}
    for lang, side, key, text, marks, reason in tsv_rows(mends_path, 6):
        if not reason.strip():
            sys.exit(f"mend without a reason: {lang} {key!r}")
        mends.setdefault(lang, set()).add((side, key, text, marks))
    failures = 0
    languages = sorted(f[:-4] for f in os.listdir(rows_dir) if f.endswith(".tsv"))
    for lang in languages:
        described = set(tsv_rows(os.path.join(rows_dir, lang + ".tsv"), 3))
        ours = lexicon_rows(genlexicons, os.path.join(lexicon_dir, lang + "lexicon.txt"))
        if lang == mutate:
            key, text, marks = min(ours)
            ours = (ours - {(key, text, marks)}) | {(key, text + "x", marks)}
        found = {("described",) + r for r in described - ours} | {("ours",) + r for r in ours - described}
        listed = mends.pop(lang, set())
        for d in sorted(found - listed):
            print(f"{lang}: unlisted difference, {d[0]} row {d[1:]!r}")
            failures += 1
        for d in sorted(listed - found):
            print(f"{lang}: listed difference that does not exist, {d[0]} row {d[1:]!r}")
            failures += 1
        print(f"{lang}: {len(ours)} rows, {len(found)} listed differences")
    for lang in mends:
        print(f"{lang}: mends for a language without a transcription")
        failures += 1
    if len(languages) != 18:
        print(f"{len(languages)} transcriptions, expected 18")
        failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
