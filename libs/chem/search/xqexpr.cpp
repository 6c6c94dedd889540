// Three-valued logic and the evaluation of the expression nodes.
#include "xqchem/xqexpr.h"

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

// Evaluation hands out pointers to these three shared objects, so results cost no allocation and
// must never be deleted.
const XqTriState XqTriState::False = {XqTriState::FalseValue};
const XqTriState XqTriState::True = {XqTriState::TrueValue};
const XqTriState XqTriState::Unknown = {XqTriState::UnknownValue};

// One False settles the result even if the other side is Unknown. True with Unknown stays Unknown,
// since the open side could still turn out False.
const XqTriState* XqTriState::And(const XqTriState& other) const {
  if (value == FalseValue || other.value == FalseValue) return &False;
  if (value == TrueValue && other.value == TrueValue) return &True;
  return &Unknown;
}

// The mirror of And: one True settles the result, and False with Unknown stays Unknown.
const XqTriState* XqTriState::Or(const XqTriState& other) const {
  if (value == TrueValue || other.value == TrueValue) return &True;
  if (value == FalseValue && other.value == FalseValue) return &False;
  return &Unknown;
}

// Unknown negated is still Unknown, so an undecided stereo test does not become a match under a
// Not node.
const XqTriState* XqTriState::Not() const {
  if (value == TrueValue) return &False;
  if (value == FalseValue) return &True;
  return &Unknown;
}

namespace {

const XqTriState* No() { return &XqTriState::False; }

// A missing child counts as False. An And lacking a child can thus never match, while an Or falls
// back on its other child.
template <class T>
const XqTriState* Eval(const XqExprBase* e, const T* x) {
  return e ? e->IsEquivalent(x) : &XqTriState::False;
}

// Copies go through the virtual-style CreateCopy of the node, so the caller needs no knowledge of
// the concrete type and owns the result.
XqExprBase* CopyOf(const XqExprBase* e) { return e ? e->CreateCopy() : nullptr; }

}  // namespace

// Logical nodes ------------------------------------------------------------

XqBinaryExpr::XqBinaryExpr(const XqBinaryExpr& other)
    : XqExprBase(), m_left(nullptr), m_right(CopyOf(other.m_right)) {
  // Both subtrees are duplicated because the destructor deletes both children; sharing them would
  // free each one twice.
  m_left = CopyOf(other.m_left);
}

XqBinaryExpr::~XqBinaryExpr() {
  delete m_left;
  delete m_right;
}

// Both sides are evaluated, right one first, even when the first result already decides the
// outcome. A costly child, such as a recursive search, therefore runs each time.
const XqTriState* XqAndExpr::IsEquivalent(const XqBondBase* bond) const {
  const XqTriState* r = Eval(m_right, bond);
  const XqTriState* l = Eval(m_left, bond);
  return l->And(*r);
}

const XqTriState* XqAndExpr::IsEquivalent(const XqAtomBase* atom) const {
  const XqTriState* r = Eval(m_right, atom);
  const XqTriState* l = Eval(m_left, atom);
  return l->And(*r);
}

// As with And there is no early exit: a True on the right does not spare the left side.
const XqTriState* XqOrExpr::IsEquivalent(const XqBondBase* bond) const {
  const XqTriState* r = Eval(m_right, bond);
  const XqTriState* l = Eval(m_left, bond);
  return l->Or(*r);
}

const XqTriState* XqOrExpr::IsEquivalent(const XqAtomBase* atom) const {
  const XqTriState* r = Eval(m_right, atom);
  const XqTriState* l = Eval(m_left, atom);
  return l->Or(*r);
}

// The child is duplicated for the same reason as in XqBinaryExpr: each Not node deletes its own.
XqNotExpr::XqNotExpr(const XqNotExpr& other) : XqExprBase(), m_child(CopyOf(other.m_child)) {}

XqNotExpr::~XqNotExpr() { delete m_child; }

