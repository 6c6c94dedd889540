// The packed molecule: a graph molecule that can drop its graph and keep
// only the molecule's binary record ("xqb"), rebuilding the graph from it on
// demand. Compress packs, UnCompress expands; every other operation works on
// the expanded graph and expands a packed molecule first. The generic data
// stays on the molecule in both forms.
#ifndef XQCHEM_XQPACKEDMOL_H
#define XQCHEM_XQPACKEDMOL_H

#include <string>

#include "xqchem/xqgraphmol.h"

namespace XqSystem {
class XqBinaryIOHandler;
}

namespace XqChem {

// The packed molecule's record: the modified mark, the owning molecule, the
// expanded graph (null while packed) and the packed bytes (one "XqMolBase"
// record; empty until the first Compress that writes).
class XqMolBaseDBImpl {
 public:
  explicit XqMolBaseDBImpl(XqMolBase* owner) : owner(owner) {}
  ~XqMolBaseDBImpl() { delete expanded; }
  XqMolBaseDBImpl(const XqMolBaseDBImpl&) = delete;
  XqMolBaseDBImpl& operator=(const XqMolBaseDBImpl&) = delete;

  bool modified = false;
  XqMolBase* owner;
  XqMolBaseImpl* expanded = nullptr;
  std::string packed;
};

// The process-wide handler of the packed molecules (the standard
// registration with compressed multi-conformer records), made once.
XqSystem::XqBinaryIOHandler& XqPackedMolHandler();

template <>
class XqMolTmplt<XqMolBaseDBImpl, XqGraphAtom, XqGraphBond> : public XqMolBase {
 public:
  XqMolTmplt();
  // The same form as the source: a packed source gives a packed copy.
  XqMolTmplt(const XqMolTmplt& other);
  // A modified, expanded molecule holding a copy of the source.
  explicit XqMolTmplt(const XqMolBase& other);
  ~XqMolTmplt() override;
  XqMolTmplt& operator=(const XqMolTmplt& other) {
    if (this != &other) Copy(other);
    return *this;
  }
  using XqMolBase::operator=;

  // Writes the record when the molecule changed (or was never packed) and
  // drops the graph. False, with the molecule left expanded and unchanged,
  // when the record cannot be written.
  bool Compress() override;
  // Rebuilds the graph from the record. False, with the modified mark set,
  // when the record does not read cleanly.
  bool UnCompress() override;
  bool IsPacked() const { return m_rec.expanded == nullptr; }
  bool IsModified() const { return m_rec.modified; }
  const std::string& GetPackedBytes() const { return m_rec.packed; }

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
  // The expanded graph, made from the record first when the molecule is
  // packed (reading operations of a packed molecule expand it too).
  XqMolBaseImpl& Graph() const;
  // Atoms and bonds handed out may be changed through their own
  // interfaces, which the molecule cannot see: handing one out marks the
  // molecule modified so that the next Compress writes the record again.
  void MarkHandedOut() const { m_mutable().modified = true; }
  XqMolBaseDBImpl& m_mutable() const { return const_cast<XqMolBaseDBImpl&>(m_rec); }

  XqMolBaseDBImpl m_rec;
};

using XqPackedMol = XqMolTmplt<XqMolBaseDBImpl, XqGraphAtom, XqGraphBond>;

}  // namespace XqChem

#endif  // XQCHEM_XQPACKEDMOL_H
