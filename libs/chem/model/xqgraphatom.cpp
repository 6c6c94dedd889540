// Atoms of the graph molecule.
#include <cstring>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolpred.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {
using XqBondArrayIter = XqSystem::XqPtrArrayIter<XqBondBase>;

// Implements the graph molecule's atom: a compact record holds numbering, element, charge,
// hydrogen count and the bond pointers, while names, types and partial charge are generic data
// under tags. Bond removal is lazy. RemoveBond only raises a counter, the pointer stays in the
// list, and readers filter out deleted bonds when that counter is not zero, until PurgeDeleted
// drops them. Setters that change element, charge or implicit hydrogens also clear perception
// flags on the parent, which forces aromaticity to be worked out again.
unsigned BondRoomFor(const XqAtomBase& source) { return source.GetAtomicNum() == 1 ? 1 : 4; }
}  // namespace

template <class Impl>
XqAtomTmplt<Impl>::XqAtomTmplt(XqMolBase* parent, unsigned index) {
  m_rec.index = index;
  m_rec.holder = this;
  m_rec.parent = parent;
}

// Copies an atom into another parent, keeping its index but not its bonds, which join atoms of the
// source's molecule. The fields are written directly because setters such as SetFormalCharge would
// clear perception flags on the new parent.
template <class Impl>
XqAtomTmplt<Impl>::XqAtomTmplt(XqMolBase* parent, const XqAtomBase& source)
    : XqAtomBase(source) {
  m_rec.index = source.GetIndex();
  m_rec.mapIndex = source.GetMapIndex();
  m_rec.symmetryClass = source.GetSymmetryClass();
  m_rec.atomicNum = source.GetAtomicNum();
  m_rec.isotope = source.GetIsotope();
  m_rec.implicitH = static_cast<unsigned char>(source.GetImplicitHCount());
  m_rec.hyb = static_cast<unsigned char>(source.GetHyb());
  m_rec.formalCharge = static_cast<short>(source.GetFormalCharge());
  m_rec.aromatic = source.IsAromatic();
  m_rec.inRing = source.IsInRing();
  m_rec.holder = this;
  m_rec.parent = parent;
  m_rec.bonds.reserve(BondRoomFor(source));
  // A source of this same class keeps these properties in the generic data, which the base copy
  // has already taken. Another class may store them elsewhere, so they are fetched through its
  // getters.
  if (source.GetTypeId() != GetTypeId()) CopyProperties(source);
}

// The record is copied whole, parent and index included; only holder has to be pointed at the new
// object.
template <class Impl>
XqAtomTmplt<Impl>::XqAtomTmplt(const XqAtomTmplt& other) : XqAtomBase(other), m_rec(other.m_rec) {
  m_rec.holder = this;
}

template <class Impl>
XqAtomTmplt<Impl>::~XqAtomTmplt() = default;

// Properties that another implementation may keep outside its generic data.
template <class Impl>
void XqAtomTmplt<Impl>::CopyProperties(const XqAtomBase& source) {
  SetPartialCharge(source.GetPartialCharge());
  SetIntType(source.GetIntType());
  SetType(source.GetType());
  SetName(source.GetName());
  SetChiral(source.IsChiral());
}

// Index, parent and holder are kept, so the atom holds its place in the molecule while its
// chemistry and bonds are reset.
template <class Impl>
void XqAtomTmplt<Impl>::Clear() {
  m_rec.mapIndex = 0;
  m_rec.symmetryClass = 0;
  m_rec.atomicNum = 0;
  m_rec.isotope = 0;
  m_rec.implicitH = 0;
  m_rec.hyb = 0;
  m_rec.formalCharge = 0;
  m_rec.aromatic = false;
  m_rec.inRing = false;
  m_rec.bonds.clear();
  // Must be reset together with the list, because GetExplicitDegree subtracts this count from the
  // list size.
  m_rec.deletedBonds = 0;
  XqSystem::XqBase::Clear();
}

template <class Impl>
int XqAtomTmplt<Impl>::GetTypeId() const {
  return XqSystem::XqTypeId<XqAtomTmplt<Impl>>();
}

template <class Impl>
bool XqAtomTmplt<Impl>::IsTypeId(int id) const {
  return id == GetTypeId() || XqAtomBase::IsTypeId(id);
}

