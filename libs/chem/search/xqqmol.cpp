// Query atoms, bonds and molecules.
#include "xqchem/xqqmol.h"

#include <cmath>

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {

using AtomCast = XqSystem::Cast<XqAtomBase*, XqQAtomBase*>;
using BondCast = XqSystem::Cast<XqBondBase*, XqQBondBase*>;

// The wrapper casts each atom as it is dereferenced, so no list is built. It is allocated with new
// and handed to the caller.
XqQAtomIterBase* AsQueryAtoms(XqAtomIterBase* atoms) {
  return new XqSystem::XqDerefPtrIter<AtomCast>(AtomCast(), atoms);
}

XqQBondIterBase* AsQueryBonds(XqBondIterBase* bonds) {
  return new XqSystem::XqDerefPtrIter<BondCast>(BondCast(), bonds);
}

// Stores a copy of e in slot; the copy is made before the old tree goes, so
// e may be the tree the slot holds.
bool StoreExpr(XqExprBase*& slot, const XqExprBase* e) {
  // A null e empties the slot and returns false, so false can simply mean that no expression is
  // held now. The slot owns its copy, and the caller keeps e.
  XqExprBase* copy = e ? e->CreateCopy() : nullptr;
  delete slot;
  slot = copy;
  return copy != nullptr;
}

}  // namespace

// The class is checked through the type registry (every query atom and bond
// class accepts its interface's id), which is cheaper than a dynamic cast on
// the matcher's and planner's paths.
XqQBase* XqQueryPart(const XqAtomBase* atom) {
  // The static local looks the id up once, on the first call; later calls only compare.
  static const int id = XqSystem::XqTypeId<XqQAtomBase>();
  if (!atom->IsTypeId(id)) return nullptr;
  // The type check above is what makes the static_cast valid. The const_cast lets callers reach
  // the mutable query part even from a const atom.
  return static_cast<XqQAtomBase*>(const_cast<XqAtomBase*>(atom));
}

XqQBase* XqQueryPart(const XqBondBase* bond) {
  static const int id = XqSystem::XqTypeId<XqQBondBase>();
  if (!bond->IsTypeId(id)) return nullptr;
  return static_cast<XqQBondBase*>(const_cast<XqBondBase*>(bond));
}

// Accepts null and plain atoms, giving null for both. The returned tree still belongs to the atom
// and is replaced by its next SetExpr, so callers must not delete it or hold on to it.
XqExprBase* XqExprOf(const XqAtomBase* atom) {
  XqQBase* q = atom ? XqQueryPart(atom) : nullptr;
  return q ? q->GetExpr() : nullptr;
}

// Bond counterpart, with the same null results and the same ownership.
XqExprBase* XqExprOf(const XqBondBase* bond) {
  XqQBase* q = bond ? XqQueryPart(bond) : nullptr;
  return q ? q->GetExpr() : nullptr;
}

// Unknown ids are passed on to the base class, so a query atom also answers to the ids that
// XqAtomBase accepts.
bool XqQAtomBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqQAtomBase>() || XqAtomBase::IsTypeId(id);
}

bool XqQBondBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqQBondBase>() || XqBondBase::IsTypeId(id);
}

bool XqQMolBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqQMolBase>() || XqMolBase::IsTypeId(id);
}

// Query atoms ----------------------------------------------------------------

template <class Impl>
XqQAtomTmplt<Impl>::XqQAtomTmplt(XqMolBase* parent, unsigned index) : XqQAtomBase(parent, index) {}

// Remembers the source atom without owning it; the destructor frees only the expression. An
// expression on the source is not taken over here, which is left to the molecule's
// CopyExpressions.
template <class Impl>
XqQAtomTmplt<Impl>::XqQAtomTmplt(XqMolBase* parent, const XqAtomBase& source)
    : XqQAtomBase(parent, source), m_source(const_cast<XqAtomBase*>(&source)) {}

// The expression is cloned because each atom deletes its own tree; sharing the pointer would free
// it twice. m_source is not owned and is simply copied.
template <class Impl>
XqQAtomTmplt<Impl>::XqQAtomTmplt(const XqQAtomTmplt& other)
    : XqQAtomBase(other),
      m_expr(other.m_expr ? other.m_expr->CreateCopy() : nullptr),
      m_source(other.m_source) {}

template <class Impl>
XqQAtomTmplt<Impl>::~XqQAtomTmplt() {
  delete m_expr;
}

template <class Impl>
int XqQAtomTmplt<Impl>::GetTypeId() const {
  return XqSystem::XqTypeId<XqQAtomTmplt<Impl>>();
}

// Tests the concrete class first, then its bases. If this stopped at the concrete id, XqQueryPart
// would return null and the atom's expression would go unseen.
template <class Impl>
bool XqQAtomTmplt<Impl>::IsTypeId(int id) const {
  return id == GetTypeId() || XqQAtomBase::IsTypeId(id);
}

