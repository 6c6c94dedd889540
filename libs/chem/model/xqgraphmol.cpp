// The graph molecule: forwards the molecule interface to its record.
#include "xqchem/xqgraphmol.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Implements a molecule with a single set of coordinates by passing nearly every call to m_rec,
// which keeps the atoms, bonds, coordinates, title, energy and state flags. What is decided here
// is how atoms and bonds come into being: the object allocates them with itself as parent, hands
// out the next index, and gives them to the record by AppendAtom or AppendBond. Copies bind a
// fresh record to the new object and then fill it with CopyGraph, so children refer to the copy
// and not to the source.
#define XQ_MOLT template <class MolImpl, class AtomT, class BondT>
#define XQ_MOL XqMolTmplt<MolImpl, AtomT, BondT>

XQ_MOLT XQ_MOL::XqMolTmplt() : m_rec(this) {}

XQ_MOLT XQ_MOL::XqMolTmplt(const XqMolTmplt& other) : XqMolBase(), m_rec(this) {
  m_rec.CopyGraph(other, true);
}

XQ_MOLT XQ_MOL::XqMolTmplt(const XqMolBase& other) : XqMolBase(), m_rec(this) {
  m_rec.CopyGraph(other, true);
}

XQ_MOLT XQ_MOL::~XqMolTmplt() { m_rec.Clear(); }

// The record goes first, then the tagged data of the base; the object remains usable as an empty
// molecule.
XQ_MOLT void XQ_MOL::Clear() {
  m_rec.Clear();
  XqSystem::XqBase::Clear();
}

XQ_MOLT int XQ_MOL::GetTypeId() const { return XqSystem::XqTypeId<XQ_MOL>(); }

XQ_MOLT bool XQ_MOL::IsTypeId(int id) const {
  return id == GetTypeId() || XqMolBase::IsTypeId(id);
}

XQ_MOLT XqMolBase* XQ_MOL::CreateCopy() { return new XQ_MOL(*this); }

XQ_MOLT bool XQ_MOL::Copy(const XqMolBase& source) { return m_rec.CopyGraph(source, true); }

XQ_MOLT unsigned XQ_MOL::CountAtoms() const { return m_rec.CountAtoms(); }
XQ_MOLT unsigned XQ_MOL::CountBonds() const { return m_rec.CountBonds(); }
XQ_MOLT unsigned XQ_MOL::Count(unsigned kind) const { return m_rec.Count(kind); }
XQ_MOLT bool XQ_MOL::IsValid() const { return m_rec.CountAtoms() != 0; }

// The value is narrowed to float before it is stored, so 0.1 reads back from GetEnergy as about
// 0.100000001.
XQ_MOLT bool XQ_MOL::SetEnergy(double energy) { return SetEnergy(static_cast<float>(energy)); }

XQ_MOLT bool XQ_MOL::SetEnergy(float energy) {
  m_rec.energy = energy;
  // This bit tells a set energy from an untouched one; ClearStateFlags drops the bit but leaves
  // the number in place.
  m_rec.flags |= XqMolState::EnergySet;
  return true;
}

XQ_MOLT bool XQ_MOL::SetTitle(const std::string& title) { return m_rec.SetTitle(title); }
XQ_MOLT bool XQ_MOL::SetTitle(const char* title) { return m_rec.SetTitle(title); }
XQ_MOLT bool XQ_MOL::SetCoords(const double* xyz) { return m_rec.SetCoords(xyz); }
XQ_MOLT bool XQ_MOL::SetCoords(const float* xyz) { return m_rec.SetCoords(xyz); }
XQ_MOLT bool XQ_MOL::SetCoords(const XqAtomBase* atom, const double* xyz) {
  return m_rec.SetCoords(atom, xyz);
}
XQ_MOLT bool XQ_MOL::SetCoords(const XqAtomBase* atom, const float* xyz) {
  return m_rec.SetCoords(atom, xyz);
}
XQ_MOLT double XQ_MOL::GetEnergy() const { return m_rec.energy; }
// One past the highest index handed out, which can exceed CountAtoms, so arrays addressed by atom
// index must be sized by this limit.
XQ_MOLT unsigned XQ_MOL::GetAtomIndexLimit() const { return m_rec.nextAtomIndex; }
XQ_MOLT unsigned XQ_MOL::GetBondIndexLimit() const { return m_rec.nextBondIndex; }
XQ_MOLT const char* XQ_MOL::GetTitle() const { return m_rec.title.c_str(); }
XQ_MOLT XqAtomBase* XQ_MOL::GetAtom(const XqAtomPred& pred) const { return m_rec.GetAtom(pred); }

XQ_MOLT XqBondBase* XQ_MOL::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  // The qualified name selects the base search directly; an unqualified call would come back to
  // this method without end.
  return XqMolBase::GetBond(a, b);
}

