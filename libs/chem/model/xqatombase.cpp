// Default bodies of the atom interface, tetrahedral stereo included.
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Gives atoms default behaviour built from a few basic queries, the bond list and values stored
// under tags. Counts and neighbour tests walk the bond list on each call and cache nothing.
// Tetrahedral stereo is stored relative to a reference order of the neighbours, and SetStereo and
// GetStereo translate between that order and the caller's list.
XqAtomBase::~XqAtomBase() = default;

bool XqAtomBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqAtomBase>() || XqSystem::XqBase::IsTypeId(id);
}

bool XqAtomBase::SetInRing(bool inRing) { return SetData(XqMolTag::InRing, inRing); }
bool XqAtomBase::SetChiral(bool chiral) {
  SetData(XqMolTag::Chiral, chiral);
  return true;
}
bool XqAtomBase::SetReserved(unsigned, unsigned) { return false; }
bool XqAtomBase::SetReserved(unsigned) { return false; }
bool XqAtomBase::SetReactionRole(unsigned role) { return SetData(XqMolTag::ReactionRole, role); }
bool XqAtomBase::SetRadius(double radius) { return SetData(XqMolTag::Radius, radius); }
unsigned XqAtomBase::GetReactionRole() const { return GetData<unsigned>(XqMolTag::ReactionRole); }
double XqAtomBase::GetRadius() const { return GetData<double>(XqMolTag::Radius); }
bool XqAtomBase::IsChiral() const { return GetData<bool>(XqMolTag::Chiral); }

namespace {

// Parity of the arrangement of the caller's list relative to the reference
// order: 0 even, 1 odd, -1 no permutation (a stranger or a repeat).
int ListParity(const std::vector<XqAtomBase*>& nbrs, XqAtomBase* const* ref, unsigned nref) {
  // Parity needs three or four reference neighbours. Just the first nref entries of the caller's
  // list are compared.
  if (nref < 3 || nref > 4 || nbrs.size() < nref) return -1;
  unsigned pos[4];
  for (unsigned i = 0; i < nref; ++i) {
    unsigned p = nref;
    for (unsigned j = 0; j < nref; ++j)
      if (ref[j] == nbrs[i]) {
        p = j;
        break;
      }
    if (p == nref) return -1;
    for (unsigned k = 0; k < i; ++k)
      if (pos[k] == p) return -1;
    pos[i] = p;
  }
  // An odd number of inversions means an odd permutation. Against reference A B C, the list B A C
  // has positions 1 0 2 and one inversion, so it is odd; B C A has 1 2 0 and two, so it is even.
  unsigned inversions = 0;
  for (unsigned i = 0; i < nref; ++i)
    for (unsigned j = i + 1; j < nref; ++j)
      if (pos[i] > pos[j]) ++inversions;
  return int(inversions & 1);
}

// Reference order of a stereo centre: heavy neighbours first, then hydrogens,
// each in bond-list order. Returns the number of neighbours (up to 5 kept).
unsigned ReferenceOrder(const XqAtomBase& atom, XqAtomBase** ref) {
  unsigned n = 0;
  // Because of the two passes, moving a hydrogen past a heavy atom in the bond list leaves the
  // reference order unchanged.
  for (int pass = 0; pass < 2; ++pass) {
    for (XqBondBase& bond : XqBondsOf(atom)) {
      XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr) continue;
      const bool hydrogen = nbr->GetAtomicNum() == 1;
      if (hydrogen != (pass == 1)) continue;
      // The count goes on after the array is full, so ListParity sees a number above 4 and rejects
      // the atom.
      if (n < 5) ref[n] = nbr;
      ++n;
    }
  }
  return n;
}

// Swaps the two handedness values 2 and 3.
unsigned OtherAtomValue(unsigned v) { return v == 2 ? 3 : 2; }

}  // namespace

bool XqAtomBase::SetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind, unsigned value) {
  // Clearing works for any kind and does not look at the neighbour list.
  if (value == 0) {
    SetData(kind, 0u);
    return true;
  }
  if (kind != XqMolTag::AtomStereo || (value != 2 && value != 3)) return false;
  if (nbrs.size() != 3 && nbrs.size() != 4) return false;
  XqAtomBase* ref[5];
  // The reference follows the current bond list, so reordering bonds can change what the stored
  // value means. Code that reorders them has to read the stereo first and set it again afterwards.
  const unsigned nref = ReferenceOrder(*this, ref);
  const int parity = ListParity(nbrs, ref, nref);
  if (parity < 0) return false;
  // Value 2 given with an odd list is stored as 3, and GetStereo with the same list swaps it back
  // to 2.
  SetData(XqMolTag::AtomStereo, parity == 0 ? value : OtherAtomValue(value));
  return true;
}

unsigned XqAtomBase::GetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind) const {
  if (kind != XqMolTag::AtomStereo) return 0;
  const unsigned value = GetData<unsigned>(XqMolTag::AtomStereo);
  if (value == 0 || (nbrs.size() != 3 && nbrs.size() != 4)) return 0;
  XqAtomBase* ref[5];
  const unsigned nref = ReferenceOrder(*this, ref);
  const int parity = ListParity(nbrs, ref, nref);
  // 0 stands both for no stereo and for a list that does not match the neighbours.
  if (parity < 0) return 0;
  return parity == 0 ? value : OtherAtomValue(value);
}

