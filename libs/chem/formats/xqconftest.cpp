// Conformer identity tests and the graph comparisons they are built from.
#include "xqchem/xqconftest.h"

#include <cstring>
#include <memory>
#include <vector>

#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqstereo3d.h"

namespace XqChem {

XqConfTestBase::~XqConfTestBase() = default;

// Makes the candidate a further conformer of mol, or the start of mol if that has no atoms yet. In
// the second case mol may be the candidate itself, which is then not copied. An invalid candidate,
// or a NewConf that gives null, returns false.
bool XqConfTestBase::CombineMols(XqMCMolBase& mol, XqMolBase& candidate) {
  if (!candidate.IsValid()) return false;
  if (mol.CountAtoms() != 0) return mol.NewConf(candidate) != nullptr;
  if (static_cast<XqMolBase*>(&mol) != &candidate) mol.Copy(candidate);
  mol.SetTitle("");
  // The parity flag is read before the generic data is cleared and put back afterwards, so it
  // survives. The qualified call names the base class's Clear, so a Clear of the molecule class
  // doesn't run.
  const bool chiral = mol.GetData<bool>(XqMDLParityTag());
  mol.XqSystem::XqBase::Clear();
  mol.SetData(XqMDLParityTag(), chiral);
  return true;
}

// No candidate ever matches, so this test keeps each record a molecule of its own.
bool XqDefaultConfTest::CompareMols(XqMolBase&, XqMolBase&) { return false; }

XqConfTestBase* XqDefaultConfTest::CreateCopy() const { return new XqDefaultConfTest(); }

namespace {

bool SameTitles(const XqMolBase& a, const XqMolBase& b) {
  return std::strcmp(a.GetTitle(), b.GetTitle()) == 0;
}

void Neighbours(const XqAtomBase& atom, std::vector<XqAtomBase*>& out) {
  out.clear();
  for (XqAtomBase& n : XqNbrsOf(atom)) out.push_back(&n);
}

// First neighbour of each end of the bond that is not the other end.
bool BondReferences(const XqBondBase& bond, std::vector<XqAtomBase*>& out) {
  // An end with no other neighbour leaves its entry null and the result false. In C1-C2=C3-C4 the
  // double bond gets C1 and C4.
  out.assign(2, nullptr);
  XqAtomBase* begin = bond.GetBeginAtom();
  XqAtomBase* end = bond.GetEndAtom();
  for (XqAtomBase& n : XqNbrsOf(*begin))
    if (&n != end) {
      out[0] = &n;
      break;
    }
  for (XqAtomBase& n : XqNbrsOf(*end))
    if (&n != begin) {
      out[1] = &n;
      break;
    }
  return out[0] && out[1];
}

}  // namespace

bool XqIsomericConfTest::CompareMols(XqMolBase& mol, XqMolBase& candidate) {
  XqNormalizeStereo(candidate);
  if (m_compareTitles && !SameTitles(mol, candidate)) return false;
  return XqCompareMolGraphs(candidate, mol, false);
}

XqConfTestBase* XqIsomericConfTest::CreateCopy() const {
  return new XqIsomericConfTest(m_compareTitles);
}

bool XqStereoConfTest::CompareMols(XqMolBase& mol, XqMolBase& candidate) {
  if (m_compareTitles && !SameTitles(mol, candidate)) return false;
  return XqCompareMolGraphs(candidate, mol, true);
}

XqConfTestBase* XqStereoConfTest::CreateCopy() const { return new XqStereoConfTest(m_compareTitles); }

bool XqCanonicalConfTest::CompareMols(XqMolBase& mol, XqMolBase& candidate) {
  XqNormalizeStereo(candidate);
  // Equal SMILES strings say nothing about the order of the atoms, so the candidate's atoms are
  // reordered here. The candidate is changed even if the comparison then fails.
  XqOrderAtomsCanonically(candidate);
  return XqWriteCanonicalSmiles(mol) == XqWriteCanonicalSmiles(candidate);
}

XqConfTestBase* XqCanonicalConfTest::CreateCopy() const { return new XqCanonicalConfTest(); }

// Derives stereo from the coordinates, bonds from two dimensions up and atoms only in three, and
// then restates it against the present neighbour order. Coordinates of lower dimension leave the
// specified stereo as the source.
void XqNormalizeStereo(XqMolBase& mol) {
  XqMarkStereoCandidates(mol);
  if (mol.GetDimension() > 1) {
    XqMarkStereoCandidates(mol);
    XqBondStereoFrom3D(mol);
  }
  if (mol.GetDimension() > 2) XqAtomStereoFrom3D(mol);
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.HasStereoSpecified(XqMolTag::AtomStereo)) continue;
    Neighbours(a, nbrs);
    // The value depends on the order of the neighbours given, so the same list must be used for
    // reading it and for setting it.
    const unsigned value = a.GetStereo(nbrs, XqMolTag::AtomStereo);
    a.SetStereo(nbrs, XqMolTag::AtomStereo, value);
  }
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!b.HasStereoSpecified(XqMolTag::BondStereo)) continue;
    if (!BondReferences(b, nbrs)) continue;
    const unsigned value = b.GetStereo(nbrs, XqMolTag::BondStereo);
    b.SetStereo(nbrs, XqMolTag::BondStereo, value);
  }
}

