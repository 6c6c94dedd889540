// Record of the graph molecule: atom and bond sequences, coordinates,
// deletion, purge, ordering and the graph copy.
#include <algorithm>
#include <cstring>
#include <memory>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"
#include "xqcoordblock.h"

namespace XqChem {

namespace {

// Keeps a molecule as two vectors of owned atom and bond pointers plus one float array holding
// three values per atom, addressed by atom index. Deleting only marks an entry and raises a
// counter; walks test the marks while that counter is nonzero, and PurgeDeleted later frees the
// entries and closes the gaps in indices and coordinates. Adding or deleting atoms and bonds
// resets the state flags. CopyGraph rebuilds the whole record from another molecule, using only
// that molecule's public interface.
constexpr unsigned kMaxTitle = 4091;

}  // namespace

XqMolBaseImpl::~XqMolBaseImpl() { Clear(); }

// Entries marked deleted are still in the vectors, so this loop frees them too. The generic data
// of the owner is not touched.
void XqMolBaseImpl::Clear() {
  for (XqAtomBase* a : atoms) delete a;
  for (XqBondBase* b : bonds) delete b;
  atoms.clear();
  bonds.clear();
  delete[] coords;
  coords = nullptr;
  coordCapacity = 0;
  energy = 0.0f;
  title.clear();
  deletedAtoms = deletedBonds = 0;
  nextAtomIndex = nextBondIndex = 0;
  dimension = 0;
  flags = 0;
}

bool XqMolBaseImpl::SetTitle(const std::string& t) {
  // Longer titles are cut to the first kMaxTitle bytes without an error; the result is true either
  // way.
  title.assign(t, 0, std::min<std::size_t>(t.size(), kMaxTitle));
  return true;
}

bool XqMolBaseImpl::SetTitle(const char* t) {
  if (!t) {
    title.clear();
    return true;
  }
  // strnlen stops at the limit, so a long title is not scanned to its end, and the bytes past the
  // limit are never read.
  title.assign(t, strnlen(t, kMaxTitle));
  return true;
}

unsigned XqMolBaseImpl::Count(unsigned kind) const {
  switch (kind) {
    case XqCountKind::Atoms:
      return CountAtoms();
    case XqCountKind::Bonds:
      return CountBonds();
    case XqCountKind::Rotors: {
      unsigned n = 0;
      // The mark is looked up only when some bond is deleted, which spares the lookup in the usual
      // case.
      for (XqBondBase* b : bonds)
        if ((deletedBonds == 0 || !b->IsDeleted()) && b->IsRotor()) ++n;
      return n;
    }
    default:
      return 0;
  }
}

// Gives room in atoms, not floats, and more than n for the sizes in use: 10 gives 32, 33 gives 64
// and 161 gives 322. An exact multiple of 32 gets one extra step, so 32 gives 96 and 0 gives 64.
unsigned XqMolBaseImpl::CoordCapacityFor(unsigned n) {
  if (n > 160) return 2 * n;
  unsigned cap = 32 * (n / 32 + 1);
  if (n % 32 == 0) cap += 32;
  return cap;
}

void XqMolBaseImpl::GrowCoords(unsigned n) {
  const unsigned cap = CoordCapacityFor(n);
  // The trailing parentheses zero the block, so atoms that never had coordinates sit at the
  // origin. The old block is released only after its contents have been copied.
  float* block = new float[std::size_t(cap) * 3]();
  if (coords) std::memcpy(block, coords, std::size_t(std::min(cap, coordCapacity)) * 3 * sizeof(float));
  delete[] coords;
  coords = block;
  coordCapacity = cap;
}

// The array is read by atom index, not by position among live atoms. It must hold three floats for
// each index below nextAtomIndex, with slots for deleted atoms as well.
bool XqMolBaseImpl::SetCoords(const float* xyz) {
  // Equality also grows, so an empty molecule without storage (0 >= 0) receives a block and coords
  // is non-null afterwards.
  if (nextAtomIndex >= coordCapacity) GrowCoords(nextAtomIndex);
  // An empty molecule has nothing to copy (and may be handed a null array).
  if (nextAtomIndex != 0)
    std::memcpy(coords, xyz, std::size_t(nextAtomIndex) * 3 * sizeof(float));
  return true;
}

// Values are stored as float, so doubles read back later carry only float precision. With no atoms
// the loop does not run and xyz may be null.
bool XqMolBaseImpl::SetCoords(const double* xyz) {
  if (nextAtomIndex >= coordCapacity) GrowCoords(nextAtomIndex);
  for (std::size_t i = 0, n = std::size_t(nextAtomIndex) * 3; i < n; ++i)
    coords[i] = static_cast<float>(xyz[i]);
  return true;
}

bool XqMolBaseImpl::SetCoords(const XqAtomBase* atom, const float* xyz) {
  const unsigned idx = atom->GetIndex();
  // The storage must cover the atom's own index, even one set beyond the limit.
  if (idx >= coordCapacity) GrowCoords(std::max(nextAtomIndex, idx + 1));
  // For example, with capacity 32, nextAtomIndex 10 and index 40, the growth request is 41 atoms,
  // which yields 64 slots, and the values land in floats 120 to 122.
  std::memcpy(coords + std::size_t(idx) * 3, xyz, 3 * sizeof(float));
  return true;
}

bool XqMolBaseImpl::SetCoords(const XqAtomBase* atom, const double* xyz) {
  const float f[3] = {float(xyz[0]), float(xyz[1]), float(xyz[2])};
  return SetCoords(atom, f);
}

bool XqMolBaseImpl::GetCoords(float* xyz) const {
  // AppendAtom does not enlarge the coordinate array, so its capacity can lag behind
  // nextAtomIndex. Both numbers are passed so that the reader can tell how much storage exists.
  XqReadCoordBlock(coords, coordCapacity, nextAtomIndex, xyz);
  return true;
}

bool XqMolBaseImpl::GetCoords(double* xyz) const {
  XqReadCoordBlock(coords, coordCapacity, nextAtomIndex, xyz);
  return true;
}

bool XqMolBaseImpl::GetCoords(const XqAtomBase* atom, float* xyz) const {
  XqReadAtomCoords(coords, coordCapacity, atom->GetIndex(), xyz);
  return true;
}

bool XqMolBaseImpl::GetCoords(const XqAtomBase* atom, double* xyz) const {
  XqReadAtomCoords(coords, coordCapacity, atom->GetIndex(), xyz);
  return true;
}

// The atom and bond lists start with room for a small molecule's entries,
// instead of growing through blocks of one, two, four and eight.
constexpr std::size_t kFirstListRoom = 16;

// The record takes ownership of the atom. Index, parent and nextAtomIndex are left alone here and
// have to be set by the caller.
void XqMolBaseImpl::AppendAtom(XqAtomBase* atom) {
  if (atoms.capacity() == 0) atoms.reserve(kFirstListRoom);
  atoms.push_back(atom);
  flags = 0;
}

XqBondBase* XqMolBaseImpl::AppendBond(XqBondBase* bond, XqAtomBase* begin, XqAtomBase* end,
                                      unsigned order) {
  bond->SetOrder(order);
  if (bonds.capacity() == 0) bonds.reserve(kFirstListRoom);
  bonds.push_back(bond);
  // Either end may be null, which leaves the bond unattached on that side. The bond is only
  // registered with its atoms here; its own begin and end pointers are not written.
  if (begin) begin->AddBond(bond);
  if (end) end->AddBond(bond);
  flags = 0;
  return bond;
}

namespace {

// Marks a live bond of this molecule deleted; false when it is not one.
bool MarkBondDeleted(XqMolBase* owner, XqBondBase* bond, unsigned& deletedBonds) {
  // Refusing null, foreign and already marked bonds keeps deletedBonds exact, because a bond can
  // be counted only once. PurgeDeleted and the walks rely on that count.
  if (!bond || bond->GetParent() != owner || bond->IsDeleted()) return false;
  if (XqAtomBase* a = bond->GetBeginAtom()) a->RemoveBond(bond);
  if (XqAtomBase* a = bond->GetEndAtom()) a->RemoveBond(bond);
  bond->SetData(XqMolTag::Deleted, true);
  ++deletedBonds;
  return true;
}

}  // namespace

// The bond object stays allocated until PurgeDeleted or Clear, so pointers to it do not dangle
// yet. The state flags are reset even when the bond is refused.
bool XqMolBaseImpl::DeleteBond(XqBondBase* bond) {
  flags = 0;
  return MarkBondDeleted(owner, bond, deletedBonds);
}

bool XqMolBaseImpl::DeleteAtom(XqAtomBase* atom) {
  flags = 0;
  if (!atom || atom->GetParent() != owner || atom->IsDeleted()) return false;
  // Collect first: marking changes what the atom's bond walk yields.
  XqBondBase* local[16];
  std::vector<XqBondBase*> many;
  unsigned n = 0;
  for (XqBondBase& bond : XqBondsOf(*atom)) {
    if (n < 16) local[n] = &bond;
    else {
      // The first 16 bonds stay on the stack. With 18 bonds, the seventeenth copies those 16 into
      // the vector and joins them, the eighteenth follows, and the list then points at the vector.
      // Exactly 16 bonds never reach it.
      if (n == 16) many.assign(local, local + 16);
      many.push_back(&bond);
    }
    ++n;
  }
  XqBondBase** list = n > 16 ? many.data() : local;
  for (unsigned i = 0; i < n; ++i) MarkBondDeleted(owner, list[i], deletedBonds);
  atom->SetData(XqMolTag::Deleted, true);
  ++deletedAtoms;
  return true;
}

// Frees marked entries and renumbers what is left so that index equals list position. Pointers to
// deleted atoms and bonds are invalid afterwards, and indices remembered by a caller may be too.
bool XqMolBaseImpl::PurgeDeleted() {
  // Surviving atoms must drop their deleted bonds before those bonds are freed further down, or
  // they would keep dangling pointers.
  if (deletedBonds != 0) {
    for (XqAtomBase* a : atoms)
      if (deletedAtoms == 0 || !a->IsDeleted()) a->PurgeDeleted();
  }
  // Renumbering is also needed with nothing deleted, when OrderAtoms has changed the list but left
  // the indices as they were.
  bool atomsInOrder = deletedAtoms == 0;
  for (unsigned i = 0; atomsInOrder && i < atoms.size(); ++i)
    atomsInOrder = atoms[i]->GetIndex() == i;
  if (!atomsInOrder) {
    const unsigned live = CountAtoms();
    if (coords) {
      const unsigned oldN = nextAtomIndex;
      // Coordinates are moved through a copy because the new slots follow list order, and after a
      // reordering an in-place move could overwrite values still to be read.
      XqScratchArray<float> saved(oldN * 3);
      GetCoords(saved.data());
      delete[] coords;
      coords = new float[std::size_t(live) * 3 + 3]();
      coordCapacity = live;
      unsigned k = 0;
      // This pass needs the old indices, so it has to finish before the next loop renumbers and
      // frees atoms. Both loops count k the same way. With atoms 0, 1, 2 and atom 1 deleted, atom
      // 2 moves its coordinates to slot 1 and then receives index 1.
      for (XqAtomBase* a : atoms) {
        if (deletedAtoms && a->IsDeleted()) continue;
        const unsigned old = a->GetIndex();
        if (old < oldN) std::memcpy(coords + std::size_t(k) * 3, saved.data() + std::size_t(old) * 3,
                                    3 * sizeof(float));
        ++k;
      }
    }
    unsigned k = 0;
    for (XqAtomBase* a : atoms) {
      if (deletedAtoms && a->IsDeleted()) {
        delete a;
        continue;
      }
      a->SetIndex(k);
      // Writing into the vector being walked works because k never passes the read position.
      atoms[k++] = a;
    }
    atoms.resize(k);
    nextAtomIndex = k;
    // The counter is reset only after the loop, since a zero would switch off the mark test that
    // decides what to free.
    deletedAtoms = 0;
  }
  // Bonds are checked on their own, so deleting only bonds leaves atom numbering and coordinates
  // untouched.
  bool bondsInOrder = deletedBonds == 0;
  for (unsigned i = 0; bondsInOrder && i < bonds.size(); ++i)
    bondsInOrder = bonds[i]->GetIndex() == i;
  if (!bondsInOrder) {
    unsigned k = 0;
    for (XqBondBase* b : bonds) {
      if (deletedBonds && b->IsDeleted()) {
        delete b;
        continue;
      }
      b->SetIndex(k);
      bonds[k++] = b;
    }
    bonds.resize(k);
    nextBondIndex = k;
    deletedBonds = 0;
  }
  return true;
}

// The list may be partial: named atoms come first and the others follow in their present order.
// With atoms a, b, c, d and order c, null, a, c the result is c, a, b, d. Indices stay unchanged
// because they address the coordinates; PurgeDeleted later brings both into line with the new
// order.
bool XqMolBaseImpl::OrderAtoms(const std::vector<XqAtomBase*>& order) {
  if (order.empty() || atoms.empty()) return true;
  const unsigned limit = nextAtomIndex;
  XqScratchArray<XqAtomBase*> byIndex(limit);
  for (XqAtomBase* a : atoms)
    if (a->GetIndex() < limit) byIndex[a->GetIndex()] = a;
  std::vector<XqAtomBase*> seq;
  seq.reserve(atoms.size());
  for (XqAtomBase* a : order) {
    if (!a) continue;
    const unsigned idx = a->GetIndex();
    // The index slot must hold this very pointer, which rejects atoms of other molecules. Clearing
    // the slot after use rejects duplicates.
    if (idx >= limit || byIndex[idx] != a) continue;
    seq.push_back(a);
    byIndex[idx] = nullptr;
  }
  for (XqAtomBase* a : atoms) {
    const unsigned idx = a->GetIndex();
    if (idx < limit && byIndex[idx] == a) seq.push_back(a);
  }
  // Atoms whose index lies beyond the limit cannot be taken; keep them last.
  for (XqAtomBase* a : atoms)
    if (a->GetIndex() >= limit) seq.push_back(a);
  atoms.swap(seq);
  return true;
}

bool XqMolBaseImpl::OrderBonds(const std::vector<XqBondBase*>& order) {
  const unsigned n = unsigned(bonds.size());
  XqScratchArray<char> taken(n);
  std::vector<XqBondBase*> seq;
  seq.reserve(n);
  for (XqBondBase* want : order) {
    // Entries are compared as pointers and never dereferenced, so a null or foreign bond simply
    // matches nothing. Each request scans the list, making the cost grow with the square of the
    // bond count.
    for (unsigned i = 0; i < n; ++i)
      if (!taken[i] && bonds[i] == want) {
        taken[i] = 1;
        seq.push_back(want);
        break;
      }
  }
  for (unsigned i = 0; i < n; ++i)
    if (!taken[i]) seq.push_back(bonds[i]);
  // Bonds are renumbered at once, unlike atoms in OrderAtoms, because nothing in this record is
  // stored by bond index.
  for (unsigned i = 0; i < n; ++i) seq[i]->SetIndex(i);
  bonds.swap(seq);
  return true;
}

// Whether marks are tested is decided when the iterator is created. The iterator works on the live
// vector, not on a copy, so do not add or purge atoms during a walk.
XqAtomIterBase* XqMolBaseImpl::GetAtoms() const {
  auto* v = const_cast<std::vector<XqAtomBase*>*>(&atoms);
  if (deletedAtoms == 0) return new XqSystem::XqVectorPtrIter<XqAtomBase>(v);
  return new XqSystem::XqPredVectorPtrIter<NotDeleted<XqAtomBase>>(NotDeleted<XqAtomBase>(), v);
}

bool XqMolBaseImpl::GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>& sequence) const {
  // The raw vector still contains marked atoms, so it is offered only when there are none. It
  // remains the property of this record, and later edits show through it.
  if (deletedAtoms != 0) return false;
  sequence.vector = &atoms;
  sequence.offset = 0;
  return true;
}

