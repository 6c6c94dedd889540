#!/usr/bin/python3
"""MDL query molfiles against RDKit.

RDKit reads every query of queries.sdf (atom lists, "A", "Q", R-group atoms,
ring-bond, substitution and unsaturation counts, bond types and topology,
hydrogen counts) and searches the targets of targets.smi with it; with build
flag 0x1 the drawn hydrogens are merged into their neighbours first. The
targets it finds must be the query's checked-in "matches" item, which the
toolkit's own test requires of the toolkit, except for the queries of the
exceptions file, where the two readers' rules differ (and where RDKit must
indeed find other targets, so that no exception outlives its reason).

Usage: mdlquery_check.py <data dir>
"""
import os
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def item(block, tag):
    return block.split("> <%s>\n" % tag)[1].split("\n")[0]


def main():
    data = sys.argv[1]
    params = Chem.SmilesParserParams()
    params.removeHs = False
    targets = []
    with open(os.path.join(data, "targets.smi")) as f:
        for line in f:
            smiles, name = line.split()
            targets.append((name, Chem.MolFromSmiles(smiles, params)))
    exceptions = {}
    with open(os.path.join(data, "rdkit_exceptions.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, reason = [p.strip() for p in line.split("|", 1)]
                exceptions[name] = reason
    failures = []
    with open(os.path.join(data, "queries.sdf")) as f:
        blocks = [b for b in f.read().split("$$$$\n") if b.strip()]
    for block in blocks:
        title = block.split("\n")[0]
        expected = set(item(block, "matches").split())
        query = Chem.MolFromMolBlock(block, removeHs=False, sanitize=False)
        if query is None:
            failures.append("%s: RDKit cannot read it" % title)
            continue
        query.UpdatePropertyCache(False)
        if int(item(block, "flags")) & 1:
            query = Chem.MergeQueryHs(query)
        found = {name for name, mol in targets if mol.HasSubstructMatch(query)}
        if title in exceptions:
            if found == expected:
                failures.append("%s: listed as an exception, but RDKit agrees" % title)
        elif found != expected:
            failures.append("%s: RDKit finds %s, the checked-in matches are %s" %
                            (title, sorted(found), sorted(expected)))
    for name in exceptions:
        if name not in {b.split("\n")[0] for b in blocks}:
            failures.append("%s: exception for no query" % name)
    for failure in failures:
        print(failure)
    print("%d queries, %d failures" % (len(blocks), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
