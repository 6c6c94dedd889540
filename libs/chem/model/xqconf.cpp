// Cartesian conformers of multi-conformer molecules.
#include <algorithm>
#include <cstring>

#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqtransformlist.h"
#include "xqcoordblock.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {
// Stores one Cartesian conformer as a float xyz block addressed by the parent's atom index,
// together with its own energy, dimension, deleted mark and optional title. Atoms, bonds and state
// flags belong to the parent molecule, and calls about them are forwarded there. The parent can
// gain atoms after the block was allocated, so whole-block writers run Grow first, while readers
// return the origin for atoms the block does not reach.
constexpr std::size_t kMaxConfTitle = 4091;
}

const char* XqConfTitleTagName() { return "XqConfTitle"; }

// The name is turned into an id on the first call only; later calls reuse the static.
unsigned XqGetConfTitleTag() {
  static const unsigned tag = XqSystem::XqTagIdFor(XqConfTitleTagName());
  return tag;
}

// ---- interface bodies ----

XqConfBase::~XqConfBaseT() = default;

bool XqConfBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqConfBase>() || XqMolBase::IsTypeId(id);
}

XqMolBase* XqConfBase::CreateCopy() { return XqCreateMolBase(*this, 1); }

// ---- the Cartesian conformer ----

using Conf = XqConfCart;

// The parent must be set before Grow, which takes its size from the parent's atom index limit.
Conf::XqConfTmplt(XqMCMolBase* parent) {
  m_rec.parent = parent;
  m_rec.self = this;
  Grow();
}

// xyz must hold three floats for each index below the parent's limit. A null pointer leaves every
// atom at the origin, and the dimension is 3 either way.
Conf::XqConfTmplt(XqMCMolBase* parent, const float* xyz) : XqConfTmplt(parent) {
  if (xyz) std::memcpy(m_rec.coords, xyz, std::size_t(Limit()) * 3 * sizeof(float));
  m_rec.dimension = 3;
}

Conf::XqConfTmplt(XqMCMolBase* parent, const double* xyz) : XqConfTmplt(parent) {
  if (xyz)
    for (std::size_t i = 0, n = std::size_t(Limit()) * 3; i < n; ++i)
      m_rec.coords[i] = static_cast<float>(xyz[i]);
  m_rec.dimension = 3;
}

Conf::XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source) : XqConfBase(source) {
  m_rec.parent = parent;
  m_rec.self = this;
  // CopyCoordsFrom writes into the block without allocating it, so the block has to exist by then.
  Grow();
  m_rec.deleted = source.IsDeleted();
  m_rec.energy = static_cast<float>(source.GetEnergy());
  m_rec.dimension = source.GetDimension();
  CopyCoordsFrom(source, source.GetMCMol() == parent);
}

Conf::XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source,
                  const std::vector<XqConfTorsion>& torsions)
    : XqConfTmplt(parent, source) {
  // The delegated constructor took over the source's deleted mark; a conformer built from a
  // deleted one starts out live. The torsions are then applied in list order, each to the geometry
  // left by the one before.
  m_rec.deleted = false;
  for (const XqConfTorsion& t : torsions) SetTorsion(t.a, t.b, t.c, t.d, t.angle);
}

Conf::XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source, const XqTransformList& transforms)
    : XqConfTmplt(parent, source) {
  m_rec.deleted = false;
  Transform(transforms);
}

Conf::XqConfTmplt(XqMCMolBase* parent, const XqMolBase& mol) : XqConfBase() {
  XqSystem::XqBase::operator=(mol);
  m_rec.parent = parent;
  m_rec.self = this;
  Grow();
  m_rec.energy = static_cast<float>(mol.GetEnergy());
  m_rec.dimension = mol.GetDimension();
  CopyCoordsFrom(mol, false);
  // Runs after the generic data was copied, so the molecule's title replaces a conformer title
  // that came along with that data, and an empty title removes it.
  SetTitle(mol.GetTitle());
}

