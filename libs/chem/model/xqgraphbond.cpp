// Bonds of the graph molecule.
#include "xqchem/xqgraphmol.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Keeps one bond of a graph molecule: its numbers, ring and aromatic marks, parent and two end
// atoms sit in m_rec, while the text type and the deletion mark live in the tagged data of the
// base class. The constructor records the ends without telling the atoms, whereas SetBeginAtom and
// SetEndAtom fill an end that is still empty and register the bond with that atom. Neighbour
// lookup reads the same two pointers. Changing an order that was already set withdraws the
// aromaticity flag of the parent molecule.
template <class Impl>
XqBondTmplt<Impl>::XqBondTmplt(XqMolBase* parent, unsigned index, XqAtomBase* begin,
                               XqAtomBase* end) {
  m_rec.index = index;
  m_rec.holder = this;
  m_rec.parent = parent;
  m_rec.begin = begin;
  m_rec.end = end;
}

template <class Impl>
XqBondTmplt<Impl>::XqBondTmplt(const XqBondTmplt& other) : XqBondBase(other), m_rec(other.m_rec) {
  // The record was copied whole, so holder still names the other bond until it is redirected here.
  // Parent, index and ends stay those of the source, and the atoms are not told of the copy.
  m_rec.holder = this;
}

template <class Impl>
XqBondTmplt<Impl>::~XqBondTmplt() = default;

template <class Impl>
void XqBondTmplt<Impl>::Clear() {
  m_rec.index = 0;
  m_rec.intType = 0;
  m_rec.order = 0;
  m_rec.parent = nullptr;
  m_rec.begin = nullptr;
  m_rec.end = nullptr;
  m_rec.aromatic = false;
  m_rec.inRing = false;
  XqSystem::XqBase::Clear();
}

template <class Impl>
int XqBondTmplt<Impl>::GetTypeId() const {
  return XqSystem::XqTypeId<XqBondTmplt<Impl>>();
}

template <class Impl>
bool XqBondTmplt<Impl>::IsTypeId(int id) const {
  return id == GetTypeId() || XqBondBase::IsTypeId(id);
}

template <class Impl>
XqSystem::XqBase* XqBondTmplt<Impl>::CreateCopy() const {
  return new XqBondTmplt<Impl>(*this);
}

template <class Impl>
bool XqBondTmplt<Impl>::Copy(const XqBondBase& source) {
  // Copies properties only: index, parent and ends stay as they are, so a bond keeps its place in
  // its own molecule.
  if (&source == this) return true;
  XqSystem::XqBase::operator=(source);
  m_rec.intType = source.GetIntType();
  m_rec.order = source.GetOrder();
  m_rec.aromatic = source.IsAromatic();
  m_rec.inRing = source.IsInRing();
  // For a source of the same type the base assignment above is relied on for text type and
  // chirality; another type may store them differently, so they are fetched through its getters.
  if (source.GetTypeId() != GetTypeId()) {
    SetType(source.GetType());
    SetChiral(source.IsChiral());
  }
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::PurgeDeleted() {
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetInRing(bool inRing) {
  m_rec.inRing = inRing;
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetAromatic(bool aromatic) {
  m_rec.aromatic = aromatic;
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetBeginAtom(XqAtomBase* atom) {
  // An end can be filled once, and only with an atom of the same parent; a bond without a parent
  // refuses every atom.
  if (!atom || m_rec.begin || !m_rec.parent || atom->GetParent() != m_rec.parent) return false;
  m_rec.begin = atom;
  atom->AddBond(this);
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetEndAtom(XqAtomBase* atom) {
  if (!atom || m_rec.end || !m_rec.parent || atom->GetParent() != m_rec.parent) return false;
  m_rec.end = atom;
  atom->AddBond(this);
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetOrder(unsigned order) {
  // Order 0 counts as not yet set, so the first assignment leaves the flag alone; going from 1 to
  // 2 clears it.
  if (m_rec.order != 0 && m_rec.parent)
    m_rec.parent->SetStateFlag(XqMolState::AromaticityPerceived, false);
  m_rec.order = order;
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetIntType(int type) {
  m_rec.intType = type;
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetType(const std::string& type) {
  SetData(XqMolTag::BondType, type);
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetType(const char* type) {
  // A null pointer becomes an empty string, since std::string must not be built from null.
  SetData(XqMolTag::BondType, std::string(type ? type : ""));
  return true;
}

template <class Impl>
bool XqBondTmplt<Impl>::SetIndex(unsigned index) {
  m_rec.index = index;
  return true;
}

template <class Impl>
unsigned XqBondTmplt<Impl>::GetIndex() const {
  return m_rec.index;
}
template <class Impl>
XqAtomBase* XqBondTmplt<Impl>::GetBeginAtom() const {
  return m_rec.begin;
}
template <class Impl>
XqAtomBase* XqBondTmplt<Impl>::GetEndAtom() const {
  return m_rec.end;
}
template <class Impl>
unsigned XqBondTmplt<Impl>::GetOrder() const {
  return m_rec.order;
}
template <class Impl>
int XqBondTmplt<Impl>::GetIntType() const {
  return m_rec.intType;
}
template <class Impl>
const char* XqBondTmplt<Impl>::GetType() const {
  return GetData<std::string>(XqMolTag::BondType).c_str();
}
template <class Impl>
XqMolBase* XqBondTmplt<Impl>::GetParent() const {
  return m_rec.parent;
}

template <class Impl>
XqAtomBase* XqBondTmplt<Impl>::GetNbr(const XqAtomBase* atom) const {
  // Without this test a null argument would match an empty end and return the opposite atom.
  if (!atom) return nullptr;
  if (atom == m_rec.begin) return m_rec.end;
  if (atom == m_rec.end) return m_rec.begin;
  return nullptr;
}

template <class Impl>
bool XqBondTmplt<Impl>::IsDeleted() const {
  return GetData<bool>(XqMolTag::Deleted);
}
template <class Impl>
bool XqBondTmplt<Impl>::IsInRing() const {
  return m_rec.inRing;
}
template <class Impl>
bool XqBondTmplt<Impl>::IsAromatic() const {
  return m_rec.aromatic;
}

template <class Impl>
bool XqBondTmplt<Impl>::ReverseEnds() {
  std::swap(m_rec.begin, m_rec.end);
  return true;
}

template class XqBondTmplt<XqBondBaseImpl>;

}  // namespace XqChem
