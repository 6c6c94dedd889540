// Atoms and bonds of the compact molecule.
#include "xqchem/xqminimol.h"
#include "xqminiiter.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqiterkinds.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {
// Implements atoms and bonds that keep their common properties in a few packed bytes and put rarer
// ones, such as isotope, name or partial charge, into the tagged data of the base class. An atom
// stores no list of its bonds: m_head gives the position of the first bond in the owner molecule,
// and each bond holds one link per end to the next bond of that atom, with -1 as the end.
// SetBeginAtom and SetEndAtom build these chains, so a bond needs its final index before they are
// called. Valence, connectivity and iterators all walk them through the owner.
void NotImplemented(const char* what) {
  XqSystem::XqGlobalErrorHandler.Warning("%s method is not implemented yet!", what);
}
}  // namespace

// ---- XqMiniAtom ----

XqMiniAtom::XqMiniAtom(const XqMiniAtom& other)
    : XqAtomBase(other),
      m_owner(other.m_owner),
      m_index(other.m_index),
      m_head(-1),
      m_atomicNum(other.m_atomicNum),
      m_implicitH(other.m_implicitH),
      m_degree(other.m_degree),
      m_packed(other.m_packed) {}

XqMiniAtom& XqMiniAtom::operator=(const XqMiniAtom& other) {
  if (this == &other) return *this;
  Copy(other);
  // Copy handles the properties; the lines from here also take over the index, owner and chain
  // head, so the target stands in the same place of the same molecule.
  m_index = other.m_index;
  m_atomicNum = other.m_atomicNum;
  m_implicitH = other.m_implicitH;
  m_packed = other.m_packed;
  m_degree = other.m_degree;
  m_owner = other.m_owner;
  m_head = other.m_head;
  return *this;
}

XqMiniAtom& XqMiniAtom::operator=(const XqAtomBase& other) {
  // Takes properties only. Index, owner and bonds stay, unlike in the overload for XqMiniAtom.
  Copy(other);
  return *this;
}

XqMiniAtom::~XqMiniAtom() = default;

void XqMiniAtom::ClearOwnerAromaticity() {
  // An atom without an owner has no molecule whose flag could be cleared.
  if (m_owner) m_owner->SetStateFlag(XqMolState::AromaticityPerceived, false);
}

void XqMiniAtom::Clear() {
  XqSystem::XqBase::Clear();
  m_atomicNum = m_implicitH = m_degree = m_packed = 0;
  // The end mark must be -1, since 0 is a valid bond position.
  m_head = -1;
}

int XqMiniAtom::GetTypeId() const { return XqSystem::XqTypeId<XqMiniAtom>(); }
bool XqMiniAtom::IsTypeId(int id) const { return id == GetTypeId() || XqAtomBase::IsTypeId(id); }
XqSystem::XqBase* XqMiniAtom::CreateCopy() const { return new XqMiniAtom(*this); }

bool XqMiniAtom::Copy(const XqAtomBase& source) {
  if (&source == this) return true;
  XqSystem::XqBase::operator=(source);
  m_atomicNum = static_cast<std::uint8_t>(source.GetAtomicNum());
  m_implicitH = static_cast<std::uint8_t>(source.GetImplicitHCount());
  // Six low bits hold the charge in two's complement, 0x40 the aromatic mark and 0x80 the ring
  // mark. Charge -1 on an aromatic atom outside a ring gives 0x3f with 0x40, that is 0x7f.
  m_packed = static_cast<std::uint8_t>((source.GetFormalCharge() & 0x3f) |
                                       (source.IsAromatic() ? 0x40 : 0) |
                                       (source.IsInRing() ? 0x80 : 0));
  // Another XqMiniAtom keeps the remaining properties under the same tags, so the base assignment
  // is relied on for them. Other atom types are asked through their getters.
  if (source.GetTypeId() == GetTypeId()) return true;
  // Zero and empty values are not written, so no tagged entry is created just to hold a default.
  if (unsigned v = source.GetMapIndex()) SetMapIndex(v);
  if (unsigned v = source.GetSymmetryClass()) SetSymmetryClass(v);
  if (unsigned v = source.GetHyb()) SetHyb(v);
  if (unsigned v = source.GetIsotope()) SetIsotope(v);
  if (double q = source.GetPartialCharge(); q != 0.0) SetPartialCharge(q);
  if (int t = source.GetIntType()) SetIntType(t);
  if (const char* t = source.GetType(); t && *t) SetType(t);
  if (const char* n = source.GetName(); n && *n) SetName(n);
  if (source.IsChiral()) SetChiral(true);
  return true;
}