bool XqAtomBase::HasStereoSpecified(unsigned kind) const {
  // An atom has one kind of stereo, so a query for any kind is answered from that tag.
  if (kind == XqMolTag::AnyStereo) kind = XqMolTag::AtomStereo;
  return GetData<unsigned>(kind) != 0;
}

// Each implicit hydrogen adds one to the valence and one to the degree, as it stands for one
// single bond.
unsigned XqAtomBase::GetValence() const { return GetExplicitValence() + GetImplicitHCount(); }
unsigned XqAtomBase::GetDegree() const { return GetExplicitDegree() + GetImplicitHCount(); }
unsigned XqAtomBase::GetTotalHydrogenCount() const {
  return GetExplicitHydrogenCount() + GetImplicitHCount();
}

// Sums bond orders, so a double bond to a heavy atom counts 2 here but 1 in GetHeavyDegree.
unsigned XqAtomBase::GetHeavyValence() const {
  unsigned sum = 0;
  for (XqBondBase& bond : XqBondsOf(*this)) {
    XqAtomBase* nbr = bond.GetNbr(this);
    if (nbr && !nbr->IsHydrogen()) sum += bond.GetOrder();
  }
  return sum;
}

unsigned XqAtomBase::GetHeavyDegree() const {
  unsigned n = 0;
  for (XqBondBase& bond : XqBondsOf(*this)) {
    XqAtomBase* nbr = bond.GetNbr(this);
    if (nbr && !nbr->IsHydrogen()) ++n;
  }
  return n;
}

unsigned XqAtomBase::GetExplicitValence() const {
  unsigned sum = 0;
  for (XqBondBase& bond : XqBondsOf(*this)) sum += bond.GetOrder();
  return sum;
}

unsigned XqAtomBase::GetExplicitHydrogenCount() const {
  unsigned n = 0;
  for (XqBondBase& bond : XqBondsOf(*this)) {
    const XqAtomBase* nbr = bond.GetNbr(this);
    if (nbr && nbr->GetAtomicNum() == 1) ++n;
  }
  return n;
}

XqBondBase* XqAtomBase::GetBond(const XqAtomBase* nbr) const {
  for (XqBondBase& bond : XqBondsOf(*this))
    if (bond.GetNbr(this) == nbr) return &bond;
  return nullptr;
}

bool XqAtomBase::IsHydrogen() const { return GetAtomicNum() == 1; }
bool XqAtomBase::IsPolar() const {
  const unsigned z = GetAtomicNum();
  // Every element but hydrogen and carbon passes, so halogens and metals count as polar here.
  return z != 1 && z != 6;
}
bool XqAtomBase::IsHydrogenOnPolarAtom() const {
  if (GetAtomicNum() != 1) return false;
  for (XqBondBase& bond : XqBondsOf(*this)) {
    const XqAtomBase* nbr = bond.GetNbr(this);
    if (nbr && nbr->IsPolar()) return true;
  }
  return false;
}
bool XqAtomBase::IsCarbon() const { return GetAtomicNum() == 6; }
bool XqAtomBase::IsNitrogen() const { return GetAtomicNum() == 7; }
bool XqAtomBase::IsOxygen() const { return GetAtomicNum() == 8; }
bool XqAtomBase::IsHalogen() const {
  const unsigned z = GetAtomicNum();
  return z == 9 || z == 17 || z == 35 || z == 53 || z == 85;
}
bool XqAtomBase::IsMetal() const { return XqIsMetalAtomicNum(GetAtomicNum()); }
bool XqAtomBase::IsSulfur() const { return GetAtomicNum() == 16; }
bool XqAtomBase::IsPhosphorus() const { return GetAtomicNum() == 15; }

bool XqAtomBase::GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>&) const { return false; }

bool XqAtomBase::IsConnected(const XqAtomBase* atom) const {
  for (XqBondBase& bond : XqBondsOf(*this))
    if (bond.GetNbr(this) == atom) return true;
  return false;
}

// Looks for a single bond to a neighbour that has another multiple or aromatic bond. In
// C1=C2-C3=C4, C2 qualifies through C3, while C1 does not, as its double bond is skipped. The atom
// itself need not be unsaturated: the methyl carbon of propene qualifies too.
bool XqAtomBase::IsConjugated(bool countSulfurPhosphorus) const {
  if (IsAromatic()) return true;
  for (XqBondBase& bond : XqBondsOf(*this)) {
    if (bond.GetOrder() != 1) continue;
    XqAtomBase* nbr = bond.GetNbr(this);
    if (!nbr) continue;
    for (XqBondBase& nextBond : XqBondsOf(*nbr)) {
      XqBondBase* next = &nextBond;
      // The bond just crossed must not count as the neighbour's own further bond.
      if (next == &bond) continue;
      if (!countSulfurPhosphorus) {
        XqAtomBase* far = next->GetNbr(nbr);
        // Without the flag, a multiple bond from the neighbour to sulfur or phosphorus does not
        // count.
        if (far && (far->GetAtomicNum() == 16 || far->GetAtomicNum() == 15)) continue;
      }
      if (next->GetOrder() != 1 || next->IsAromatic()) return true;
    }
  }
  return false;
}

}  // namespace XqChem
