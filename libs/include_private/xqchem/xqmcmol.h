// The multi-conformer molecule and its Cartesian conformers.
#ifndef XQCHEM_XQMCMOL_H
#define XQCHEM_XQMCMOL_H

#include <deque>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmcmolbase.h"

namespace XqChem {

// Conformer part of a multi-conformer molecule.
template <class T, unsigned D>
struct XqMCMolImpl {
  // With no default constructor, whoever holds this record has to name the owner. A plain copy of
  // the record would carry over the old owner and the same conformer pointers.
  explicit XqMCMolImpl(XqMCMolBaseT<T, D>* owner) : owner(owner) {}
  XqMCMolBaseT<T, D>* owner;
  // Growing the vector moves the pointers, not the conformers, so conformer addresses stay valid.
  // Destroying the vector frees none of them.
  std::vector<XqConfBaseT<T, D>*> confs;
  // Kept apart from confs.size(), since an index and a position in confs need not be the same
  // number.
  unsigned nextConfIndex = 0;
  // These are plain pointers too, so a conformer has to be taken out of this deque before it is
  // destroyed, or the active conformer would be a dangling pointer.
  std::deque<XqConfBaseT<T, D>*> active;  // front is the active conformer
  int deletedCount = 0;
};

// Record of a Cartesian conformer.
template <class T, unsigned D>
struct XqConfCartImpl {
  XqMCMolBaseT<T, D>* parent = nullptr;
  // The conformer this record belongs to, as its base type. It must differ between any two
  // records, so it cannot be copied along with the other fields.
  XqConfBaseT<T, D>* self = nullptr;
  unsigned index = 0;
  // A raw block that the record does not free by itself. Copying the pointer would leave two
  // conformers writing to the same coordinates.
  T* coords = nullptr;
  unsigned capacity = 0;
  bool deleted = false;
  // Single precision, although the interface also takes and returns double: 16777217.0 stored here
  // reads back as 16777216.0.
  float energy = 0.0f;
  // A run-time value, separate from the template parameter D, which fixes the type at compile
  // time.
  unsigned dimension = 0;
};

// Declared without a body, so an argument list that matches no specialisation fails to compile as
// an incomplete type.
template <class T, unsigned D, class Impl>
class XqConfTmplt;

// A conformer is also an XqMolBase and can be passed where a molecule is expected. It holds no
// atoms or bonds of its own, just the record with coordinates and a pointer to the parent, so
// questions about the graph depend on that parent.
template <>
class XqConfTmplt<float, 3, XqConfCartImpl<float, 3>> : public XqConfBase {
 public:
  explicit XqConfTmplt(XqMCMolBase* parent);
  XqConfTmplt(XqMCMolBase* parent, const float* xyz);
  // The coordinates are kept as float, so double input loses precision. As with the float
  // overload, the pointer carries no length and the caller must supply enough values.
  XqConfTmplt(XqMCMolBase* parent, const double* xyz);
  // Chosen by the static type of the argument: a conformer seen through an XqMolBase reference
  // goes to the XqMolBase constructor below instead.
  XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source);
  XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source,
              const std::vector<XqConfTorsion>& torsions);
  XqConfTmplt(XqMCMolBase* parent, const XqConfBase& source, const XqTransformList& transforms);
  XqConfTmplt(XqMCMolBase* parent, const XqMolBase& mol);
  // Written out because a memberwise copy would share the coords block and leave self pointing at
  // the other conformer.
  XqConfTmplt(const XqConfTmplt& other);
  ~XqConfTmplt() override;
  // Memberwise assignment would lose this conformer's own block and share the other's, so
  // assigning one conformer to another does not compile. Copy is the call for that.
  XqConfTmplt& operator=(const XqConfTmplt&) = delete;
  using XqMolBase::operator=;

  // XqConfBase
  XqConfBase* CreateCopy() const override;
  // Together with the XqMolBase overload below, picked by static type. Both are declared in this
  // class, so neither hides the other.
  bool Copy(const XqConfBase& conf) override;
  void AddAtomCoords(const XqAtomBase* src, const XqAtomBase* dst) override;
  void ReserveAtoms(const XqAtomBase* atom) override;
  void NotifyNewBond(XqBondBase* bond) override;
  bool NotifyDeleteAtom(XqAtomBase* atom) override;
  bool NotifyDeleteBond(XqBondBase* bond) override;
  void SetMCMol(XqMCMolBase* mol) override;
  XqMCMolBase* GetMCMol() const override;
  void SetIndex(unsigned index) override;
  unsigned GetIndex() const override;
  // The method is const but the pointer is writable, so a const conformer does not protect its
  // coordinates from whoever holds the pointer.
  float* GetCoordsPtr() const override;
  bool IsDeleted() const override;
  void MarkDeleted() override;
  double GetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                    const XqAtomBase* d) const override;
  // The torsion is a non-const reference, so the call may write to it even though the conformer is
  // const. SetTorsion takes the same type as const.
  double GetTorsion(XqConfTorsion& torsion) const override;
  bool SetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                  const XqAtomBase* d, double angle) override;
  bool SetTorsion(const XqConfTorsion& torsion) override;
  const XqTransformList& GetSharedList() const override;
  bool Transform(const XqTransBase& transform) override;
  // Returns nothing, unlike the overload for a single transform, so a caller cannot learn from it
  // whether the list was applied.
  void Transform(const XqTransformList& transforms) override;
  bool HasTitle() const override;
  bool OrderAtomCoords(const unsigned* oldIndices) override;

  // XqMolBase
  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  using XqConfBase::CreateCopy;
  bool Copy(const XqMolBase& mol) override;
  unsigned CountAtoms() const override;
  unsigned CountBonds() const override;
  unsigned Count(unsigned kind) const override;
  bool IsValid() const override;
  bool SetEnergy(double energy) override;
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
  bool SetReaction(bool reaction) override;
  bool IsReaction() const override;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const override;
  XqAtomIterBase* GetAtoms() const override;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const override;
  XqBondIterBase* GetBonds() const override;
  bool SetDimension(unsigned dim) override;
  unsigned GetDimension() const override;
  bool HasStateFlag(unsigned mask) const override;
  bool SetStateFlag(unsigned mask, bool on) override;
  void ClearStateFlags() override;

  // Reads the record without allocating. It is not part of the XqConfBase interface as overridden
  // here, so it is called on the concrete type.
  unsigned GetCapacity() const { return m_rec.capacity; }

 private:
  unsigned Limit() const;
  void Grow();
  void CopyCoordsFrom(const XqMolBase& source, bool sameParent);
  // Held by value, so the record goes with the conformer, but the block behind coords has to be
  // released by the destructor.
  XqConfCartImpl<float, 3> m_rec;
};

