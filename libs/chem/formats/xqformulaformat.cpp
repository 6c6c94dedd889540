// Molecular formula (code 11): the formula in Hill order with its charge,
// optionally followed by the title; and the molecular weight.
#include <cstdio>
#include <cstring>
#include <string>

#include "xqchem/xqelement.h"
#include "xqchem/xqformula.h"
#include "xqchem/xqmolrange.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

// Element order of the formula: alphabetical by symbol, atomic number 0
// sorting as "X".
struct XqHillOrder {
  unsigned byName[XqFormulaElementCount];
  // The shift test is strict, so entries with equal symbols keep their numeric order. Number 0 and
  // any number whose symbol is empty all compare as "X".
  XqHillOrder() {
    for (unsigned i = 0; i < XqFormulaElementCount; ++i) byName[i] = i;
    auto symbol = [](unsigned z) {
      const char* s = z == 0 ? "X" : XqElementSymbol(z);
      return *s ? s : "X";
    };
    // Insertion sort: a one-off table of 112 entries.
    for (unsigned i = 1; i < XqFormulaElementCount; ++i) {
      const unsigned v = byName[i];
      unsigned j = i;
      while (j > 0 && std::strcmp(symbol(byName[j - 1]), symbol(v)) > 0) {
        byName[j] = byName[j - 1];
        --j;
      }
      byName[j] = v;
    }
  }
};

// Built on the first call and only read afterwards, so the sort runs once.
const XqHillOrder& HillOrder() {
  static const XqHillOrder order;
  return order;
}

// A count of 1 is left unwritten: (6, 1) gives "C" and (1, 4) gives "H4". A count of 0 would still
// print the symbol, so callers must filter zeros out first.
void AppendElement(std::string& out, unsigned z, unsigned count) {
  const char* sym = z == 0 ? "X" : XqElementSymbol(z);
  out += *sym ? sym : "X";
  if (count > 1) out += std::to_string(count);
}

}  // namespace

// Fills counts by atomic number and returns the sum of the formal charges. The array must hold
// XqFormulaElementCount entries, because all of them are cleared first.
int XqCountFormulaElements(unsigned counts[XqFormulaElementCount], const XqMolBase& mol) {
  std::memset(counts, 0, sizeof(unsigned) * XqFormulaElementCount);
  int charge = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    // Implicit hydrogens share slot 1 with hydrogen atoms: a carbon with three implicit hydrogens
    // and one explicit gives counts[1] = 4.
    counts[1] += a.GetImplicitHCount();
    const unsigned z = a.GetAtomicNum();
    // A number beyond the table falls into slot 0 and is printed as "X", which keeps the index in
    // bounds.
    ++counts[z < XqFormulaElementCount ? z : 0];
    charge += a.GetFormalCharge();
  }
  return charge;
}

// With carbon present, C and H lead and the loop skips both; without it, hydrogen takes its
// alphabetical place. Two C, six H and one O give "C2H6O", while one H and one Cl give "ClH". The
// charge goes last, sign before size: "+", "-2".
void XqFormulaText(std::string& out, const unsigned counts[XqFormulaElementCount], int charge) {
  out.clear();
  const bool carbon = counts[6] != 0;
  if (carbon) {
    AppendElement(out, 6, counts[6]);
    if (counts[1]) AppendElement(out, 1, counts[1]);
  }
  for (unsigned z : HillOrder().byName) {
    if (counts[z] == 0 || (carbon && (z == 6 || z == 1))) continue;
    AppendElement(out, z, counts[z]);
  }
  if (charge == 1) out += "+";
  else if (charge > 1) out += "+" + std::to_string(charge);
  else if (charge == -1) out += "-";
  else if (charge < -1) out += "-" + std::to_string(-charge);
}

void XqMolecularFormula(std::string& out, const XqMolBase& mol) {
  unsigned counts[XqFormulaElementCount];
  const int charge = XqCountFormulaElements(counts, mol);
  XqFormulaText(out, counts, charge);
}

std::string XqMolecularFormula(const XqMolBase& mol) {
  std::string out;
  XqMolecularFormula(out, mol);
  return out;
}

// An isotope that is not known falls back to the average mass. Implicit hydrogens are weighed with
// the average mass even when isotopic is set.
double XqMolecularWeight(const XqMolBase& mol, bool isotopic) {
  double weight = 0;
  unsigned hydrogens = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    hydrogens += a.GetImplicitHCount();
    const unsigned z = a.GetAtomicNum();
    const unsigned iso = a.GetIsotope();
    if (isotopic && z != 0 && iso != 0 && XqIsKnownIsotope(z, iso))
      weight += XqIsotopeMass(z, iso);
    else
      weight += XqAverageAtomicMass(z);
  }
  return weight + XqAverageAtomicMass(1) * hydrogens;
}

int XqWriteFormulaRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  // Kept per thread so its capacity is reused; XqFormulaText clears the old text.
  thread_local std::string text;
  XqMolecularFormula(text, mol);
  XqPlatform::xqostream& out = os.GetCurrent();
  out << text;
  const char* title = mol.GetTitle();
  if ((flavor & XqFormulaWriteFlag::Title) && title && *title) {
    out.put(' ');
    out << title;
  }
  XqPlatform::xqendl(out);
  return 0;
}

}  // namespace XqChem
