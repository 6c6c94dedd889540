// The graph molecule: the standard editable molecule, its atoms and bonds.
//
// The concrete classes are templates over plain records; the same records
// serve the graph, multi-conformer and query molecules.
#ifndef XQCHEM_XQGRAPHMOL_H
#define XQCHEM_XQGRAPHMOL_H

#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqptrlist.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// Record of a graph atom.
struct XqAtomBaseImpl {
  unsigned index = 0;
  unsigned mapIndex = 0;
  unsigned symmetryClass = 0;
  unsigned atomicNum = 0;
  unsigned isotope = 0;
  // One byte, while SetImplicitHCount takes an unsigned: the field holds 0 to 255, and a plain
  // conversion would turn 256 into 0. The same limit holds for hyb below.
  unsigned char implicitH = 0;
  unsigned char hyb = 0;
  // A short, though the setter and getter speak int, so only -32768 to 32767 can be kept.
  short formalCharge = 0;
  bool aromatic = false;
  bool inRing = false;
  XqAtomBase* holder = nullptr;
  XqMolBase* parent = nullptr;
  // Pointers without ownership. The same bond is also held by the molecule's bonds vector, and it
  // is the molecule record that destroys it, so dropping an entry here must not delete the bond.
  XqPtrList<XqBondBase, 4> bonds;
  unsigned deletedBonds = 0;
};

// Record of a graph bond.
struct XqBondBaseImpl {
  unsigned index = 0;
  int intType = 0;
  unsigned order = 0;
  // Assigning one bond record to another copies this pointer with the rest, so the target would
  // then name the source's holder. Code that copies whole records has to set holder, parent and
  // both ends again.
  XqBondBase* holder = nullptr;
  XqMolBase* parent = nullptr;
  XqAtomBase* begin = nullptr;
  XqAtomBase* end = nullptr;
  bool aromatic = false;
  bool inRing = false;
};

// Implements the XqAtomBase interface over a record of type Impl held by value. Another kind of
// atom is made by supplying a different record type, not by deriving again. The members are only
// declared here, so an Impl without an instantiation of its own compiles but does not link.
template <class Impl>
class XqAtomTmplt : public XqAtomBase {
 public:
  XqAtomTmplt(XqMolBase* parent, unsigned index);
  // A new atom of parent copied from an atom of any implementation.
  XqAtomTmplt(XqMolBase* parent, const XqAtomBase& source);
  XqAtomTmplt(const XqAtomTmplt& other);
  ~XqAtomTmplt() override;

  // Inside the template the bare class name means the current instantiation, so the macro is
  // expanded separately for each Impl type.
  XQ_POOLED_OBJECT(XqAtomTmplt)

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqAtomBase& source) override;
  bool PurgeDeleted() override;
  bool AddBond(XqBondBase* bond) override;
  bool RemoveBond(XqBondBase* bond) override;
  bool IsDeleted() const override;
  bool SetHyb(unsigned hyb) override;
  bool SetAtomicNum(unsigned atomicNum) override;
  bool SetIsotope(unsigned isotope) override;
  bool SetFormalCharge(int charge) override;
  bool SetPartialCharge(double charge) override;
  // With both a double and a float overload, an integer argument is ambiguous on this class:
  // SetPartialCharge(0) does not compile, while 0.0 and 0.0f do.
  bool SetPartialCharge(float charge) override;
  bool SetIntType(int type) override;
  // XqAtomBaseImpl has no field for the type text, the name, the integer type or the partial
  // charge. Copying the record alone therefore does not carry them over to another atom.
  bool SetType(const char* type) override;
  bool SetType(const std::string& type) override;
  bool SetName(const char* name) override;
  bool SetName(const std::string& name) override;
  bool SetImplicitHCount(unsigned count) override;
  bool SetIndex(unsigned index) override;
  bool SetMapIndex(unsigned index) override;
  bool SetSymmetryClass(unsigned cls) override;
  bool SetAromatic(bool aromatic) override;
  bool SetInRing(bool inRing) override;
  int GetFormalCharge() const override;
  double GetPartialCharge() const override;
  unsigned GetIndex() const override;
  unsigned GetMapIndex() const override;
  unsigned GetAtomicNum() const override;
  unsigned GetIsotope() const override;
  unsigned GetHyb() const override;
  unsigned GetImplicitHCount() const override;
  unsigned GetSymmetryClass() const override;
  int GetIntType() const override;
  const char* GetType() const override;
  XqMolBase* GetParent() const override;
  const char* GetName() const override;
  unsigned GetValence() const override;
  unsigned GetDegree() const override;
  unsigned GetExplicitValence() const override;
  unsigned GetExplicitDegree() const override;
  unsigned GetExplicitHydrogenCount() const override;
  bool IsHydrogen() const override;
  bool IsAromatic() const override;
  bool IsInRing() const override;
  bool IsConnected(const XqAtomBase* atom) const override;
  bool OrderBonds(const std::vector<XqBondBase*>& order) override;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const override;
  XqAtomIterBase* GetAtoms() const override;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const override;
  XqBondIterBase* GetBonds() const override;
  bool GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const override;

  // Hands out the record itself, so a write through it bypasses the setters. Whoever changes the
  // bond list or deletedBonds this way must keep the two consistent.
  Impl& Record() { return m_rec; }
  const Impl& Record() const { return m_rec; }

 private:
  void CopyProperties(const XqAtomBase& source);
  Impl m_rec;
};

