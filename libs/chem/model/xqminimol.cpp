// The compact molecule.
#include <memory>

#include "xqchem/xqminimol.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqmolrange.h"
#include "xqminiiter.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqiterkinds.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {

void NotAvailable(const char* what) {
  XqSystem::XqGlobalErrorHandler.Warning("%s method is not available in XqMiniMol!", what);
}
void NotAllowed(const char* what) {
  XqSystem::XqGlobalErrorHandler.Warning("%s method is not allowed in compressed mode!", what);
}
void NotImplemented(const char* what) {
  XqSystem::XqGlobalErrorHandler.Warning("%s method is not implemented yet!", what);
}

// Adds room in steps of 64 instead of leaving the growth to push_back: a full list of 64 goes to
// 128, then 192. The lists hold pointers, so the atoms and bonds themselves do not move.
template <class T>
void GrowBy64(std::vector<T>& v) {
  if (v.size() == v.capacity()) v.reserve(v.capacity() + 64);
}

// Whether n atoms and m bonds of source fit the 16-bit indices and chain
// links and every atom's bonds the 8-bit degree; warns when they do not.
bool FitsIndexRoom(const XqMolBase& source, unsigned n, unsigned m) {
  if (n > XqMiniMol::MaxAtomSlots) {
    XqSystem::XqGlobalErrorHandler.Warning("XqMiniMol::Copy() exceeds the %u atoms of XqMiniMol!",
                                           XqMiniMol::MaxAtomSlots);
    return false;
  }
  if (m > XqMiniMol::MaxBondSlots) {
    XqSystem::XqGlobalErrorHandler.Warning("XqMiniMol::Copy() exceeds the %u bonds of XqMiniMol!",
                                           XqMiniMol::MaxBondSlots);
    return false;
  }
  for (XqAtomBase& atom : XqAtomsOf(source))
    if (atom.GetExplicitDegree() > XqMiniMol::MaxAtomDegree) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "XqMiniMol::Copy() exceeds the %u bonds of one atom of XqMiniMol!",
          XqMiniMol::MaxAtomDegree);
      return false;
    }
  return true;
}

}  // namespace

// Keeps the storage form of other. The flags are set first because Copy returns early for a source
// without atoms and then leaves them as they are.
XqMiniMol::XqMiniMol(const XqMiniMol& other) : XqMolBase(other) {
  m_flags = other.m_flags;
  m_title = other.m_title;
  if (other.IsCompressed()) {
    CopyCompressed(other);
  } else {
    Copy(other);
  }
}

// The result has the list form even if other is packed. Copy leaves the flags alone when there are
// no atoms, so the bit is cleared here as well.
XqMiniMol::XqMiniMol(const XqMolBase& other) {
  Copy(other);
  m_flags &= ~XqMolState::Compressed;
}

XqMiniMol& XqMiniMol::operator=(const XqMiniMol& other) {
  if (this == &other) return *this;
  Clear();
  if (other.IsCompressed()) {
    m_flags = other.m_flags;
    m_title = other.m_title;
    CopyCompressed(other);
    m_flags |= XqMolState::Compressed;
  } else {
    Copy(other);
    m_flags &= ~XqMolState::Compressed;
  }
  return *this;
}

XqMiniMol& XqMiniMol::operator=(const XqMolBase& other) {
  if (this == &other) return *this;
  Clear();
  Copy(other);
  m_flags &= ~XqMolState::Compressed;
  return *this;
}

XqMiniMol::~XqMiniMol() { ReleaseStorage(); }

// In list form each atom and bond is its own heap object; in packed form the arrays hold them by
// value. The flags are not touched, so callers must bring the compressed bit in line themselves.
void XqMiniMol::ReleaseStorage() {
  if (m_atomList) {
    for (XqMiniAtom* a : *m_atomList) delete a;
    delete m_atomList;
  }
  if (m_bondList) {
    for (XqMiniBond* b : *m_bondList) delete b;
    delete m_bondList;
  }
  delete m_atomArray;
  delete m_bondArray;
  m_atomList = nullptr;
  m_bondList = nullptr;
  m_atomArray = nullptr;
  m_bondArray = nullptr;
}

void XqMiniMol::Clear() {
  ReleaseStorage();
  m_flags = 0;
  m_title.clear();
  XqSystem::XqBase::Clear();
}

