// Matches of the substructure search: which target atom and bond each
// pattern atom and bond was placed on.
#ifndef XQCHEM_XQMATCH_H
#define XQCHEM_XQMATCH_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqiter.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// One pattern object and the target object it was placed on.
template <class T>
struct XqMatchPair {
  T* pattern = nullptr;
  T* target = nullptr;
  XqMatchPair() = default;
  XqMatchPair(T* p, T* t) : pattern(p), target(t) {}
};

using XqAtomMatchPair = XqMatchPair<XqAtomBase>;
using XqBondMatchPair = XqMatchPair<XqBondBase>;

// A pair's pattern object.
template <class T>
class MatchConvertP : public XqSystem::XqUnaryFunction<XqMatchPair<T>*, T*, 1, 1> {
 public:
  T* operator()(XqMatchPair<T>* const& pair) const override { return pair->pattern; }
  MatchConvertP* CreateCopy() const override { return new MatchConvertP(*this); }
};

// A pair's target object.
template <class T>
class MatchConvertT : public XqSystem::XqUnaryFunction<XqMatchPair<T>*, T*, 1, 1> {
 public:
  T* operator()(XqMatchPair<T>* const& pair) const override { return pair->target; }
  MatchConvertT* CreateCopy() const override { return new MatchConvertT(*this); }
};

class XqMatchBase {
 public:
  virtual ~XqMatchBase() = default;
  virtual void Clear() = 0;
  virtual unsigned NumAtomPairs() const = 0;
  virtual unsigned NumBondPairs() const = 0;
  // New iterators; they point into the match and must not outlive it.
  virtual XqSystem::XqIterBase<XqAtomMatchPair>* GetAtomPairs() const = 0;
  virtual XqSystem::XqIterBase<XqBondMatchPair>* GetBondPairs() const = 0;
  virtual XqAtomIterBase* GetPatternAtoms() const;
  virtual XqBondIterBase* GetPatternBonds() const;
  virtual XqAtomIterBase* GetTargetAtoms() const;
  virtual XqBondIterBase* GetTargetBonds() const;
  virtual XqMatchBase* CreateCopy() const = 0;
};

// The pair vectors of a match, in one pooled record.
struct XqMatchStorage {
  XQ_POOLED_OBJECT(XqMatchStorage)
  std::vector<XqAtomMatchPair> atoms;
  std::vector<XqBondMatchPair> bonds;
};

class XqMatch : public XqMatchBase {
 public:
  XqMatch();
  explicit XqMatch(const std::vector<XqAtomMatchPair>& atoms);
  explicit XqMatch(const std::vector<XqBondMatchPair>& bonds);
  XqMatch(const std::vector<XqAtomMatchPair>& atoms, const std::vector<XqBondMatchPair>& bonds);
  // Takes over the two vectors (the matcher's form).
  XqMatch(std::vector<XqAtomMatchPair>&& atoms, std::vector<XqBondMatchPair>&& bonds);
  explicit XqMatch(const XqMatchBase& other);
  XqMatch(const XqMatch& other);
  ~XqMatch() override;

  XqMatch& operator=(const XqMatchBase& other);
  XqMatch& operator=(const XqMatch& other);

  bool AddPair(XqAtomBase* pattern, XqAtomBase* target);
  bool AddPair(XqBondBase* pattern, XqBondBase* target);

  void Clear() override;
  unsigned NumAtomPairs() const override;
  unsigned NumBondPairs() const override;
  XqSystem::XqIterBase<XqAtomMatchPair>* GetAtomPairs() const override;
  XqSystem::XqIterBase<XqBondMatchPair>* GetBondPairs() const override;
  XqMatchBase* CreateCopy() const override;

 private:
  void CopyFrom(const XqMatchBase& other);
  XqMatchStorage* m_store;
};

}  // namespace XqChem

#endif  // XQCHEM_XQMATCH_H
