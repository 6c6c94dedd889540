/*
 * Reads query patterns, prints expression trees as short texts and collects search results, so
 * that tests can compare plain strings and numbers. Show does the printing by recursion, and
 * ShowAtom and ShowBond pass it the expression found at an index. CountMatches and MatchAtoms both
 * run a search to its end, one keeping only the number of matches and the other the target atom
 * indices. The helpers share no state and can be called in any order.
 */
#include "search_test_util.h"

#include "xqchem/xqsmarts.h"

using namespace XqChem;

namespace XqTest {

// The molecule is returned even when the text cannot be read, and the caller owns it in both
// cases. Pass ok to learn about a failure, as nothing else reports it.
XqGraphQMol* Smarts(const std::string& smarts, bool* ok) {
  auto* q = new XqGraphQMol();
  const bool read = XqReadSmartsInto(*q, smarts.c_str());
  if (ok) *ok = read;
  return q;
}

// Nested expressions print from the outside in, so an And of carbon and charge 1 gives
// "And(Elem6,Chg1)". Each cast trusts GetType, so a new case must name the class that really
// returns that type.
std::string Show(const XqExprBase* e) {
  if (!e) return "null";
  // Usable only for And and Or, the two cases that call it, because it casts to XqBinaryExpr
  // unchecked.
  auto bin = [&](const char* name) {
    auto* b = static_cast<const XqBinaryExpr*>(e);
    return std::string(name) + "(" + Show(b->GetLeft()) + "," + Show(b->GetRight()) + ")";
  };
  auto val = [&](const char* name, long long v) { return std::string(name) + std::to_string(v); };
  switch (e->GetType()) {
    case XqExprType::And: return bin("And");
    case XqExprType::Or: return bin("Or");
    case XqExprType::Not: return "Not(" + Show(static_cast<const XqNotExpr*>(e)->GetChild()) + ")";
    case XqExprType::Const: return "Const";
    case XqExprType::Element: return val("Elem", static_cast<const XqElementExpr*>(e)->GetValue());
    case XqExprType::AromElem: {
      auto* a = static_cast<const XqAromElemExpr*>(e);
      return std::string(a->IsAromatic() ? "arom" : "aliph") + std::to_string(a->GetAtomicNum());
    }
    case XqExprType::Aromatic: return val("Arom", static_cast<const XqAromaticExpr*>(e)->GetValue());
    case XqExprType::Mass: return val("Mass", static_cast<const XqMassExpr*>(e)->GetValue());
    case XqExprType::HCount: return val("H", static_cast<const XqHCountExpr*>(e)->GetValue());
    case XqExprType::Charge: return val("Chg", static_cast<const XqChargeExpr*>(e)->GetValue());
    case XqExprType::Connect: return val("X", static_cast<const XqConnectExpr*>(e)->GetValue());
    // Two classes report the type Degree, so the type alone cannot pick the cast. What is not an
    // XqDegreeExpr is taken to be an XqHvyDegreeExpr.
    case XqExprType::Degree: {
      if (auto* d = dynamic_cast<const XqDegreeExpr*>(e)) return val("D", d->GetValue());
      return val("HvyD", static_cast<const XqHvyDegreeExpr*>(e)->GetValue());
    }
    case XqExprType::Implicit: return val("h", static_cast<const XqImplicitExpr*>(e)->GetValue());
    case XqExprType::Ring: return val("Ring", static_cast<const XqRingExpr*>(e)->GetValue());
    case XqExprType::Size: return val("Size", static_cast<const XqSizeExpr*>(e)->GetValue());
    case XqExprType::RingBondCount:
      return val("RBC", static_cast<const XqRingBondCountExpr*>(e)->GetValue());
    case XqExprType::Valence: return val("v", static_cast<const XqValenceExpr*>(e)->GetValue());
    case XqExprType::Hyb: return val("Hyb", static_cast<const XqHybExpr*>(e)->GetValue());
    case XqExprType::Recurs: return "Recurs";
    case XqExprType::Stereo: return val("Stereo", static_cast<const XqStereoExpr*>(e)->GetValue());
    case XqExprType::DefaultEdge: return "Default";
    case XqExprType::BondOrder: return val("Order", static_cast<const XqBondOrderExpr*>(e)->GetValue());
    case XqExprType::Metal: return "Metal";
    case XqExprType::Halogen: return "Halogen";
    // Types without a case print their number, so an unexpected one still shows up in a failed
    // comparison.
    default: return "Type" + std::to_string(e->GetType());
  }
}

std::string ShowAtom(const XqMolBase& mol, unsigned index) { return Show(XqExprOf(AtomAt(mol, index))); }
std::string ShowBond(const XqMolBase& mol, unsigned index) { return Show(XqExprOf(BondAt(mol, index))); }

int CountMatches(const XqSubSearch& s, const XqMolBase& target, bool unique) {
  XqSystem::XqIterBase<XqMatchBase>* it = s.Match(target, unique);
  // Returns -1 when the search gives no iterator at all, which keeps that apart from 0, a search
  // that ran and found nothing.
  if (!it) return -1;
  int n = 0;
  for (XqSystem::XqIter<XqMatchBase> m(it); m; ++m) ++n;
  return n;
}

std::vector<std::vector<unsigned>> MatchAtoms(const XqSubSearch& s, const XqMolBase& target,
                                              bool unique) {
  std::vector<std::vector<unsigned>> out;
  for (XqSystem::XqIter<XqMatchBase> m(s.Match(target, unique)); m; ++m) {
    std::vector<unsigned> atoms;
    // Indices stay in the order of the match's atom pairs and are not sorted, so expected lists
    // must be written in that order.
    for (XqSystem::XqIter<XqAtomBase> t(m->GetTargetAtoms()); t; ++t) atoms.push_back(t->GetIndex());
    out.push_back(atoms);
  }
  return out;
}

}  // namespace XqTest
