// Copying a subset of a molecule into another, and appending molecules.
// Atom and bond maps are arrays indexed by source index (as long as the
// source's index limits); either may be null.
#ifndef XQCHEM_XQMOLCOPY_H
#define XQCHEM_XQMOLCOPY_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

class XqMatchBase;
class XqQMolBase;

// Clears dst and copies the atoms of src that pass the predicate, the bonds
// among them, coordinates, title, reaction flag, dimension, generic data and
// the stereo the subset still supports. Cut bonds are capped by implicit
// hydrogens (adjustHCount) or by dummy atoms (attachDummies). dst and src
// must be different molecules (false otherwise).
bool XqCopySubset(XqMolBase& dst, const XqMolBase& src, const XqAtomPred& atoms,
                  bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
bool XqCopySubset(XqMolBase& dst, const XqMolBase& src, const XqAtomPred& atoms,
                  const XqBondPred& bonds, bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
// The target atoms and bonds of a match, from the molecule that owns them.
bool XqCopySubset(XqMolBase& dst, const XqMatchBase& match, bool adjustHCount = false,
                  bool attachDummies = false, XqAtomBase** atomMap = nullptr,
                  XqBondBase** bondMap = nullptr);
// Multi-conformer forms: the conformers follow.
bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqAtomPred& atoms,
                  bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqAtomPred& atoms,
                  const XqBondPred& bonds, bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
bool XqCopySubset(XqMCMolBase& dst, const XqMCMolBase& src, const XqMatchBase& match,
                  bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
// Query forms: the query expressions follow.
bool XqCopySubset(XqQMolBase& dst, const XqQMolBase& src, const XqAtomPred& atoms,
                  bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
bool XqCopySubset(XqQMolBase& dst, const XqQMolBase& src, const XqAtomPred& atoms,
                  const XqBondPred& bonds, bool adjustHCount = false, bool attachDummies = false,
                  XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);

// Adds all atoms and bonds of src to dst (src may be dst); titles are
// joined with the separator unless it is null.
bool XqAppendMolecule(XqMolBase& dst, const XqMolBase& src, const char* separator,
                      XqAtomBase** atomMap = nullptr, XqBondBase** bondMap = nullptr);
bool XqAppendMolecule(XqMolBase& dst, const XqMolBase& src, XqAtomBase** atomMap = nullptr,
                      XqBondBase** bondMap = nullptr);
XqMolBase& operator+=(XqMolBase& dst, const XqMolBase& src);
XqQMolBase& operator+=(XqQMolBase& dst, const XqQMolBase& src);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLCOPY_H