XQ_MOLT XqBondBase* XQ_MOL::GetBond(const XqBondPred& pred) const { return m_rec.GetBond(pred); }
XQ_MOLT bool XQ_MOL::GetCoords(double* xyz) const { return m_rec.GetCoords(xyz); }
XQ_MOLT bool XQ_MOL::GetCoords(float* xyz) const { return m_rec.GetCoords(xyz); }
XQ_MOLT bool XQ_MOL::GetCoords(const XqAtomBase* atom, double* xyz) const {
  return m_rec.GetCoords(atom, xyz);
}
XQ_MOLT bool XQ_MOL::GetCoords(const XqAtomBase* atom, float* xyz) const {
  return m_rec.GetCoords(atom, xyz);
}

XQ_MOLT XqAtomBase* XQ_MOL::NewAtom(const XqAtomBase& source) {
  AtomT* atom = new AtomT(this, source);
  // The copy arrives with the data of its source, so its index is replaced: with nextAtomIndex at
  // 5 the atom gets 5 and the limit becomes 6.
  atom->SetIndex(m_rec.nextAtomIndex++);
  m_rec.AppendAtom(atom);
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  // An atom without a parent has no stored position, and the zeros above are used. The new atom is
  // appended before its coordinates are written, because the record must know it by then.
  if (const XqMolBase* from = source.GetParent()) from->GetCoords(&source, xyz);
  m_rec.SetCoords(atom, xyz);
  return atom;
}

XQ_MOLT XqAtomBase* XQ_MOL::NewAtom(unsigned atomicNum) {
  AtomT* atom = new AtomT(this, m_rec.nextAtomIndex++);
  atom->SetAtomicNum(atomicNum);
  m_rec.AppendAtom(atom);
  return atom;
}

XQ_MOLT XqBondBase* XQ_MOL::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  // A bond joins atoms of this molecule only; a foreign end is refused.
  if ((begin && begin->GetParent() != this) || (end && end->GetParent() != this)) return nullptr;
  // The refusal above comes before any allocation, so a rejected bond uses up no index. A null end
  // passes that check and leaves the bond open on that side.
  BondT* bond = new BondT(this, m_rec.nextBondIndex++, begin, end);
  return m_rec.AppendBond(bond, begin, end, order);
}

XQ_MOLT bool XQ_MOL::DeleteAtom(XqAtomBase* atom) { return m_rec.DeleteAtom(atom); }
XQ_MOLT bool XQ_MOL::DeleteBond(XqBondBase* bond) { return m_rec.DeleteBond(bond); }
// The argument is dereferenced at once and must not be null.
XQ_MOLT bool XQ_MOL::IsDeleted(const XqBondBase* bond) const { return bond->IsDeleted(); }
XQ_MOLT bool XQ_MOL::IsDeleted(const XqAtomBase* atom) const { return atom->IsDeleted(); }
XQ_MOLT bool XQ_MOL::PurgeDeleted() { return m_rec.PurgeDeleted(); }
XQ_MOLT bool XQ_MOL::OrderAtoms(const std::vector<XqAtomBase*>& order) {
  return m_rec.OrderAtoms(order);
}
XQ_MOLT bool XQ_MOL::OrderBonds(const std::vector<XqBondBase*>& order) {
  return m_rec.OrderBonds(order);
}
XQ_MOLT XqAtomIterBase* XQ_MOL::GetAtoms(const XqAtomPred& pred) const {
  return m_rec.GetAtoms(pred);
}
XQ_MOLT XqAtomIterBase* XQ_MOL::GetAtoms() const { return m_rec.GetAtoms(); }
XQ_MOLT XqBondIterBase* XQ_MOL::GetBonds(const XqBondPred& pred) const {
  return m_rec.GetBonds(pred);
}
XQ_MOLT XqBondIterBase* XQ_MOL::GetBonds() const { return m_rec.GetBonds(); }

XQ_MOLT bool XQ_MOL::SetDimension(unsigned dim) {
  m_rec.dimension = dim;
  return true;
}
XQ_MOLT unsigned XQ_MOL::GetDimension() const { return m_rec.dimension; }
// True as soon as one bit of the mask is set: flags 0x2 with mask 0x6 gives true.
XQ_MOLT bool XQ_MOL::HasStateFlag(unsigned mask) const { return (m_rec.flags & mask) != 0; }

XQ_MOLT bool XQ_MOL::SetStateFlag(unsigned mask, bool on) {
  if (on) m_rec.flags |= mask;
  else m_rec.flags &= ~mask;
  return true;
}

XQ_MOLT void XQ_MOL::ClearStateFlags() { m_rec.flags = 0; }
XQ_MOLT bool XQ_MOL::GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>& sequence) const {
  return m_rec.GetAtomSequence(sequence);
}
XQ_MOLT bool XQ_MOL::GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const {
  return m_rec.GetBondSequence(sequence);
}

// The member bodies are visible only in this source file, so this instantiation supplies the code
// that other files link to; another combination of parameters needs its own line.
template class XqMolTmplt<XqMolBaseImpl, XqGraphAtom, XqGraphBond>;

#undef XQ_MOL
#undef XQ_MOLT

}  // namespace XqChem
