// Implicit hydrogen counts: the default valence model for molecules read
// without hydrogen information, and the setters of the molfile model.
#include "xqchem/xqatompred.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {
namespace {

// Works out how many hydrogens an atom lacks when the input gave none. The default model picks a
// target valence from the element and its surroundings, then subtracts the explicit valence;
// nitrogen has its own rules for the target. Bond orders must be final beforehand, because the
// rules read them. The molfile setters store the result of a different model in the same field.
unsigned NitrogenTarget(const XqAtomBase& atom) {
  unsigned degree = atom.GetExplicitDegree();
  if (degree == 1) {
    XqBondBase* b = XqFirstBond(atom);
    XqAtomBase* n = b->GetNbr(&atom);
    // The end nitrogen of a diazo or azide group: target 2 equals its double bond, so it gets no
    // hydrogen.
    if (b->GetOrder() == 2 && n->GetAtomicNum() == 7 && n->GetExplicitValence() == 4) return 2;
  }
  if (XqHasMultipleBond(atom)) {
    bool imine = false;
    if (degree == 1) {
      XqBondBase* b = XqFirstBond(atom);
      XqAtomBase* n = b->GetNbr(&atom);
      // A terminal nitrogen doubly bonded to a carbon with at least three explicit neighbours gets
      // target 4, hence two hydrogens, as in a protonated amidine. With fewer neighbours the
      // target is 3 and it gets one.
      imine = b->GetOrder() == 2 && n->GetAtomicNum() == 6 && n->GetExplicitDegree() > 2;
    }
    return imine ? 4 : 3;
  }
  for (const XqAtomBase& n : XqNbrsOf(atom)) {
    unsigned z = n.GetAtomicNum();
    if (z != 6 && z != 1) return 3;
    // An amide nitrogen stops here with target 3 and gets 3 - 1 = 2 hydrogens, while methylamine
    // falls through to 4 and gets three.
    if (z == 6 && XqHasDoubleBond(n)) return 3;
  }
  return 4;
}

}  // namespace

unsigned XqDefaultImplicitHCount(const XqAtomBase& atom) {
  // One explicit hydrogen is taken to mean that the atom's hydrogens are complete.
  if (atom.GetExplicitHydrogenCount() > 0) return 0;
  unsigned v = atom.GetExplicitValence();
  unsigned target;
  switch (atom.GetAtomicNum()) {
    case 6: {
      target = 4;
      if (atom.GetExplicitDegree() == 1) {
        XqBondBase* b = XqFirstBond(atom);
        XqAtomBase* n = b->GetNbr(&atom);
        // The terminal carbon of an isonitrile already has valence 3, so this target leaves it
        // bare.
        if (b->GetOrder() == 3 && n->GetAtomicNum() == 7 && n->GetExplicitDegree() > 1) target = 3;
      }
      break;
    }
    case 7:
      target = NitrogenTarget(atom);
      break;
    case 8: {
      if (v == 1) {
        XqAtomBase* n = XqFirstNbr(atom);
        // Leaves the single-bonded oxygen of a carboxylate or nitro group without a hydrogen.
        if (n && XqHasDoubleBondToOxygen(*n)) return 0;
      }
      target = 2;
      break;
    }
    case 15:
      target = XqHasMultipleBond(atom) ? 5 : 3;
      break;
    case 16:
    case 34:
    case 52:
      target = 2;
      break;
    default:
      return 0;
  }
  // Both values are unsigned, so the comparison prevents wraparound: sulfur with valence 6 against
  // target 2 gives 0.
  return target > v ? target - v : 0;
}

void XqSetDefaultImplicitHCount(XqAtomBase& atom) {
  atom.SetImplicitHCount(XqDefaultImplicitHCount(atom));
}

// The visiting order does not matter, since the rules read explicit atoms and bonds and never the
// counts being written.
void XqSetImplicitHCounts(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) XqSetDefaultImplicitHCount(a);
}

void XqSetMDLImplicitHCount(XqAtomBase& atom) { atom.SetImplicitHCount(XqMDLImplicitHCount(atom)); }

void XqSetMDLImplicitHCounts(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) XqSetMDLImplicitHCount(a);
}

bool XqHasExplicitHydrogens(const XqMolBase& mol) {
  for (const XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetAtomicNum() == 1) return true;
  return false;
}

bool XqHasImplicitHydrogens(const XqMolBase& mol) {
  for (const XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetImplicitHCount() != 0) return true;
  return false;
}

}  // namespace XqChem
