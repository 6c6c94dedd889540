// Implied properties of query expressions.
#include "xqchem/xqexpranalysis.h"

#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolbase.h"

namespace XqChem {

namespace {

using Tri = XqTriState;

// Reads the defining value of a primitive: true when e defines the property.
template <class V>
using Reader = bool (*)(const XqExprBase* e, V* value);

// True means the expression fixes the property, False that it rules out a single implied value,
// and Unknown that it does not speak of it. Read value only after True, since other results may
// have written to it: Not over element 6 stores 6 and returns False.
template <class V>
const Tri* Analyse(const XqExprBase* e, V* value, Reader<V> read, bool partialOr) {
  if (!e) return &Tri::False;
  switch (e->GetType()) {
    case XqExprType::And: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      const Tri* r = Analyse(b->GetRight(), value, read, partialOr);
      const Tri* l = Analyse(b->GetLeft(), value, read, partialOr);
      // A False side overrules a True one, so the And then implies nothing. If both sides are
      // True, value holds what the left side wrote, because it runs second.
      if (r->IsFalse() || l->IsFalse()) return &Tri::False;
      if (r->IsTrue() || l->IsTrue()) return &Tri::True;
      return &Tri::Unknown;
    }
    case XqExprType::Or: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      // Each side gets its own variable so the two values can be compared before anything reaches
      // the caller. Or(6, 6) implies 6, while Or(6, 7) returns False.
      V rv = V(), lv = V();
      const Tri* r = Analyse(b->GetRight(), &rv, read, partialOr);
      const Tri* l = Analyse(b->GetLeft(), &lv, read, partialOr);
      if (r->IsTrue() && l->IsTrue()) {
        if (rv != lv) return &Tri::False;
        *value = rv;
        return &Tri::True;
      }
      // One side defines the property and the other is silent. With partialOr the value is passed
      // on as a hint with Unknown, which lets an enclosing And still succeed through its other
      // side; without it the result is False, which would block that And.
      if (partialOr && r->IsTrue() && l->IsUnknown()) {
        *value = rv;
        return &Tri::Unknown;
      }
      if (partialOr && l->IsTrue() && r->IsUnknown()) {
        *value = lv;
        return &Tri::Unknown;
      }
      if (r->IsUnknown() && l->IsUnknown()) return &Tri::Unknown;
      return &Tri::False;
    }
    case XqExprType::Not:
      return Analyse(static_cast<const XqNotExpr*>(e)->GetChild(), value, read, partialOr)->Not();
    default:
      return read(e, value) ? &Tri::True : &Tri::Unknown;
  }
}

// The type given must be the tag of Node, as it is the only guard before the cast. On a mismatch
// value stays untouched.
template <class Node, class V>
bool ReadValue(const XqExprBase* e, unsigned type, V* value) {
  if (e->GetType() != type) return false;
  *value = static_cast<V>(static_cast<const Node*>(e)->GetValue());
  return true;
}

bool ReadAtomicNum(const XqExprBase* e, int* v) {
  // This node fixes element and aromaticity at once, so ReadAromatic accepts it too.
  if (e->GetType() == XqExprType::AromElem) {
    *v = static_cast<const XqAromElemExpr*>(e)->GetAtomicNum();
    return true;
  }
  return ReadValue<XqElementExpr>(e, XqExprType::Element, v);
}

bool ReadAromatic(const XqExprBase* e, bool* v) {
  if (e->GetType() == XqExprType::AromElem) {
    *v = static_cast<const XqAromElemExpr*>(e)->IsAromatic();
    return true;
  }
  return ReadValue<XqAromaticExpr>(e, XqExprType::Aromatic, v);
}