template <class Impl>
XqSystem::XqBase* XqAtomTmplt<Impl>::CreateCopy() const {
  return new XqAtomTmplt<Impl>(*this);
}

// Takes over the chemistry and generic data but, unlike the constructor that copies from a source,
// leaves this atom's own index alone. Its bond list is emptied.
template <class Impl>
bool XqAtomTmplt<Impl>::Copy(const XqAtomBase& source) {
  // Without this test, copying an atom onto itself would empty its own bond list.
  if (&source == this) return true;
  XqSystem::XqBase::operator=(source);
  m_rec.mapIndex = source.GetMapIndex();
  m_rec.symmetryClass = source.GetSymmetryClass();
  m_rec.atomicNum = source.GetAtomicNum();
  m_rec.implicitH = static_cast<unsigned char>(source.GetImplicitHCount());
  m_rec.hyb = static_cast<unsigned char>(source.GetHyb());
  m_rec.formalCharge = static_cast<short>(source.GetFormalCharge());
  m_rec.aromatic = source.IsAromatic();
  m_rec.inRing = source.IsInRing();
  m_rec.isotope = source.GetIsotope();
  m_rec.bonds.clear();
  m_rec.deletedBonds = 0;
  m_rec.bonds.reserve(BondRoomFor(source));
  if (source.GetTypeId() != GetTypeId()) CopyProperties(source);
  return true;
}

// Reads the deleted mark through each bond pointer, so it has to run before the deleted bonds are
// freed.
template <class Impl>
bool XqAtomTmplt<Impl>::PurgeDeleted() {
  if (m_rec.deletedBonds == 0) return true;
  m_rec.bonds.erase_if([](XqBondBase* b) { return b->IsDeleted(); });
  m_rec.deletedBonds = 0;
  return true;
}

// Duplicates are not looked for; a bond added twice would count twice in both degree and valence.
template <class Impl>
bool XqAtomTmplt<Impl>::AddBond(XqBondBase* bond) {
  m_rec.bonds.push_back(bond);
  return true;
}

