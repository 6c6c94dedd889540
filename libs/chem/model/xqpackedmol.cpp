// The packed molecule: the graph molecule's operations on an expanded graph
// that Compress replaces by the molecule's binary record.
#include "xqchem/xqpackedmol.h"

#include "xqchem/xqbhandler.h"
#include "xqplatform/xqmemstream.h"
#include "xqplatform/xqonce.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {
// Keeps a molecule in one of two forms, an expanded graph or a packed binary record, and forwards
// graph operations to the expanded form. Graph() is the gate between them: it rebuilds the graph
// from the record when needed, so even a const reader may unpack the molecule. Changes, and calls
// that hand out atoms or bonds, mark the molecule as modified. Compress reads that mark to decide
// whether the stored record can be reused or must be written again, and UnCompress resets it after
// a good read.
struct PackedHandlerTag {};
}  // namespace

// The handler is built by the lambda on the first call and then shared by Compress and UnCompress,
// so a record is read with the same registered functions that wrote it.
XqSystem::XqBinaryIOHandler& XqPackedMolHandler() {
  static XqPlatform::XqOnceObject<XqSystem::XqBinaryIOHandler> once;
  XqPlatform::XqOnce<XqSystem::XqBinaryIOHandler, PackedHandlerTag>::Init(once, [] {
    auto* handler = new XqSystem::XqBinaryIOHandler;
    XqRegisterXqBFunctions(*handler, true);
    return handler;
  });
  return *once.obj;
}

using XqPM = XqMolTmplt<XqMolBaseDBImpl, XqGraphAtom, XqGraphBond>;

// A new molecule starts expanded with an empty graph and no record, so its first Compress writes
// one whatever the mark says.
XqPM::XqMolTmplt() : m_rec(this) { m_rec.expanded = new XqMolBaseImpl(this); }

// Copies whichever forms the source holds. A packed source gives a packed copy from the record
// bytes alone, without unpacking either molecule.
XqPM::XqMolTmplt(const XqMolTmplt& other) : XqMolBase(other), m_rec(this) {
  m_rec.modified = other.m_rec.modified;
  m_rec.packed = other.m_rec.packed;
  if (other.m_rec.expanded) {
    m_rec.expanded = new XqMolBaseImpl(this);
    m_rec.expanded->CopyGraph(other, true);
    m_rec.modified = other.m_rec.modified;  // the copy's own atom calls marked it
  }
}

// The source offers no record to take over, so only a graph is built, and the mark says that no
// record matches it yet.
XqPM::XqMolTmplt(const XqMolBase& other) : XqMolBase(), m_rec(this) {
  m_rec.expanded = new XqMolBaseImpl(this);
  m_rec.expanded->CopyGraph(other, true);
  m_rec.modified = true;
}

XqPM::~XqMolTmplt() {
  delete m_rec.expanded;
  m_rec.expanded = nullptr;
}

// Returns true with the molecule packed, or false with graph and old record untouched. Treat atoms
// and bonds obtained earlier as gone afterwards, since the graph they belong to is deleted.
bool XqPM::Compress() {
  if (!m_rec.expanded) return true;
  // A record that still matches is reused: unpack, call CountAtoms, Compress again, and nothing is
  // written. With a SetTitle in between, the mark is set and the record is rebuilt.
  if (m_rec.packed.empty() || m_rec.modified) {
    // The writer walks the atoms, which marks the molecule; the mark is the
    // caller's and stays as it was.
    const bool modified = m_rec.modified;
    XqPlatform::xqosstream out;
    const bool written = XqSystem::XqBWriteTypedObject<XqMolBase>(out, *this, XqPackedMolHandler());
    m_rec.modified = modified;
    // Checked before the record is replaced and the graph deleted, so a failed write cannot cost
    // the molecule both forms.
    if (!written || out.error()) return false;
    m_rec.packed = out.str();
  }
  delete m_rec.expanded;
  m_rec.expanded = nullptr;
  return true;
}

bool XqPM::UnCompress() {
  if (m_rec.expanded) return true;
  // The empty graph must be in place before the read: the reader fills this same molecule, and a
  // call that reached Graph() with no graph set would start unpacking again.
  m_rec.expanded = new XqMolBaseImpl(this);
  if (m_rec.packed.empty()) return true;
  // The generic data never left the molecule, and the record holds a copy
  // of it: the live entries are kept and the record's dropped, so that
  // nothing is duplicated and nothing set while packed is lost.
  XqGraphMolImpl live;
  // The casts limit the assignment to the XqBase part, so only the generic data is set aside.
  static_cast<XqSystem::XqBase&>(live) = static_cast<const XqSystem::XqBase&>(*this);
  // Called by its qualified name because XqPM::Clear would also clear the graph and set the mark.
  XqSystem::XqBase::Clear();
  XqPlatform::xqisstream in(m_rec.packed.data(), m_rec.packed.size(), false);
  const XqSystem::XqBReturn status =
      XqSystem::XqBReadTypedObject<XqMolBase>(in, *this, XqPackedMolHandler());
  // Comes before the status check so that the live data returns after a failed read too.
  static_cast<XqSystem::XqBase&>(*this) = static_cast<const XqSystem::XqBase&>(live);
  if (status != XqSystem::XqBSuccess) {
    // The graph holds only what could be read, so it must not pass for a match of the record. The
    // molecule stays expanded, and a later Graph() does not read again.
    m_rec.modified = true;
    return false;
  }
  // Reset last, because filling the graph may itself have marked the molecule. Graph and record
  // now agree.
  m_rec.modified = false;
  return true;
}