// The bond counterpart of XqAtomTmplt, again with the record held by value. The ends are kept as
// XqAtomBase pointers, so the bond class does not depend on which atom template the molecule uses.
template <class Impl>
class XqBondTmplt : public XqBondBase {
 public:
  XqBondTmplt(XqMolBase* parent, unsigned index, XqAtomBase* begin, XqAtomBase* end);
  XqBondTmplt(const XqBondTmplt& other);
  ~XqBondTmplt() override;

  XQ_POOLED_OBJECT(XqBondTmplt)

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqBondBase& source) override;
  bool PurgeDeleted() override;
  bool SetInRing(bool inRing) override;
  bool SetAromatic(bool aromatic) override;
  bool SetBeginAtom(XqAtomBase* atom) override;
  bool SetEndAtom(XqAtomBase* atom) override;
  bool SetOrder(unsigned order) override;
  bool SetIntType(int type) override;
  // Unlike the integer type, which has a field in XqBondBaseImpl, the type text has none, so
  // copying the record does not carry it.
  bool SetType(const std::string& type) override;
  bool SetType(const char* type) override;
  bool SetIndex(unsigned index) override;
  unsigned GetIndex() const override;
  XqAtomBase* GetBeginAtom() const override;
  XqAtomBase* GetEndAtom() const override;
  unsigned GetOrder() const override;
  int GetIntType() const override;
  const char* GetType() const override;
  XqMolBase* GetParent() const override;
  XqAtomBase* GetNbr(const XqAtomBase* atom) const override;
  bool IsDeleted() const override;
  bool IsInRing() const override;
  bool IsAromatic() const override;
  bool ReverseEnds() override;

  Impl& Record() { return m_rec; }
  const Impl& Record() const { return m_rec; }

 private:
  Impl m_rec;
};

// Record of a graph molecule: the atom and bond sequences, coordinates,
// title, counters and state flags. The owner is the molecule object that
// holds the record and its generic data.
class XqMolBaseImpl {
 public:
  // In owner(owner) the outer name is the field and the inner one the parameter. A molecule that
  // passes its own this is still under construction, so the pointer may only be stored here, not
  // used.
  explicit XqMolBaseImpl(XqMolBase* owner) : owner(owner) {}
  ~XqMolBaseImpl();
  // Copying is forbidden because the record holds raw pointers to coordinates, atoms and bonds: a
  // member-by-member copy would leave two records claiming the same objects. Contents are
  // duplicated through CopyGraph instead.
  XqMolBaseImpl(const XqMolBaseImpl&) = delete;
  XqMolBaseImpl& operator=(const XqMolBaseImpl&) = delete;