int XqMiniMol::GetTypeId() const { return XqSystem::XqTypeId<XqMiniMol>(); }
bool XqMiniMol::IsTypeId(int id) const { return id == GetTypeId() || XqMolBase::IsTypeId(id); }
XqSystem::XqBase* XqMiniMol::CreateCopy() const { return new XqMiniMol(*this); }
XqMolBase* XqMiniMol::CreateCopy() { return new XqMiniMol(*this); }

// Turns a chain index into a bond in either storage form; -1, the end of a chain, gives null. The
// array is consulted first, which matters while UnCompress builds the list.
XqMiniBond* XqMiniMol::BondAt(int position) const {
  if (position < 0) return nullptr;
  const auto i = static_cast<std::size_t>(position);
  if (m_bondArray) return i < m_bondArray->size() ? &(*m_bondArray)[i] : nullptr;
  if (m_bondList) return i < m_bondList->size() ? (*m_bondList)[i] : nullptr;
  return nullptr;
}

// Builds the list form in three passes: atoms, then bonds attached to the new atoms, then stereo,
// which needs the neighbours in place. New indices run from 0 without gaps, and two maps lead from
// source indices to the new objects.
bool XqMiniMol::Copy(const XqMolBase& source) {
  if (&source == this) return true;
  XqSystem::XqBase::operator=(source);
  m_title = source.GetTitle();
  const unsigned n = source.CountAtoms();
  if (n == 0) return true;
  const unsigned m = source.CountBonds();
  ReleaseStorage();
  if (!FitsIndexRoom(source, n, m)) {
    // The old storage is gone by now, so a refused copy leaves a molecule without atoms.
    m_flags = 0;
    return false;
  }
  m_atomList = new std::vector<XqMiniAtom*>();
  m_bondList = new std::vector<XqMiniBond*>();
  // The limits count slots, deleted ones included, so they can exceed n and m. With live source
  // atoms 0, 2 and 3 the map has four entries, entry 1 stays null and atom 2 becomes new atom 1.
  const unsigned atomLimit = source.GetAtomIndexLimit();
  const unsigned bondLimit = source.GetBondIndexLimit();
  std::vector<XqMiniAtom*> atomMap(atomLimit, nullptr);
  std::vector<XqMiniBond*> bondMap(bondLimit, nullptr);

  m_atomList->reserve(n);
  unsigned i = 0;
  for (XqAtomBase& src : XqAtomsOf(source)) {
    auto* atom = new XqMiniAtom();
    atom->Copy(src);
    // These fields describe the place in this molecule, so they are set after Copy. The chain
    // starts empty and grows as the bonds are attached below.
    atom->m_owner = this;
    atom->m_index = static_cast<std::uint16_t>(i);
    atom->m_head = -1;
    atom->m_degree = 0;
    m_atomList->push_back(atom);
    if (src.GetIndex() < atomLimit) atomMap[src.GetIndex()] = atom;
    ++i;
  }
  if (m != 0) {
    m_bondList->reserve(m);
    i = 0;
    for (const XqBondBase& srcBond : XqBondsOf(source)) {
      const XqBondBase* src = &srcBond;
      auto* bond = new XqMiniBond();
      bond->Copy(*src);
      const unsigned bi = src->GetBeginIndex();
      const unsigned ei = src->GetEndIndex();
      bond->m_index = static_cast<std::uint16_t>(i);
      // The bond takes its slot before it is attached, because the atoms' chains refer to bonds by
      // position in this list.
      m_bondList->push_back(bond);
      if (bi < atomLimit && atomMap[bi]) bond->SetBeginAtom(atomMap[bi]);
      if (ei < atomLimit && atomMap[ei]) bond->SetEndAtom(atomMap[ei]);
      if (src->GetIndex() < bondLimit) bondMap[src->GetIndex()] = bond;
      ++i;
    }
  }
  m_flags = 0;
  for (unsigned bit = 0; bit < 32; ++bit)
    if (source.HasStateFlag(1u << bit)) m_flags |= 1u << bit;
  // A packed source reports this bit too, but what was built here are lists.
  m_flags &= ~XqMolState::Compressed;

  auto mapAtom = [&](XqAtomBase* a) -> XqAtomBase* {
    return a && a->GetIndex() < atomLimit ? atomMap[a->GetIndex()] : nullptr;
  };
  for (XqAtomBase& srcAtom : XqAtomsOf(source)) {
    XqAtomBase* src = &srcAtom;
    if (!src->HasStereoSpecified(XqMolTag::AnyStereo)) continue;
    // The stereo value is relative to an order of neighbours. Reading it with nbrs and writing it
    // with mapped, the same neighbours in the same order, keeps its meaning even if the new chain
    // runs in another order.
    std::vector<XqAtomBase*> nbrs, mapped;
    for (XqBondBase& bond : XqBondsOf(*src)) {
      XqAtomBase* nbr = bond.GetNbr(src);
      nbrs.push_back(nbr);
      mapped.push_back(mapAtom(nbr));
    }
    const unsigned value = src->GetStereo(nbrs, XqMolTag::AtomStereo);
    if (XqAtomBase* dst = mapAtom(src)) dst->SetStereo(mapped, XqMolTag::AtomStereo, value);
  }
  for (XqBondBase& srcBond : XqBondsOf(source)) {
    XqBondBase* src = &srcBond;
    if (!src->HasStereoSpecified(XqMolTag::AnyStereo)) continue;
    XqAtomBase* begin = src->GetBeginAtom();
    XqAtomBase* end = src->GetEndAtom();
    // The stereo of a bond is expressed through one reference neighbour at each end, and the value
    // must be read and written with the same pair.
    XqAtomBase* nb = nullptr;
    XqAtomBase* ne = nullptr;
    if (begin && end) {
      // The first neighbour of each end other than the far end.
      for (XqBondBase& bond : XqBondsOf(*begin)) {
        if (nb) break;
        if (XqAtomBase* nbr = bond.GetNbr(begin); nbr != end) nb = nbr;
      }
      for (XqBondBase& bond : XqBondsOf(*end)) {
        if (ne) break;
        if (XqAtomBase* nbr = bond.GetNbr(end); nbr != begin) ne = nbr;
      }
    }
    // An end with no neighbour but the far end offers no reference; this bond is skipped and the
    // copy still succeeds.
    if (!nb || !ne) {
      XqSystem::XqGlobalErrorHandler.Warning("failed to set bond stereochem in XqMiniMol");
      continue;
    }
    const unsigned value = src->GetStereo({nb, ne}, XqMolTag::BondStereo);
    XqBondBase* dst = src->GetIndex() < bondLimit ? bondMap[src->GetIndex()] : nullptr;
    if (dst) dst->SetStereo({mapAtom(nb), mapAtom(ne)}, XqMolTag::BondStereo, value);
  }
  return true;
}

