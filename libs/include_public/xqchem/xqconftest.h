// Conformer identity tests: does the next record of a file describe another
// conformation of the molecule being read, and how is it added?
#ifndef XQCHEM_XQCONFTEST_H
#define XQCHEM_XQCONFTEST_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

class XqConfTestBase {
 public:
  virtual ~XqConfTestBase();
  // Whether the candidate is another conformer of the molecule.
  virtual bool CompareMols(XqMolBase& mol, XqMolBase& candidate) = 0;
  // Adds the candidate: the first content of an empty molecule, else a new
  // conformer. False for a candidate without atoms.
  virtual bool CombineMols(XqMCMolBase& mol, XqMolBase& candidate);
  virtual XqConfTestBase* CreateCopy() const = 0;
};

// Never joins records: every record is a molecule of its own.
class XqDefaultConfTest : public XqConfTestBase {
 public:
  bool CompareMols(XqMolBase& mol, XqMolBase& candidate) override;
  XqConfTestBase* CreateCopy() const override;
};

// Same graph once the stereo of the candidate is normalised; optionally the
// titles must be equal too.
class XqIsomericConfTest : public XqConfTestBase {
 public:
  explicit XqIsomericConfTest(bool compareTitles = false) : m_compareTitles(compareTitles) {}
  bool CompareMols(XqMolBase& mol, XqMolBase& candidate) override;
  XqConfTestBase* CreateCopy() const override;

 private:
  bool m_compareTitles;
};

// Same graph and same stereo; optionally the titles must be equal too.
class XqStereoConfTest : public XqConfTestBase {
 public:
  explicit XqStereoConfTest(bool compareTitles = false) : m_compareTitles(compareTitles) {}
  bool CompareMols(XqMolBase& mol, XqMolBase& candidate) override;
  XqConfTestBase* CreateCopy() const override;

 private:
  bool m_compareTitles;
};

// Same canonical SMILES once the candidate's stereo is normalised.
class XqCanonicalConfTest : public XqConfTestBase {
 public:
  bool CompareMols(XqMolBase& mol, XqMolBase& candidate) override;
  XqConfTestBase* CreateCopy() const override;
};

// Re-expresses stereo (from coordinates where present) against canonical
// reference neighbours.
void XqNormalizeStereo(XqMolBase& mol);
bool XqCompareAtoms(XqAtomBase& a, XqAtomBase& b, bool stereo);
bool XqCompareBonds(XqBondBase& a, XqBondBase& b, bool stereo);
bool XqCompareMolGraphs(XqMolBase& a, XqMolBase& b, bool stereo);

}  // namespace XqChem

#endif  // XQCHEM_XQCONFTEST_H