  // Destroys atoms and bonds and resets every field (generic data untouched).
  void Clear();
  bool SetTitle(const std::string& title);
  bool SetTitle(const char* title);

  // Deleted atoms still occupy entries in the vector until they are purged, hence the subtraction:
  // 10 entries with 3 deleted give 7. Code that removes an entry must lower deletedAtoms in the
  // same step, since an excess of the counter over the size would wrap to a huge unsigned number.
  unsigned CountAtoms() const { return unsigned(atoms.size()) - deletedAtoms; }
  unsigned CountBonds() const { return unsigned(bonds.size()) - deletedBonds; }
  unsigned Count(unsigned kind) const;

  bool SetCoords(const float* xyz);
  // The coords array is single precision, so doubles lose digits on the way in: 123.456789 is kept
  // as about 123.456787, and reading it back as double does not restore the rest.
  bool SetCoords(const double* xyz);
  bool SetCoords(const XqAtomBase* atom, const float* xyz);
  bool SetCoords(const XqAtomBase* atom, const double* xyz);
  // No length is passed, so the caller must provide enough room beforehand. The overloads for a
  // single atom need three values.
  bool GetCoords(float* xyz) const;
  bool GetCoords(double* xyz) const;
  bool GetCoords(const XqAtomBase* atom, float* xyz) const;
  bool GetCoords(const XqAtomBase* atom, double* xyz) const;

  // Takes a new atom or bond already constructed with the next index.
  void AppendAtom(XqAtomBase* atom);
  XqBondBase* AppendBond(XqBondBase* bond, XqAtomBase* begin, XqAtomBase* end, unsigned order);
  bool DeleteAtom(XqAtomBase* atom);
  bool DeleteBond(XqBondBase* bond);
  bool PurgeDeleted();
  bool OrderAtoms(const std::vector<XqAtomBase*>& order);
  bool OrderBonds(const std::vector<XqBondBase*>& order);

  XqAtomBase* GetAtom(const XqAtomPred& pred) const;
  XqBondBase* GetBond(const XqBondPred& pred) const;
  XqAtomIterBase* GetAtoms() const;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const;
  XqBondIterBase* GetBonds() const;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const;
  bool GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>& sequence) const;
  bool GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const;

  // Graph copy of any molecule; coordinates too when withCoords. The new
  // atoms and bonds come from newAtom/newBond of the owning molecule.
  bool CopyGraph(const XqMolBase& source, bool withCoords);

  // Coordinate capacity for atoms up to the next atom index n.
  static unsigned CoordCapacityFor(unsigned n);
  // Growing may move the array, so do not keep a pointer into coords across a call that can add
  // atoms.
  void GrowCoords(unsigned n);

  XqMolBase* owner;
  float energy = 0.0f;
  float* coords = nullptr;
  std::string title;
  unsigned deletedAtoms = 0;
  unsigned deletedBonds = 0;
  // Kept apart from the atom count because indices can have gaps. If atom 1 of atoms 0 to 4 is
  // deleted, the count is 4 while the last atom can still have index 4, so an array indexed by
  // atom must not be sized by CountAtoms.
  unsigned nextAtomIndex = 0;
  unsigned nextBondIndex = 0;
  unsigned dimension = 0;
  unsigned flags = 0;
  unsigned coordCapacity = 0;
  // A direct walk over this vector can meet deleted atoms, so it has to test for them.
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
};

