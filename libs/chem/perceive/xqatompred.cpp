// Atom and bond predicates: first/other bond and neighbour, bonds by order.
#include "xqchem/xqatompred.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"

namespace XqChem {
namespace {

// Answers small structural questions about one atom by walking its bonds or neighbours. Lookups
// stop at the first match in the atom's iteration order and return null when nothing matches,
// while the counts walk the whole list. The searches by bond order share two helpers, and the
// neighbour lookups and yes/no tests are built on the first-bond lookups. The part predicate is
// separate: it owns a copy of a table indexed by atom index and accepts atoms whose entry equals
// selectedPart.
XqBondBase* FirstBondOfOrder(const XqAtomBase& atom, unsigned order) {
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() == order) return &b;
  return nullptr;
}

unsigned CountBondsOfOrder(const XqAtomBase& atom, unsigned order) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() == order) ++n;
  return n;
}

// The order of the bond to the neighbour plays no part, so a single-bonded and a double-bonded
// terminal oxygen both count.
unsigned CountTerminal(const XqAtomBase& atom, unsigned atomicNum) {
  unsigned n = 0;
  for (XqAtomBase& nbr : XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == atomicNum && nbr.GetDegree() == 1) ++n;
  return n;
}

}  // namespace

XqBondBase* XqFirstBond(const XqAtomBase& atom) {
  for (XqBondBase& b : XqBondsOf(atom)) return &b;
  return nullptr;
}

// Compares addresses, so a null bond simply yields the first bond. With three or more bonds the
// result is the first one that differs, which depends on iteration order.
XqBondBase* XqOtherBond(const XqAtomBase& atom, const XqBondBase* bond) {
  for (XqBondBase& b : XqBondsOf(atom))
    if (&b != bond) return &b;
  return nullptr;
}

XqAtomBase* XqFirstNbr(const XqAtomBase& atom) {
  for (XqAtomBase& n : XqNbrsOf(atom)) return &n;
  return nullptr;
}

// Follows the same rule as XqOtherBond: null excludes nothing, and an atom whose sole neighbour is
// `other` gives null.
XqAtomBase* XqOtherNbr(const XqAtomBase& atom, const XqAtomBase* other) {
  for (XqAtomBase& n : XqNbrsOf(atom))
    if (&n != other) return &n;
  return nullptr;
}

XqBondBase* XqFirstSingleBond(const XqAtomBase& atom) { return FirstBondOfOrder(atom, 1); }
XqBondBase* XqFirstDoubleBond(const XqAtomBase& atom) { return FirstBondOfOrder(atom, 2); }
XqBondBase* XqFirstTripleBond(const XqAtomBase& atom) { return FirstBondOfOrder(atom, 3); }

XqAtomBase* XqSingleBondNbr(const XqAtomBase& atom) {
  XqBondBase* b = XqFirstSingleBond(atom);
  return b ? b->GetNbr(&atom) : nullptr;
}
XqAtomBase* XqDoubleBondNbr(const XqAtomBase& atom) {
  XqBondBase* b = XqFirstDoubleBond(atom);
  return b ? b->GetNbr(&atom) : nullptr;
}
XqAtomBase* XqTripleBondNbr(const XqAtomBase& atom) {
  XqBondBase* b = XqFirstTripleBond(atom);
  return b ? b->GetNbr(&atom) : nullptr;
}

// Implicit hydrogens have no bond object, so their count is tested first; an explicit hydrogen is
// found through its own single bond.
bool XqHasSingleBondOrHydrogen(const XqAtomBase& atom) {
  return atom.GetImplicitHCount() != 0 || XqFirstSingleBond(atom) != nullptr;
}
bool XqHasDoubleBond(const XqAtomBase& atom) { return XqFirstDoubleBond(atom) != nullptr; }
bool XqHasTripleBond(const XqAtomBase& atom) { return XqFirstTripleBond(atom) != nullptr; }

// Any order above 1 qualifies, while a bond of order 0 does not.
bool XqHasMultipleBond(const XqAtomBase& atom) {
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() > 1) return true;
  return false;
}

bool XqHasDoubleBondToOxygen(const XqAtomBase& atom) {
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() == 2 && b.GetNbr(&atom)->GetAtomicNum() == 8) return true;
  return false;
}

// Two implicit hydrogens plus one single bond give 3.
unsigned XqCountSingleBondsAndHydrogens(const XqAtomBase& atom) {
  return atom.GetImplicitHCount() + CountBondsOfOrder(atom, 1);
}
unsigned XqCountDoubleBonds(const XqAtomBase& atom) { return CountBondsOfOrder(atom, 2); }
unsigned XqCountTripleBonds(const XqAtomBase& atom) { return CountBondsOfOrder(atom, 3); }

unsigned XqCountMultipleBonds(const XqAtomBase& atom) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() > 1) ++n;
  return n;
}

unsigned XqCountDoubleBondsToOxygen(const XqAtomBase& atom) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() == 2 && b.GetNbr(&atom)->GetAtomicNum() == 8) ++n;
  return n;
}

bool XqIsTerminalOxygen(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 8 && atom.GetDegree() == 1;
}
bool XqIsTerminalSulfur(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 16 && atom.GetDegree() == 1;
}
unsigned XqCountTerminalOxygens(const XqAtomBase& atom) { return CountTerminal(atom, 8); }
unsigned XqCountTerminalSulfurs(const XqAtomBase& atom) { return CountTerminal(atom, 16); }

// Copies the table, so the caller may release its array afterwards. A zero count still allocates
// one element, which operator() never reads because no index is below 0.
XqPartPredT<XqAtomBase>::XqPartPredT(const unsigned* parts, unsigned count)
    : m_parts(new unsigned[count ? count : 1]), m_count(count) {
  std::copy(parts, parts + count, m_parts);
}

// Each predicate needs its own array because the destructor deletes it; a shared pointer would be
// freed twice.
XqPartPredT<XqAtomBase>::XqPartPredT(const XqPartPredT& other)
    : XqSystem::XqUnaryPredicate<XqAtomBase>(other),
      selectedPart(other.selectedPart),
      m_parts(new unsigned[other.m_count ? other.m_count : 1]),
      m_count(other.m_count) {
  std::copy(other.m_parts, other.m_parts + m_count, m_parts);
}

XqPartPredT<XqAtomBase>::~XqPartPredT() { delete[] m_parts; }

bool XqPartPredT<XqAtomBase>::operator()(const XqAtomBase& atom) const {
  // An atom whose index lies past the table is rejected, not read: with m_count 3, index 5 gives
  // false whatever selectedPart is.
  unsigned i = atom.GetIndex();
  return i < m_count && m_parts[i] == selectedPart;
}

XqPartPredT<XqAtomBase>* XqPartPredT<XqAtomBase>::CreateCopy() const {
  return new XqPartPredT(*this);
}

}  // namespace XqChem
