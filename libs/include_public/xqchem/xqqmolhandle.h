// The query molecule factory and the value handle that owns one query
// molecule, with the merge operators on handles.
#ifndef XQCHEM_XQQMOLHANDLE_H
#define XQCHEM_XQQMOLHANDLE_H

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqqmolbase.h"

namespace XqChem {

// Implementation types of the query factory.
namespace XqQMolImplType {
enum : unsigned { Query = 1 };
}

// A new query molecule (any type but 1 warns and gives type 1): empty, a
// copy of a query molecule with its expressions, or built from an ordinary
// molecule without expressions.
XqQMolBase* XqCreateQMolBase(unsigned type);
XqQMolBase* XqCreateQMolBase(const XqQMolBase& source, unsigned type);
XqQMolBase* XqCreateQMolBase(const XqMolBase& source, unsigned type);

// Owns one query molecule. Copies of the handle and of query molecules keep
// the expressions; handles and molecules of the other families are copied
// into the held query molecule, which stays.
class XqQMol {
 public:
  explicit XqQMol(unsigned type = XqQMolImplType::Query);
  XqQMol(const XqQMol& other);
  explicit XqQMol(const XqQMolBase& mol);
  XqQMol(const XqQMol& other, unsigned type);
  XqQMol(const XqGraphMol& other, unsigned type);
  XqQMol(const XqQMolBase& mol, unsigned type);
  XqQMol(const XqMolBase& mol, unsigned type);
  ~XqQMol();

  XqQMol& operator=(const XqQMol& other);
  XqQMol& operator=(const XqQMolBase& mol);
  XqQMol& operator=(const XqGraphMol& other);
  XqQMol& operator=(const XqMol& other);
  XqQMol& operator=(const XqMolBase& mol);

  XqQMolBase& operator*() { return *m_mol; }
  const XqQMolBase& operator*() const { return *m_mol; }
  XqQMolBase* operator->() { return m_mol; }
  const XqQMolBase* operator->() const { return m_mol; }
  operator XqQMolBase&() { return *m_mol; }
  operator const XqQMolBase&() const { return *m_mol; }
  XqQMolBase* Get() const { return m_mol; }

 private:
  XqQMolBase* m_mol;
};

// Appends src to the query molecule dst owns (titles joined by "_"), the
// expressions following their atoms and bonds; src may be dst.
XqQMol& operator+=(XqQMol& dst, const XqQMol& src);
XqQMol& operator+=(XqQMol& dst, const XqQMolBase& src);

}  // namespace XqChem

#endif  // XQCHEM_XQQMOLHANDLE_H
