#!/usr/bin/python3
"""Compares unique substructure match counts of nomcraft (through the test
driver) with RDKit for every pattern/target pair. Pairs of a pattern listed in
the differences file are skipped: each entry (pattern, target, reason, tab
separated; "*" stands for every pattern or every target) names the rule of
this toolkit that makes the count differ on purpose."""
import subprocess
import sys

from rdkit import Chem, RDLogger


def lines(path):
    with open(path) as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def main():
    driver, patterns_path, targets_path, differences_path = sys.argv[1:5]
    RDLogger.DisableLog("rdApp.*")
    patterns = lines(patterns_path)
    targets = lines(targets_path)
    documented = []
    for entry in lines(differences_path):
        pattern, target, _reason = entry.split("\t", 2)
        documented.append((pattern, target))

    def is_documented(pattern, target):
        return any(p in ("*", pattern) and t in ("*", target) for p, t in documented)
    if len(patterns) < 200 or len(targets) < 500:
        print("fixture too small: %d patterns, %d targets" % (len(patterns), len(targets)))
        return 1

    out = subprocess.run([driver, patterns_path, targets_path], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    if len(out) != len(patterns):
        print("driver printed %d lines for %d patterns" % (len(out), len(patterns)))
        return 1

    mols = [Chem.MolFromSmiles(t) for t in targets]
    failures, compared, skipped = [], 0, 0
    for pattern, ours in zip(patterns, out):
        query = Chem.MolFromSmarts(pattern)
        if ours == "E" or query is None:
            failures.append("%s: read by nomcraft %s, by RDKit %s"
                            % (pattern, ours != "E", query is not None))
            continue
        counts = ours.split()
        for target, mol, count in zip(targets, mols, counts):
            if is_documented(pattern, target):
                skipped += 1
                continue
            expected = len(mol.GetSubstructMatches(query, uniquify=True, useChirality=True,
                                                   maxMatches=1000000))
            compared += 1
            if count != str(expected):
                failures.append("%s on %s: nomcraft %s, RDKit %d" % (pattern, target, count,
                                                                    expected))
    print("compared %d pairs, skipped %d documented pairs" % (compared, skipped))
    for f in failures[:200]:
        print(f)
    if failures:
        print("%d disagreements" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
