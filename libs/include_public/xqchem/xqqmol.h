// The query molecule implementation: query atoms and bonds over the graph
// records, each owning its expression and remembering its source object.
#ifndef XQCHEM_XQQMOL_H
#define XQCHEM_XQQMOL_H

#include "xqchem/xqqmolbase.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

template <class Impl>
class XqQAtomTmplt : public XqQAtomBase {
 public:
  XqQAtomTmplt(XqMolBase* parent, unsigned index);
  // A copy of source (record and generic data) without expression.
  XqQAtomTmplt(XqMolBase* parent, const XqAtomBase& source);
  XqQAtomTmplt(const XqQAtomTmplt& other);
  XqQAtomTmplt& operator=(const XqQAtomTmplt&) = delete;
  ~XqQAtomTmplt() override;

  XQ_POOLED_OBJECT(XqQAtomTmplt)

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqAtomBase& source) override;

  bool SetExpr(const XqExprBase& e) override;
  bool SetExpr(const XqExprBase* e) override;
  XqExprBase* GetExpr() const override { return m_expr; }

  XqAtomBase* GetSourceAtom() const override { return m_source; }
  XqQAtomIterBase* GetQAtoms(const XqAtomPred& pred) const override;
  XqQAtomIterBase* GetQAtoms() const override;
  XqQBondIterBase* GetQBonds(const XqBondPred& pred) const override;
  XqQBondIterBase* GetQBonds() const override;

 private:
  XqExprBase* m_expr = nullptr;
  XqAtomBase* m_source = nullptr;
};

template <class Impl>
class XqQBondTmplt : public XqQBondBase {
 public:
  XqQBondTmplt(XqMolBase* parent, unsigned index, XqAtomBase* begin, XqAtomBase* end);
  XqQBondTmplt(const XqQBondTmplt& other);
  XqQBondTmplt& operator=(const XqQBondTmplt&) = delete;
  ~XqQBondTmplt() override;

  XQ_POOLED_OBJECT(XqQBondTmplt)

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqBondBase& source) override;

  bool SetExpr(const XqExprBase& e) override;
  bool SetExpr(const XqExprBase* e) override;
  XqExprBase* GetExpr() const override { return m_expr; }

  XqBondBase* GetSourceBond() const override { return m_source; }

 private:
  XqExprBase* m_expr = nullptr;
  XqBondBase* m_source = nullptr;
};

template <class MolImpl, class AtomT, class BondT>
class XqQMolTmplt : public XqQMolBase {
 public:
  XqQMolTmplt() = default;
  // A copy of any molecule without expressions.
  explicit XqQMolTmplt(const XqMolBase& other);
  // A copy with expressions (a molecule that is no query gives none).
  explicit XqQMolTmplt(const XqQMolBase& other);
  XqQMolTmplt(const XqQMolTmplt& other);
  XqQMolTmplt& operator=(const XqQMolTmplt& other) {
    if (this != &other) Init(other);
    return *this;
  }
  using XqMolBase::operator=;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  // The generic-data level copy keeps the expressions.
  XqSystem::XqBase* CreateCopy() const override;
  using XqGraphMolImpl::CreateCopy;

  XqAtomBase* NewAtom(const XqAtomBase& source) override;
  XqAtomBase* NewAtom(unsigned atomicNum) override;
  XqBondBase* NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) override;

  XqQMolBase* CreateQueryCopy() const override;
  bool Init(const XqQMolBase& other) override;
  bool ReservedQuery(const void*) override { return false; }
  XqQAtomIterBase* GetQAtoms(const XqAtomPred& pred) const override;
  XqQAtomIterBase* GetQAtoms() const override;
  XqQBondIterBase* GetQBonds(const XqBondPred& pred) const override;
  XqQBondIterBase* GetQBonds() const override;

  // Copies the expressions of other's atoms and bonds onto this molecule's,
  // pairing both in iteration order; answers IsValid.
  bool CopyExpressions(const XqMolBase& other);
};

using XqQAtom = XqQAtomTmplt<XqAtomBaseImpl>;
using XqQBond = XqQBondTmplt<XqBondBaseImpl>;
using XqGraphQMol = XqQMolTmplt<XqMolBaseImpl, XqQAtom, XqQBond>;

extern template class XqQAtomTmplt<XqAtomBaseImpl>;
extern template class XqQBondTmplt<XqBondBaseImpl>;
extern template class XqQMolTmplt<XqMolBaseImpl, XqQAtom, XqQBond>;

}  // namespace XqChem

#endif  // XQCHEM_XQQMOL_H