Conf::XqConfTmplt(const XqConfTmplt& other) : XqConfBase(other), m_rec(other.m_rec) {
  // GetTitle hands this pointer to the parent as the active conformer, so a copy must name itself
  // and not its source.
  m_rec.self = this;
  // The record copy brought along the other conformer's pointer. Left in place, it would make Grow
  // return early with a shared block, which both destructors would then delete.
  m_rec.coords = nullptr;
  m_rec.capacity = 0;
  Grow();
  // The source may hold fewer triples than the parent now has atoms; the remainder keeps the zeros
  // written by Grow.
  const unsigned n = std::min(Limit(), other.m_rec.capacity);
  if (n) std::memcpy(m_rec.coords, other.m_rec.coords, std::size_t(n) * 3 * sizeof(float));
}

Conf::~XqConfTmplt() { delete[] m_rec.coords; }

unsigned Conf::Limit() const { return m_rec.parent ? m_rec.parent->GetAtomIndexLimit() : 0; }

// Enlarges the block when the parent's limit has passed its capacity and never shrinks it. With
// capacity 8 and limit 10, the 8 old triples are copied and the new ones start at the origin. A
// pointer obtained earlier from GetCoordsPtr is dangling once the block has been replaced.
void Conf::Grow() {
  const unsigned limit = Limit();
  if (m_rec.coords && m_rec.capacity >= limit) return;
  const unsigned cap = XqGrowCapacity(limit);
  float* block = new float[std::size_t(cap) * 3]();
  if (m_rec.coords)
    std::memcpy(block, m_rec.coords, std::size_t(m_rec.capacity) * 3 * sizeof(float));
  delete[] m_rec.coords;
  m_rec.coords = block;
  m_rec.capacity = cap;
}

// Whole-set copy: a block copy within one parent, otherwise atoms paired by
// position in the two atom walks.
void Conf::CopyCoordsFrom(const XqMolBase& source, bool sameParent) {
  if (sameParent) {
    // A copy made by CreateCopy is not grown with the parent and may hold
    // fewer triples than the parent has atoms: the whole-set read fills the
    // triples it lacks with 0 instead of reading past its array.
    source.GetCoords(m_rec.coords);
    return;
  }
  if (!m_rec.parent) return;
  // Atoms pair up by position in the two atom lists.
  XqIterRange<XqAtomBase> to = XqAtomsOf(*m_rec.parent);
  // Indices are not compared, because two molecules may number their atoms differently: the third
  // atom walked in the source supplies the third atom walked in the parent, whatever their
  // indices. The walk ends with the shorter list, so surplus source atoms are dropped and surplus
  // parent atoms keep their coordinates.
  for (XqAtomBase& from : XqAtomsOf(source)) {
    if (to.Empty()) break;
    float xyz[3];
    source.GetCoords(&from, xyz);
    SetCoords(&to.Front(), xyz);
    to.PopFront();
  }
}

XqConfBase* Conf::CreateCopy() const { return new Conf(*this); }

// The atom index limits must agree, not the atom counts, and a missing parent counts as limit 0.
// Coordinates, energy, dimension and deleted mark are taken over; the title and other generic data
// of this conformer stay.
bool Conf::Copy(const XqConfBase& conf) {
  if (&conf == this) return true;
  const XqMCMolBase* other = conf.GetMCMol();
  const unsigned otherLimit = other ? other->GetAtomIndexLimit() : 0;
  if (Limit() != otherLimit) XqSystem::XqGlobalErrorHandler.Fatal("Incompatible conformer size");
  Grow();
  CopyCoordsFrom(conf, other == m_rec.parent);
  m_rec.deleted = conf.IsDeleted();
  m_rec.energy = static_cast<float>(conf.GetEnergy());
  m_rec.dimension = conf.GetDimension();
  return true;
}