// The dereference holds even when the read fails, since UnCompress sets the graph pointer before
// it reads anything.
XqMolBaseImpl& XqPM::Graph() const {
  if (!m_rec.expanded) const_cast<XqPM*>(this)->UnCompress();
  return *m_rec.expanded;
}

// A packed molecule is not unpacked just to be emptied; it gets a new empty graph. The old record
// stays in m_rec.packed, and the mark is what makes the next Compress replace it instead of
// bringing the old molecule back.
void XqPM::Clear() {
  m_rec.modified = true;
  if (m_rec.expanded) m_rec.expanded->Clear();
  else m_rec.expanded = new XqMolBaseImpl(this);
  XqSystem::XqBase::Clear();
}

int XqPM::GetTypeId() const { return XqSystem::XqTypeId<XqPM>(); }

bool XqPM::IsTypeId(int id) const { return id == GetTypeId() || XqMolBase::IsTypeId(id); }

XqMolBase* XqPM::CreateCopy() { return new XqPM(*this); }

bool XqPM::Copy(const XqMolBase& source) {
  // Copying onto itself returns before anything is unpacked or marked.
  if (&source == this) return true;
  XqMolBaseImpl& graph = Graph();
  // The mark must follow Graph(): unpacking ends by setting it to false, so a mark set earlier
  // would be lost and the change left out of the next record. The other setters keep this order
  // too.
  m_rec.modified = true;
  return graph.CopyGraph(source, true);
}

unsigned XqPM::CountAtoms() const { return Graph().CountAtoms(); }
unsigned XqPM::CountBonds() const { return Graph().CountBonds(); }
unsigned XqPM::Count(unsigned kind) const { return Graph().Count(kind); }
bool XqPM::IsValid() const { return Graph().CountAtoms() != 0; }

// The energy is narrowed to float, so 0.1 is read back by GetEnergy as about 0.1000000015.
bool XqPM::SetEnergy(double energy) { return SetEnergy(static_cast<float>(energy)); }

bool XqPM::SetEnergy(float energy) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  graph.energy = energy;
  graph.flags |= XqMolState::EnergySet;
  return true;
}

// The title is part of the record: a new title marks the molecule so that
// the next Compress keeps it.
bool XqPM::SetTitle(const std::string& title) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetTitle(title);
}

bool XqPM::SetTitle(const char* title) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetTitle(title);
}

// The mark is set before the graph accepts or refuses the coordinates; a refused call costs at
// most one needless rewrite of the record.
bool XqPM::SetCoords(const double* xyz) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetCoords(xyz);
}
bool XqPM::SetCoords(const float* xyz) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetCoords(xyz);
}
bool XqPM::SetCoords(const XqAtomBase* atom, const double* xyz) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetCoords(atom, xyz);
}
bool XqPM::SetCoords(const XqAtomBase* atom, const float* xyz) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.SetCoords(atom, xyz);
}

double XqPM::GetEnergy() const { return Graph().energy; }
// This is the index NewAtom gives out next: at 3, the new atom gets 3 and the limit becomes 4. Use
// it, not CountAtoms, to size arrays indexed by atom.
unsigned XqPM::GetAtomIndexLimit() const { return Graph().nextAtomIndex; }
unsigned XqPM::GetBondIndexLimit() const { return Graph().nextBondIndex; }
// The pointer leads into the graph's own string, so it ends with the next title change or
// Compress.
const char* XqPM::GetTitle() const { return Graph().title.c_str(); }

XqAtomBase* XqPM::GetAtom(const XqAtomPred& pred) const {
  XqAtomBase* atom = Graph().GetAtom(pred);
  // The caller can change the atom without passing through this class, so handing it out has to
  // count as a change. Nothing is marked when no atom is found.
  if (atom) MarkHandedOut();
  return atom;
}

XqBondBase* XqPM::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  // Called for its effect alone: the molecule must be expanded before the base class searches for
  // the bond.
  Graph();
  XqBondBase* bond = XqMolBase::GetBond(a, b);
  if (bond) MarkHandedOut();
  return bond;
}

XqBondBase* XqPM::GetBond(const XqBondPred& pred) const {
  XqBondBase* bond = Graph().GetBond(pred);
  if (bond) MarkHandedOut();
  return bond;
}

