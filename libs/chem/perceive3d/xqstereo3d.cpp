// Stereo candidates and stereo read off the coordinates.
#include "xqchem/xqstereo3d.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqhybridization.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmileswriterstate.h"

namespace XqChem {

namespace {

// Pi of the flatness test, a little above std::numbers::pi (two units in the
// last place): which centres read from a 3D file get stereo, and so the
// stereo written out, rests on it at the 15 degree limit. Keep the value.
constexpr double kFlatPi = 3.141592653589794;
// Stops the build if kFlatPi is ever replaced by a value no larger than the library's pi.
static_assert(kFlatPi > std::numbers::pi);
constexpr double kFlatLimit = 0.2617993877991495;  // 15 degrees
constexpr double kMinAngle = 0.08726646259971649;  // 5 degrees
constexpr double kMaxAngle = 3.054326190990077;    // 175 degrees
constexpr double kCisLimit = 0.5235987755982989;   // 30 degrees
constexpr double kTransLimit = 2.617993877991495;  // 150 degrees
constexpr double kTiny = 0.000001;

// The tests here need the symmetry classes, so XqAssignSymmetryClasses has to run first. Two
// neighbours of equal class rule the atom out, since swapping them would change nothing.
bool IsStereoCandidateAtom(const XqAtomBase& atom) {
  if (atom.IsHydrogen() || atom.IsAromatic() || atom.GetDegree() <= 2 ||
      atom.GetTotalHydrogenCount() >= 2 || XqHybridizationOf(atom) != 3)
    return false;
  std::vector<unsigned> seen;
  for (XqBondBase& b : XqBondsOf(atom)) {
    // A double bond rules out carbon, nitrogen and oxygen but not heavier atoms, so the sulfur
    // (16) of a sulfoxide can still be a candidate.
    if (b.GetOrder() == 2 && atom.GetAtomicNum() < 9) return false;
    const unsigned cls = b.GetNbr(&atom)->GetSymmetryClass();
    for (unsigned s : seen)
      if (s == cls) return false;
    seen.push_back(cls);
  }
  return true;
}

// For an end atom with three or more bonds, its first and last other
// neighbours must differ in symmetry class.
bool EndNeighboursDiffer(const XqAtomBase& end, const XqAtomBase& other) {
  if (end.GetExplicitDegree() < 3) return true;
  const XqAtomBase* first = nullptr;
  const XqAtomBase* last = nullptr;
  for (XqAtomBase& n : XqNbrsOf(end)) {
    if (&n == &other) continue;
    if (!first) first = &n;
    last = &n;
  }
  return !first || first->GetSymmetryClass() != last->GetSymmetryClass();
}

// The first neighbour of b other than e that is not on top of b and makes an
// angle at b with e strictly between 5 and 175 degrees.
XqAtomBase* ReferenceNeighbour(const XqMolBase& mol, const XqAtomBase& b, const XqAtomBase& e) {
  // An angle near 0 or 180 degrees puts n, b and e on one line, where a torsion about the bond b-e
  // has no meaning. Null tells the caller that no neighbour is usable.
  float pb[3], pe[3], pn[3];
  mol.GetCoords(&b, pb);
  mol.GetCoords(&e, pe);
  for (XqAtomBase& n : XqNbrsOf(b)) {
    if (&n == &e) continue;
    if (XqAtomDistance2(mol, &b, &n) <= kTiny) continue;
    mol.GetCoords(&n, pn);
    const double angle = XqPointAngle(pn, pb, pe);
    if (angle > kMinAngle && angle < kMaxAngle) return &n;
  }
  return nullptr;
}

}  // namespace

bool XqAssignSymmetryClasses(XqMolBase& mol, bool keepHydrogens, bool graphOnly) {
  if (mol.CountAtoms() == 0) return false;
  XqSmilesWriterState state(mol, XqSmilesWriteFlag::Isotopes);
  if (keepHydrogens)
    state.KeepAllHydrogens();
  else
    state.FoldHydrogens(true, false, false);
  // Atoms the writer would leave out must be in the order before partitioning, because the loop
  // below numbers only atoms found there.
  state.FillOrderWithUnwritten();
  if (graphOnly)
    state.PartitionForSymmetryByGraph();
  else
    state.PartitionForSymmetry();
  // A nonzero classSize marks the first atom of a class, and the class number is that atom's
  // position plus one. Sizes 2, 0, 1 give classes 1, 1, 3, so numbers can have gaps and should
  // only be compared with each other.
  unsigned cls = 0;
  for (unsigned p = 0; p < state.orderCount; ++p) {
    const XqAtomBase* a = state.order[p];
    if (state.Atom(a).classSize != 0) cls = p + 1;
    const_cast<XqAtomBase*>(a)->SetSymmetryClass(cls);
  }
  return true;
}

// Counts substituents in n, implicit hydrogens included, and accepts two or three of them with at
// most one hydrogen and one multiple bond. A carbon with one implicit hydrogen, a double and a
// single bond ends at n = 3 and passes; a carbonyl oxygen ends at 1 and fails.
bool XqIsStereoBondEnd(const XqAtomBase& atom) {
  unsigned n = atom.GetImplicitHCount();
  unsigned h = n;
  if (n >= 2) return false;
  bool multiple = false;
  for (XqBondBase& b : XqBondsOf(atom)) {
    if (n == 3) return false;
    ++n;
    const XqAtomBase* nbr = b.GetNbr(&atom);
    if (b.GetOrder() == 1) {
      // Only a plain hydrogen counts towards h. An isotope-labelled one differs from it, so a
      // carbon bearing both can still be a stereo end.
      if (nbr->GetAtomicNum() == 1 && nbr->GetIsotope() == 0 && nbr->GetFormalCharge() == 0 &&
          nbr->GetValence() == 1) {
        if (h == 1) return false;
        ++h;
      }
    } else {
      if (multiple) return false;
      multiple = true;
    }
  }
  return n > 1;
}

bool XqMarkStereoCandidates(XqMolBase& mol) {
  // While the flag is set, later calls return here and leave classes and marks as they are.
  if (mol.CountAtoms() == 0 || mol.HasStateFlag(XqMolState::ChiralityPerceived)) return true;
  XqAssignSymmetryClasses(mol, false, false);
  mol.SetStateFlag(XqMolState::ChiralityPerceived, true);
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    // Repeats the first test of IsStereoCandidateAtom so that such atoms are cleared before the
    // nitrogen exception below can skip them. Keep the two in step.
    if (a.IsHydrogen() || a.IsAromatic() || a.GetDegree() <= 2 ||
        a.GetTotalHydrogenCount() >= 2 || XqHybridizationOf(a) != 3) {
      a.SetChiral(false);
      continue;
    }
    // A three-connected nitrogen with one hydrogen keeps whatever chiral mark it already had.
    if (a.IsNitrogen() && a.GetDegree() == 3 && a.GetTotalHydrogenCount() == 1) continue;
    a.SetChiral(IsStereoCandidateAtom(a));
  }
  for (XqBondBase& b : XqBondsOf(mol)) {
    XqAtomBase* begin = b.GetBeginAtom();
    XqAtomBase* end = b.GetEndAtom();
    // Double bonds in rings of seven or fewer atoms are left out; a ring of eight is the smallest
    // that can qualify.
    bool candidate = b.GetOrder() == 2 && XqIsStereoBondEnd(*begin) && XqIsStereoBondEnd(*end) &&
                     (!b.IsInRing() || XqBondSmallestRingSize(b) > 7);
    if (candidate) candidate = EndNeighboursDiffer(*begin, *end) && EndNeighboursDiffer(*end, *begin);
    b.SetChiral(candidate);
  }
  return true;
}

