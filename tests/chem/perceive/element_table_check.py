#!/usr/bin/python3
"""The compiled element and isotope tables against RDKit's periodic table.

The driver prints what the tables give; each property is compared with
RDKit's value where both define the same quantity:

  symbol         exact, atomic numbers 1 to 111 (the table has no symbols
                 beyond 111)
  mass number    RDKit's most common isotope, atomic numbers 1 to 111, except
                 the elements listed in MASS_NUMBER_DIFFERS
  average mass   relative difference at most 5e-4, atomic numbers 1 to 103
                 (the two follow different editions of the standard atomic
                 weights: zinc, germanium, molybdenum, ytterbium and platinum
                 differ by up to 0.03); from 104 on both give the mass number
                 of a reference isotope, and the choices differ
  covalent       exact where the table has a value, except phosphorus (1.05
                 here, RDKit 0.75)
  Bondi          RDKit's van der Waals radii are Bondi's only for the elements
                 in BONDI_AS_RDKIT; those are compared exactly
  Pauling, table C, table D
                 no counterpart in RDKit; not compared
  isotope mass   every isotope RDKit gives a natural abundance (atomic numbers
                 1 to 92) is in the table, within 5e-5 u (the mass evaluations
                 differ by up to 3.2e-5 u); isotopes that do not occur in
                 nature differ between evaluations by up to several mu and are
                 not compared

Usage: element_table_check.py <driver>
"""
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")

# Atomic number: why the usual isotope differs from RDKit's most common one.
MASS_NUMBER_DIFFERS = {
    23: "RDKit gives 50, though 51V is 99.75 % of natural vanadium",
    86: "no stable isotope", 88: "no stable isotope", 93: "no stable isotope",
    94: "no stable isotope", 95: "no stable isotope", 96: "no stable isotope",
    98: "no stable isotope", 104: "no stable isotope", 105: "no stable isotope",
    106: "no stable isotope", 107: "no stable isotope", 108: "no stable isotope",
    109: "no stable isotope", 110: "no stable isotope", 111: "no stable isotope",
}
COVALENT_DIFFERS = {15: "1.05 here, 0.75 in RDKit"}
BONDI_AS_RDKIT = [1, 2, 6, 10, 14, 16, 18, 34, 36, 54]
AVERAGE_MASS_RELATIVE = 5e-4
ISOTOPE_MASS_ABSOLUTE = 5e-5


def main():
    run = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True)
    elements, isotopes = {}, {}
    for line in run.stdout.splitlines():
        cells = line.split("\t")
        if cells[0] == "element":
            elements[int(cells[1])] = cells[2:]
        elif cells[0] == "isotope":
            isotopes[(int(cells[1]), int(cells[2]))] = float(cells[3])
    if sorted(elements) != list(range(119)):
        print("the driver did not print elements 0 to 118")
        return 1

    pt = Chem.GetPeriodicTable()
    failures = []
    compared = 0

    def expect(ok, text):
        nonlocal compared
        compared += 1
        if not ok:
            failures.append(text)

    for z in range(1, 119):
        symbol, mass_number, average, covalent, bondi = elements[z][:5]
        if z <= 111:
            expect(symbol == pt.GetElementSymbol(z),
                   "symbol of %d: %s, RDKit %s" % (z, symbol, pt.GetElementSymbol(z)))
            if z not in MASS_NUMBER_DIFFERS:
                expect(int(mass_number) == pt.GetMostCommonIsotope(z),
                       "mass number of %s: %s, RDKit %d" % (symbol, mass_number,
                                                            pt.GetMostCommonIsotope(z)))
        else:
            expect(symbol == "-", "element %d has a symbol: %s" % (z, symbol))
        if z <= 103:
            theirs = pt.GetAtomicWeight(z)
            expect(abs(float(average) - theirs) <= AVERAGE_MASS_RELATIVE * theirs,
                   "average mass of %s: %s, RDKit %r" % (symbol, average, theirs))
        if float(covalent) != 0.0 and z not in COVALENT_DIFFERS:
            expect(float(covalent) == pt.GetRcovalent(z),
                   "covalent radius of %s: %s, RDKit %r" % (symbol, covalent, pt.GetRcovalent(z)))
        if z in BONDI_AS_RDKIT:
            expect(float(bondi) == pt.GetRvdw(z),
                   "Bondi radius of %s: %s, RDKit %r" % (symbol, bondi, pt.GetRvdw(z)))

    natural = 0
    for z in range(1, 93):
        for a in range(max(z, 1), 3 * z + 20):
            try:
                abundance = pt.GetAbundanceForIsotope(z, a)
            except Exception:
                continue
            if abundance <= 0:
                continue
            natural += 1
            theirs = pt.GetMassForIsotope(z, a)
            ours = isotopes.get((z, a))
            expect(ours is not None and abs(ours - theirs) <= ISOTOPE_MASS_ABSOLUTE,
                   "mass of %d%s: %r, RDKit %r" % (a, pt.GetElementSymbol(z), ours, theirs))

    # A check that compares nothing proves nothing.
    if natural < 250 or compared < 600:
        print("too few values compared: %d (%d natural isotopes)" % (compared, natural))
        return 1
    for text in failures:
        print(text)
    print("%d values compared, %d differ" % (compared, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