// Joins a molecule record with the concrete atom and bond classes. The record handles only
// XqAtomBase and XqBondBase pointers and cannot know which class to construct, so that choice
// rests with this template.
template <class MolImpl, class AtomT, class BondT>
class XqMolTmplt : public XqMolBase {
 public:
  XqMolTmplt();
  // Needed beside the constructor from XqMolBase, because a constructor taking the base class does
  // not count as a copy constructor. The implicit one would be deleted, as XqMolBaseImpl cannot be
  // copied.
  XqMolTmplt(const XqMolTmplt& other);
  explicit XqMolTmplt(const XqMolBase& other);
  ~XqMolTmplt() override;
  // Returns the molecule whatever Copy answers, so call Copy directly where a failure must be
  // noticed. This operator would hide those of the base class, which the using declaration after
  // it brings back.
  XqMolTmplt& operator=(const XqMolTmplt& other) {
    if (this != &other) Copy(other);
    return *this;
  }
  using XqMolBase::operator=;

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  using XqMolBase::CreateCopy;
  XqMolBase* CreateCopy() override;
  bool Copy(const XqMolBase& source) override;
  unsigned CountAtoms() const override;
  unsigned CountBonds() const override;
  unsigned Count(unsigned kind) const override;
  bool IsValid() const override;
  bool SetEnergy(double energy) override;
  // The energy field is a float, so the double overload loses precision too: 1234.56789 is kept as
  // about 1234.56787.
  bool SetEnergy(float energy) override;
  bool SetTitle(const std::string& title) override;
  bool SetTitle(const char* title) override;
  bool SetCoords(const double* xyz) override;
  bool SetCoords(const float* xyz) override;
  bool SetCoords(const XqAtomBase* atom, const double* xyz) override;
  bool SetCoords(const XqAtomBase* atom, const float* xyz) override;
  double GetEnergy() const override;
  unsigned GetAtomIndexLimit() const override;
  unsigned GetBondIndexLimit() const override;
  const char* GetTitle() const override;
  XqAtomBase* GetAtom(const XqAtomPred& pred) const override;
  XqBondBase* GetBond(const XqAtomBase* a, const XqAtomBase* b) const override;
  XqBondBase* GetBond(const XqBondPred& pred) const override;
  bool GetCoords(double* xyz) const override;
  bool GetCoords(float* xyz) const override;
  bool GetCoords(const XqAtomBase* atom, double* xyz) const override;
  bool GetCoords(const XqAtomBase* atom, float* xyz) const override;
  XqAtomBase* NewAtom(const XqAtomBase& source) override;
  XqAtomBase* NewAtom(unsigned atomicNum) override;
  XqBondBase* NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) override;
  bool DeleteAtom(XqAtomBase* atom) override;
  bool DeleteBond(XqBondBase* bond) override;
  bool IsDeleted(const XqBondBase* bond) const override;
  bool IsDeleted(const XqAtomBase* atom) const override;
  bool PurgeDeleted() override;
  bool OrderAtoms(const std::vector<XqAtomBase*>& order) override;
  bool OrderBonds(const std::vector<XqBondBase*>& order) override;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const override;
  XqAtomIterBase* GetAtoms() const override;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const override;
  XqBondIterBase* GetBonds() const override;
  bool SetDimension(unsigned dim) override;
  unsigned GetDimension() const override;
  bool HasStateFlag(unsigned mask) const override;
  bool SetStateFlag(unsigned mask, bool on) override;
  void ClearStateFlags() override;
  bool GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>& sequence) const override;
  bool GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const override;

  MolImpl& Record() { return m_rec; }
  const MolImpl& Record() const { return m_rec; }

 private:
  // XqMolBaseImpl has no default constructor, so each constructor must initialise the record with
  // the molecule as its owner. Members are destroyed before the base class, so the owner's
  // XqMolBase part still exists while the record is torn down.
  MolImpl m_rec;
};

using XqGraphAtom = XqAtomTmplt<XqAtomBaseImpl>;
using XqGraphBond = XqBondTmplt<XqBondBaseImpl>;
using XqGraphMolImpl = XqMolTmplt<XqMolBaseImpl, XqGraphAtom, XqGraphBond>;

// Keeps including files from instantiating these three classes themselves. One source file that
// sees the member definitions must hold the matching explicit instantiations, and a new record
// type needs its own.
extern template class XqAtomTmplt<XqAtomBaseImpl>;
extern template class XqBondTmplt<XqBondBaseImpl>;
extern template class XqMolTmplt<XqMolBaseImpl, XqGraphAtom, XqGraphBond>;

}  // namespace XqChem

#endif  // XQCHEM_XQGRAPHMOL_H