bool XqMolBaseImpl::GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const {
  if (deletedBonds != 0) return false;
  sequence.vector = &bonds;
  sequence.offset = 0;
  return true;
}

XqAtomIterBase* XqMolBaseImpl::GetAtoms(const XqAtomPred& pred) const {
  auto* v = const_cast<std::vector<XqAtomBase*>*>(&atoms);
  if (deletedAtoms == 0) return new XqSystem::XqPredVectorPtrIter<XqAtomPred>(pred, v);
  return new XqSystem::XqPredVectorPtrIter<XqAtomPred>(
      XqSystem::XqAnd<XqAtomBase>(NotDeleted<XqAtomBase>(), pred), v);
}

XqBondIterBase* XqMolBaseImpl::GetBonds() const {
  auto* v = const_cast<std::vector<XqBondBase*>*>(&bonds);
  if (deletedBonds == 0) return new XqSystem::XqVectorPtrIter<XqBondBase>(v);
  return new XqSystem::XqPredVectorPtrIter<NotDeleted<XqBondBase>>(NotDeleted<XqBondBase>(), v);
}

XqBondIterBase* XqMolBaseImpl::GetBonds(const XqBondPred& pred) const {
  auto* v = const_cast<std::vector<XqBondBase*>*>(&bonds);
  if (deletedBonds == 0) return new XqSystem::XqPredVectorPtrIter<XqBondPred>(pred, v);
  return new XqSystem::XqPredVectorPtrIter<XqBondPred>(
      XqSystem::XqAnd<XqBondBase>(NotDeleted<XqBondBase>(), pred), v);
}