void XqMiniMol::CopyCompressed(const XqMiniMol& other) {
  ReleaseStorage();
  m_flags = other.m_flags;
  m_title = other.m_title;
  if (other.m_atomArray) {
    m_atomArray = new std::vector<XqMiniAtom>();
    m_atomArray->reserve(other.m_atomArray->size());
    for (const XqMiniAtom& a : *other.m_atomArray) {
      m_atomArray->push_back(a);
      XqMiniAtom& c = m_atomArray->back();
      c.m_owner = this;
      c.m_head = -1;
      c.m_degree = 0;
    }
  }
  if (other.m_bondArray && m_atomArray) {
    // Bonds store pointers to their atoms, so the atom array must be complete first; a later
    // push_back could move it.
    m_bondArray = new std::vector<XqMiniBond>();
    m_bondArray->reserve(other.m_bondArray->size());
    for (const XqMiniBond& b : *other.m_bondArray) {
      m_bondArray->push_back(b);
      XqMiniBond& c = m_bondArray->back();
      c.SetBeginAtom(&(*m_atomArray)[b.m_begin->m_index]);
      c.SetEndAtom(&(*m_atomArray)[b.m_end->m_index]);
    }
  }
}

// Packs the live atoms and fully attached bonds into two arrays and numbers them afresh. Pointers
// to the old atoms and bonds are dead afterwards, since those objects are freed.
bool XqMiniMol::Compress() {
  if (CountAtoms() == 0) {
    ReleaseStorage();
    m_flags |= XqMolState::Compressed;
    return true;
  }
  if (IsCompressed()) return true;
  const unsigned slots = GetAtomIndexLimit();
  // Maps an old index to the new atom. With slot 1 of four deleted, old atoms 0, 2 and 3 become 0,
  // 1 and 2, and table[3] points to new atom 2.
  std::vector<XqMiniAtom*> table(slots, nullptr);
  auto* atoms = new std::vector<XqMiniAtom>();
  // The table keeps addresses into this vector, so it must not reallocate while it is filled;
  // slots is an upper bound for the live atoms.
  atoms->reserve(slots);
  unsigned k = 0;
  for (XqMiniAtom* a : *m_atomList) {
    if (!a || a->IsDeleted()) continue;
    atoms->push_back(*a);
    XqMiniAtom& c = atoms->back();
    const unsigned old = a->m_index;
    c.m_index = static_cast<std::uint16_t>(k++);
    c.m_head = -1;
    c.m_degree = 0;
    if (old < slots) table[old] = &c;
  }
  std::vector<XqMiniBond>* bonds = nullptr;
  if (CountBonds() != 0 && m_bondList) {
    bonds = new std::vector<XqMiniBond>();
    bonds->reserve(m_bondList->size());
    k = 0;
    for (XqMiniBond* b : *m_bondList) {
      // A deleted bond has neither end and a half-attached one lacks one; neither enters the
      // packed array.
      if (!b || !b->m_begin || !b->m_end) continue;
      bonds->push_back(*b);
      XqMiniBond& c = bonds->back();
      c.m_index = static_cast<std::uint16_t>(k++);
      // The chain links index the packed array, which is installed below.
      XqMiniAtom* begin = table[b->m_begin->m_index];
      // Both table entries are set, because DeleteAtom deletes an atom's bonds before it marks the
      // atom.
      XqMiniAtom* end = table[b->m_end->m_index];
      c.m_begin = begin;
      // Each bond goes to the front of both chains. If bonds 0 and 1 begin at the same atom, its
      // head goes from -1 to 0 to 1, bond 1 links to 0, bond 0 to -1, and the degree is 2.
      c.m_beginLink = begin->m_head;
      begin->m_head = static_cast<std::int16_t>(c.m_index);
      ++begin->m_degree;
      c.m_end = end;
      c.m_endLink = end->m_head;
      end->m_head = static_cast<std::int16_t>(c.m_index);
      ++end->m_degree;
    }
  }
  ReleaseStorage();
  m_atomArray = atoms;
  m_bondArray = bonds;
  m_flags |= XqMolState::Compressed;
  return true;
}

