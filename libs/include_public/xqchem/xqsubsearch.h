// The substructure search object: one pattern (a query molecule), prepared
// once, matched onto any number of target molecules.
#ifndef XQCHEM_XQSUBSEARCH_H
#define XQCHEM_XQSUBSEARCH_H

#include "xqchem/xqmatch.h"
#include "xqchem/xqqmolbase.h"

namespace XqChem {

class XqSubSearchImpl;

class XqSubSearch {
 public:
  // The default number of matches Match collects.
  static constexpr unsigned DefaultMatchLimit = 1024;

  XqSubSearch();
  // From SMARTS text; the second word has no effect.
  explicit XqSubSearch(const char* smarts, unsigned unused = 0);
  XqSubSearch(const XqMolBase& mol, unsigned atomFlags, unsigned bondFlags);
  explicit XqSubSearch(const XqQMolBase& query);
  XqSubSearch(const XqSubSearch& other);
  XqSubSearch& operator=(const XqSubSearch& other);
  ~XqSubSearch();

  bool Init(const char* smarts, unsigned unused = 0);
  bool Init(const XqQMolBase& query);
  bool Init(const XqMolBase& mol, unsigned atomFlags, unsigned bondFlags);
  bool IsValid() const;

  // All matches (unique sets of target atoms only, when unique): a new
  // iterator owning the matches; null for a target without atoms.
  XqSystem::XqIterBase<XqMatchBase>* Match(const XqMolBase& target, bool unique = false) const;
  bool SingleMatch(const XqMolBase& target) const;
  // Is there a match that places the pattern's first atom on atom?
  bool AtomMatch(const XqAtomBase* atom) const;

  // A query target is not supported: each of these ends the process with a
  // fatal message. They exist so that a query never binds silently to the
  // molecule forms.
  [[noreturn]] XqSystem::XqIterBase<XqMatchBase>* Match(const XqQMolBase& target,
                                                         bool unique = false) const;
  [[noreturn]] bool SingleMatch(const XqQMolBase& target) const;
  [[noreturn]] bool AtomMatch(const XqQAtomBase* atom) const;

  const XqQMolBase& GetPattern() const;
  unsigned GetMatchLimit() const;
  // 0 lifts the limit; always true.
  bool SetMatchLimit(unsigned limit);

  // Pins a pattern atom (bond) to a target atom (bond) for Match and
  // SingleMatch.
  bool AddConstraint(const XqMatchPair<XqAtomBase>& pair);
  bool AddConstraint(const XqMatchPair<XqBondBase>& pair);
  void ClearConstraints();

 private:
  XqSubSearchImpl* m_impl;
};

// The total number of atom pairs over all matches of search on mol.
unsigned XqCountMatchedAtomPairs(const XqMolBase& mol, const XqSubSearch& search);

}  // namespace XqChem

#endif  // XQCHEM_XQSUBSEARCH_H