// Unlike CopyCoordsFrom, this places each triple at the index of the source atom, so both
// molecules must number their atoms alike. Slots whose index has no atom in mol keep their old
// values, and the deleted mark is untouched.
bool Conf::Copy(const XqMolBase& mol) {
  if (&mol == this) return true;
  if (Limit() != mol.GetAtomIndexLimit())
    XqSystem::XqGlobalErrorHandler.Fatal("Incompatible conformer size");
  Grow();
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    float xyz[3];
    mol.GetCoords(&atom, xyz);
    SetCoords(&atom, xyz);
  }
  m_rec.energy = static_cast<float>(mol.GetEnergy());
  m_rec.dimension = mol.GetDimension();
  return true;
}

void Conf::AddAtomCoords(const XqAtomBase* src, const XqAtomBase* dst) {
  // dst may be an atom just added to the parent, with an index past the block; SetCoords would
  // drop its coordinates without this. A source that is null or has no parent leaves dst at the
  // origin.
  Grow();
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  if (src && src->GetParent()) src->GetParent()->GetCoords(src, xyz);
  SetCoords(dst, xyz);
}

void Conf::ReserveAtoms(const XqAtomBase*) { Grow(); }
void Conf::NotifyNewBond(XqBondBase*) {}
// The triple of a deleted atom stays in its slot; OrderAtomCoords is what repacks the block.
bool Conf::NotifyDeleteAtom(XqAtomBase*) { return true; }
bool Conf::NotifyDeleteBond(XqBondBase*) { return true; }
// Only the pointer changes here. The block keeps its size until a later call runs Grow against the
// new parent's limit.
void Conf::SetMCMol(XqMCMolBase* mol) { m_rec.parent = mol; }
XqMCMolBase* Conf::GetMCMol() const { return m_rec.parent; }
void Conf::SetIndex(unsigned index) { m_rec.index = index; }
unsigned Conf::GetIndex() const { return m_rec.index; }
float* Conf::GetCoordsPtr() const { return m_rec.coords; }
bool Conf::IsDeleted() const { return m_rec.deleted; }
void Conf::MarkDeleted() { m_rec.deleted = true; }

double Conf::GetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                        const XqAtomBase* d) const {
  return XqConfAtomTorsion(*this, a, b, c, d);
}

double Conf::GetTorsion(XqConfTorsion& t) const {
  t.angle = GetTorsion(t.a, t.b, t.c, t.d);
  return t.angle;
}

bool Conf::SetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                      const XqAtomBase* d, double angle) {
  return XqSetAtomTorsion(*this, a, b, c, d, angle);
}

bool Conf::SetTorsion(const XqConfTorsion& t) { return SetTorsion(t.a, t.b, t.c, t.d, t.angle); }

// The empty list is created once and not deleted, so the reference stays valid even while other
// static objects are being destroyed.
const XqTransformList& Conf::GetSharedList() const {
  static const XqTransformList* empty = new XqTransformList();
  return *empty;
}

// Grown first: an orphan copy may hold fewer triples than the parent's atoms.
bool Conf::Transform(const XqTransBase& transform) {
  Grow();
  return transform.Transform(m_rec.coords, Limit());
}

void Conf::Transform(const XqTransformList& transforms) {
  Grow();
  // Order matters, since each transform works on the coordinates left by the previous one.
  for (XqSystem::XqIter<XqTransBase> it = transforms.GetTransforms(); it; ++it)
    it->Transform(m_rec.coords, Limit());
}

bool Conf::HasTitle() const { return HasData(XqGetConfTitleTag()); }

// Rebuilds the block after the parent's atoms have been renumbered. oldIndices needs one entry per
// atom, in the order of the parent's atom walk, while the destination slot is the atom's present
// index. If the first atom walked now has index 0 and oldIndices[0] is 2, floats 6 to 8 of the old
// block move to floats 0 to 2.
bool Conf::OrderAtomCoords(const unsigned* oldIndices) {
  const unsigned limit = Limit();
  // The block has one spare triple beyond the limit, which the capacity set below leaves out.
  float* block = new float[std::size_t(limit) * 3 + 3]();
  unsigned k = 0;
  if (m_rec.parent) {
    for (XqAtomBase& atom : XqAtomsOf(*m_rec.parent)) {
      const unsigned idx = atom.GetIndex();
      const unsigned old = oldIndices[k++];
      // An atom whose old index lies past the old block had no stored coordinates and stays at the
      // zeros of the new one.
      if (idx < limit && old < m_rec.capacity)
        std::memcpy(block + std::size_t(idx) * 3, m_rec.coords + std::size_t(old) * 3,
                    3 * sizeof(float));
    }
  }
  delete[] m_rec.coords;
  m_rec.coords = block;
  m_rec.capacity = limit;
  return true;
}

