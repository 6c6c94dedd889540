#!/usr/bin/env python3
"""Checks the authored numbered templates of the Complex ring-table rows
against two name readers (OPSIN and nomcraft's NameToStructure).

usage: check_templates.py --nomcraft NAME_SMILES_TOOL [--report FILE]

For every template line of ringtemplates.tsv whose provenance is "readers"
or "opsin" (its sixth field names the parent as the readers take it):
  - every ring atom that carries hydrogen in the named parent: the name
    "<locant>-methyl" + parent (with the parent's indicated hydrogen) must be
    read as the template's ring system with the methyl on the atom labelled
    with that locant: by both readers for "readers", by OPSIN for "opsin";
  - every lettered atom (4a, 10b) of a row named by its unsaturated parent:
    "<locant>-methylperhydro" + parent, read by OPSIN, must put the methyl
    on that atom; and every lettered label must be bonded to the atom of the
    label before it (4a to 4, 10b to 10a).
Every Complex row must have a template or a line in
ringtemplates_exceptions.tsv (table, key, reason). Exits 1 on any fault.
"""
import argparse
import os
import re
import sys

import ringtemplatelib as lib
from rdkit import Chem

EXCEPTIONS = os.path.join(lib.HERE, "..", "..", "..", "..", "libs", "iupac", "s2n", "ringtemplates_exceptions.tsv")


