// Explicit hydrogens: making implicit hydrogens atoms, folding hydrogen
// atoms back into counts, and the stereo tests that keep some of them.
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

// Moves hydrogens between two forms: counts stored on their parent atom and atoms of their own.
// Expansion gathers the affected atoms first, then adds hydrogens, clears the counts, copies
// residue data and optionally places the new atoms. Folding runs the other way: it marks the
// hydrogens that may go and then deletes them, using the stereo tests to keep those a specified
// centre or double bond still needs.
bool XqAtomStereoNeedsHydrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() == 1) return false;
  unsigned h = atom.GetTotalHydrogenCount();
  unsigned d = atom.GetHeavyDegree();
  // Two heavy neighbours with two hydrogens answer yes, but two with a single hydrogen answer no,
  // as do three heavy neighbours.
  return h > 0 && d < 3 && atom.HasStereoSpecified(65) && !(d == 2 && h == 1);
}

bool XqBondStereoNeedsHydrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() == 1 || atom.GetTotalHydrogenCount() == 0) return false;
  bool stereoDouble = false;
  for (const XqBondBase& b : XqBondsOf(atom)) {
    unsigned order = b.GetOrder();
    // A single-bonded heavy neighbour can serve as the reference for the double bond's geometry,
    // so no hydrogen is needed. The NH end of an imine has no such neighbour.
    if (order == 1 && b.GetNbr(&atom)->GetAtomicNum() != 1) return false;
    if (order == 2 && b.HasStereoSpecified(64)) stereoDouble = true;
  }
  return stereoDouble;
}

bool XqStereoNeedsHydrogen(const XqAtomBase& atom) {
  return XqAtomStereoNeedsHydrogen(atom) || XqBondStereoNeedsHydrogen(atom);
}

bool XqMakeHydrogensExplicit(XqMolBase& mol, XqAtomBase* atom) {
  unsigned n = atom->GetImplicitHCount();
  if (n == 0) return true;
  float xyz[3] = {0, 0, 0};
  mol.GetCoords(atom, xyz);
  for (unsigned i = 0; i < n; ++i) {
    XqAtomBase* h = mol.NewAtom(1);
    // The new hydrogens sit on top of their parent until XqPlaceHydrogens moves them.
    mol.SetCoords(h, xyz);
    mol.NewBond(atom, h, 1);
  }
  // Clearing the count is part of the conversion; otherwise the same hydrogens would be counted
  // both as atoms and implicitly.
  atom->SetImplicitHCount(0);
  if (XqAtomHasResidue(*atom)) XqCopyResidueToHydrogens(*atom);
  return true;
}

bool XqAddExplicitHydrogens(XqMolBase& mol, bool polarOnly, bool setCoords) {
  // Collected before any atom is added, so the molecule does not grow while it is being iterated.
  std::vector<XqAtomBase*> targets;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetImplicitHCount() != 0 && (!polarOnly || a.IsPolar())) targets.push_back(&a);
  for (XqAtomBase* a : targets) XqMakeHydrogensExplicit(mol, a);
  // Placement needs a dimension above 2; otherwise the hydrogens keep their parent's coordinates.
  if (!targets.empty() && setCoords && mol.GetDimension() > 2) return XqPlaceHydrogens(mol);
  return true;
}

bool XqAddExplicitHydrogens(XqMCMolBase& mol, bool polarOnly, bool setCoords) {
  std::vector<XqAtomBase*> targets;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetImplicitHCount() != 0 && (!polarOnly || a.IsPolar())) targets.push_back(&a);
  std::vector<XqConfBase*> confs;
  for (XqConfBase& conf : XqConfsOf(mol)) confs.push_back(&conf);
  for (XqAtomBase* a : targets) {
    unsigned n = a->GetImplicitHCount();
    for (unsigned i = 0; i < n; ++i) {
      XqAtomBase* h = mol.NewAtom(1);
      mol.NewBond(a, h, 1);
      // Each conformer has its own parent position, so the starting coordinates are written once
      // per conformer.
      for (XqConfBase* conf : confs) {
        float xyz[3] = {0, 0, 0};
        conf->GetCoords(a, xyz);
        conf->SetCoords(h, xyz);
      }
    }
    a->SetImplicitHCount(0);
    if (XqAtomHasResidue(*a)) XqCopyResidueToHydrogens(*a);
  }
  // One failed conformer makes the result false, but the remaining conformers are still placed.
  bool ok = true;
  if (setCoords && mol.GetDimension() > 2)
    for (XqConfBase* conf : confs)
      if (!XqPlaceHydrogens(*conf)) ok = false;
  return ok;
}

bool XqAddExplicitHydrogens(XqMol& mol, bool polarOnly, bool setCoords) {
  return XqAddExplicitHydrogens(*mol, polarOnly, setCoords);
}

// Returns true if at least one hydrogen was removed. On false the molecule is unchanged.
bool XqFoldExplicitHydrogens(XqMolBase& mol, bool keepPolar, bool keepStereo, bool keepIsotopic) {
  unsigned limit = mol.GetAtomIndexLimit();
  std::vector<unsigned> count(limit, 0);
  std::vector<unsigned char> doomed(limit, 0);
  bool any = false;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    unsigned i = a.GetIndex();
    count[i] += a.GetImplicitHCount();
    // A hydrogen that already carries a count stays. In H2 the first atom folds onto the second,
    // whose count becomes 1, so the second is kept and the molecule does not vanish.
    if (count[i] != 0 || a.GetAtomicNum() != 1) continue;
    if (keepIsotopic && a.GetIsotope() != 0) continue;
    if (a.GetFormalCharge() != 0) continue;
    // Keeps lone and bridging hydrogens, and guarantees that the neighbour fetched below exists.
    if (a.GetExplicitDegree() != 1 || a.GetExplicitValence() != 1) continue;
    if (keepPolar && a.IsHydrogenOnPolarAtom()) continue;
    XqAtomBase* n = XqFirstNbr(a);
    if (keepStereo && XqStereoNeedsHydrogen(*n)) continue;
    ++count[n->GetIndex()];
    doomed[i] = 1;
    any = true;
  }
  if (!any) return false;
  // Deletion waits until the marking pass is over, so every test above saw the unmodified
  // structure. The pointer list keeps the loop independent of the atoms being removed. A carbon
  // with one implicit and three folded hydrogens ends with a count of 4.
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  for (XqAtomBase* a : atoms) {
    if (doomed[a->GetIndex()]) mol.DeleteAtom(a);
    else a->SetImplicitHCount(count[a->GetIndex()]);
  }
  return true;
}

}  // namespace XqChem