// Indices must agree as well, so this compares atoms in a fixed order and doesn't search for a
// matching. With stereo set, both parent molecules are changed, since their stereo is derived
// again.
bool XqCompareAtoms(XqAtomBase& a, XqAtomBase& b, bool stereo) {
  if (a.GetAtomicNum() != b.GetAtomicNum() || a.GetIndex() != b.GetIndex() ||
      a.GetValence() != b.GetValence() || a.GetDegree() != b.GetDegree() ||
      a.IsInRing() != b.IsInRing() || a.IsAromatic() != b.IsAromatic())
    return false;
  if (!stereo) return true;
  for (XqMolBase* parent : {a.GetParent(), b.GetParent()}) {
    if (!parent) continue;
    XqMarkStereoCandidates(*parent);
    XqAtomStereoFrom3D(*parent);
  }
  const bool sa = a.HasStereoSpecified(XqMolTag::AtomStereo);
  const bool sb = b.HasStereoSpecified(XqMolTag::AtomStereo);
  if (!sa && !sb) return true;
  if (!sa) return false;
  std::vector<XqAtomBase*> na, nb;
  Neighbours(a, na);
  Neighbours(b, nb);
  if (na.size() != nb.size()) return false;
  // Stereo values can be compared only if they refer to the same neighbours in the same order.
  for (std::size_t i = 0; i < na.size(); ++i)
    if (na[i]->GetIndex() != nb[i]->GetIndex()) return false;
  return a.GetStereo(na, XqMolTag::AtomStereo) == b.GetStereo(nb, XqMolTag::AtomStereo);
}

// The direction counts: a bond stored from 1 to 2 differs from one stored from 2 to 1, even if all
// else agrees.
bool XqCompareBonds(XqBondBase& a, XqBondBase& b, bool stereo) {
  if (a.GetIndex() != b.GetIndex() || a.GetBeginIndex() != b.GetBeginIndex() ||
      a.GetEndIndex() != b.GetEndIndex() || a.GetOrder() != b.GetOrder() ||
      a.IsInRing() != b.IsInRing() || a.IsAromatic() != b.IsAromatic())
    return false;
  if (!stereo) return true;
  for (XqMolBase* parent : {a.GetParent(), b.GetParent()}) {
    if (!parent) continue;
    XqMarkStereoCandidates(*parent);
    XqBondStereoFrom3D(*parent);
  }
  const bool sa = a.HasStereoSpecified(XqMolTag::BondStereo);
  const bool sb = b.HasStereoSpecified(XqMolTag::BondStereo);
  if (!sa && !sb) return true;
  if (sa != sb) return false;
  std::vector<XqAtomBase*> ra, rb;
  if (!BondReferences(a, ra) || !BondReferences(b, rb)) return false;
  return a.GetStereo(ra, XqMolTag::BondStereo) == b.GetStereo(rb, XqMolTag::BondStereo);
}

// Walks both molecules in step, so the same compound in another atom order doesn't match: C-C-O
// against O-C-C fails at the first atom. The counts are compared first, so neither walk ends early
// and leaves atoms or bonds unchecked.
bool XqCompareMolGraphs(XqMolBase& a, XqMolBase& b, bool stereo) {
  if (a.CountAtoms() != b.CountAtoms() || a.CountBonds() != b.CountBonds()) return false;
  {
    // The caller owns the iterators that GetAtoms and GetBonds return, and the smart pointers free
    // them on the early returns too.
    std::unique_ptr<XqAtomIterBase> ia(a.GetAtoms()), ib(b.GetAtoms());
    for (; ia->IsValid() && ib->IsValid(); ia->Increment(), ib->Increment())
      if (!XqCompareAtoms(ia->Current(), ib->Current(), stereo)) return false;
  }
  std::unique_ptr<XqBondIterBase> ia(a.GetBonds()), ib(b.GetBonds());
  for (; ia->IsValid() && ib->IsValid(); ia->Increment(), ib->Increment())
    if (!XqCompareBonds(ia->Current(), ib->Current(), stereo)) return false;
  return true;
}

}  // namespace XqChem