// The cast selects the XqBase that is reached through XqAtomBase, so callers can convert back
// along the same path.
template <class Impl>
XqSystem::XqBase* XqQAtomTmplt<Impl>::CreateCopy() const {
  return static_cast<XqAtomBase*>(new XqQAtomTmplt(*this));
}

// Records the new source and copies the atom part; m_expr is left as it was.
template <class Impl>
bool XqQAtomTmplt<Impl>::Copy(const XqAtomBase& source) {
  m_source = const_cast<XqAtomBase*>(&source);
  return XqQAtomBase::Copy(source);
}

template <class Impl>
bool XqQAtomTmplt<Impl>::SetExpr(const XqExprBase& e) {
  return StoreExpr(m_expr, &e);
}

// Null is allowed here and removes the current expression, which the reference overload cannot do.
template <class Impl>
bool XqQAtomTmplt<Impl>::SetExpr(const XqExprBase* e) {
  return StoreExpr(m_expr, e);
}

// The predicate is applied by GetAtoms; the wrapper adds only the cast.
template <class Impl>
XqQAtomIterBase* XqQAtomTmplt<Impl>::GetQAtoms(const XqAtomPred& pred) const {
  return AsQueryAtoms(GetAtoms(pred));
}

template <class Impl>
XqQAtomIterBase* XqQAtomTmplt<Impl>::GetQAtoms() const {
  return AsQueryAtoms(GetAtoms());
}

template <class Impl>
XqQBondIterBase* XqQAtomTmplt<Impl>::GetQBonds(const XqBondPred& pred) const {
  return AsQueryBonds(GetBonds(pred));
}

template <class Impl>
XqQBondIterBase* XqQAtomTmplt<Impl>::GetQBonds() const {
  return AsQueryBonds(GetBonds());
}

// Query bonds ----------------------------------------------------------------

template <class Impl>
XqQBondTmplt<Impl>::XqQBondTmplt(XqMolBase* parent, unsigned index, XqAtomBase* begin,
                                 XqAtomBase* end)
    : XqQBondBase(parent, index, begin, end) {}

// Clones the expression for the same reason as the atom does: each bond deletes its own tree.
template <class Impl>
XqQBondTmplt<Impl>::XqQBondTmplt(const XqQBondTmplt& other)
    : XqQBondBase(other),
      m_expr(other.m_expr ? other.m_expr->CreateCopy() : nullptr),
      m_source(other.m_source) {}

template <class Impl>
XqQBondTmplt<Impl>::~XqQBondTmplt() {
  delete m_expr;
}

template <class Impl>
int XqQBondTmplt<Impl>::GetTypeId() const {
  return XqSystem::XqTypeId<XqQBondTmplt<Impl>>();
}

template <class Impl>
bool XqQBondTmplt<Impl>::IsTypeId(int id) const {
  return id == GetTypeId() || XqQBondBase::IsTypeId(id);
}

template <class Impl>
XqSystem::XqBase* XqQBondTmplt<Impl>::CreateCopy() const {
  return static_cast<XqBondBase*>(new XqQBondTmplt(*this));
}

// As with atoms, only the source pointer and the bond part change; an expression already set
// stays.
template <class Impl>
bool XqQBondTmplt<Impl>::Copy(const XqBondBase& source) {
  m_source = const_cast<XqBondBase*>(&source);
  return XqQBondBase::Copy(source);
}

template <class Impl>
bool XqQBondTmplt<Impl>::SetExpr(const XqExprBase& e) {
  return StoreExpr(m_expr, &e);
}

template <class Impl>
bool XqQBondTmplt<Impl>::SetExpr(const XqExprBase* e) {
  return StoreExpr(m_expr, e);
}

// Query molecules ------------------------------------------------------------

#define XQ_QMOLT template <class MolImpl, class AtomT, class BondT>
#define XQ_QMOL XqQMolTmplt<MolImpl, AtomT, BondT>

// Takes the graph without expressions, even if other is a query molecule seen through its
// XqMolBase interface.
XQ_QMOLT XQ_QMOL::XqQMolTmplt(const XqMolBase& other) : XqQMolBase() { Copy(other); }

XQ_QMOLT XQ_QMOL::XqQMolTmplt(const XqQMolBase& other) : XqQMolBase() {
  Copy(other);
  CopyExpressions(other);
}

// Needed next to the XqQMolBase overload, because a constructor taking a base class does not stop
// C++ from generating its own copy constructor, which would be preferred for this exact type.
XQ_QMOLT XQ_QMOL::XqQMolTmplt(const XqQMolTmplt& other) : XqQMolBase() {
  Copy(other);
  CopyExpressions(other);
}

XQ_QMOLT int XQ_QMOL::GetTypeId() const { return XqSystem::XqTypeId<XQ_QMOL>(); }

XQ_QMOLT bool XQ_QMOL::IsTypeId(int id) const {
  return id == GetTypeId() || XqQMolBase::IsTypeId(id);
}

// Goes through the copy constructor, so the expressions come along even when the caller knows only
// the base interface.
XQ_QMOLT XqSystem::XqBase* XQ_QMOL::CreateCopy() const { return CreateQueryCopy(); }

