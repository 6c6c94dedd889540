// Multi-conformer molecule and conformer interfaces.
//
// A multi-conformer molecule is one graph with any number of conformers; the
// coordinate, energy and dimension operations act on its active conformer. A
// conformer is itself a molecule: the parent's graph seen with its own
// coordinates.
#ifndef XQCHEM_XQMCMOLBASE_H
#define XQCHEM_XQMCMOLBASE_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Forward declarations are enough here because both types appear only by reference in the
// signatures below. Code that builds or inspects a transform needs their full definitions.
class XqTransBase;
class XqTransformList;

// Only declared in general form: a type is complete only for float and 3, through the
// specialisations below. Other arguments can be named, but not derived from or called through.
template <class T, unsigned D>
class XqMCMolBaseT;
template <class T, unsigned D>
class XqConfBaseT;

using XqMCMolBase = XqMCMolBaseT<float, 3>;
using XqConfBase = XqConfBaseT<float, 3>;

// Four atoms and the torsion angle a-b-c-d in radians.
struct XqConfTorsion {
  // All four atoms start null, so they must be filled in before the record describes a torsion.
  XqAtomBase* a = nullptr;
  XqAtomBase* b = nullptr;
  XqAtomBase* c = nullptr;
  XqAtomBase* d = nullptr;
  double angle = 0.0;
};

template <>
class XqMCMolBaseT<float, 3> : public XqMolBase {
 public:
  XqMCMolBaseT() = default;
  // No data members are declared here, so this copies only the base part; conformers are the
  // implementing class's responsibility.
  XqMCMolBaseT(const XqMCMolBaseT& other) = default;
  ~XqMCMolBaseT() override;

  bool IsTypeId(int id) const override;
  using XqMolBase::CreateCopy;
  // Chosen when the molecule expression is non-const, and it flattens to a graph molecule. To keep
  // the conformers, call CreateCopy through a const reference or pointer.
  XqMolBase* CreateCopy() override;
  bool Compress() override;
  bool UnCompress() override;
  bool IsValid() const override;
  using XqMolBase::IsDeleted;