bool XqPM::GetCoords(double* xyz) const { return Graph().GetCoords(xyz); }
bool XqPM::GetCoords(float* xyz) const { return Graph().GetCoords(xyz); }
bool XqPM::GetCoords(const XqAtomBase* atom, double* xyz) const {
  return Graph().GetCoords(atom, xyz);
}
bool XqPM::GetCoords(const XqAtomBase* atom, float* xyz) const {
  return Graph().GetCoords(atom, xyz);
}

XqAtomBase* XqPM::NewAtom(const XqAtomBase& source) {
  XqMolBaseImpl& graph = Graph();
  XqGraphAtom* atom = new XqGraphAtom(this, source);
  // The atom takes the next index of this graph, not the index it had in its source molecule.
  atom->SetIndex(graph.nextAtomIndex++);
  graph.AppendAtom(atom);
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  // Coordinates come from the source atom's own molecule; an atom without a parent is placed at
  // the origin.
  if (const XqMolBase* from = source.GetParent()) from->GetCoords(&source, xyz);
  graph.SetCoords(atom, xyz);
  m_rec.modified = true;
  return atom;
}

XqAtomBase* XqPM::NewAtom(unsigned atomicNum) {
  XqMolBaseImpl& graph = Graph();
  XqGraphAtom* atom = new XqGraphAtom(this, graph.nextAtomIndex++);
  atom->SetAtomicNum(atomicNum);
  graph.AppendAtom(atom);
  m_rec.modified = true;
  return atom;
}

XqBondBase* XqPM::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  XqMolBaseImpl& graph = Graph();
  // A null end is let through, but an end from another molecule is refused before a bond is
  // allocated or an index used up.
  if ((begin && begin->GetParent() != this) || (end && end->GetParent() != this)) return nullptr;
  XqGraphBond* bond = new XqGraphBond(this, graph.nextBondIndex++, begin, end);
  XqBondBase* made = graph.AppendBond(bond, begin, end, order);
  m_rec.modified = true;
  return made;
}

bool XqPM::DeleteAtom(XqAtomBase* atom) {
  XqMolBaseImpl& graph = Graph();
  // The flags described the molecule with the atom still in it, so they are dropped, even if the
  // graph then refuses the deletion.
  ClearStateFlags();
  m_rec.modified = true;
  return graph.DeleteAtom(atom);
}

bool XqPM::DeleteBond(XqBondBase* bond) {
  XqMolBaseImpl& graph = Graph();
  ClearStateFlags();
  m_rec.modified = true;
  return graph.DeleteBond(bond);
}

// Asks the bond itself, so a packed molecule stays packed; the pointer must not be null.
bool XqPM::IsDeleted(const XqBondBase* bond) const { return bond->IsDeleted(); }
bool XqPM::IsDeleted(const XqAtomBase* atom) const { return atom->IsDeleted(); }

bool XqPM::PurgeDeleted() {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.PurgeDeleted();
}

bool XqPM::OrderAtoms(const std::vector<XqAtomBase*>& order) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.OrderAtoms(order);
}

bool XqPM::OrderBonds(const std::vector<XqBondBase*>& order) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  return graph.OrderBonds(order);
}

XqAtomIterBase* XqPM::GetAtoms(const XqAtomPred& pred) const {
  XqAtomIterBase* atoms = Graph().GetAtoms(pred);
  // Marked even if the iterator turns out to be empty, because its atoms are reached later, out of
  // this class's sight.
  MarkHandedOut();
  return atoms;
}

XqAtomIterBase* XqPM::GetAtoms() const {
  XqAtomIterBase* atoms = Graph().GetAtoms();
  MarkHandedOut();
  return atoms;
}

XqBondIterBase* XqPM::GetBonds(const XqBondPred& pred) const {
  XqBondIterBase* bonds = Graph().GetBonds(pred);
  MarkHandedOut();
  return bonds;
}

XqBondIterBase* XqPM::GetBonds() const {
  XqBondIterBase* bonds = Graph().GetBonds();
  MarkHandedOut();
  return bonds;
}

bool XqPM::SetDimension(unsigned dim) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  graph.dimension = dim;
  return true;
}

unsigned XqPM::GetDimension() const { return Graph().dimension; }
// True if at least one bit of the mask is set: flags 1 with mask 3 gives true, and mask 0 gives
// false.
bool XqPM::HasStateFlag(unsigned mask) const { return (Graph().flags & mask) != 0; }

bool XqPM::SetStateFlag(unsigned mask, bool on) {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  if (on) graph.flags |= mask;
  else graph.flags &= ~mask;
  return true;
}

// EnergySet goes with the rest, while graph.energy keeps its number.
void XqPM::ClearStateFlags() {
  XqMolBaseImpl& graph = Graph();
  m_rec.modified = true;
  graph.flags = 0;
}

}  // namespace XqChem