void Conf::Clear() {
  // The block is not grown here, so the smaller of limit and capacity keeps the fill inside it.
  std::fill(m_rec.coords, m_rec.coords + std::size_t(std::min(Limit(), m_rec.capacity)) * 3, 0.0f);
  m_rec.energy = 0.0f;
  m_rec.dimension = 0;
}

int Conf::GetTypeId() const { return XqSystem::XqTypeId<Conf>(); }
bool Conf::IsTypeId(int id) const { return id == GetTypeId() || XqConfBase::IsTypeId(id); }

unsigned Conf::CountAtoms() const { return m_rec.parent ? m_rec.parent->CountAtoms() : 0; }
unsigned Conf::CountBonds() const { return m_rec.parent ? m_rec.parent->CountBonds() : 0; }
unsigned Conf::Count(unsigned kind) const { return m_rec.parent ? m_rec.parent->Count(kind) : 0; }
bool Conf::IsValid() const { return m_rec.coords && m_rec.capacity != 0; }

// Energy is held as a float, so a double may come back from GetEnergy rounded.
bool Conf::SetEnergy(double energy) {
  m_rec.energy = static_cast<float>(energy);
  return true;
}
bool Conf::SetEnergy(float energy) {
  m_rec.energy = energy;
  return true;
}

// An empty title deletes the tag instead of storing an empty string. HasTitle then reports false
// and GetTitle falls back to the parent.
bool Conf::SetTitle(const std::string& title) {
  if (title.empty()) {
    DeleteData(XqGetConfTitleTag());
    return true;
  }
  // A title of 5000 chars is cut to its first 4091.
  return SetData(XqGetConfTitleTag(), title.substr(0, kMaxConfTitle));
}

bool Conf::SetTitle(const char* title) { return SetTitle(std::string(title ? title : "")); }

// xyz must supply three values for each index below the parent's limit, gaps in the numbering
// included.
bool Conf::SetCoords(const double* xyz) {
  Grow();
  for (std::size_t i = 0, n = std::size_t(Limit()) * 3; i < n; ++i)
    m_rec.coords[i] = static_cast<float>(xyz[i]);
  return true;
}

bool Conf::SetCoords(const float* xyz) {
  Grow();
  std::memcpy(m_rec.coords, xyz, std::size_t(Limit()) * 3 * sizeof(float));
  return true;
}

bool Conf::SetCoords(const XqAtomBase* atom, const double* xyz) {
  const float f[3] = {float(xyz[0]), float(xyz[1]), float(xyz[2])};
  return SetCoords(atom, f);
}

bool Conf::SetCoords(const XqAtomBase* atom, const float* xyz) {
  const unsigned idx = atom->GetIndex();
  if (idx >= m_rec.capacity) return true;  // beyond the parent's atoms: nothing to hold it
  std::memcpy(m_rec.coords + std::size_t(idx) * 3, xyz, 3 * sizeof(float));
  return true;
}

double Conf::GetEnergy() const { return m_rec.energy; }
unsigned Conf::GetAtomIndexLimit() const { return Limit(); }
unsigned Conf::GetBondIndexLimit() const {
  return m_rec.parent ? m_rec.parent->GetBondIndexLimit() : 0;
}

const char* Conf::GetTitle() const {
  if (HasTitle()) return GetData<std::string>(XqGetConfTitleTag()).c_str();
  if (!m_rec.parent) return "";
  XqConfBase* self = m_rec.self;
  // Seen as the active conformer, the parent answers with its own title.
  const bool pushed = m_rec.parent->PushActiveConf(self);
  const char* title = m_rec.parent->GetTitle();
  // Popped only if the push took effect, and only after the title was read, so the parent's active
  // conformer is again the one the caller had.
  if (pushed) m_rec.parent->PopActiveConf();
  return title;
}

