#!/usr/bin/env python3
"""Reads names with nomcraft and with OPSIN and compares the structures.

Usage: compare_with_opsin.py NAMES_FILE NAME_SMILES_TOOL [OPSIN_JAR]

OPSIN runs once over the whole list (names on standard input, SMILES out);
our tool likewise. Both SMILES are compared as RDKit canonical SMILES. Every
name must give the same structure; a name either reader fails on counts as
a mismatch.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import opsinoracle  # noqa: E402
from opsinoracle import canonical  # noqa: E402


def run(command, text):
    result = subprocess.run(command, input=text, capture_output=True, text=True, check=False)
    return result.stdout.split("\n")


def main():
    names = [line.strip() for line in open(sys.argv[1], encoding="utf-8")
             if line.strip() and not line.startswith("#")]
    tool = sys.argv[2]
    jar = sys.argv[3] if len(sys.argv) > 3 else opsinoracle.DEFAULT_JAR
    text = "\n".join(names) + "\n"
    opsin = run(["java", "-jar", jar], text)
    ours = run([tool], text)
    failures = 0
    for i, name in enumerate(names):
        want = canonical(opsin[i] if i < len(opsin) else "")
        got = canonical(ours[i] if i < len(ours) else "")
        if want is None or want != got:
            failures += 1
            print("MISMATCH %s: OPSIN %s, nomcraft %s" % (name, want, got))
    print("%d names, %d agree, %d differ" % (len(names), len(names) - failures, failures))
    return 1 if failures or len(names) < 40 else 0


if __name__ == "__main__":
    sys.exit(main())