XQ_QMOLT XqAtomBase* XQ_QMOL::NewAtom(const XqAtomBase& source) {
  AtomT* atom = new AtomT(this, source);
  // This atom constructor takes no index, so it is set afterwards. The counter only moves forward
  // here, which gives each new atom an index of its own.
  atom->SetIndex(Record().nextAtomIndex++);
  Record().AppendAtom(atom);
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  // Coordinates belong to the molecule, not the atom, so they are fetched from the source's
  // parent. An atom without a parent is placed at the origin.
  if (const XqMolBase* from = source.GetParent()) from->GetCoords(&source, xyz);
  Record().SetCoords(atom, xyz);
  ClearStateFlags();
  return atom;
}

XQ_QMOLT XqAtomBase* XQ_QMOL::NewAtom(unsigned atomicNum) {
  AtomT* atom = new AtomT(this, Record().nextAtomIndex++);
  atom->SetAtomicNum(atomicNum);
  Record().AppendAtom(atom);
  ClearStateFlags();
  return atom;
}

// Both ends may be null with order 0; the subset and append code creates bonds this way and sets
// the ends afterwards.
XQ_QMOLT XqBondBase* XQ_QMOL::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  BondT* bond = new BondT(this, Record().nextBondIndex++, begin, end);
  Record().AppendBond(bond, begin, end, order);
  ClearStateFlags();
  return bond;
}

XQ_QMOLT XqQMolBase* XQ_QMOL::CreateQueryCopy() const { return new XQ_QMOL(*this); }

XQ_QMOLT bool XQ_QMOL::Init(const XqQMolBase& other) {
  // Two separate statements, so the expressions are copied even when Copy reports failure; joining
  // the calls with && would skip them.
  const bool copied = Copy(other);
  const bool exprs = CopyExpressions(other);
  return copied && exprs;
}

// Must follow a Copy of the same molecule, since pairing by position relies on equal order. If the
// lists differ in length, the surplus is ignored. The result is this molecule's validity, not
// whether an expression was found.
XQ_QMOLT bool XQ_QMOL::CopyExpressions(const XqMolBase& other) {
  // Atoms and bonds pair up by position in the two molecules' lists.
  XqIterRange<XqAtomBase> otherAtoms = XqAtomsOf(other);
  for (XqAtomBase& a : XqAtomsOf(*this)) {
    if (otherAtoms.Empty()) break;
    // An atom without an expression in other leaves the one here unchanged. XqQueryPart is used
    // without a null check because this molecule creates its atoms as AtomT, a query atom class.
    if (const XqExprBase* e = XqExprOf(&otherAtoms.Front())) XqQueryPart(&a)->SetExpr(e);
    otherAtoms.PopFront();
  }
  XqIterRange<XqBondBase> otherBonds = XqBondsOf(other);
  for (XqBondBase& b : XqBondsOf(*this)) {
    if (otherBonds.Empty()) break;
    if (const XqExprBase* e = XqExprOf(&otherBonds.Front())) XqQueryPart(&b)->SetExpr(e);
    otherBonds.PopFront();
  }
  return IsValid();
}

XQ_QMOLT XqQAtomIterBase* XQ_QMOL::GetQAtoms(const XqAtomPred& pred) const {
  return AsQueryAtoms(GetAtoms(pred));
}
XQ_QMOLT XqQAtomIterBase* XQ_QMOL::GetQAtoms() const { return AsQueryAtoms(GetAtoms()); }
XQ_QMOLT XqQBondIterBase* XQ_QMOL::GetQBonds(const XqBondPred& pred) const {
  return AsQueryBonds(GetBonds(pred));
}
XQ_QMOLT XqQBondIterBase* XQ_QMOL::GetQBonds() const { return AsQueryBonds(GetBonds()); }

#undef XQ_QMOL
#undef XQ_QMOLT

// The template members are defined in this source file, so other sources can link only against the
// instantiations listed here; a new combination needs its own line.
template class XqQAtomTmplt<XqAtomBaseImpl>;
template class XqQBondTmplt<XqBondBaseImpl>;
template class XqQMolTmplt<XqMolBaseImpl, XqQAtom, XqQBond>;

// Dimension ------------------------------------------------------------------

void XqDimensionFromCoordinates(XqMolBase& mol) {
  // Counts the axes on which some atom has a non-zero coordinate. Atoms at (0,0,0), (1.5,0,0) and
  // (0,2,0) use x and y, giving 2; an empty molecule or one entirely at the origin gives 0.
  // Position matters as well as shape: a flat molecule lying at z = 1 still counts z.
  bool axis[3] = {false, false, false};
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    mol.GetCoords(&a, xyz);
    for (int k = 0; k < 3; ++k)
      if (xyz[k] != 0.0f) axis[k] = true;  // NaN differs from 0 too
    // Once all three axes are in use, further atoms cannot change the result.
    if (axis[0] && axis[1] && axis[2]) break;
  }
  mol.SetDimension(unsigned(axis[0]) + unsigned(axis[1]) + unsigned(axis[2]));
}

}  // namespace XqChem