// A missing child makes the whole node false rather than its negation true.
const XqTriState* XqNotExpr::IsEquivalent(const XqBondBase* bond) const {
  return m_child ? m_child->IsEquivalent(bond)->Not() : No();
}

const XqTriState* XqNotExpr::IsEquivalent(const XqAtomBase* atom) const {
  return m_child ? m_child->IsEquivalent(atom)->Not() : No();
}

// Atom primitives (false on bonds) ----------------------------------------

#define XQ_ATOM_ONLY(Name, test)                                              \
  const XqTriState* Name::IsEquivalent(const XqBondBase*) const { return No(); } \
  const XqTriState* Name::IsEquivalent(const XqAtomBase* atom) const {        \
    return XqTriOf(test);                                                     \
  }

// In the mass test a negative value means this isotope or none set: -13 accepts 13 and 0, while 13
// accepts 13 alone. The unsigned subtraction turns -13 into 13. In the hydrogen count test a
// negative value stands for exactly one hydrogen. The allowed-elements test compares the atomic
// number with the size of the bit set first, so that a bit beyond its end is not read.
XQ_ATOM_ONLY(XqElementExpr, atom->GetAtomicNum() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqMassExpr, m_value >= 0 ? atom->GetIsotope() == static_cast<unsigned>(m_value)
                                      : (atom->GetIsotope() == 0u - static_cast<unsigned>(m_value) ||
                                         atom->GetIsotope() == 0))
XQ_ATOM_ONLY(XqHCountExpr, atom->GetTotalHydrogenCount() ==
                               (m_value < 0 ? 1u : static_cast<unsigned>(m_value)))
XQ_ATOM_ONLY(XqMinHCountExpr, atom->GetTotalHydrogenCount() >= m_value)
XQ_ATOM_ONLY(XqChargeExpr, atom->GetFormalCharge() == m_value)
XQ_ATOM_ONLY(XqConnectExpr, atom->GetDegree() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqDegreeExpr, atom->GetExplicitDegree() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqHvyDegreeExpr, atom->GetHeavyDegree() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqMinDegreeExpr, atom->GetExplicitDegree() >= m_value)
XQ_ATOM_ONLY(XqImplicitExpr, atom->GetImplicitHCount() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqValenceExpr, atom->GetValence() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqHybExpr, atom->GetHyb() == static_cast<unsigned>(m_value))
XQ_ATOM_ONLY(XqMetalExpr, XqIsMetalAtomicNum(atom->GetAtomicNum()))
XQ_ATOM_ONLY(XqAllowedElementsExpr, atom->GetAtomicNum() < m_value.GetSize() &&
                                        m_value.IsBitOn(atom->GetAtomicNum()))

#undef XQ_ATOM_ONLY

const XqTriState* XqAromElemExpr::IsEquivalent(const XqBondBase*) const { return No(); }
// Element and aromaticity must both agree, so aromatic carbon does not match a node for aliphatic
// carbon.
const XqTriState* XqAromElemExpr::IsEquivalent(const XqAtomBase* atom) const {
  return XqTriOf(atom->GetAtomicNum() == static_cast<unsigned>(m_atomicNum) &&
                 atom->IsAromatic() == m_aromatic);
}

const XqTriState* XqHalogenExpr::IsEquivalent(const XqBondBase*) const { return No(); }
const XqTriState* XqHalogenExpr::IsEquivalent(const XqAtomBase* atom) const {
  // Fluorine, chlorine, bromine, iodine and astatine.
  const unsigned z = atom->GetAtomicNum();
  return XqTriOf(z == 9 || z == 17 || z == 35 || z == 53 || z == 85);
}