bool XqAtomStereoFrom3D(XqMolBase& mol) {
  if (mol.GetDimension() != 3) return false;
  XqMarkStereoCandidates(mol);
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.IsChiral() || a.GetExplicitDegree() < 3) continue;
    nbrs.clear();
    for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
    // In a flat centre the first and third neighbours lie on opposite sides of the line to the
    // second, so the torsion is near 180 degrees either way. A torsion of 120 degrees is 60 from
    // flat and sets stereo; 170 is only 10 from flat and leaves the atom as it was. The sign picks
    // the arrangement, which holds for this neighbour order only.
    const double t = XqAtomTorsion(mol, nbrs[0], &a, nbrs[1], nbrs[2]);
    if (kFlatPi - std::fabs(t) > kFlatLimit)
      a.SetStereo(nbrs, XqMolTag::AtomStereo,
                  t > 0 ? XqStereo::AtomArrangementA : XqStereo::AtomArrangementB);
  }
  return true;
}

// A null mask means every bond; otherwise the mask is indexed by bond index and a zero entry skips
// that bond.
bool XqBondStereoFrom3D(XqMolBase& mol, const unsigned char* mask) {
  XqMarkStereoCandidates(mol);
  std::vector<XqAtomBase*> refs(2);
  float p[4][3];
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!b.IsChiral() || (mask && !mask[b.GetIndex()])) continue;
    XqAtomBase* begin = b.GetBeginAtom();
    XqAtomBase* end = b.GetEndAtom();
    if (XqAtomDistance2(mol, begin, end) < kTiny) continue;
    XqAtomBase* rb = ReferenceNeighbour(mol, *begin, *end);
    if (!rb) continue;
    XqAtomBase* re = ReferenceNeighbour(mol, *end, *begin);
    if (!re) continue;
    mol.GetCoords(rb, p[0]);
    mol.GetCoords(begin, p[1]);
    mol.GetCoords(end, p[2]);
    mol.GetCoords(re, p[3]);
    const double u = XqPointUnsignedTorsion(p[0], p[1], p[2], p[3]);
    unsigned value;
    // The torsion is unsigned, so one limit at each end is enough. A twist of 45 degrees is
    // neither cis nor trans, and the bond is left unchanged.
    if (u < kCisLimit)
      value = XqStereo::Cis;
    else if (u > kTransLimit)
      value = XqStereo::Trans;
    else
      continue;
    refs[0] = rb;
    refs[1] = re;
    b.SetStereo(refs, XqMolTag::BondStereo, value);
  }
  return true;
}

bool XqStereoFrom3D(XqMolBase& mol) {
  // Atoms go first because that call rejects a molecule that is not three-dimensional; the bond
  // step has no such test.
  if (!XqAtomStereoFrom3D(mol)) return false;
  return XqBondStereoFrom3D(mol);
}

}  // namespace XqChem