bool XqMiniAtom::PurgeDeleted() { return true; }

bool XqMiniAtom::AddBond(XqBondBase*) {
  NotImplemented("XqMiniAtom::AddBond");
  return true;
}

bool XqMiniAtom::RemoveBond(XqBondBase*) {
  NotImplemented("XqMiniAtom::RemoveBond");
  return true;
}

// Having no owner is the deletion mark, so no separate flag is kept.
bool XqMiniAtom::IsDeleted() const { return m_owner == nullptr; }
bool XqMiniAtom::SetHyb(unsigned hyb) { return SetData(XqMolTag::Hybridization, hyb), true; }

bool XqMiniAtom::SetAtomicNum(unsigned atomicNum) {
  // Atomic number 0 counts as not yet set; giving a new atom its element does not disturb the
  // aromaticity flag, changing it later does.
  if (m_atomicNum != 0) ClearOwnerAromaticity();
  m_atomicNum = static_cast<std::uint8_t>(atomicNum);
  return true;
}

bool XqMiniAtom::SetIsotope(unsigned isotope) { return SetData(XqMolTag::Isotope, isotope), true; }

bool XqMiniAtom::SetFormalCharge(int charge) {
  // Values outside this range are refused before anything changes, because six bits could not hold
  // larger ones.
  if (charge < -31 || charge > 31) return false;
  ClearOwnerAromaticity();
  // The mask 0xc0 keeps the ring and aromatic marks: 0x40 with charge -2 becomes 0x40 with 0x3e,
  // that is 0x7e.
  m_packed = static_cast<std::uint8_t>((m_packed & 0xc0) | (charge & 0x3f));
  return true;
}

bool XqMiniAtom::SetPartialCharge(double charge) {
  // Stored as float whichever overload is used, because GetPartialCharge reads the entry as float.
  return SetData(XqMolTag::PartialCharge, static_cast<float>(charge)), true;
}
bool XqMiniAtom::SetPartialCharge(float charge) {
  return SetData(XqMolTag::PartialCharge, charge), true;
}
bool XqMiniAtom::SetIntType(int type) { return SetData(XqMolTag::IntType, type), true; }
bool XqMiniAtom::SetType(const char* type) {
  return SetData(XqMolTag::AtomType, std::string(type ? type : "")), true;
}
bool XqMiniAtom::SetType(const std::string& type) {
  return SetData(XqMolTag::AtomType, type), true;
}
bool XqMiniAtom::SetName(const char* name) {
  return SetData(XqMolTag::AtomName, std::string(name ? name : "")), true;
}
bool XqMiniAtom::SetName(const std::string& name) {
  return SetData(XqMolTag::AtomName, name), true;
}

bool XqMiniAtom::SetImplicitHCount(unsigned count) {
  ClearOwnerAromaticity();
  m_implicitH = static_cast<std::uint8_t>(count);
  return true;
}

