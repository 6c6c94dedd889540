// Building query expressions from a molecule's own atoms and bonds under the
// option words of XqExprFlag.
#include <vector>

#include "xqchem/xqexprflags.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqstereorefnbr.h"

namespace XqChem {

namespace {

namespace F = XqExprFlag;

// e AND piece (piece alone when e is empty).
XqExprBase* Join(XqExprBase* e, XqExprBase* piece) {
  // The new node takes over both operands, as its base class deletes its children, so the caller
  // must go on with the returned pointer alone.
  return e ? new XqAndExpr(e, piece) : piece;
}

// A left-nested Or over the elements, the first one leftmost.
XqExprBase* AnyOf(const std::vector<int>& elements) {
  // The list 6, 8, 7, 16 becomes Or(Or(Or(6, 8), 7), 16). An empty list gives null.
  XqExprBase* e = nullptr;
  for (int z : elements) {
    XqExprBase* leaf = new XqElementExpr(z);
    e = e ? new XqOrExpr(e, leaf) : leaf;
  }
  return e;
}

// The two oxygen counts differ for a hydroxyl oxygen: its hydrogen adds to the full degree but not
// to the heavy degree. An acid's OH is therefore found by heavyTerminalO.
struct NbrCounts {
  unsigned carbons = 0;
  unsigned terminalO = 0;       // oxygen neighbours with GetDegree 1
  unsigned heavyTerminalO = 0;  // oxygen neighbours with GetHeavyDegree 1
};

NbrCounts CountNbrs(const XqAtomBase& atom) {
  NbrCounts c;
  for (XqAtomBase& n : XqNbrsOf(atom)) {
    if (n.IsCarbon()) ++c.carbons;
    if (n.IsOxygen()) {
      if (n.GetDegree() == 1) ++c.terminalO;
      if (n.GetHeavyDegree() == 1) ++c.heavyTerminalO;
    }
  }
  return c;
}

// Null means that the element is left open, and Join then simply starts with the next piece. The
// order of the tests is the order of precedence: the aromatic options beat all element options,
// and the halogen and metal options come before the element-specific branches.
XqExprBase* ElementPart(const XqAtomBase& atom, unsigned flags) {
  const bool aromatic = atom.IsAromatic();
  if (aromatic && (flags & F::EqAromatic)) return nullptr;
  if (!aromatic && (flags & F::EqNotAromatic)) return nullptr;
  if (atom.IsHalogen() && (flags & F::EqHalogen)) return new XqHalogenExpr();
  if (atom.IsMetal() && (flags & F::EqMetal)) return new XqMetalExpr();
  if (atom.IsCarbon()) {
    const NbrCounts c = CountNbrs(atom);
    // For carbon the first matching option wins and the rest are ignored. A ketone carbon has two
    // carbon neighbours and one terminal oxygen, so it also accepts sulfur.
    if ((flags & F::EqKetoneSulfoneRoot) && c.carbons == 2 && c.terminalO == 1)
      return AnyOf({6, 16});
    // Both oxygens of a carboxylic acid have one heavy neighbour, which gives 2 and passes; an
    // ester has only its carbonyl oxygen, gives 1 and fails.
    if ((flags & F::EqCPSAcidRoot) && c.heavyTerminalO > 1) return AnyOf({6, 15, 16});
    if ((flags & F::EqCAliphaticONS) && !aromatic) return AnyOf({6, 8, 7, 16});
    if (flags & F::EqCHalogen) return new XqOrExpr(new XqElementExpr(6), new XqHalogenExpr());
    return new XqElementExpr(6);
  }
  if (atom.IsOxygen()) {
    // The wider option is tested first, so it wins when both are set.
    if (flags & F::EqONS) return AnyOf({8, 7, 16});
    if (flags & F::EqON) return AnyOf({8, 7});
    return new XqElementExpr(8);
  }
  if (atom.IsNitrogen()) {
    if (flags & F::EqONS) return AnyOf({7, 8, 16});
    if (flags & F::EqON) return AnyOf({7, 8});
    return new XqElementExpr(7);
  }
  if (atom.IsSulfur()) {
    const NbrCounts c = CountNbrs(atom);
    // For sulfur the options add up instead of excluding each other: EqPS together with EqONS
    // gives 16, 15, 7, 8.
    std::vector<int> alt = {16};
    // Three such oxygens are needed here, as in a sulfonic acid, against two for carbon. This
    // branch already adds 15, so EqPS has nothing left to do.
    if ((flags & F::EqCPSAcidRoot) && c.heavyTerminalO > 2) {
      alt.push_back(6);
      alt.push_back(15);
    } else if (flags & F::EqPS) {
      alt.push_back(15);
    }
    // A sulfone shows two terminal oxygens where a ketone shows one; this is the counterpart of
    // the carbon case above.
    if ((flags & F::EqKetoneSulfoneRoot) && c.carbons == 2 && c.terminalO == 2) alt.push_back(6);
    if (flags & F::EqONS) {
      alt.push_back(7);
      alt.push_back(8);
    }
    return AnyOf(alt);
  }
  if (atom.IsPhosphorus()) {
    if ((flags & F::EqCPSAcidRoot) && CountNbrs(atom).heavyTerminalO > 2)
      return AnyOf({15, 6, 16});
    if (flags & F::EqPS) return AnyOf({15, 16});
    return new XqElementExpr(15);
  }
  if (atom.GetAtomicNum() != 0) return new XqElementExpr(static_cast<int>(atom.GetAtomicNum()));
  // Atomic number 0 names no element, so the atom gets a node that is true for everything.
  return new XqConstExpr();
}

// Each option bit adds one condition, joined by And. With no condition at all the result is a
// constant true node, never null.
XqExprBase* AtomExpr(const XqAtomBase& atom, unsigned flags) {
  XqExprBase* e = nullptr;
  if (flags & F::AtomicNumber) e = ElementPart(atom, flags);
  if (flags & F::Aromaticity) e = Join(e, new XqAromaticExpr(atom.IsAromatic()));
  // An atom without a set isotope adds no condition here, so it also matches labelled atoms.
  if ((flags & F::Mass) && atom.GetIsotope() != 0)
    e = Join(e, new XqMassExpr(static_cast<int>(atom.GetIsotope())));
  if (flags & F::HCount)
    e = Join(e, new XqHCountExpr(static_cast<int>(atom.GetTotalHydrogenCount())));
  if (flags & F::ImplicitHCount)
    e = Join(e, new XqImplicitExpr(static_cast<int>(atom.GetImplicitHCount())));
  // FormalCharge ignores neutral atoms, while StrictFormalCharge below also demands a charge of 0.
  if ((flags & F::FormalCharge) && atom.GetFormalCharge() != 0)
    e = Join(e, new XqChargeExpr(atom.GetFormalCharge()));
  if (flags & F::StrictFormalCharge) e = Join(e, new XqChargeExpr(atom.GetFormalCharge()));
  if (flags & F::Degree) e = Join(e, new XqConnectExpr(static_cast<int>(atom.GetDegree())));
  if (flags & F::ExplicitDegree)
    e = Join(e, new XqDegreeExpr(static_cast<int>(atom.GetExplicitDegree())));
  if (flags & F::HvyDegree)
    e = Join(e, new XqHvyDegreeExpr(static_cast<int>(atom.GetHeavyDegree())));
  if (flags & F::RingMember) e = Join(e, new XqRingExpr(atom.IsInRing()));
  if (flags & F::Valence) e = Join(e, new XqValenceExpr(static_cast<int>(atom.GetValence())));
  if ((flags & F::Hybridization) && atom.GetHyb() != 0)
    e = Join(e, new XqHybExpr(static_cast<int>(atom.GetHyb())));
  if (flags & F::IntType) e = Join(e, new XqIntTypeExpr(atom.GetIntType()));
  if (flags & F::SymmetryClass)
    e = Join(e, new XqSymClassExpr(static_cast<int>(atom.GetSymmetryClass())));
  // A missing type is stored as an empty string, the same reading that XqStringTypeExpr uses when
  // it evaluates an atom or bond.
  if (flags & F::StringType) e = Join(e, new XqStringTypeExpr(atom.GetType() ? atom.GetType() : ""));
  if ((flags & F::Chiral) && atom.HasStereoSpecified(XqMolTag::AtomStereo)) {
    // The stereo value is relative to the neighbour order given, here the atom's own iteration
    // order. The resulting node evaluates to Unknown, so an And holding it can no longer be
    // plainly True.
    std::vector<XqAtomBase*> nbrs;
    for (XqAtomBase& n : XqNbrsOf(atom)) nbrs.push_back(&n);
    if (const unsigned v = atom.GetStereo(nbrs, XqMolTag::AtomStereo))
      e = Join(e, new XqStereoExpr(static_cast<int>(v)));
  }
  return e ? e : new XqConstExpr();
}

XqExprBase* BondExpr(const XqBondBase& bond, unsigned flags) {
  XqExprBase* e = nullptr;
  if (flags & F::Aromaticity) e = Join(e, new XqAromaticExpr(bond.IsAromatic()));
  // Not over a ring test is true exactly when the bond is outside rings, the same outcome as the
  // atom form with false.
  if (flags & F::RingMember)
    e = Join(e, bond.IsInRing() ? static_cast<XqExprBase*>(new XqRingExpr(true))
                                : new XqNotExpr(new XqRingExpr(true)));
  // In an aromatic ring the split into single and double bonds is arbitrary, so once aromaticity
  // is tested the order is not.
  if ((flags & F::BondOrder) && !(bond.IsAromatic() && (flags & F::Aromaticity))) {
    const unsigned order = bond.GetOrder();
    // With both options set, a double bond takes this branch and accepts 1 or 2, not 3.
    if ((flags & F::EqSingleDouble) && (order == 1 || order == 2))
      e = Join(e, new XqOrExpr(new XqBondOrderExpr(1), new XqBondOrderExpr(2)));
    else if ((flags & F::EqDoubleTriple) && (order == 2 || order == 3))
      e = Join(e, new XqOrExpr(new XqBondOrderExpr(2), new XqBondOrderExpr(3)));
    else if (!(flags & F::EqNotAromatic))
      e = Join(e, new XqBondOrderExpr(static_cast<int>(order)));
  }
  if (flags & F::IntType) e = Join(e, new XqIntTypeExpr(bond.GetIntType()));
  if (flags & F::StringType) e = Join(e, new XqStringTypeExpr(bond.GetType() ? bond.GetType() : ""));
  if ((flags & F::Chiral) && bond.HasStereoSpecified(XqMolTag::BondStereo)) {
    XqAtomBase* b = bond.GetBeginAtom();
    XqAtomBase* en = bond.GetEndAtom();
    XqAtomBase* rb = b ? XqStereoReferenceNbr(b, en) : nullptr;
    XqAtomBase* re = en ? XqStereoReferenceNbr(en, b) : nullptr;
    // A bond arrangement is defined only against one neighbour at each end, begin side first, the
    // order XqBondStereoFrom3D also uses. Without both, no stereo condition is added.
    if (rb && re) {
      const std::vector<XqAtomBase*> refs = {rb, re};
      if (const unsigned v = bond.GetStereo(refs, XqMolTag::BondStereo))
        e = Join(e, new XqStereoExpr(static_cast<int>(v)));
    }
  }
  return e ? e : new XqConstExpr();
}

}  // namespace

bool XqQMolBase::BuildExpressions(unsigned atomFlags, unsigned bondFlags) {
  for (XqQAtomBase& a : XqRangeOf(GetQAtoms())) {
    XqExprBase* e = AtomExpr(a, atomFlags);
    // The tree still belongs to this loop and is deleted right after, so SetExpr must not hold on
    // to the pointer.
    a.SetExpr(e);
    delete e;
  }
  for (XqQBondBase& b : XqRangeOf(GetQBonds())) {
    XqExprBase* e = BondExpr(b, bondFlags);
    b.SetExpr(e);
    delete e;
  }
  return true;
}

}  // namespace XqChem
