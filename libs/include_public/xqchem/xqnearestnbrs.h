// Atoms within a distance of a point, of an atom or of the atoms of another
// molecule, and the close pairs of one molecule.
#ifndef XQCHEM_XQNEARESTNBRS_H
#define XQCHEM_XQNEARESTNBRS_H

#include <memory>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

// One neighbour relation: the atom found and the atom asked about (null for
// a query by point); for close pairs the two atoms of the pair.
struct XqNbrs {
  XqAtomBase* first = nullptr;
  XqAtomBase* second = nullptr;
  double distance2 = 0.0;
};

using XqNbrsIter = XqSystem::XqIterBase<XqNbrs>;

// One search strategy over a fixed molecule; queries return new iterators
// that the caller owns.
class XqNearestNbrsImpl {
 public:
  explicit XqNearestNbrsImpl(double maxdist2) : m_maxdist2(maxdist2) {}
  virtual ~XqNearestNbrsImpl() = default;
  virtual XqNbrsIter* GetNbrs(const float* xyz) = 0;
  virtual XqNbrsIter* GetNbrs(const XqAtomBase& atom) = 0;
  virtual XqNbrsIter* GetNbrs(const XqMolBase& mol) = 0;

 protected:
  double m_maxdist2;
};

// Method 0 chooses by size: all against all up to 12 atoms (1), a sweep
// over z up to 100 (2), a spatial hash above (3, and any other value).
class XqNearestNbrs {
 public:
  XqNearestNbrs(const XqMolBase& mol, double maxdist, unsigned method = 0);
  ~XqNearestNbrs();
  XqNearestNbrs(const XqNearestNbrs&) = delete;
  XqNearestNbrs& operator=(const XqNearestNbrs&) = delete;

  XqNbrsIter* GetNbrs(const float* xyz) { return m_impl->GetNbrs(xyz); }
  XqNbrsIter* GetNbrs(const XqAtomBase& atom) { return m_impl->GetNbrs(atom); }
  XqNbrsIter* GetNbrs(const XqMolBase& mol) { return m_impl->GetNbrs(mol); }

 private:
  std::unique_ptr<XqNearestNbrsImpl> m_impl;
};

// The method code that method 0 stands for with n atoms.
unsigned XqNearestNbrsMethodFor(unsigned atomCount);

// Neighbours in a of every atom of b.
XqNbrsIter* XqGetNearestNbrs(const XqMolBase& a, const XqMolBase& b, double maxdist,
                             unsigned method = 0);
// Every pair of atoms closer than maxdist, each pair once; null when the
// molecule has no coordinates. The other forms take the coordinates (three
// per atom index) from the caller.
XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, double maxdist, unsigned method = 0);
XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, const float* coords, double maxdist,
                          unsigned method = 0);
XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, const double* coords, double maxdist,
                          unsigned method = 0);

}  // namespace XqChem

#endif  // XQCHEM_XQNEARESTNBRS_H