const XqTriState* XqSizeExpr::IsEquivalent(const XqBondBase*) const { return No(); }
const XqTriState* XqSizeExpr::IsEquivalent(const XqAtomBase* atom) const {
  // The value -1 asks for any ring and 0 for none. No ring has one or two atoms, so those values
  // fail without a ring lookup. From 3 on only the smallest ring counts: an atom shared by a five-
  // and a six-membered ring matches 5 but not 6.
  if (m_value == -1) return XqTriOf(atom->IsInRing());
  if (m_value == 0) return XqTriOf(!atom->IsInRing());
  if (m_value == 1 || m_value == 2) return No();
  return XqTriOf(XqAtomSmallestRingSize(*atom) == static_cast<unsigned>(m_value));
}

const XqTriState* XqRingBondCountExpr::IsEquivalent(const XqBondBase*) const { return No(); }
const XqTriState* XqRingBondCountExpr::IsEquivalent(const XqAtomBase* atom) const {
  // An atom in a single ring has two ring bonds, and one where two rings are fused has three.
  int n = 0;
  for (XqBondBase& b : XqBondsOf(*atom))
    if (b.IsInRing()) ++n;
  return XqTriOf(n == m_value);
}

const XqTriState* XqSaturationExpr::IsEquivalent(const XqBondBase*) const { return No(); }
const XqTriState* XqSaturationExpr::IsEquivalent(const XqAtomBase* atom) const {
  // One double or triple bond is enough to make the atom unsaturated, so it only matters whether
  // each iterator finds a first bond. The node's value selects which answer counts as a match.
  XqSystem::XqIter<XqBondBase> doubles(atom->GetBonds(XqHasOrder(2)));
  XqSystem::XqIter<XqBondBase> triples(atom->GetBonds(XqHasOrder(3)));
  const bool unsaturated = static_cast<bool>(doubles) || static_cast<bool>(triples);
  return XqTriOf(m_value ? !unsaturated : unsaturated);
}

const XqTriState* XqRecursExpr::IsEquivalent(const XqBondBase*) const { return No(); }
const XqTriState* XqRecursExpr::IsEquivalent(const XqAtomBase* atom) const {
  // A node without a search matches nothing.
  return XqTriOf(m_search && m_search->AtomMatch(atom));
}

// The search is cloned, not shared, because each node deletes its own in the destructor.
XqRecursExpr::XqRecursExpr(const XqRecursExpr& other)
    : XqExprBase(), m_search(other.m_search ? new XqSubSearch(*other.m_search) : nullptr) {}

XqRecursExpr::~XqRecursExpr() { delete m_search; }

const XqTriState* XqTerminalAtomExpr::IsEquivalent(const XqBondBase*) const { return No(); }
// The atom alone does not settle this test, so the answer stays open; XqExprHasTerminalAtom lets
// callers find out that such a node is present.
const XqTriState* XqTerminalAtomExpr::IsEquivalent(const XqAtomBase*) const {
  return &XqTriState::Unknown;
}

// Primitives on both or on bonds only --------------------------------------

const XqTriState* XqConstExpr::IsEquivalent(const XqBondBase*) const { return &XqTriState::True; }
// True for atoms and bonds alike, which makes this node a neutral partner in an And.
const XqTriState* XqConstExpr::IsEquivalent(const XqAtomBase*) const { return &XqTriState::True; }

// The node holds the wanted state, so a value of false matches bonds that are not aromatic.
const XqTriState* XqAromaticExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->IsAromatic() == m_value);
}
const XqTriState* XqAromaticExpr::IsEquivalent(const XqAtomBase* atom) const {
  return XqTriOf(atom->IsAromatic() == m_value);
}

const XqTriState* XqRingExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->IsInRing() == m_value);
}
const XqTriState* XqRingExpr::IsEquivalent(const XqAtomBase* atom) const {
  return XqTriOf(atom->IsInRing() == m_value);
}

const XqTriState* XqIntTypeExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->GetIntType() == m_value);
}
const XqTriState* XqIntTypeExpr::IsEquivalent(const XqAtomBase* atom) const {
  return XqTriOf(atom->GetIntType() == m_value);
}