bool XqMiniAtom::SetIndex(unsigned index) {
  // Only 16 bits are kept, so an index must not exceed 65535.
  m_index = static_cast<std::uint16_t>(index);
  return true;
}
bool XqMiniAtom::SetMapIndex(unsigned index) { return SetData(XqMolTag::MapIndex, index), true; }
bool XqMiniAtom::SetSymmetryClass(unsigned cls) {
  return SetData(XqMolTag::SymmetryClass, cls), true;
}
bool XqMiniAtom::SetAromatic(bool aromatic) {
  m_packed = static_cast<std::uint8_t>(aromatic ? (m_packed | 0x40) : (m_packed & ~0x40));
  return true;
}
bool XqMiniAtom::SetInRing(bool inRing) {
  m_packed = static_cast<std::uint8_t>(inRing ? (m_packed | 0x80) : (m_packed & ~0x80));
  return true;
}

int XqMiniAtom::GetFormalCharge() const {
  const int bits = m_packed & 0x3f;
  // Restores the sign of the six-bit value: 62 becomes -2, while 5 stays 5.
  return bits >= 32 ? bits - 64 : bits;
}
double XqMiniAtom::GetPartialCharge() const { return GetData<float>(XqMolTag::PartialCharge); }
unsigned XqMiniAtom::GetIndex() const { return m_index; }
unsigned XqMiniAtom::GetMapIndex() const { return GetData<unsigned>(XqMolTag::MapIndex); }
unsigned XqMiniAtom::GetAtomicNum() const { return m_atomicNum; }
unsigned XqMiniAtom::GetIsotope() const { return GetData<unsigned>(XqMolTag::Isotope); }
unsigned XqMiniAtom::GetHyb() const { return GetData<unsigned>(XqMolTag::Hybridization); }
unsigned XqMiniAtom::GetImplicitHCount() const { return m_implicitH; }
unsigned XqMiniAtom::GetSymmetryClass() const { return GetData<unsigned>(XqMolTag::SymmetryClass); }
int XqMiniAtom::GetIntType() const { return GetData<int>(XqMolTag::IntType); }
const char* XqMiniAtom::GetType() const {
  return GetData<std::string>(XqMolTag::AtomType).c_str();
}
XqMolBase* XqMiniAtom::GetParent() const { return m_owner; }
const char* XqMiniAtom::GetName() const {
  return GetData<std::string>(XqMolTag::AtomName).c_str();
}

unsigned XqMiniAtom::GetExplicitValence() const {
  unsigned sum = 0;
  // Chain positions can be resolved only through the owner, so an atom without one reports 0.
  if (!m_owner) return 0;
  for (std::int16_t i = m_head; i != -1;) {
    const XqMiniBond* b = m_owner->BondAt(i);
    if (!b) break;
    sum += b->GetOrder();
    // LinkFor picks the link that belongs to this atom's end, which keeps the walk in its own
    // chain. Bonds of order 1 and 2 add up to 3.
    i = b->LinkFor(this);
  }
  return sum;
}

// Read from the counter that SetBeginAtom and SetEndAtom raise, so no walk is needed.
unsigned XqMiniAtom::GetExplicitDegree() const { return m_degree; }
bool XqMiniAtom::IsAromatic() const { return (m_packed & 0x40) != 0; }
bool XqMiniAtom::IsInRing() const { return (m_packed & 0x80) != 0; }

bool XqMiniAtom::IsConnected(const XqAtomBase* other) const {
  if (!m_owner) return false;
  for (std::int16_t i = m_head; i != -1;) {
    const XqMiniBond* b = m_owner->BondAt(i);
    if (!b) break;
    if (b->GetNbr(this) == other) return true;
    i = b->LinkFor(this);
  }
  return false;
}

bool XqMiniAtom::OrderBonds(const std::vector<XqBondBase*>&) { return false; }

XqAtomIterBase* XqMiniAtom::GetAtoms(const XqAtomPred& pred) const {
  return new XqSystem::XqPredIter<XqAtomPred>(pred, GetAtoms());
}

XqAtomIterBase* XqMiniAtom::GetAtoms() const {
  // Neighbours are derived from the bond iterator by mapping each bond to its other end, so they
  // come in the order of the bond chain.
  return new XqSystem::XqDerefPtrIter<GetMiniAtomNbr>(GetMiniAtomNbr(this), GetBonds());
}