// The mark is tested before the predicate, which therefore never sees a deleted atom. The first
// match in list order wins.
XqAtomBase* XqMolBaseImpl::GetAtom(const XqAtomPred& pred) const {
  for (XqAtomBase* a : atoms)
    if ((deletedAtoms == 0 || !a->IsDeleted()) && pred(*a)) return a;
  return nullptr;
}

XqBondBase* XqMolBaseImpl::GetBond(const XqBondPred& pred) const {
  for (XqBondBase* b : bonds)
    if ((deletedBonds == 0 || !b->IsDeleted()) && pred(*b)) return b;
  return nullptr;
}

// Replaces everything in this record; copying the owner onto itself does nothing and succeeds.
// Atoms come first, then coordinates, then bonds without ends, and finally the connections,
// because each step needs the lookup tables filled by the earlier ones.
bool XqMolBaseImpl::CopyGraph(const XqMolBase& source, bool withCoords) {
  if (&source == owner) return true;
  const unsigned srcAtomLimit = source.GetAtomIndexLimit();
  const unsigned srcBondLimit = source.GetBondIndexLimit();
  // Read everything needed from the source before this record changes, in
  // case the source is a view of this molecule.
  Clear();
  // The cast restricts this assignment to the generic data of the base class; atoms and bonds
  // follow separately.
  static_cast<XqSystem::XqBase&>(*owner) = static_cast<const XqSystem::XqBase&>(source);
  dimension = source.GetDimension();
  energy = static_cast<float>(source.GetEnergy());
  SetTitle(source.GetTitle());
  atoms.reserve(source.CountAtoms());
  bonds.reserve(source.CountBonds());

  // Maps a source index to its new atom. It is needed because gaps left by deleted source atoms
  // can make the new indices differ from the old ones.
  XqScratchArray<XqAtomBase*> newAtom(srcAtomLimit);
  for (XqAtomBase& atom : XqAtomsOf(source)) {
    XqAtomBase* src = &atom;
    XqAtomBase* a = owner->NewAtom(src->GetAtomicNum());
    a->Copy(*src);
    if (src->GetIndex() < srcAtomLimit) newAtom[src->GetIndex()] = a;
  }

  if (withCoords && srcAtomLimit != 0) {
    std::unique_ptr<float[]> scratch(new float[std::size_t(srcAtomLimit) * 3]());
    // A failed read may have written part of the buffer, so it is zeroed again and the copy starts
    // from all-zero coordinates.
    if (!source.GetCoords(scratch.get()))
      std::fill(scratch.get(), scratch.get() + std::size_t(srcAtomLimit) * 3, 0.0f);
    if (nextAtomIndex >= coordCapacity) GrowCoords(nextAtomIndex);
    std::fill(coords, coords + std::size_t(coordCapacity) * 3, 0.0f);
    // Moves coordinates from the old index to the new one. If source atom 4 became atom 3, floats
    // 12 to 14 of the buffer go to floats 9 to 11.
    for (unsigned i = 0; i < srcAtomLimit; ++i)
      if (XqAtomBase* a = newAtom[i])
        std::memcpy(coords + std::size_t(a->GetIndex()) * 3, scratch.get() + std::size_t(i) * 3,
                    3 * sizeof(float));
  }

  XqScratchArray<XqBondBase*> newBond(srcBondLimit);
  for (XqBondBase& bond : XqBondsOf(source)) {
    XqBondBase* src = &bond;
    // The bond is created without ends, so that the loop below can attach them in the order of
    // each source atom's own bond walk.
    XqBondBase* b = owner->NewBond(nullptr, nullptr, 0);
    b->Copy(*src);
    if (src->GetIndex() < srcBondLimit) newBond[src->GetIndex()] = b;
  }

  for (XqAtomBase& atom : XqAtomsOf(source)) {
    XqAtomBase* src = &atom;
    XqAtomBase* a = src->GetIndex() < srcAtomLimit ? newAtom[src->GetIndex()] : nullptr;
    if (!a) continue;
    for (XqBondBase& bond : XqBondsOf(*src)) {
      XqBondBase* e = &bond;
      XqBondBase* b = e->GetIndex() < srcBondLimit ? newBond[e->GetIndex()] : nullptr;
      if (!b) continue;
      // Each bond is met once from either end. The null tests fill each side only once, so the
      // direction of the source bond is kept.
      if (!b->GetBeginAtom() && e->GetBeginAtom() == src) b->SetBeginAtom(a);
      else if (!b->GetEndAtom() && e->GetEndAtom() == src) b->SetEndAtom(a);
    }
  }

  // Must come last, because appending atoms and bonds resets the flags. They are read bit by bit
  // since the source is known only through its interface.
  flags = 0;
  for (unsigned bit = 0; bit < 32; ++bit)
    if (source.HasStateFlag(1u << bit)) flags |= 1u << bit;
  return true;
}

}  // namespace XqChem