// Gives each atom and bond its own heap object again, so that the molecule can be edited. As in
// Compress, earlier atom and bond pointers are dead afterwards.
bool XqMiniMol::UnCompress() {
  if (!IsCompressed()) return true;
  auto* atoms = new std::vector<XqMiniAtom*>();
  auto* bonds = new std::vector<XqMiniBond*>();
  if (m_atomArray) {
    atoms->reserve(m_atomArray->size());
    for (const XqMiniAtom& a : *m_atomArray) {
      auto* c = new XqMiniAtom(a);
      c->m_owner = this;
      c->m_head = -1;
      c->m_degree = 0;
      atoms->push_back(c);
    }
  }
  if (m_bondArray) {
    bonds->reserve(m_bondArray->size());
    for (const XqMiniBond& b : *m_bondArray) {
      auto* c = new XqMiniBond(b);
      bonds->push_back(c);
    }
  }
  // Linking needs the new bond list installed: the chain indices point into it.
  const std::vector<XqMiniBond>* oldBonds = m_bondArray;
  // With the array set to null, BondAt finds the new bonds; oldBonds still serves as the source of
  // the ends.
  m_bondArray = nullptr;
  m_bondList = bonds;
  if (oldBonds) {
    for (std::size_t i = 0; i < oldBonds->size(); ++i) {
      const XqMiniBond& b = (*oldBonds)[i];
      XqMiniBond* c = (*bonds)[i];
      // The old ends point into the packed atom array, where index and position agree, so the
      // index selects the new atom.
      c->SetBeginAtom((*atoms)[b.m_begin->m_index]);
      c->SetEndAtom((*atoms)[b.m_end->m_index]);
    }
  }
  // Puts the members back so that ReleaseStorage frees the packed arrays and not the new bond
  // list.
  m_bondList = nullptr;
  m_bondArray = const_cast<std::vector<XqMiniBond>*>(oldBonds);
  ReleaseStorage();
  m_atomList = atoms;
  m_bondList = bonds;
  m_flags &= ~XqMolState::Compressed;
  return true;
}