XqBondIterBase* XqMiniAtom::GetBonds(const XqBondPred& pred) const {
  return new XqSystem::XqPredIter<XqBondPred>(pred, GetBonds());
}

XqBondIterBase* XqMiniAtom::GetBonds() const {
  // Callers get an iterator with nothing in it, not null, and need no special case for an atom
  // without bonds.
  if (m_degree == 0 || !m_owner) return new XqSystem::XqEmptyIter<XqBondBase>();
  // The owner keeps its bonds either as objects in one array or as a list of pointers. The
  // positions in the chain apply to both, so only the element type of the iterator differs.
  if (m_owner->m_bondArray)
    return new XqMiniAtomBondIter<XqMiniBond>(this, m_owner->m_bondArray->data(), m_head);
  return new XqMiniAtomBondIter<XqMiniBond*>(this, m_owner->m_bondList->data(), m_head);
}

// ---- XqMiniBond ----

XqMiniBond::XqMiniBond(const XqMiniBond& other)
    : XqBondBase(other), m_index(other.m_index), m_type(other.m_type), m_order(other.m_order) {}

XqMiniBond& XqMiniBond::operator=(const XqMiniBond& other) {
  if (this == &other) return *this;
  Copy(other);
  m_index = other.m_index;
  m_type = other.m_type;
  m_order = other.m_order;
  m_begin = other.m_begin;
  m_end = other.m_end;
  return *this;
}

XqMiniBond& XqMiniBond::operator=(const XqBondBase& other) {
  // Index and ends are left alone, so the bond keeps its place in the chains of its atoms.
  Copy(other);
  return *this;
}

XqMiniBond::~XqMiniBond() = default;

void XqMiniBond::Clear() {
  m_index = 0;
  m_type = m_order = 0;
  m_begin = m_end = nullptr;
}

int XqMiniBond::GetTypeId() const { return XqSystem::XqTypeId<XqMiniBond>(); }
bool XqMiniBond::IsTypeId(int id) const { return id == GetTypeId() || XqBondBase::IsTypeId(id); }
XqSystem::XqBase* XqMiniBond::CreateCopy() const { return new XqMiniBond(*this); }

bool XqMiniBond::Copy(const XqBondBase& source) {
  if (&source == this) return true;
  XqSystem::XqBase::operator=(source);
  // The top bit of m_type marks an aromatic bond and the top bit of m_order a ring bond, leaving
  // seven bits for each value: order 2 in a ring is stored as 0x82.
  m_type = static_cast<std::uint8_t>((source.IsAromatic() ? 0x80 : 0) | (source.GetIntType() & 0x7f));
  m_order = static_cast<std::uint8_t>((source.IsInRing() ? 0x80 : 0) | (source.GetOrder() & 0x7f));
  if (source.GetTypeId() != GetTypeId()) {
    if (const char* t = source.GetType(); t && *t) SetType(t);
    if (source.IsChiral()) SetChiral(true);
  }
  return true;
}

bool XqMiniBond::PurgeDeleted() { return true; }

bool XqMiniBond::SetInRing(bool inRing) {
  m_order = static_cast<std::uint8_t>(inRing ? (m_order | 0x80) : (m_order & 0x7f));
  return true;
}

bool XqMiniBond::SetAromatic(bool aromatic) {
  m_type = static_cast<std::uint8_t>(aromatic ? (m_type | 0x80) : (m_type & 0x7f));
  return true;
}

namespace {

// Links bond (at position index) at the front of atom's chain.
bool LinkEnd(XqMiniBond* bond, XqMiniAtom*& side, std::int16_t& link, XqAtomBase* target,
             const char* busy) {
  // Refuses a null atom, an end already filled, and an atom without an owner. Only the end pointer
  // is set here; the caller then inserts the bond into the chain.
  if (!target || side || !target->GetParent()) return false;
  // A link other than -1 already leads to further bonds, and overwriting it would cut them off.
  if (link != -1) {
    XqSystem::XqGlobalErrorHandler.Warning("%s", busy);
    return false;
  }
  (void)bond;
  // The cast is unchecked, so the atom passed in must be an XqMiniAtom.
  side = static_cast<XqMiniAtom*>(target);
  return true;
}

}  // namespace