def exceptions():
    out = {}
    with open(os.path.normpath(EXCEPTIONS), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                table, key, reason = line.split("\t")
                out[(table, key)] = reason
    return out


def labelled(template):
    m = lib.template_molecule(template)
    labels = [a.GetIsotope() or None for a in m.GetAtoms()]
    return m, labels


def lettering_faults(template):
    m, labels = labelled(template)
    by_label = {l: i for i, l in enumerate(labels) if l}
    faults = []
    for i, l in enumerate(labels):
        if not l:
            continue
        base = l % 1000
        if base < 100:
            continue
        # Xa follows X on the periphery; a later letter of X follows X or an
        # earlier letter of it (interior atoms continue from there).
        earlier = [l - 100 * k for k in range(1, base // 100 + 1)]
        if base < 200:
            near = [by_label.get(earlier[0])]
        else:
            near = [by_label.get(e) for e in earlier]
        if not any(j is not None and m.GetBondBetweenAtoms(i, j) is not None for j in near):
            faults.append(f"{lib.locant_text(l)} not next to {lib.locant_text(earlier[0])}"
                          + (" or an earlier letter" if base >= 200 else ""))
    return faults


def indicated_hydrogen(parent, table, name):
    """The indicated-hydrogen prefix ("1H-") of a mancude parent."""
    if table != "ComplexParentName" or re.search(r"\d+H[-,]", name):
        return ""
    mol, labels, hydrogens, unsat = parent
    locants = []
    for i, a in enumerate(mol.GetAtoms()):
        if unsat[i] or hydrogens[i] == 0 or labels[i] is None or not a.IsInRing():
            continue
        if a.GetSymbol() == "C" and hydrogens[i] < 2:
            continue
        locants.append(labels[i])
    # A parent named with its own hydrogens (corrin) needs none.
    if not locants or len(locants) > 2:
        return ""
    return ",".join(lib.locant_text(l) + "H" for l in sorted(locants)) + "-"


def probe_name(locant, ih, parent_name, perhydro=False):
    body = parent_name
    if perhydro:
        body = "perhydro" + ("-" if body[0].isdigit() or body[0] in "[(" else "") + body
    elif ih:
        body = ih + body
    joint = "-" if body[0].isdigit() or body[0] in "[(" else ""
    return f"{lib.locant_text(locant)}-methyl{joint}{body}"


def unsaturated(mol, i):
    a = mol.GetAtomWithIdx(i)
    return a.GetIsAromatic() or any(b.GetBondType() != Chem.BondType.SINGLE for b in a.GetBonds())


def methyl_on(product, template, label, table):
    """Whether product is the template's ring system with one methyl on the
    atom labelled label. For a row named as it is (ComplexRingName), its
    unsaturated carbons must also fall on the template's unsaturated ones
    (aromatic or double-bonded), so that a tetralin-type system is not read
    the other way round; a ring NH may stand on another nitrogen (a
    tautomer: corrin)."""
    if not product:
        return False
    p = Chem.MolFromSmiles(product, sanitize=False)
    if p is None:
        return False
    p.UpdatePropertyCache(strict=False)
    t, labels = labelled(template)
    heavy = [a for a in p.GetAtoms() if a.GetAtomicNum() > 1]
    if len(heavy) != t.GetNumAtoms() + 1:
        return False
    target_index = labels.index(label)
    as_is = table == "ComplexRingName"
    for methyl in heavy:
        if methyl.GetSymbol() != "C" or methyl.GetDegree() != 1 or methyl.IsInRing():
            continue
        anchor = methyl.GetNeighbors()[0].GetIdx()
        rw = Chem.RWMol(p)
        rw.RemoveAtom(methyl.GetIdx())
        core = rw.GetMol()
        core.UpdatePropertyCache(strict=False)
        shift = anchor - (1 if anchor > methyl.GetIdx() else 0)
        skel = lib.skeleton(core)
        for match in lib.mappings(lib.skeleton(t), skel):
            if match[target_index] != shift:
                continue
            if as_is and any(unsaturated(t, i) != unsaturated(core, j)
                             for i, j in enumerate(match)
                             if t.GetAtomWithIdx(i).GetSymbol() == "C"):
                continue
            return True
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--nomcraft", required=True)
    ap.add_argument("--report")
    args = ap.parse_args()
    faults = []
    excepted = exceptions()
    lines = lib.template_lines()
    covered = {(l[0], l[1]) for l in lines}
    for table, key, *_ in lib.name_rows():
        if (table, key) not in covered and (table, key) not in excepted:
            faults.append(f"{table} {key}: no template and no exception")
    lib.opsin_parents([l[5].split("|")[0] for l in lines if len(l) >= 6])
    probes = []  # (line index, locant, name, readers wanted)
    checked = []
    for n, line in enumerate(lines):
        table, key, rows, template, provenance = line[:5]
        if provenance not in ("readers", "opsin"):
            continue
        if len(line) < 6:
            faults.append(f"{table} {key}: no parent name to check")
            continue
        # "a|b": OPSIN reads the parent as a, nomcraft as b.
        name, _, ours_name = line[5].partition("|")
        ours_name = ours_name or name
        parent = lib.opsin_parent(name)
        if parent is None:
            faults.append(f"{table} {key}: OPSIN does not read {name}")
            continue
        checked.append(n)
        mol, labels, hydrogens, unsat = parent
        ih = indicated_hydrogen(parent, table, name)
        ours_ih = indicated_hydrogen(parent, table, ours_name)
        wanted = ("opsin", "nomcraft") if provenance == "readers" else ("opsin",)
        for i, label in enumerate(labels):
            if label is not None and hydrogens[i] > 0:
                probes.append((n, label, probe_name(label, ih, name), wanted, False,
                               probe_name(label, ours_ih, ours_name)))
        _, tlabels = labelled(template)
        for label in tlabels:
            if label and label % 1000 >= 100 and table == "ComplexParentName":
                perhydro_name = probe_name(label, "", name, perhydro=True)
                probes.append((n, label, perhydro_name, ("opsin",), True, perhydro_name))
        for f in lettering_faults(template):
            faults.append(f"{table} {key}: {f}")
    opsin, ours = lib.run_readers([p[2] for p in probes], args.nomcraft, [p[5] for p in probes]) \
        if probes else ([], [])
    report = []
    read_by_us = {}
    unread = 0
    for (n, label, name, wanted, perhydro, ours_name), a, b in zip(probes, opsin, ours):
        table, key, rows, template = lines[n][:4]
        ok_a = methyl_on(a, template, label, table)
        ok_b = methyl_on(b, template, label, table)
        report.append(f"{name}\t{ours_name}\topsin {'ok' if ok_a else 'FAIL' if a else 'unread'}"
                      f"\tnomcraft {'ok' if ok_b else 'FAIL' if b else 'unread'}")
        # A perhydro form that OPSIN does not read leaves the lettered atom
        # to the lettering rule.
        if "opsin" in wanted and not ok_a and (a or not perhydro):
            faults.append(f"{table} {key}: OPSIN reads {name} as {a or 'nothing'}")
        if "nomcraft" in wanted:
            if b:
                read_by_us[n] = read_by_us.get(n, 0) + 1
                if not ok_b:
                    faults.append(f"{table} {key}: nomcraft reads {ours_name} as {b}")
            else:
                unread += 1
    for n in checked:
        table, key, rows, template, provenance = lines[n][:5]
        if provenance == "readers" and read_by_us.get(n, 0) == 0:
            faults.append(f"{table} {key}: nomcraft reads none of its names (provenance opsin)")
    print(f"{unread} probes that nomcraft does not read (its reader lacks the parent or the locant)")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
    for f in faults:
        print(f)
    passed = len(checked) - len({f.split(":")[0] for f in faults})
    print(f"{len(probes)} probes over {len(checked)} templates; {len(faults)} faults")
    print(f"{max(passed, 0)} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
