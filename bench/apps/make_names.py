#!/usr/bin/env python3
"""Writes the benchmark's list of names: trivial names from the dictionary,
systematic substitutive names, CAS index-style inverted names and names with
stereo descriptors, mixed deterministically.

Usage: make_names.py dictionary.tsv names.txt
"""
import random
import sys

SUBSTITUENTS = [
    "methyl", "ethyl", "propyl", "butyl", "pentyl", "hexyl", "chloro", "bromo",
    "fluoro", "iodo", "nitro", "amino", "hydroxy", "methoxy", "ethoxy", "phenyl",
    "benzyl", "oxo", "cyano", "acetyl", "formyl", "trifluoromethyl", "tert-butyl",
    "isopropyl", "ethenyl", "prop-2-en-1-yl", "cyclohexyl", "sulfanyl",
    "methylsulfanyl", "dimethylamino", "acetamido", "phenoxy", "benzoyl",
    "hydroxymethyl", "chloromethyl", "nitroso", "azido", "ethynyl",
    "2-methylpropyl", "methylsulfonyl", "sulfamoyl", "carbamoyl",
    "methoxycarbonyl", "4-methylphenyl", "2-chloroethyl", "pyridin-2-yl",
]
MULTIPLIERS = {1: "", 2: "di", 3: "tri", 4: "tetra"}
BRACKET_MULTIPLIERS = {1: "", 2: "bis", 3: "tris", 4: "tetrakis"}
# Substituents written in brackets: compound ones, and those with locants.
COMPOUND = {"trifluoromethyl", "methylsulfanyl", "dimethylamino", "hydroxymethyl",
            "chloromethyl", "methylsulfonyl", "methoxycarbonyl"}

# Parent, number of substitutable positions, and a suffix form "stem|ending"
# where the suffix can be attached (None: a parent hydride only).
CHAINS = [("meth", 1), ("eth", 2), ("prop", 3), ("but", 4), ("pent", 5),
          ("hex", 6), ("hept", 7), ("oct", 8), ("non", 9), ("dec", 10)]
RINGS = [("benzene", 6), ("pyridine", 6), ("naphthalene", 8), ("furan", 4),
         ("thiophene", 4), ("cyclohexane", 6), ("cyclopentane", 5),
         ("pyrimidine", 4), ("1H-indole", 7), ("quinoline", 7)]
SUFFIXES = [("ol", "ol"), ("amine", "amine"), ("oic acid", None), ("al", None),
            ("one", "one"), ("nitrile", None), ("thiol", "thiol")]
CAS_PARENTS = ["Benzoic acid", "Benzenamine", "Phenol", "Benzene", "Pyridine",
               "Butanoic acid", "Propanoic acid", "Ethanol", "Acetamide",
               "Benzaldehyde", "Cyclohexanol", "Naphthalene", "1-Butanol"]


def prefixes(rng, positions):
    """Alphabetised substituent prefixes with locants on up to 3 positions."""
    count = rng.randint(1, min(3, positions))
    chosen = {}
    for pos in rng.sample(range(1, positions + 1), count):
        chosen.setdefault(rng.choice(SUBSTITUENTS), []).append(pos)
    parts = []
    for name in sorted(chosen, key=lambda s: s.lstrip("0123456789-(),")):
        locs = sorted(chosen[name])
        if name in COMPOUND or "-" in name:
            body = "%s(%s)" % (BRACKET_MULTIPLIERS[len(locs)], name)
        else:
            body = MULTIPLIERS[len(locs)] + name
        parts.append("%s-%s" % (",".join(map(str, locs)), body))
    return "-".join(parts)


def attach(prefix, parent):
    """Prefixes before a parent; a parent that starts with a locant takes a hyphen."""
    return prefix + ("-" if parent[0].isdigit() else "") + parent


def chain_name(rng):
    stem, n = rng.choice(CHAINS)
    suffix, _ = rng.choice(SUFFIXES + [("ane", None)] * 3)
    # The final "e" of "ane" is elided before a suffix that starts with a vowel.
    stem_ane = stem + ("an" if suffix[0] in "aeiou" else "ane")
    if suffix == "ane":
        parent = stem + "ane"
    elif suffix in ("oic acid", "al", "nitrile"):
        parent = stem_ane + suffix
    elif n > 2:
        loc = rng.randint(1, (n + 1) // 2)
        parent = "%s-%d-%s" % (stem_ane, loc, suffix)
    else:
        parent = stem_ane + suffix
    if n == 1 or rng.random() < 0.3:
        return parent
    return attach(prefixes(rng, n), parent)


def ring_name(rng):
    parent, n = rng.choice(RINGS)
    return attach(prefixes(rng, n), parent)


def cas_name(rng):
    parent = rng.choice(CAS_PARENTS)
    return "%s, %s-" % (parent, prefixes(rng, 4))


def stereo_name(rng):
    kind = rng.randrange(4)
    sub = rng.choice(SUBSTITUENTS[:16])
    if kind == 0:
        stem, n = rng.choice(CHAINS[3:])
        loc = rng.randint(2, n // 2)
        return "(%d%s)-%d-%s%san-%d-ol" % (loc, rng.choice("RS"), n, sub, stem, loc)
    if kind == 1:
        stem, n = rng.choice(CHAINS[4:])
        loc = rng.randint(2, n // 2)
        return "(%d%s)-%d-%s%s-%d-ene" % (loc, rng.choice("EZ"), n, sub, stem, loc)
    if kind == 2:
        stem, n = rng.choice(CHAINS[2:])
        return "(2%s)-2-amino-%d-%s%sanoic acid" % (rng.choice("RS"), n, sub, stem)
    a, b = rng.choice("RS"), rng.choice("RS")
    return "(1%s,2%s)-2-%s-4-%scyclohexan-1-ol" % (a, b, rng.choice(["methyl", "chloro", "amino", "bromo"]), sub)


def main():
    dictionary, out = sys.argv[1], sys.argv[2]
    with open(dictionary, encoding="utf-8") as f:
        next(f)
        trivial = [line.split("\t", 1)[0] for line in f if line.strip()]
    rng = random.Random(20100330)
    names = []
    # Every dictionary key once, half of them as a user would type them.
    for key in trivial:
        names.append(key.lower() if rng.random() < 0.5 else key)
    makers = [chain_name] * 4 + [ring_name] * 4 + [cas_name] * 2 + [stereo_name] * 2
    seen = set(names)
    while len(names) < 24000:
        name = rng.choice(makers)(rng)
        if name not in seen:
            seen.add(name)
            names.append(name)
    rng.shuffle(names)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        for name in names:
            f.write(name + "\n")


if __name__ == "__main__":
    main()