// This and the structure calls below dereference the parent directly, so they need one to be set;
// the counts and index limits above answer 0 without it.
XqAtomBase* Conf::GetAtom(const XqAtomPred& pred) const { return m_rec.parent->GetAtom(pred); }
XqBondBase* Conf::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  return m_rec.parent->GetBond(a, b);
}
XqBondBase* Conf::GetBond(const XqBondPred& pred) const { return m_rec.parent->GetBond(pred); }

// xyz needs room for three values per index up to the parent's limit, which can exceed what this
// block holds.
bool Conf::GetCoords(double* xyz) const {
  XqReadCoordBlock(m_rec.coords, m_rec.capacity, Limit(), xyz);
  return true;
}

bool Conf::GetCoords(float* xyz) const {
  XqReadCoordBlock(m_rec.coords, m_rec.capacity, Limit(), xyz);
  return true;
}

bool Conf::GetCoords(const XqAtomBase* atom, double* xyz) const {
  XqReadAtomCoords(m_rec.coords, m_rec.capacity, atom->GetIndex(), xyz);
  return true;
}

bool Conf::GetCoords(const XqAtomBase* atom, float* xyz) const {
  XqReadAtomCoords(m_rec.coords, m_rec.capacity, atom->GetIndex(), xyz);
  return true;
}

// Edits made through a conformer change the parent molecule itself, not a private copy of its
// atoms and bonds.
XqAtomBase* Conf::NewAtom(const XqAtomBase& source) { return m_rec.parent->NewAtom(source); }
XqAtomBase* Conf::NewAtom(unsigned atomicNum) { return m_rec.parent->NewAtom(atomicNum); }
XqBondBase* Conf::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  return m_rec.parent->NewBond(begin, end, order);
}
bool Conf::DeleteAtom(XqAtomBase* atom) { return m_rec.parent->DeleteAtom(atom); }
bool Conf::DeleteBond(XqBondBase* bond) { return m_rec.parent->DeleteBond(bond); }
bool Conf::IsDeleted(const XqBondBase* bond) const { return m_rec.parent->IsDeleted(bond); }
bool Conf::IsDeleted(const XqAtomBase* atom) const { return m_rec.parent->IsDeleted(atom); }
bool Conf::PurgeDeleted() { return m_rec.parent->PurgeDeleted(); }
bool Conf::OrderAtoms(const std::vector<XqAtomBase*>& order) {
  return m_rec.parent->OrderAtoms(order);
}
bool Conf::OrderBonds(const std::vector<XqBondBase*>& order) {
  return m_rec.parent->OrderBonds(order);
}
bool Conf::SetReaction(bool reaction) { return m_rec.parent->SetReaction(reaction); }
bool Conf::IsReaction() const { return m_rec.parent->IsReaction(); }
XqAtomIterBase* Conf::GetAtoms(const XqAtomPred& pred) const {
  return m_rec.parent->GetAtoms(pred);
}
XqAtomIterBase* Conf::GetAtoms() const { return m_rec.parent->GetAtoms(); }
XqBondIterBase* Conf::GetBonds(const XqBondPred& pred) const {
  return m_rec.parent->GetBonds(pred);
}
XqBondIterBase* Conf::GetBonds() const { return m_rec.parent->GetBonds(); }

bool Conf::SetDimension(unsigned dim) {
  m_rec.dimension = dim;
  return true;
}
unsigned Conf::GetDimension() const { return m_rec.dimension; }
// State flags are the parent's, so setting or clearing one here is seen by whoever else uses that
// molecule.
bool Conf::HasStateFlag(unsigned mask) const { return m_rec.parent->HasStateFlag(mask); }
bool Conf::SetStateFlag(unsigned mask, bool on) { return m_rec.parent->SetStateFlag(mask, on); }
void Conf::ClearStateFlags() { m_rec.parent->ClearStateFlags(); }

}  // namespace XqChem