// A null owner marks a deleted atom. The list form is walked on each call; packed arrays hold no
// deleted entries.
unsigned XqMiniMol::CountAtoms() const {
  if (m_atomArray) return unsigned(m_atomArray->size());
  if (!m_atomList) return 0;
  unsigned n = 0;
  for (XqMiniAtom* a : *m_atomList)
    if (a && a->m_owner) ++n;
  return n;
}

// A bond counts as long as it has one end, since NewBond allows a half-attached one; DeleteBond
// clears both.
unsigned XqMiniMol::CountBonds() const {
  if (m_bondArray) return unsigned(m_bondArray->size());
  if (!m_bondList) return 0;
  unsigned n = 0;
  for (XqMiniBond* b : *m_bondList)
    if (b && (b->m_begin || b->m_end)) ++n;
  return n;
}

unsigned XqMiniMol::Count(unsigned kind) const {
  switch (kind) {
    case XqCountKind::Atoms:
      return CountAtoms();
    case XqCountKind::Bonds:
      return CountBonds();
    case XqCountKind::Rotors:
      return XqCount(*this, XqIsRotor(false));
    default:
      return 0;
  }
}

bool XqMiniMol::IsValid() const { return CountAtoms() != 0; }

bool XqMiniMol::SetEnergy(double) {
  NotAvailable("XqMiniMol::SetEnergy(double)");
  return false;
}
bool XqMiniMol::SetEnergy(float) {
  NotAvailable("XqMiniMol::SetEnergy(float)");
  return false;
}
bool XqMiniMol::SetTitle(const std::string& title) {
  m_title = title;
  return true;
}
bool XqMiniMol::SetTitle(const char* title) {
  // Assigning a null pointer to a std::string is undefined, so null becomes an empty title.
  m_title = title ? title : "";
  return true;
}
bool XqMiniMol::SetCoords(const double*) {
  NotAvailable("XqMiniMol::SetCoords(const double*)");
  return false;
}
bool XqMiniMol::SetCoords(const float*) {
  NotAvailable("XqMiniMol::SetCoords(const float*)");
  return false;
}
bool XqMiniMol::SetCoords(const XqAtomBase*, const double*) {
  NotAvailable("XqMiniMol::SetCoords(const XqAtomBase*, const double*)");
  return false;
}
bool XqMiniMol::SetCoords(const XqAtomBase*, const float*) {
  NotAvailable("XqMiniMol::SetCoords(const XqAtomBase*, const float*)");
  return false;
}
double XqMiniMol::GetEnergy() const {
  NotAvailable("XqMiniMol::GetEnergy()");
  return 0.0;
}

// Counts slots, deleted ones included, and so gives the size for a table by atom index. With five
// atoms and one of them deleted it is 5, while CountAtoms gives 4.
unsigned XqMiniMol::GetAtomIndexLimit() const {
  if (m_atomArray) return unsigned(m_atomArray->size());
  return m_atomList ? unsigned(m_atomList->size()) : 0;
}

unsigned XqMiniMol::GetBondIndexLimit() const {
  if (m_bondArray) return unsigned(m_bondArray->size());
  return m_bondList ? unsigned(m_bondList->size()) : 0;
}

const char* XqMiniMol::GetTitle() const { return m_title.c_str(); }

XqAtomBase* XqMiniMol::GetAtom(const XqAtomPred& pred) const {
  return XqFirst(XqAtomsOf(*this, pred));
}

XqBondBase* XqMiniMol::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  // Tries the bonds of the whole molecule rather than the chain of a, so the cost grows with the
  // bond count.
  for (XqBondBase& bond : XqBondsOf(*this))
    if (bond.GetNbr(a) == b) return &bond;
  return nullptr;
}

XqBondBase* XqMiniMol::GetBond(const XqBondPred& pred) const {
  return XqFirst(XqBondsOf(*this, pred));
}

bool XqMiniMol::GetCoords(double*) const {
  NotAvailable("XqMiniMol::GetCoords(double*)");
  return false;
}
bool XqMiniMol::GetCoords(float*) const {
  NotAvailable("XqMiniMol::GetCoords(float*)");
  return false;
}
bool XqMiniMol::GetCoords(const XqAtomBase*, double*) const {
  NotAvailable("XqMiniMol::GetCoords(const XqAtomBase*,double*)");
  return false;
}
bool XqMiniMol::GetCoords(const XqAtomBase*, float*) const {
  NotAvailable(" XqMiniMol::GetCoords(const XqAtomBase*,float*");
  return false;
}

