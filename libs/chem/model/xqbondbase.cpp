// Default bodies of the bond interface, double-bond stereo included.
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqstereorefnbr.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Supplies default bond behaviour on top of the generic tagged data, where the ring, chiral and
// stereo values are kept. Double-bond stereo is held as one value measured against a reference
// neighbour at each end. SetStereo converts the caller's neighbour pair into that frame and
// GetStereo converts back with the same flip, so both must pick references alike.
XqBondBase::~XqBondBase() = default;

bool XqBondBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqBondBase>() || XqSystem::XqBase::IsTypeId(id);
}

bool XqBondBase::SetInRing(bool inRing) {
  SetData(XqMolTag::InRing, inRing);
  return true;
}
bool XqBondBase::SetChiral(bool chiral) {
  SetData(XqMolTag::Chiral, chiral);
  return true;
}
bool XqBondBase::IsChiral() const { return GetData<bool>(XqMolTag::Chiral); }

unsigned XqBondBase::GetBeginIndex() const {
  const XqAtomBase* a = GetBeginAtom();
  return a ? a->GetIndex() : XqNoAtomIndex;
}

unsigned XqBondBase::GetEndIndex() const {
  const XqAtomBase* a = GetEndAtom();
  return a ? a->GetIndex() : XqNoAtomIndex;
}

bool XqBondBase::IsRotor() const { return XqBondIsRotor(*this, false); }

bool XqBondBase::HasStereoSpecified(unsigned kind) const {
  if (kind == XqMolTag::AnyStereo) kind = XqMolTag::BondStereo;
  return GetData<unsigned>(kind) != 0;
}

// Takes the first neighbour that is not hydrogen, in the bond order of this end, and falls back to
// the first hydrogen; null means the end has no neighbour but farEnd. Where an end has two heavy
// neighbours the choice depends on bond order, and so does the meaning of a stored stereo value.
XqAtomBase* XqStereoReferenceNbr(const XqAtomBase* end, const XqAtomBase* farEnd) {
  XqAtomBase* first = nullptr;
  for (XqBondBase& bond : XqBondsOf(*end)) {
    XqAtomBase* nbr = bond.GetNbr(end);
    if (!nbr || nbr == farEnd) continue;
    if (nbr->GetAtomicNum() != 1) return nbr;
    if (!first) first = nbr;
  }
  return first;
}

namespace {

// Orders the caller's pair as (at begin, at end); false when it does not
// attach to the two ends in either arrangement.
bool AttachPair(const XqBondBase& bond, const std::vector<XqAtomBase*>& nbrs,
                const XqAtomBase*& atBegin, const XqAtomBase*& atEnd) {
  const XqAtomBase* begin = bond.GetBeginAtom();
  const XqAtomBase* end = bond.GetEndAtom();
  if (!begin || !end) return false;
  if (begin->IsConnected(nbrs[0]) && end->IsConnected(nbrs[1])) {
    atBegin = nbrs[0];
    atEnd = nbrs[1];
    return true;
  }
  if (begin->IsConnected(nbrs[1]) && end->IsConnected(nbrs[0])) {
    atBegin = nbrs[1];
    atEnd = nbrs[0];
    return true;
  }
  return false;
}

// Each non-reference neighbour reverses the sense once, so two of them cancel out. With one, a
// caller's 3 is stored as 4 and a stored 4 reads back as 3.
bool FlipFor(const XqBondBase& bond, const XqAtomBase* atBegin, const XqAtomBase* atEnd) {
  const bool beginRef = atBegin == XqStereoReferenceNbr(bond.GetBeginAtom(), bond.GetEndAtom());
  const bool endRef = atEnd == XqStereoReferenceNbr(bond.GetEndAtom(), bond.GetBeginAtom());
  return beginRef != endRef;
}

unsigned OtherBondValue(unsigned v) { return v == 3 ? 4 : 3; }

}  // namespace

bool XqBondBase::SetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind, unsigned value) {
  // Clearing comes before the checks on kind and pair, so it works with an empty neighbour list.
  if (value == 0) {
    SetData(kind, 0u);
    return true;
  }
  if (kind != XqMolTag::BondStereo || (value != 3 && value != 4) || nbrs.size() != 2) return false;
  const XqAtomBase* atBegin = nullptr;
  const XqAtomBase* atEnd = nullptr;
  if (!AttachPair(*this, nbrs, atBegin, atEnd)) return true;
  SetData(XqMolTag::BondStereo, FlipFor(*this, atBegin, atEnd) ? OtherBondValue(value) : value);
  return true;
}

unsigned XqBondBase::GetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind) const {
  if (kind != XqMolTag::BondStereo || nbrs.size() != 2) return 0;
  const unsigned value = GetData<unsigned>(XqMolTag::BondStereo);
  if (value == 0) return 0;
  const XqAtomBase* atBegin = nullptr;
  const XqAtomBase* atEnd = nullptr;
  if (!AttachPair(*this, nbrs, atBegin, atEnd)) return 0;
  return FlipFor(*this, atBegin, atEnd) ? OtherBondValue(value) : value;
}

}  // namespace XqChem
