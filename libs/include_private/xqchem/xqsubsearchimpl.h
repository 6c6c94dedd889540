// Internals of the substructure search: the match plan, the search object's
// state and the matcher entry points.
#ifndef XQCHEM_XQSUBSEARCHIMPL_H
#define XQCHEM_XQSUBSEARCHIMPL_H

#include <utility>
#include <vector>

#include "xqchem/xqqmol.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// Step kinds of a match plan.
namespace XqStepKind {
enum : unsigned { Seed = 1, FreeBond = 2, RingClosure = 3, Extend = 4 };
}

// One step of a match plan; a plan is a singly linked list that owns its
// steps (never the expressions, borrowed from the pattern).
struct XqMatchStep {
  XQ_POOLED_OBJECT(XqMatchStep)
  unsigned kind = 0;
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  const XqExprBase* atomExpr = nullptr;
  const XqExprBase* bondExpr = nullptr;
  XqMatchStep* next = nullptr;
  const XqAtomBase* pinnedAtom = nullptr;
  const XqBondBase* pinnedBond = nullptr;
};

// Generic-data tag of the plan numbers on pattern atoms and bonds.
inline constexpr unsigned XqPlanNumberTag = 49;
// Generic-data tag of the component group of a pattern atom.
inline constexpr unsigned XqComponentGroupTag = 56;

// Writes plan numbers on the pattern (selective: the full plan's numbering).
void XqNumberPattern(XqQMolBase& pattern, bool selective);
// Emits the steps from the plan numbers; null for a pattern without atoms.
XqMatchStep* XqBuildSteps(const XqQMolBase& pattern);
// Same kinds and indices over new pattern objects (by old index); no pins.
XqMatchStep* XqCopyPlan(const XqMatchStep* head, const std::vector<XqAtomBase*>& atoms,
                        const std::vector<XqBondBase*>& bonds);
void XqFreePlan(XqMatchStep* head);
// True when pattern atom x should be placed before y.
bool XqMoreSelective(const XqAtomBase* x, const XqAtomBase* y);

class XqSubSearchImpl {
 public:
  XqSubSearchImpl() = default;
  XqSubSearchImpl(const XqSubSearchImpl&) = delete;
  XqSubSearchImpl& operator=(const XqSubSearchImpl&) = delete;
  ~XqSubSearchImpl() { FreePlans(); }

  void Clear();
  void FreePlans();
  void BuildPlans();
  bool EveryObjectHasExpr(const XqMolBase& mol) const;
  void CopyFrom(const XqSubSearchImpl& other);
  void ListPatternObjects();

  unsigned matchLimit = XqSubSearch::DefaultMatchLimit;
  XqGraphQMol pattern;
  XqMatchStep* plan = nullptr;
  XqMatchStep* anchored = nullptr;
  std::vector<std::pair<unsigned, unsigned>> groups;
  std::vector<XqAtomBase*> stereoAtoms;
  std::vector<XqAtomBase*> terminalAtoms;
  std::vector<XqBondBase*> stereoBonds;
  // The pattern's atoms and bonds in order, for building match objects.
  std::vector<XqAtomBase*> patternAtoms;
  std::vector<XqBondBase*> patternBonds;
};

// Matcher entry points.
XqSystem::XqIterBase<XqMatchBase>* XqRunMatch(const XqSubSearchImpl& s, const XqMolBase& target,
                                              bool unique);
bool XqRunSingleMatch(const XqSubSearchImpl& s, const XqMolBase& target);
bool XqRunAtomMatch(const XqSubSearchImpl& s, const XqAtomBase* atom);

// Match-time checks of stereo and terminal-atom primitives.
bool XqAtomStereoTest(const std::vector<XqAtomBase*>& stereoAtoms, const XqAtomBase* const* atomMap);
bool XqBondStereoTest(const std::vector<XqBondBase*>& stereoBonds, const XqAtomBase* const* atomMap,
                      const XqBondBase* const* bondMap, const XqMolBase& target);
bool XqTerminalAtomTest(const std::vector<XqAtomBase*>& terminalAtoms,
                        const XqAtomBase* const* atomMap, const XqQMolBase& pattern,
                        const XqMolBase& target);

}  // namespace XqChem

#endif  // XQCHEM_XQSUBSEARCHIMPL_H