bool ReadCharge(const XqExprBase* e, int* v) {
  return ReadValue<XqChargeExpr>(e, XqExprType::Charge, v);
}
bool ReadImplicit(const XqExprBase* e, int* v) {
  return ReadValue<XqImplicitExpr>(e, XqExprType::Implicit, v);
}
// Only exact hydrogen counts are read; a minimum count leaves the number open.
bool ReadTotalH(const XqExprBase* e, int* v) {
  return ReadValue<XqHCountExpr>(e, XqExprType::HCount, v);
}
bool ReadOrder(const XqExprBase* e, int* v) {
  return ReadValue<XqBondOrderExpr>(e, XqExprType::BondOrder, v);
}
bool ReadStereo(const XqExprBase* e, int* v) {
  return ReadValue<XqStereoExpr>(e, XqExprType::Stereo, v);
}

}  // namespace

const XqTriState* XqImpliedAtomicNum(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadAtomicNum, false);
}
// Aromaticity and bond order are the two properties analysed with partialOr.
const XqTriState* XqImpliedAromaticity(const XqExprBase* expr, bool* value) {
  return Analyse<bool>(expr, value, ReadAromatic, true);
}
const XqTriState* XqImpliedFormalCharge(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadCharge, false);
}
const XqTriState* XqImpliedImplicitHCount(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadImplicit, false);
}
const XqTriState* XqImpliedTotalHCount(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadTotalH, false);
}
const XqTriState* XqImpliedBondOrder(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadOrder, true);
}
const XqTriState* XqImpliedStereo(const XqExprBase* expr, int* value) {
  return Analyse<int>(expr, value, ReadStereo, false);
}

// Narrower than XqExprHasStereo, which accepts any nonzero value: only 3, 4, 7 and 8 count here. A
// node under Not counts as well.
bool XqExprHasBondStereo(const XqExprBase* e) {
  if (!e) return false;
  switch (e->GetType()) {
    case XqExprType::And:
    case XqExprType::Or: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      return XqExprHasBondStereo(b->GetRight()) || XqExprHasBondStereo(b->GetLeft());
    }
    case XqExprType::Not:
      return XqExprHasBondStereo(static_cast<const XqNotExpr*>(e)->GetChild());
    case XqExprType::Stereo: {
      const int v = static_cast<const XqStereoExpr*>(e)->GetValue();
      return v == 3 || v == 4 || v == 7 || v == 8;
    }
    default:
      return false;
  }
}

// Holds only if the whole expression is this one node; an And that contains it does not qualify.
bool XqExprIsDefaultEdge(const XqExprBase* expr) {
  return expr && expr->GetType() == XqExprType::DefaultEdge;
}

// Copies a property onto the query only when the analysis returns True. An atom whose expression
// is Or(6, 7) therefore keeps the atomic number it had.
bool XqSetImpliedProperties(XqQMolBase& query) {
  for (XqQAtomBase& a : XqRangeOf(query.GetQAtoms())) {
    const XqExprBase* e = a.GetExpr();
    int z = 0, q = 0, h = 0;
    bool arom = false;
    if (XqImpliedAtomicNum(e, &z)->IsTrue()) a.SetAtomicNum(static_cast<unsigned>(z));
    if (XqImpliedAromaticity(e, &arom)->IsTrue()) a.SetAromatic(arom);
    if (XqImpliedFormalCharge(e, &q)->IsTrue()) a.SetFormalCharge(q);
    if (XqImpliedImplicitHCount(e, &h)->IsTrue()) a.SetImplicitHCount(static_cast<unsigned>(h));
  }
  for (XqQBondBase& b : XqRangeOf(query.GetQBonds())) {
    const XqExprBase* e = b.GetExpr();
    int order = 0;
    bool arom = false;
    // A default edge node defines neither order nor aromaticity, so a bond with just that node
    // keeps both as they were.
    if (XqImpliedBondOrder(e, &order)->IsTrue()) b.SetOrder(static_cast<unsigned>(order));
    if (XqImpliedAromaticity(e, &arom)->IsTrue()) b.SetAromatic(arom);
  }
  return true;
}

}  // namespace XqChem