// A new atom goes to the end of the list; slots of deleted atoms are not reused and count towards
// the limit until PurgeDeleted.
XqAtomBase* XqMiniMol::NewAtom(const XqAtomBase& source) {
  if (IsCompressed()) {
    NotAllowed("XqMiniMol::NewAtom(const XqAtomBase&)");
    return nullptr;
  }
  if (!m_atomList) m_atomList = new std::vector<XqMiniAtom*>();
  // Tested with >= because one more is about to be added: the last index given out is MaxAtomSlots
  // - 1.
  if (m_atomList->size() >= MaxAtomSlots) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "XqMiniMol::NewAtom(const XqAtomBase&) exceeds the %u atoms of XqMiniMol!", MaxAtomSlots);
    return nullptr;
  }
  GrowBy64(*m_atomList);
  auto* atom = new XqMiniAtom();
  atom->Copy(source);
  atom->m_owner = this;
  // Taken before push_back, so the index is the atom's slot; OwnsAtom depends on this.
  atom->m_index = static_cast<std::uint16_t>(m_atomList->size());
  m_atomList->push_back(atom);
  return atom;
}

XqAtomBase* XqMiniMol::NewAtom(unsigned atomicNum) {
  if (IsCompressed()) {
    NotAllowed("XqMiniMol::NewAtom(unsigned int)");
    return nullptr;
  }
  if (!m_atomList) m_atomList = new std::vector<XqMiniAtom*>();
  if (m_atomList->size() >= MaxAtomSlots) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "XqMiniMol::NewAtom(unsigned int) exceeds the %u atoms of XqMiniMol!", MaxAtomSlots);
    return nullptr;
  }
  GrowBy64(*m_atomList);
  auto* atom = new XqMiniAtom();
  atom->m_owner = this;
  atom->SetAtomicNum(atomicNum);
  atom->m_index = static_cast<std::uint16_t>(m_atomList->size());
  m_atomList->push_back(atom);
  return atom;
}

// Joins two atoms of this molecule, or attaches the bond to a single atom if the other pointer is
// null. The checks come before the bond is made, so a refusal leaves no bond to undo.
XqBondBase* XqMiniMol::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  if (IsCompressed()) {
    NotAllowed("XqMiniMol::NewBond()");
    return nullptr;
  }
  if (!begin && !end) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "XqMiniMol::NewBond can not be created with NULL XqAtomBase pointer");
    return nullptr;
  }
  if ((begin && begin->GetParent() != this) || (end && end->GetParent() != this)) return nullptr;
  if (!m_bondList) m_bondList = new std::vector<XqMiniBond*>();
  if (m_bondList->size() >= MaxBondSlots) {
    XqSystem::XqGlobalErrorHandler.Warning("XqMiniMol::NewBond() exceeds the %u bonds of XqMiniMol!",
                                           MaxBondSlots);
    return nullptr;
  }
  // The degree is an 8-bit count that must not run past its range, so both ends are checked before
  // either chain changes.
  for (XqAtomBase* a : {begin, end})
    if (a && static_cast<XqMiniAtom*>(a)->m_degree >= MaxAtomDegree) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "XqMiniMol::NewBond() exceeds the %u bonds of one atom of XqMiniMol!", MaxAtomDegree);
      return nullptr;
    }
  GrowBy64(*m_bondList);
  auto* bond = new XqMiniBond();
  bond->m_index = static_cast<std::uint16_t>(m_bondList->size());
  m_bondList->push_back(bond);
  if (begin) bond->SetBeginAtom(begin);
  if (end) bond->SetEndAtom(end);
  if (order != 0) bond->SetOrder(order);
  return bond;
}

// The atom's own index must lead back to the same pointer, as another molecule may use the same
// index. Deleted atoms still pass until PurgeDeleted; in packed form the answer is false.
bool XqMiniMol::OwnsAtom(const XqAtomBase* atom) const {
  if (!atom || !m_atomList) return false;
  const auto* a = static_cast<const XqMiniAtom*>(atom);
  return a->m_index < m_atomList->size() && (*m_atomList)[a->m_index] == a;
}