  // Generic-data level copy: a multi-conformer molecule with its conformers.
  XqMCMolBaseT* CreateCopy() const override = 0;
  // Overloads are picked by static type: a multi-conformer source held as XqMolBase& arrives here,
  // not in the overload below. Assignment through XqMolBase::operator= also passes its source in
  // that form.
  bool Copy(const XqMolBase& source) override = 0;
  virtual bool Copy(const XqMCMolBaseT& source) = 0;
  virtual bool SetActiveConf(XqConfBase* conf) = 0;
  virtual XqConfBase* GetActiveConf() const = 0;
  virtual bool PushActiveConf(XqConfBase* conf) = 0;
  virtual XqConfBase* PopActiveConf() = 0;
  virtual unsigned GetConfIndexLimit() const = 0;
  virtual XqConfBase* NewConf(const XqConfBase& conf, const XqTransformList& transforms) = 0;
  virtual XqConfBase* NewConf(const XqConfBase& conf, const std::vector<XqConfTorsion>& torsions) = 0;
  virtual XqConfBase* NewConf(const XqConfBase& conf) = 0;
  // A conformer is also an XqMolBase, so one passed through a base reference selects this overload
  // instead of the conformer one.
  virtual XqConfBase* NewConf(const XqMolBase& mol) = 0;
  // The array carries no length, so the caller must size it correctly. A bare nullptr is ambiguous
  // between the double and float forms.
  virtual XqConfBase* NewConf(const double* xyz) = 0;
  virtual XqConfBase* NewConf(const float* xyz) = 0;
  virtual XqConfBase* NewConf() = 0;
  virtual unsigned CountConfs() const = 0;
  virtual bool ReplaceConf(XqConfBase* a, XqConfBase* b) = 0;
  virtual XqConfBase* GetConf(const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const = 0;
  virtual void DeleteConfs() = 0;
  virtual bool DeleteConf(XqConfBase* conf) = 0;
  // Declaring this name would hide the inherited atom and bond tests; the using-declaration above
  // keeps all three callable.
  virtual bool IsDeleted(const XqConfBase* conf) const = 0;
  virtual bool PurgeDeletedConfs() = 0;
  virtual bool OrderConfs(const std::vector<XqConfBase*>& order) = 0;
  virtual XqSystem::XqIterBase<XqConfBase>* GetConfs(
      const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const = 0;
  virtual XqSystem::XqIterBase<XqConfBase>* GetConfs() const = 0;
  virtual void ClearMolData() = 0;
  virtual void ClearData() = 0;
  virtual void ResetConfs() = 0;
};

template <>
class XqConfBaseT<float, 3> : public XqMolBase {
 public:
  XqConfBaseT() = default;
  XqConfBaseT(const XqConfBaseT& other) = default;
  ~XqConfBaseT() override;

  bool IsTypeId(int id) const override;
  using XqMolBase::CreateCopy;
  XqMolBase* CreateCopy() override;
  using XqMolBase::IsDeleted;

  // Generic-data level copy: an orphan conformer owned by the caller.
  XqConfBaseT* CreateCopy() const override = 0;
  virtual bool Copy(const XqConfBaseT& conf) = 0;
  bool Copy(const XqMolBase& mol) override = 0;
  virtual void AddAtomCoords(const XqAtomBase* src, const XqAtomBase* dst) = 0;
  virtual void ReserveAtoms(const XqAtomBase* atom) = 0;
  virtual void NotifyNewBond(XqBondBase* bond) = 0;
  virtual bool NotifyDeleteAtom(XqAtomBase* atom) = 0;
  virtual bool NotifyDeleteBond(XqBondBase* bond) = 0;
  virtual void SetMCMol(XqMCMolBase* mol) = 0;
  virtual XqMCMolBase* GetMCMol() const = 0;
  virtual void SetIndex(unsigned index) = 0;
  virtual unsigned GetIndex() const = 0;
  virtual float* GetCoordsPtr() const = 0;
  // Takes no argument because it asks about the conformer itself; the inherited overloads ask
  // about an atom or bond.
  virtual bool IsDeleted() const = 0;
  virtual void MarkDeleted() = 0;
  virtual double GetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                            const XqAtomBase* d) const = 0;
  // Takes the record by non-const reference, so a const XqConfTorsion cannot be passed, unlike in
  // SetTorsion.
  virtual double GetTorsion(XqConfTorsion& torsion) const = 0;
  virtual bool SetTorsion(const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c,
                          const XqAtomBase* d, double angle) = 0;
  virtual bool SetTorsion(const XqConfTorsion& torsion) = 0;
  virtual const XqTransformList& GetSharedList() const = 0;
  virtual bool Transform(const XqTransBase& transform) = 0;
  virtual void Transform(const XqTransformList& transforms) = 0;
  virtual bool HasTitle() const = 0;
  virtual bool OrderAtomCoords(const unsigned* oldIndices) = 0;
};

// Accepts conformers that are not marked deleted.
template <class T, unsigned D>
class NotDeletedConf : public XqSystem::XqUnaryPredicate<XqConfBaseT<T, D>> {
 public:
  // Takes a reference, so a null conformer pointer must be filtered out before the test.
  bool operator()(const XqConfBaseT<T, D>& conf) const override { return !conf.IsDeleted(); }
  // The predicate has no state, so a default-constructed object is equivalent to a copy.
  NotDeletedConf* CreateCopy() const override {
    return new NotDeletedConf<T, D>();
  }
};

// Tag of conformer titles: the id of the name "XqConfTitle".
const char* XqConfTitleTagName();
// The id comes from a call, not from the fixed XqMolTag enum, so it cannot serve as a case label.
unsigned XqGetConfTitleTag();

}  // namespace XqChem

#endif  // XQCHEM_XQMCMOLBASE_H
