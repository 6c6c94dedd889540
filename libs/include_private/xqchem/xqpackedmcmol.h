// The packed multi-conformer molecule: a multi-conformer molecule that can
// drop its graph, its conformers and its generic data and keep only one
// binary record of the whole molecule, rebuilding everything from it on
// demand. Compress packs, UnCompress expands; every other operation works on
// the expanded molecule and expands a packed one first.
#ifndef XQCHEM_XQPACKEDMCMOL_H
#define XQCHEM_XQPACKEDMCMOL_H

#include <string>

#include "xqchem/xqmcmol.h"

namespace XqChem {

template <class T, unsigned D, class MolImpl, class AtomT, class BondT, class MCImpl, class ConfT>
class XqDBMCMolTmplt;

template <>
class XqDBMCMolTmplt<float, 3, XqMolBaseImpl, XqGraphAtom, XqGraphBond, XqMCMolImpl<float, 3>,
                     XqConfCart>
    final : public XqMCMolImplT {
 public:
  // Every new molecule is expanded and modified.
  XqDBMCMolTmplt();
  // An empty molecule taking over the object's generic data.
  explicit XqDBMCMolTmplt(const XqSystem::XqBase& data);
  explicit XqDBMCMolTmplt(const XqMolBase& mol);
  explicit XqDBMCMolTmplt(const XqMCMolBase& mol);
  // The same form as the source: a packed source gives a packed copy.
  XqDBMCMolTmplt(const XqDBMCMolTmplt& other);
  ~XqDBMCMolTmplt() override = default;
  XqDBMCMolTmplt& operator=(const XqDBMCMolTmplt& other) {
    if (this != &other) Copy(static_cast<const XqMCMolBase&>(other));
    return *this;
  }
  using XqMolBase::operator=;

  // Writes the record when the molecule changed (or was never packed) and
  // drops the graph, the conformers and the generic data. False, with the
  // molecule left expanded and unchanged, when the record cannot be written.
  bool Compress() override;
  // Rebuilds the molecule from the record. False, with the modified mark
  // set and what was read kept, when the record does not read cleanly.
  bool UnCompress() override;
  bool IsPacked() const { return m_packed; }
  bool IsModified() const { return m_modified; }
  const std::string& GetPackedBytes() const { return m_bytes; }

  // XqMCMolBase
  XqMCMolBase* CreateCopy() const override;
  using XqMCMolImplT::CreateCopy;
  bool Copy(const XqMolBase& source) override;
  bool Copy(const XqMCMolBase& source) override;
  bool SetActiveConf(XqConfBase* conf) override;
  XqConfBase* GetActiveConf() const override;
  bool PushActiveConf(XqConfBase* conf) override;
  XqConfBase* PopActiveConf() override;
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
  // Expands a packed molecule (reading operations of a packed molecule
  // expand it too).
  void Expand() const {
    if (m_packed) const_cast<XqDBMCMolTmplt*>(this)->UnCompress();
  }
  // Expands and sets the modified mark: the molecule is about to change.
  void Touch() {
    Expand();
    m_modified = true;
  }
  // Atoms and bonds handed out may be changed through their own
  // interfaces, which the molecule cannot see: handing one out marks the
  // molecule so that the next Compress writes the record again.
  void MarkHandedOut() const { const_cast<XqDBMCMolTmplt*>(this)->m_modified = true; }
  // Drops the graph, the conformers and the generic data.
  void DropRecords();

  bool m_modified = false;
  bool m_packed = false;
  std::string m_bytes;
};

using XqPackedMCMol = XqDBMCMolTmplt<float, 3, XqMolBaseImpl, XqGraphAtom, XqGraphBond,
                                     XqMCMolImpl<float, 3>, XqConfCart>;

}  // namespace XqChem

#endif  // XQCHEM_XQPACKEDMCMOL_H
