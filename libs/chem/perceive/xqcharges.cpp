// Formal charges from element and valence; partial-charge helpers.
#include "xqchem/xqcharges.h"

#include "xqchem/xqmolrange.h"

namespace XqChem {

// Assigns formal charges from element and valence, and converts or sums the charges a molecule
// carries. The molecule-wide pass hands each atom to the per-atom setter, which consults the
// valence rules and writes nonzero results only. Some rules read the partial charge as a hint for
// bare atoms, so a partial charge meant as a hint must be in place before that pass.
bool XqHasNOSNeighbour(const XqAtomBase& atom) {
  for (XqAtomBase& n : XqNbrsOf(atom)) {
    const unsigned z = n.GetAtomicNum();
    if (z == 7 || z == 8 || z == 16) return true;
  }
  return false;
}

// An atom without neighbours gives true, since nothing contradicts the test.
bool XqAllNbrsOfElement(const XqAtomBase& atom, unsigned atomicNum) {
  for (XqAtomBase& n : XqNbrsOf(atom))
    if (n.GetAtomicNum() != atomicNum) return false;
  return true;
}

namespace {

// The formal charge the valence implies, or 0 when no rule applies.
int ChargeFromValence(const XqAtomBase& atom) {
  const unsigned v = atom.GetValence();
  const int partial = static_cast<int>(atom.GetPartialCharge());  // toward zero
  switch (atom.GetAtomicNum()) {
    case 1:
      // A bare hydrogen and a two-valent one both become +1.
      return v != 1 ? 1 : 0;
    case 3: case 11: case 19: case 37: case 55: case 87:
      return v == 0 ? 1 : 0;
    case 4:
      return v == 0 ? 2 : v == 3 ? -1 : 0;
    case 5:
      return v == 4 ? -1 : 0;
    case 6:
      if (v != 3) return 0;
      // Three-valent carbon becomes a cation only with a nitrogen, oxygen or sulfur neighbour and
      // a degree other than 1. The carbon of a bare cyanide has degree 1, so it gets -1 despite
      // its nitrogen.
      return XqHasNOSNeighbour(atom) && atom.GetDegree() != 1 ? 1 : -1;
    case 7: case 15:
      return v == 2 ? -1 : v == 4 ? 1 : 0;
    case 8:
      return v == 1 ? -1 : v == 3 ? 1 : 0;
    case 9: case 35: case 53:
      return v == 0 ? -1 : 0;
    case 12: case 20: case 25: case 28: case 30: case 38: case 56: case 88:
      return v == 0 ? 2 : 0;
    case 13:
      return v == 0 ? 3 : v == 4 ? -1 : 0;
    case 16:
      if (v == 1 || v == 5) return -1;
      // A sulfur bonded only to iron (or to nothing) is an iron-sulfur
      // cluster atom and stays neutral.
      if (v == 3) return XqAllNbrsOfElement(atom, 26) ? 0 : 1;
      // Degree separates this from a sulfoxide, whose sulfur has valence 4 but degree 3 and stays
      // at 0.
      if (v == 4 && atom.GetDegree() == 4) return 2;
      return 0;
    case 17:
      return v == 0 ? -1 : v == 4 ? 3 : 0;
    case 26:
      if (v != 0) return 0;
      // Bare iron is +2 unless the truncated partial charge is exactly 3.
      return partial == 3 ? 3 : 2;
    case 29: case 47: case 80:
      if (v != 0) return 0;
      return partial == 2 ? 2 : 1;
    default:
      return v == 0 ? partial : 0;
  }
}

}  // namespace

void XqAtomFormalChargeFromValence(XqAtomBase& atom) {
  // An existing nonzero charge wins over the rules; zero is treated as not yet set.
  if (atom.GetFormalCharge() != 0) return;
  const int charge = ChargeFromValence(atom);
  if (charge != 0) atom.SetFormalCharge(charge);
}

void XqFormalChargesFromValence(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) XqAtomFormalChargeFromValence(a);
}

void XqSetPartialChargesZero(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) a.SetPartialCharge(0.0f);
}

void XqCopyFormalToPartialCharges(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) a.SetPartialCharge(static_cast<double>(a.GetFormalCharge()));
}

bool XqAnyPartialCharge(const XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetPartialCharge() != 0.0) return true;
  return false;
}

int XqTotalCharge(const XqMolBase& mol) {
  double sum = 0.0;
  // Tracks whether a nonzero partial charge was seen, because the sum cannot tell: +0.5 and -0.5
  // add up to 0 yet still take precedence over the formal charges.
  bool any = false;
  int formal = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const double q = a.GetPartialCharge();
    if (q != 0.0) {
      sum += q;
      any = true;
    }
    formal += a.GetFormalCharge();
  }
  if (!any) return formal;
  // The cast truncates toward zero, so half is added away from zero first: -0.97 becomes -1.47 and
  // then -1.
  return static_cast<int>(sum >= 0.0 ? sum + 0.5 : sum - 0.5);
}

}  // namespace XqChem