bool XqMiniMol::OwnsBond(const XqBondBase* bond) const {
  if (!bond || !m_bondList) return false;
  const auto* b = static_cast<const XqMiniBond*>(bond);
  return b->m_index < m_bondList->size() && (*m_bondList)[b->m_index] == b;
}

// Takes the bond at position out of atom's chain.
void XqMiniMol::Unlink(XqMiniBond* bond, XqMiniAtom* atom, std::int16_t position) {
  // In the chain 4, 2, 1, taking out position 2 makes bond 4 link to 1. If the bond is the head,
  // the head itself moves on to next.
  const std::int16_t next = bond->LinkFor(atom);
  if (atom->m_head == position) {
    atom->m_head = next;
  } else {
    std::int16_t i = atom->m_head;
    // The step count limits the walk by the degree, so it ends even if the links form a loop.
    for (unsigned steps = 0; i != -1 && steps <= atom->m_degree; ++steps) {
      XqMiniBond* b = BondAt(i);
      if (!b) break;
      if (b->LinkFor(atom) == position) {
        b->LinkRefFor(atom) = next;
        break;
      }
      i = b->LinkFor(atom);
    }
  }
  // The degree is unsigned, and taking 1 from 0 would wrap it to its largest value.
  if (atom->m_degree) --atom->m_degree;
}

// The bond keeps its slot and memory, so the indices of other bonds and the links that use them
// stay valid; PurgeDeleted frees it later.
bool XqMiniMol::DeleteBond(XqBondBase* bond) {
  if (IsCompressed()) {
    NotAllowed("XqMiniMol::DeleteBond()");
    return false;
  }
  if (!bond || bond->GetParent() != this || bond->IsDeleted() || !OwnsBond(bond)) return false;
  auto* b = static_cast<XqMiniBond*>(bond);
  const auto position = static_cast<std::int16_t>(b->m_index);
  // A half-attached bond is unlinked from the one atom it has.
  if (b->m_begin) Unlink(b, b->m_begin, position);
  // A bond with the same atom at both ends is unlinked once, or the degree would drop twice.
  if (b->m_end && b->m_end != b->m_begin) Unlink(b, b->m_end, position);
  // The bond's own links stay: it is out of both chains already.
  b->m_begin = nullptr;
  b->m_end = nullptr;
  b->m_order = 0;
  return true;
}

bool XqMiniMol::DeleteAtom(XqAtomBase* atom) {
  if (IsCompressed()) {
    NotAllowed("XqMiniMol::DeleteAtom()");
    return false;
  }
  if (!atom || atom->GetParent() != this || !OwnsAtom(atom)) return false;
  auto* a = static_cast<XqMiniAtom*>(atom);
  // The chain is read in full before anything is deleted, because DeleteBond clears the ends that
  // tell a bond's two links apart.
  std::vector<XqMiniBond*> chain;
  for (std::int16_t i = a->m_head; i != -1;) {
    XqMiniBond* b = BondAt(i);
    if (!b) break;
    chain.push_back(b);
    i = b->LinkFor(a);
  }
  // Bonds go first so that no live bond is left pointing to a deleted atom, which Compress and
  // PurgeDeleted rely on.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) DeleteBond(*it);
  // The null owner is the mark of deletion; the object stays in its slot.
  a->m_owner = nullptr;
  a->m_head = -1;
  return true;
}

bool XqMiniMol::IsDeleted(const XqBondBase* bond) const {
  if (IsCompressed() || !OwnsBond(bond)) return false;
  return bond->IsDeleted();
}

bool XqMiniMol::IsDeleted(const XqAtomBase* atom) const {
  // An atom that is not in this molecule gives false, as does the packed form, which has no
  // deleted entries.
  if (IsCompressed() || !OwnsAtom(atom)) return false;
  return static_cast<const XqMiniAtom*>(atom)->m_owner == nullptr;
}

// Chain links are bond positions, so they go stale once bonds move. The chains are emptied first,
// then each bond is attached again in list order.
void XqMiniMol::RebuildChains() {
  for (XqMiniAtom* a : *m_atomList) {
    a->m_head = -1;
    a->m_degree = 0;
  }
  if (!m_bondList) return;
  for (XqMiniBond* b : *m_bondList) {
    XqMiniAtom* begin = b->m_begin;
    XqMiniAtom* end = b->m_end;
    // Cleared so that SetBeginAtom and SetEndAtom start from an unattached bond; the locals keep
    // the ends.
    b->m_begin = b->m_end = nullptr;
    b->m_beginLink = b->m_endLink = -1;
    b->SetBeginAtom(begin);
    b->SetEndAtom(end);
  }
}