bool XqMiniBond::SetBeginAtom(XqAtomBase* atom) {
  if (!LinkEnd(this, m_begin, m_beginLink, atom, "Bond already has valid begin atom")) return false;
  // The old head must be saved before it is replaced. With head 4 and bond index 7, the link
  // becomes 4 and the head 7, so the walk meets bond 7 first, then 4.
  m_beginLink = m_begin->m_head;
  m_begin->m_head = static_cast<std::int16_t>(m_index);
  ++m_begin->m_degree;
  return true;
}

bool XqMiniBond::SetEndAtom(XqAtomBase* atom) {
  if (!LinkEnd(this, m_end, m_endLink, atom, "Bond already has valid end atom")) return false;
  m_endLink = m_end->m_head;
  m_end->m_head = static_cast<std::int16_t>(m_index);
  ++m_end->m_degree;
  return true;
}

bool XqMiniBond::SetOrder(unsigned order) {
  if (m_order != 0)
    if (XqMolBase* mol = GetParent()) mol->SetStateFlag(XqMolState::AromaticityPerceived, false);
  // The ring bit survives a change of order: 0x81 set to order 2 becomes 0x82.
  m_order = static_cast<std::uint8_t>((m_order & 0x80) | (order & 0x7f));
  return true;
}

bool XqMiniBond::SetIntType(int type) {
  m_type = static_cast<std::uint8_t>((m_type & 0x80) | (type & 0x7f));
  return true;
}

bool XqMiniBond::SetType(const std::string& type) {
  return SetData(XqMolTag::BondType, type), true;
}
bool XqMiniBond::SetType(const char* type) {
  return SetData(XqMolTag::BondType, std::string(type ? type : "")), true;
}
bool XqMiniBond::SetIndex(unsigned index) {
  m_index = static_cast<std::uint16_t>(index);
  return true;
}
unsigned XqMiniBond::GetIndex() const { return m_index; }
XqAtomBase* XqMiniBond::GetBeginAtom() const { return m_begin; }
XqAtomBase* XqMiniBond::GetEndAtom() const { return m_end; }
unsigned XqMiniBond::GetOrder() const { return m_order & 0x7f; }
int XqMiniBond::GetIntType() const { return m_type & 0x7f; }
const char* XqMiniBond::GetType() const {
  return GetData<std::string>(XqMolTag::BondType).c_str();
}

XqMolBase* XqMiniBond::GetParent() const {
  // The bond stores no parent of its own and takes the owner of whichever end is set, so one
  // without ends has no parent.
  if (m_begin) return m_begin->m_owner;
  if (m_end) return m_end->m_owner;
  return nullptr;
}

XqAtomBase* XqMiniBond::GetNbr(const XqAtomBase* atom) const {
  // A null argument would otherwise match an end that is not set.
  if (!atom) return nullptr;
  if (atom == m_begin) return m_end;
  if (atom == m_end) return m_begin;
  return nullptr;
}

// A bond counts as deleted once both ends are gone; one remaining end keeps it alive.
bool XqMiniBond::IsDeleted() const { return !m_begin && !m_end; }
bool XqMiniBond::IsInRing() const { return (m_order & 0x80) != 0; }
bool XqMiniBond::IsAromatic() const { return (m_type & 0x80) != 0; }

bool XqMiniBond::ReverseEnds() {
  std::swap(m_begin, m_end);
  // Each link continues the chain of the atom at its end, so links must move together with the
  // ends; otherwise a walk would cross into the other atom's bonds. The heads hold bond positions
  // and need no change.
  std::swap(m_beginLink, m_endLink);
  return true;
}

}  // namespace XqChem