using XqConfCart = XqConfTmplt<float, 3, XqConfCartImpl<float, 3>>;

// Declared without a body, like the conformer template; the partial specialisation below supplies
// the class.
template <class T, unsigned D, class MolImpl, class AtomT, class BondT, class MCImpl, class ConfT>
class XqMCMolTmplt;

// Fixes scalar type, dimension, conformer record and conformer class, and leaves the graph's
// storage, atom and bond types open. The conformers in m_conf and the graph in m_rec are thus
// separate parts of one molecule.
template <class MolImpl, class AtomT, class BondT>
class XqMCMolTmplt<float, 3, MolImpl, AtomT, BondT, XqMCMolImpl<float, 3>, XqConfCart>
    : public XqMCMolBase {
 public:
  XqMCMolTmplt();
  // Needed beside the XqMCMolBase constructor, which does not count as a copy constructor. The
  // generated one would copy m_conf with its old owner and its conformer pointers.
  XqMCMolTmplt(const XqMCMolTmplt& other);
  explicit XqMCMolTmplt(const XqMCMolBase& other);
  explicit XqMCMolTmplt(const XqMolBase& other);
  // Empty graph taking over the object's generic data.
  explicit XqMCMolTmplt(const XqSystem::XqBase& data);
  ~XqMCMolTmplt() override;
  XqMCMolTmplt& operator=(const XqMCMolTmplt& other) {
    // The self test keeps a = a from copying a molecule onto itself. The cast names the
    // multi-conformer overload of Copy, and its bool result is dropped, so assignment cannot
    // report a failure.
    if (this != &other) Copy(static_cast<const XqMCMolBase&>(other));
    return *this;
  }
  using XqMolBase::operator=;

  // XqMCMolBase
  XqMCMolBase* CreateCopy() const override;
  using XqMCMolBase::CreateCopy;
  // An XqMCMolBase seen through an XqMolBase reference arrives here, not in the overload below,
  // because the static type decides.
  bool Copy(const XqMolBase& source) override;
  bool Copy(const XqMCMolBase& source) override;
  bool SetActiveConf(XqConfBase* conf) override;
  XqConfBase* GetActiveConf() const override;
  // Works with PopActiveConf on the m_conf.active deque, whose front is active: with A in front,
  // pushing B makes B active and popping it brings A back.
  bool PushActiveConf(XqConfBase* conf) override;
  XqConfBase* PopActiveConf() override;
  // The size for arrays indexed by conformer index, such as the counts of XqSymmetryCount.
  // CountConfs can be too small: if 1 of the conformers 0, 1 and 2 is gone and 2 keeps its index,
  // the count is 2 but the array needs 3 entries.
  unsigned GetConfIndexLimit() const override;
  XqConfBase* NewConf(const XqConfBase& conf, const XqTransformList& transforms) override;
  XqConfBase* NewConf(const XqConfBase& conf, const std::vector<XqConfTorsion>& torsions) override;
  XqConfBase* NewConf(const XqConfBase& conf) override;
  XqConfBase* NewConf(const XqMolBase& mol) override;
  XqConfBase* NewConf(const double* xyz) override;
  XqConfBase* NewConf(const float* xyz) override;
  XqConfBase* NewConf() override;
  unsigned CountConfs() const override;
  bool ReplaceConf(XqConfBase* a, XqConfBase* b) override;
  XqConfBase* GetConf(const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const override;
  void DeleteConfs() override;
  bool DeleteConf(XqConfBase* conf) override;
  // Three IsDeleted overloads take a pointer, so a bare nullptr is ambiguous and has to be cast.
  bool IsDeleted(const XqConfBase* conf) const override;
  bool PurgeDeletedConfs() override;
  bool OrderConfs(const std::vector<XqConfBase*>& order) override;
  XqSystem::XqIterBase<XqConfBase>* GetConfs(
      const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const override;
  XqSystem::XqIterBase<XqConfBase>* GetConfs() const override;
  void ClearMolData() override;
  void ClearData() override;
  void ResetConfs() override;

  // XqMolBase
  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  unsigned CountAtoms() const override;
  unsigned CountBonds() const override;
  unsigned Count(unsigned kind) const override;
  bool IsValid() const override;
  bool SetEnergy(double energy) override;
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

 private:
  XqConfBase* AddConf(XqConfBase* conf);
  void DestroyConfs();
  void CopyConfsFrom(const XqMCMolBase& source);
  void AdoptSingleConf(const XqMolBase& source);
  // Concerns the m_conf.active deque, which can still name a conformer after it has left confs.
  void ForgetActive(const XqConfBase* conf);
  bool Owns(const XqConfBase* conf) const;

  // Mutable, so const methods can change the conformer list and the active deque. A const
  // reference therefore does not promise that concurrent calls merely read.
  mutable XqMCMolImpl<float, 3> m_conf;
  // Declared after m_conf, so it is constructed later and destroyed earlier: nothing run by the
  // destruction of m_conf can rely on the graph.
  MolImpl m_rec;
};

using XqMCMolImplT = XqMCMolTmplt<float, 3, XqMolBaseImpl, XqGraphAtom, XqGraphBond,
                                  XqMCMolImpl<float, 3>, XqConfCart>;
// Files that include this header use an instantiation made elsewhere. The member bodies are not in
// the header, so another combination of arguments needs an explicit instantiation of its own.
extern template class XqMCMolTmplt<float, 3, XqMolBaseImpl, XqGraphAtom, XqGraphBond,
                                   XqMCMolImpl<float, 3>, XqConfCart>;

}  // namespace XqChem

#endif  // XQCHEM_XQMCMOL_H
