// Two-component fusion: every bond between two fusion atoms that splits the
// system into two components is tried, each component as base in turn; the
// most senior base wins, the first found on a tie.
#include <cstdint>

#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/bitpred.h"
#include "xqiupac/fusionnames.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// Cuts a fused ring system at one bond and names it from the two parts. LabelFusionBond floods
// outward from the neighbours of one bond atom without passing either bond atom, numbering the
// sides 1 and 2, and accepts the bond only if there are exactly two sides and the other atom
// touches both. The bond atoms get 3, which has the bits of both sides, so CopyFusionComponent
// puts them into each copy. TwoComponentFusion uses these copies as attached part and base.
bool LabelFusionBond(XqChem::XqMolBase& system, const XqBondBase& bond,
                     std::vector<std::uint32_t>& labels) {
  labels.assign(system.GetAtomIndexLimit(), 0);
  const XqAtomBase* a = bond.GetBeginAtom();
  const XqAtomBase* b = bond.GetEndAtom();
  labels[a->GetIndex()] = 3;
  labels[b->GetIndex()] = 3;
  std::uint32_t component = 0;
  std::vector<const XqAtomBase*> stack;
  for (XqAtomBase& start : XqChem::XqNbrsOf(*a)) {
    if (&start == b || labels[start.GetIndex()] != 0) continue;
    ++component;
    labels[start.GetIndex()] = component;
    stack.push_back(&start);
    while (!stack.empty()) {
      const XqAtomBase* atom = stack.back();
      stack.pop_back();
      for (XqAtomBase& n : XqChem::XqNbrsOf(*atom)) {
        if (labels[n.GetIndex()] != 0) continue;
        labels[n.GetIndex()] = component;
        stack.push_back(&n);
      }
    }
  }
  if (component != 2) return false;
  bool side1 = false;
  bool side2 = false;
  for (XqAtomBase& n : XqChem::XqNbrsOf(*b)) {
    if (&n == a) continue;
    const std::uint32_t label = labels[n.GetIndex()];
    if (label == 1)
      side1 = true;
    else if (label == 2)
      side2 = true;
    else
      return false;
  }
  return side1 && side2;
}

// The mask is a bit, not a label value: mask 1 takes labels 1 and 3. Rings are perceived on the
// copy because naming needs those of the component, not of the whole system.
void CopyFusionComponent(XqChem::XqMolBase& copy, XqChem::XqMolBase& system,
                         const std::vector<std::uint32_t>& labels, std::uint32_t mask) {
  const BitPred pred(labels.data(), static_cast<unsigned>(labels.size()), mask);
  XqChem::XqCopySubset(copy, system, pred, true);
  XqChem::XqPerceiveRings(copy);
}

bool TwoComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& system) {
  std::vector<std::uint32_t> labels;
  bool taken = false;
  XqChem::XqGraphMol takenBase;
  for (XqBondBase& bond : XqChem::XqBondsOf(system)) {
    XqAtomBase* a = bond.GetBeginAtom();
    XqAtomBase* b = bond.GetEndAtom();
    const unsigned da = a->GetExplicitDegree();
    const unsigned db = b->GetExplicitDegree();
    // A fusion atom has the shared bond and at least one neighbour on each side, hence three bonds
    // or more.
    if ((da != 3 && da != 4) || (db != 3 && db != 4)) continue;
    if (!LabelFusionBond(system, bond, labels)) continue;
    XqChem::XqGraphMol one;
    XqChem::XqGraphMol two;
    CopyFusionComponent(*one, system, labels, 1);
    CopyFusionComponent(*two, system, labels, 2);
    // Map indices address state.atomInfo, while the labels go by the atom's own index in system;
    // the two must not be mixed.
    const unsigned fa = a->GetMapIndex();
    const unsigned fb = b->GetMapIndex();
    if (fa >= state.atomInfo.size() || fb >= state.atomInfo.size()) continue;
    // The marks hold for both turns and are cleared after them, so that the next bond starts with
    // neither atom consumed.
    state.atomInfo[fa].consumed = 1;
    state.atomInfo[fb].consumed = 1;
    for (int turn = 0; turn < 2; ++turn) {
      XqChem::XqMolBase& attached = turn == 0 ? *one : *two;
      XqChem::XqMolBase& base = turn == 0 ? *two : *one;
      RingPartName name;
      if (!NameTwoComponentFusion(state, name, attached, base, fa, fb)) continue;
      if (!taken || FusionSeniority(base, *takenBase) > 0) {
        out = name;
        // The base lives only for this pass of the loop, so a copy is kept for later comparisons.
        takenBase->Copy(base);
        taken = true;
      }
    }
    state.atomInfo[fa].consumed = 0;
    state.atomInfo[fb].consumed = 0;
  }
  if (taken) {
    // A component that got no numbering leaves its locants unwritten
    // ("BLAH" in their place): the name is then incomplete.
    if (out.name.find("BLAH") != std::string::npos) state.incomplete = true;
    return true;
  }
  // Failed attempts may leave locants behind; they are zeroed before the caller tries something
  // else.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(system)) {
    const unsigned i = atom.GetMapIndex();
    if (i < state.atomInfo.size()) state.atomInfo[i].locant = 0;
  }
  return false;
}

}  // namespace XqIUPAC