// Frees deleted entries and closes the gaps. The entries that are kept stay at their addresses but
// may get new indices, so saved indices must be fetched again.
bool XqMiniMol::PurgeDeleted() {
  if (IsCompressed() || !m_atomList) return true;
  // Removing atoms alone leaves the chains intact, because bonds refer to atoms by pointer; a
  // change of bond positions is what calls for relinking.
  bool relink = false;
  if (m_bondList && CountBonds() != m_bondList->size()) {
    auto* kept = new std::vector<XqMiniBond*>();
    kept->reserve(CountBonds());
    for (XqMiniBond* b : *m_bondList) {
      if (b->m_begin && b->m_end) {
        // With bond 1 of three removed, bond 2 becomes 1, and a chain link holding 2 is out of
        // date until RebuildChains.
        b->m_index = static_cast<std::uint16_t>(kept->size());
        kept->push_back(b);
      } else {
        delete b;
      }
    }
    delete m_bondList;
    m_bondList = kept;
    relink = true;
  }
  if (CountAtoms() != m_atomList->size()) {
    auto* kept = new std::vector<XqMiniAtom*>();
    kept->reserve(CountAtoms());
    for (XqMiniAtom* a : *m_atomList) {
      if (a->m_owner) {
        a->m_index = static_cast<std::uint16_t>(kept->size());
        kept->push_back(a);
      } else {
        delete a;
      }
    }
    delete m_atomList;
    m_atomList = kept;
  }
  if (relink) RebuildChains();
  return true;
}

bool XqMiniMol::OrderAtoms(const std::vector<XqAtomBase*>&) {
  NotImplemented("XqMiniMol::OrderAtoms()");
  return false;
}

bool XqMiniMol::OrderBonds(const std::vector<XqBondBase*>&) {
  NotImplemented("XqMiniMol::OrderBonds()");
  return false;
}

XqAtomIterBase* XqMiniMol::GetAtoms(const XqAtomPred& pred) const {
  return new XqSystem::XqPredIter<XqAtomPred>(pred, GetAtoms());
}

// The storage form decides the iterator; without storage an empty one is returned, not null.
// Iterators hold the vector's address, so they must not be used after Compress, UnCompress or
// PurgeDeleted has replaced it.
XqAtomIterBase* XqMiniMol::GetAtoms() const {
  if (m_atomArray) return new XqCompressedIter<XqAtomBase, XqMiniAtom>(m_atomArray);
  if (m_atomList) return new XqUnCompressedIter<XqAtomBase, XqMiniAtom>(m_atomList);
  return new XqSystem::XqEmptyIter<XqAtomBase>();
}

XqBondIterBase* XqMiniMol::GetBonds(const XqBondPred& pred) const {
  return new XqSystem::XqPredIter<XqBondPred>(pred, GetBonds());
}

// A molecule packed without bonds has neither container and gets the empty iterator.
XqBondIterBase* XqMiniMol::GetBonds() const {
  if (m_bondArray) return new XqCompressedIter<XqBondBase, XqMiniBond>(m_bondArray);
  if (m_bondList) return new XqUnCompressedIter<XqBondBase, XqMiniBond>(m_bondList);
  return new XqSystem::XqEmptyIter<XqBondBase>();
}

bool XqMiniMol::SetDimension(unsigned) {
  NotAvailable("XqMiniMol::SetDimension()");
  return false;
}

unsigned XqMiniMol::GetDimension() const {
  NotAvailable("XqMiniMol::GetDimension()");
  return 0;
}

// True if at least one bit of mask is set, not necessarily all of them.
bool XqMiniMol::HasStateFlag(unsigned mask) const { return (m_flags & mask) != 0; }

// The compressed bit follows the storage form; these leave it alone.
bool XqMiniMol::SetStateFlag(unsigned mask, bool on) {
  // A request to change the compressed bit is ignored, though the call still returns true;
  // Compress and UnCompress change it along with the storage.
  mask &= ~XqMolState::Compressed;
  if (on) m_flags |= mask;
  else m_flags &= ~mask;
  return true;
}

void XqMiniMol::ClearStateFlags() { m_flags &= XqMolState::Compressed; }

}  // namespace XqChem