const XqTriState* XqStringTypeExpr::IsEquivalent(const XqBondBase* bond) const {
  // A null type is compared as an empty string, so an untyped bond matches a node built from an
  // untyped one.
  const char* t = bond->GetType();
  return XqTriOf(m_value == (t ? t : ""));
}
const XqTriState* XqStringTypeExpr::IsEquivalent(const XqAtomBase* atom) const {
  const char* t = atom->GetType();
  return XqTriOf(m_value == (t ? t : ""));
}

const XqTriState* XqSymClassExpr::IsEquivalent(const XqBondBase*) const {
  // Symmetry classes are read from atoms only, so a bond here points to a wrongly built query. It
  // is reported and then treated as no match.
  XqSystem::XqGlobalErrorHandler.Warning("XqSymClassExpr::IsEquivalent(const XqBondBase*) called");
  return No();
}
const XqTriState* XqSymClassExpr::IsEquivalent(const XqAtomBase* atom) const {
  return XqTriOf(atom->GetSymmetryClass() == static_cast<unsigned>(m_value));
}

// Stereo depends on how the neighbours are matched, which a single atom or bond does not tell.
// Unknown keeps the question open without rejecting the candidate.
const XqTriState* XqStereoExpr::IsEquivalent(const XqBondBase*) const { return &XqTriState::Unknown; }
const XqTriState* XqStereoExpr::IsEquivalent(const XqAtomBase*) const { return &XqTriState::Unknown; }

// The meaning of an unwritten bond in SMARTS: single or aromatic. An aromatic bond passes whatever
// its stored order is.
const XqTriState* XqDefaultEdgeExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->GetOrder() == 1 || bond->IsAromatic());
}
const XqTriState* XqDefaultEdgeExpr::IsEquivalent(const XqAtomBase*) const { return No(); }

const XqTriState* XqBondOrderExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->GetOrder() == static_cast<unsigned>(m_value));
}
const XqTriState* XqBondOrderExpr::IsEquivalent(const XqAtomBase*) const { return No(); }

const XqTriState* XqSingleAromBondExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->IsAromatic());
}
const XqTriState* XqSingleAromBondExpr::IsEquivalent(const XqAtomBase*) const { return No(); }

const XqTriState* XqDoubleAromBondExpr::IsEquivalent(const XqBondBase* bond) const {
  return XqTriOf(bond->IsAromatic());
}
const XqTriState* XqDoubleAromBondExpr::IsEquivalent(const XqAtomBase*) const { return No(); }

// Tree walks ---------------------------------------------------------------

namespace {

// Looks through And, Or and Not and stops at the first leaf the predicate accepts. Negation is
// ignored, so a leaf below a Not counts as present. A recursive search node is itself a leaf, and
// its inner query is not entered. The casts rely on GetType naming the true class of the node.
template <class Leaf>
bool FindLeaf(const XqExprBase* e, Leaf leaf) {
  if (!e) return false;
  switch (e->GetType()) {
    case XqExprType::And:
    case XqExprType::Or: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      return FindLeaf(b->GetRight(), leaf) || FindLeaf(b->GetLeft(), leaf);
    }
    case XqExprType::Not:
      return FindLeaf(static_cast<const XqNotExpr*>(e)->GetChild(), leaf);
    default:
      return leaf(e);
  }
}

}  // namespace

// A stereo node with value 0 carries no arrangement and is not counted.
bool XqExprHasStereo(const XqExprBase* expr) {
  return FindLeaf(expr, [](const XqExprBase* e) {
    return e->GetType() == XqExprType::Stereo &&
           static_cast<const XqStereoExpr*>(e)->GetValue() != 0;
  });
}

bool XqExprHasTerminalAtom(const XqExprBase* expr) {
  return FindLeaf(expr, [](const XqExprBase* e) { return e->GetType() == XqExprType::TerminalAtom; });
}

}  // namespace XqChem
