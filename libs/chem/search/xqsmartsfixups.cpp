// Rewrites the SMARTS reader applies to bracket atoms: the bare hydrogen
// rule and the chirality of atoms that start a component.
#include "xqchem/xqsmartsreader.h"

namespace XqChem {

namespace {

// Adjusts the finished expression tree of a bracket atom in place. One pass turns a hydrogen count
// into the element hydrogen where the bracket describes a hydrogen atom; the other inverts
// chirality marks that stand beside one hydrogen. Read applies the first before the atom is
// stored, and LinkAtom applies the second to the stored tree of an atom with no predecessor. Both
// depend on the left-grouped And nodes the parser builds.
bool IsBareH(const XqExprBase* e) {
  return e && e->GetType() == XqExprType::HCount &&
         static_cast<const XqHCountExpr*>(e)->GetValue() == -1;
}

bool IsMassOrCharge(const XqExprBase* e) {
  return e && (e->GetType() == XqExprType::Mass || e->GetType() == XqExprType::Charge);
}

XqBinaryExpr* AsAnd(XqExprBase* e) {
  return e && e->GetType() == XqExprType::And ? static_cast<XqBinaryExpr*>(e) : nullptr;
}

// Replaces the bare hydrogen on one side of node when the other side passes.
bool HydrogenBeside(XqBinaryExpr* node, bool (*other)(const XqExprBase*)) {
  if (IsBareH(node->GetLeft()) && other(node->GetRight())) {
    // The replace call hands back the old child, which has to be deleted here.
    delete node->ReplaceLeft(new XqElementExpr(1));
    return true;
  }
  if (IsBareH(node->GetRight()) && other(node->GetLeft())) {
    delete node->ReplaceRight(new XqElementExpr(1));
    return true;
  }
  return false;
}

bool IsMassAndCharge(const XqExprBase* e) {
  if (!e || e->GetType() != XqExprType::And) return false;
  auto* b = static_cast<const XqBinaryExpr*>(e);
  const XqExprBase* l = b->GetLeft();
  const XqExprBase* r = b->GetRight();
  if (!l || !r) return false;
  return (l->GetType() == XqExprType::Mass && r->GetType() == XqExprType::Charge) ||
         (l->GetType() == XqExprType::Charge && r->GetType() == XqExprType::Mass);
}

// Through And nodes only.
template <class Leaf>
bool AnyUnderAnd(const XqExprBase* e, Leaf leaf) {
  if (!e) return false;
  if (e->GetType() == XqExprType::And) {
    auto* b = static_cast<const XqBinaryExpr*>(e);
    return AnyUnderAnd(b->GetLeft(), leaf) || AnyUnderAnd(b->GetRight(), leaf);
  }
  return leaf(e);
}

bool HasStereo(const XqExprBase* e) {
  return AnyUnderAnd(e, [](const XqExprBase* x) { return x->GetType() == XqExprType::Stereo; });
}

bool HasOneHydrogen(const XqExprBase* e) {
  return AnyUnderAnd(e, [](const XqExprBase* x) {
    if (x->GetType() != XqExprType::HCount) return false;
    const int v = static_cast<const XqHCountExpr*>(x)->GetValue();
    // Bare H is held as -1 and means one hydrogen as well, so both [C@H] and [C@H1] qualify.
    return v == 1 || v == -1;
  });
}

void SwapStereo(XqExprBase* e) {
  if (!e) return;
  if (e->GetType() == XqExprType::And) {
    auto* b = static_cast<XqBinaryExpr*>(e);
    SwapStereo(b->GetLeft());
    SwapStereo(b->GetRight());
  } else if (e->GetType() == XqExprType::Stereo) {
    auto* s = static_cast<XqStereoExpr*>(e);
    // Any value other than 2 becomes 2, so this is meant for atom marks, not for the bond marks
    // that use the same type.
    s->SetValue(s->GetValue() == 2 ? 3 : 2);
  }
}

// Each alternative of an Or is an atom of its own and is adjusted on its own;
// below an And that pairs a chirality mark with one hydrogen the walk ends.
void AdjustChirality(XqExprBase* e) {
  if (!e) return;
  switch (e->GetType()) {
    case XqExprType::Or: {
      auto* b = static_cast<XqBinaryExpr*>(e);
      AdjustChirality(b->GetRight());
      AdjustChirality(b->GetLeft());
      return;
    }
    case XqExprType::Not:
      AdjustChirality(static_cast<XqNotExpr*>(e)->GetChild());
      return;
    case XqExprType::And: {
      auto* b = static_cast<XqBinaryExpr*>(e);
      // [C@H] parses to And(And(C,@),H), so the mark is on the left and goes from 3 to 2.
      // Returning at once keeps a mark from being swapped twice.
      if (HasStereo(b->GetLeft()) && HasOneHydrogen(b->GetRight())) {
        SwapStereo(b->GetLeft());
        return;
      }
      if (HasStereo(b->GetRight()) && HasOneHydrogen(b->GetLeft())) {
        SwapStereo(b->GetRight());
        return;
      }
      // In [C@H+] the charge is the outermost right operand, so the pair is found one level
      // further down.
      AdjustChirality(b->GetLeft());
      AdjustChirality(b->GetRight());
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Takes over expr and returns the tree to use, which may be a new root. [H], [2H] and [H+] become
// element 1, whereas [CH] and [H2] keep their hydrogen count.
XqExprBase* XqApplyBareHydrogenRule(XqExprBase* expr) {
  if (IsBareH(expr)) {
    delete expr;
    return new XqElementExpr(1);
  }
  XqBinaryExpr* top = AsAnd(expr);
  if (!top) return expr;
  if (HydrogenBeside(top, IsMassOrCharge)) return expr;
  // [2H+] parses to And(And(2,H),+), which puts the hydrogen in the inner node.
  if (XqBinaryExpr* inner = AsAnd(top->GetLeft()); inner && IsMassOrCharge(top->GetRight()))
    if (HydrogenBeside(inner, IsMassOrCharge)) return expr;
  // Handles the hydrogen written last, as in [2+H], where mass and charge share the inner node.
  if (IsMassAndCharge(top->GetLeft()) && IsBareH(top->GetRight()))
    delete top->ReplaceRight(new XqElementExpr(1));
  return expr;
}

void XqAdjustLeadingChirality(XqExprBase* expr) { AdjustChirality(expr); }

}  // namespace XqChem
