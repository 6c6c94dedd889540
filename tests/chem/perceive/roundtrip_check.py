#!/usr/bin/python3
"""Round trip against RDKit: every fixture SMILES is written canonically with
stereo by the nomcraft driver, from the input order and from shuffled atom
orders; all outputs of one input must be byte-identical, and RDKit must see
the same molecule (same canonical isomeric SMILES) as in the input.

With "aromatic" as third argument the inputs are first turned into Kekule
SMILES by RDKit, and nomcraft applies its default aromaticity model after
reading them (so its aromatic output is what RDKit reads back).

Usage: roundtrip_check.py <driver> <fixture> [aromatic]
"""
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def canonical(smiles):
    mol = Chem.MolFromSmiles(smiles)
    return None if mol is None else Chem.MolToSmiles(mol)


def main():
    driver, fixture = sys.argv[1], sys.argv[2]
    aromatic = len(sys.argv) > 3 and sys.argv[3] == "aromatic"
    with open(fixture) as f:
        inputs = [line.strip() for line in f if line.strip()]
    if aromatic:
        kekule = []
        for smiles in inputs:
            mol = Chem.MolFromSmiles(smiles)
            Chem.Kekulize(mol, clearAromaticFlags=True)
            kekule.append(Chem.MolToSmiles(mol, kekuleSmiles=True))
        inputs = kekule
    if len(inputs) < 2000:
        print("fixture too small: %d" % len(inputs))
        return 1
    run = subprocess.run([driver, "5"] + (["aromatic"] if aromatic else []), input="\n".join(inputs) + "\n", capture_output=True,
                         text=True, check=True)
    outputs = run.stdout.split("\n")
    unreadable, unstable, different = [], [], []
    for i, smiles in enumerate(inputs):
        texts = outputs[i].split("\t")
        if texts[0] == "!":
            unreadable.append(smiles)
            continue
        if len(texts) != 6 or len(set(texts)) != 1:
            unstable.append((smiles, texts))
            continue
        if canonical(texts[0]) != canonical(smiles):
            different.append((smiles, texts[0]))
    for smiles in unreadable[:20]:
        print("unreadable:", smiles)
    for smiles, texts in unstable[:20]:
        print("order-dependent:", smiles, "->", " | ".join(sorted(set(texts))))
    for smiles, text in different[:20]:
        print("different molecule:", smiles, "->", text)
    print("%d inputs, %d unreadable, %d order-dependent, %d different" %
          (len(inputs), len(unreadable), len(unstable), len(different)))
    return 0 if not (unreadable or unstable or different) else 1


if __name__ == "__main__":
    sys.exit(main())