// The bond argument is ignored and the list is left as it is. The caller has to mark the bond
// deleted and call this once per bond, or the count and the marks disagree: with four bonds and
// one removal, GetExplicitDegree gives 3 while the filtered walks skip whatever is marked.
template <class Impl>
bool XqAtomTmplt<Impl>::RemoveBond(XqBondBase*) {
  ++m_rec.deletedBonds;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::IsDeleted() const {
  return GetData<bool>(XqMolTag::Deleted);
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetHyb(unsigned hyb) {
  m_rec.hyb = static_cast<unsigned char>(hyb);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetAtomicNum(unsigned atomicNum) {
  // An atom that has no element yet is just being filled in, so its first atomic number leaves the
  // parent's flags alone; replacing an existing element clears them.
  if (m_rec.atomicNum != 0 && m_rec.parent)
    m_rec.parent->SetStateFlag(XqMolState::AromaticityPerceived | XqMolState::ChiralityPerceived,
                               false);
  m_rec.atomicNum = atomicNum;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetIsotope(unsigned isotope) {
  m_rec.isotope = isotope;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetFormalCharge(int charge) {
  if (m_rec.parent) m_rec.parent->SetStateFlag(XqMolState::AromaticityPerceived, false);
  // Keeps the low 16 bits: -1 survives as -1, but 70000 becomes 4464.
  m_rec.formalCharge = static_cast<short>(static_cast<unsigned short>(charge & 0xffff));
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetPartialCharge(double charge) {
  SetData(XqMolTag::PartialCharge, static_cast<float>(charge));
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetPartialCharge(float charge) {
  SetData(XqMolTag::PartialCharge, charge);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetIntType(int type) {
  SetData(XqMolTag::IntType, type);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetType(const char* type) {
  // A null pointer is stored as an empty string, since std::string must not be built from null.
  SetData(XqMolTag::AtomType, std::string(type ? type : ""));
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetType(const std::string& type) {
  SetData(XqMolTag::AtomType, type);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetName(const char* name) {
  SetData(XqMolTag::AtomName, std::string(name ? name : ""));
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetName(const std::string& name) {
  SetData(XqMolTag::AtomName, name);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetImplicitHCount(unsigned count) {
  if (m_rec.parent) m_rec.parent->SetStateFlag(XqMolState::AromaticityPerceived, false);
  // Only the low 8 bits fit, so a count of 300 would be stored as 44.
  m_rec.implicitH = static_cast<unsigned char>(count);
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetIndex(unsigned index) {
  m_rec.index = index;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetMapIndex(unsigned index) {
  m_rec.mapIndex = index;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetSymmetryClass(unsigned cls) {
  m_rec.symmetryClass = cls;
  return true;
}

// Only the atom's own mark changes; the parent's aromaticity flag is left for the caller to
// manage.
template <class Impl>
bool XqAtomTmplt<Impl>::SetAromatic(bool aromatic) {
  m_rec.aromatic = aromatic;
  return true;
}

template <class Impl>
bool XqAtomTmplt<Impl>::SetInRing(bool inRing) {
  m_rec.inRing = inRing;
  return true;
}

template <class Impl>
int XqAtomTmplt<Impl>::GetFormalCharge() const {
  return m_rec.formalCharge;
}

// Read as float because both SetPartialCharge overloads store that type under the tag.
template <class Impl>
double XqAtomTmplt<Impl>::GetPartialCharge() const {
  return GetData<float>(XqMolTag::PartialCharge);
}

template <class Impl>
unsigned XqAtomTmplt<Impl>::GetIndex() const {
  return m_rec.index;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetMapIndex() const {
  return m_rec.mapIndex;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetAtomicNum() const {
  return m_rec.atomicNum;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetIsotope() const {
  return m_rec.isotope;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetHyb() const {
  return m_rec.hyb;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetImplicitHCount() const {
  return m_rec.implicitH;
}
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetSymmetryClass() const {
  return m_rec.symmetryClass;
}
template <class Impl>
int XqAtomTmplt<Impl>::GetIntType() const {
  return GetData<int>(XqMolTag::IntType);
}
template <class Impl>
const char* XqAtomTmplt<Impl>::GetType() const {
  return GetData<std::string>(XqMolTag::AtomType).c_str();
}
template <class Impl>
XqMolBase* XqAtomTmplt<Impl>::GetParent() const {
  return m_rec.parent;
}
template <class Impl>
const char* XqAtomTmplt<Impl>::GetName() const {
  return GetData<std::string>(XqMolTag::AtomName).c_str();
}

// Each implicit hydrogen adds one to valence and one to degree. An atom with one double bond and
// two implicit hydrogens has valence 4 and degree 3.
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetValence() const {
  return m_rec.implicitH + GetExplicitValence();
}

template <class Impl>
unsigned XqAtomTmplt<Impl>::GetDegree() const {
  return GetExplicitDegree() + m_rec.implicitH;
}

template <class Impl>
unsigned XqAtomTmplt<Impl>::GetExplicitValence() const {
  unsigned sum = 0;
  // With nothing deleted, the mark of each bond need not be read.
  if (m_rec.deletedBonds == 0) {
    for (XqBondBase* b : m_rec.bonds) sum += b->GetOrder();
  } else {
    for (XqBondBase* b : m_rec.bonds)
      if (!b->IsDeleted()) sum += b->GetOrder();
  }
  return sum;
}

// Found without walking the bonds, so it is right only while deletedBonds equals the number of
// marked bonds in the list.
template <class Impl>
unsigned XqAtomTmplt<Impl>::GetExplicitDegree() const {
  return m_rec.bonds.size() - m_rec.deletedBonds;
}

template <class Impl>
unsigned XqAtomTmplt<Impl>::GetExplicitHydrogenCount() const {
  unsigned n = 0;
  const bool check = m_rec.deletedBonds != 0;
  for (XqBondBase* b : m_rec.bonds) {
    if (check && b->IsDeleted()) continue;
    const XqAtomBase* nbr = b->GetNbr(this);
    if (nbr && nbr->GetAtomicNum() == 1) ++n;
  }
  return n;
}

template <class Impl>
bool XqAtomTmplt<Impl>::IsHydrogen() const {
  return m_rec.atomicNum == 1;
}
template <class Impl>
bool XqAtomTmplt<Impl>::IsAromatic() const {
  return m_rec.aromatic;
}
template <class Impl>
bool XqAtomTmplt<Impl>::IsInRing() const {
  return m_rec.inRing;
}

// Deleted bonds do not connect. Stereo code uses this to decide which end of a double bond a
// neighbour sits on.
template <class Impl>
bool XqAtomTmplt<Impl>::IsConnected(const XqAtomBase* atom) const {
  const bool check = m_rec.deletedBonds != 0;
  for (XqBondBase* b : m_rec.bonds) {
    if (check && b->IsDeleted()) continue;
    if (b->GetNbr(this) == atom) return true;
  }
  return false;
}

// Puts the listed bonds first, in the given order, and the others after them in their present
// order: bonds A B C D with order C A become C A B D. Deleted bonds still in the list are carried
// along, so deletedBonds stays correct.
template <class Impl>
bool XqAtomTmplt<Impl>::OrderBonds(const std::vector<XqBondBase*>& order) {
  const unsigned n = m_rec.bonds.size();
  std::vector<bool> taken(n, false);
  std::vector<XqBondBase*> list;
  list.reserve(n);
  for (XqBondBase* want : order) {
    unsigned i = 0;
    while (i < n && (taken[i] || m_rec.bonds[i] != want)) ++i;
    // Reached for a bond this atom does not have, or one named more often than the list holds it.
    // Nothing has been written yet, so the old order stands.
    if (i == n) return false;
    taken[i] = true;
    list.push_back(m_rec.bonds[i]);
  }
  for (unsigned i = 0; i < n; ++i)
    if (!taken[i]) list.push_back(m_rec.bonds[i]);
  // Each match claimed a separate slot and the loop above added the unclaimed ones, so list has
  // exactly n entries.
  m_rec.bonds.assign(list.data(), n);
  return true;
}

template <class Impl>
XqAtomIterBase* XqAtomTmplt<Impl>::GetAtoms() const {
  Impl& rec = const_cast<Impl&>(m_rec);
  XqBondIterBase* bonds = new XqBondArrayIter(rec.bonds.data(), rec.bonds.size());
  // The filter tests bonds, so it has to sit beneath the step that turns bonds into neighbours. It
  // is added only if deletions exist now; a bond deleted during a walk begun without it is still
  // visited.
  if (m_rec.deletedBonds != 0)
    bonds = new XqSystem::XqPredIter<XqBondPred>(NotDeleted<XqBondBase>(), bonds);
  return new XqSystem::XqDerefPtrIter<XqGetNbrAtom>(XqGetNbrAtom(this), bonds);
}

template <class Impl>
XqAtomIterBase* XqAtomTmplt<Impl>::GetAtoms(const XqAtomPred& pred) const {
  return new XqSystem::XqPredIter<XqAtomPred>(pred, GetAtoms());
}

template <class Impl>
XqBondIterBase* XqAtomTmplt<Impl>::GetBonds() const {
  Impl& rec = const_cast<Impl&>(m_rec);
  // Built from the list's present address and size, so no bond should be added to this atom while
  // the iterator is in use.
  XqBondIterBase* bonds = new XqBondArrayIter(rec.bonds.data(), rec.bonds.size());
  if (m_rec.deletedBonds != 0)
    bonds = new XqSystem::XqPredIter<XqBondPred>(NotDeleted<XqBondBase>(), bonds);
  return bonds;
}

template <class Impl>
XqBondIterBase* XqAtomTmplt<Impl>::GetBonds(const XqBondPred& pred) const {
  return new XqSystem::XqPredIter<XqBondPred>(pred, GetBonds());
}

// The entries are read through the list's data address: a bond added to the
// atom while a loop walks its bonds may move the list to a larger block.
template <class Impl>
bool XqAtomTmplt<Impl>::GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const {
  // The raw array cannot skip deleted bonds, so the request is refused and the caller has to walk
  // the bonds another way, such as through GetBonds.
  if (m_rec.deletedBonds != 0) return false;
  sequence.array = m_rec.bonds.data();
  sequence.arrayAt = m_rec.bonds.DataAddress();
  sequence.count = m_rec.bonds.size();
  sequence.vector = nullptr;
  sequence.offset = 0;
  return true;
}

// The template bodies live in this source file, so this line is what emits them for other files to
// link against. Another record type would need its own instantiation here.
template class XqAtomTmplt<XqAtomBaseImpl>;

}  // namespace XqChem
