// The matcher: depth-first placement of a pattern on a target along a match
// plan, with stereo, terminal-atom, uniqueness and component-group checks.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqscratcharray.h"
#include "xqchem/xqsubsearchimpl.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Finds placements of a pattern on a target by recursion along a linked plan. Step runs the checks
// common to all depths and dispatches on the step kind; the step functions bind target atoms or
// bonds in the maps, call Step on the rest of the plan and undo the binding. When the plan runs
// out, Complete makes the final checks and records the match. In AnyMatch mode the first match
// ends the search; in the others the loops go on, up to the match limit. The functions at the end
// choose the mode and start the plan.
enum Mode { AllMatches = 0, UniqueMatches = 1, AnyMatch = 2 };

// A missing expression passes, and so does an undecided one: only a definite false rejects.
// Primitives that one object cannot settle are thus left to the later tests.
bool Passes(const XqExprBase* e, const XqAtomBase* a) { return !e || !e->IsEquivalent(a)->IsFalse(); }
bool Passes(const XqExprBase* e, const XqBondBase* b) { return !e || !e->IsEquivalent(b)->IsFalse(); }

// Serves one run over one target. The scratch arrays must start out zeroed, since a null map entry
// means not placed and a zero in m_used means free.
class Matcher {
 public:
  Matcher(const XqSubSearchImpl& s, const XqMolBase& target, Mode mode,
          std::vector<XqMatchBase*>* results)
      : m_s(s),
        m_target(target),
        m_mode(mode),
        m_results(results),
        m_used(target.GetAtomIndexLimit()),
        m_atomMap(s.pattern.GetAtomIndexLimit()),
        m_bondMap(s.pattern.GetBondIndexLimit()),
        m_labels(s.groups.empty() ? 0u : target.GetAtomIndexLimit()),
        m_mark(mode == UniqueMatches ? target.GetAtomIndexLimit() : 0u),
        m_adjStart(target.GetAtomIndexLimit()),
        m_adjCount(target.GetAtomIndexLimit()) {
    m_adj.reserve(2 * std::size_t(target.GetBondIndexLimit()));
  }

  // Binds the start atom of an anchored run. Nothing undoes it, so it holds for the life of the
  // matcher.
  void Place(const XqAtomBase* patternAtom, const XqAtomBase* targetAtom) {
    m_atomMap[patternAtom->GetIndex()] = targetAtom;
    m_used[targetAtom->GetIndex()] = 1;
  }

  bool Step(const XqMatchStep* s);

 private:
  bool Complete();
  bool SeedStep(const XqMatchStep* s);
  bool ExtendStep(const XqMatchStep* s);
  bool ClosureStep(const XqMatchStep* s);
  bool ComponentTest(unsigned k, const XqAtomBase* n);
  bool Duplicate();

  const XqSubSearchImpl& m_s;
  const XqMolBase& m_target;
  Mode m_mode;
  std::vector<XqMatchBase*>* m_results;
  XqScratchArray<char, 256> m_used;
  XqScratchArray<const XqAtomBase*, 64> m_atomMap;
  XqScratchArray<const XqBondBase*, 64> m_bondMap;
  XqScratchArray<unsigned, 1000> m_labels;
  XqScratchArray<char, 256> m_mark;
  // Bonds and neighbours of target atoms, gathered on first use: entries
  // m_adjStart[i] - 1 onwards, m_adjCount[i] of them.
  struct Adjacent {
    const XqBondBase* bond;
    const XqAtomBase* nbr;
  };
  unsigned Neighbours(const XqAtomBase* atom, unsigned* count);
  XqScratchArray<unsigned, 256> m_adjStart;
  XqScratchArray<unsigned, 256> m_adjCount;
  std::vector<Adjacent> m_adj;
  bool m_labelled = false;
  unsigned m_components = 0;
  std::vector<std::vector<unsigned>> m_found;  // target atom indices per kept match
};

bool Matcher::Step(const XqMatchStep* s) {
  // A limit of 0 means no limit. Once the limit is reached, deeper calls return at once and the
  // open loops run out without adding matches.
  if (m_results && m_s.matchLimit != 0 && m_results->size() >= m_s.matchLimit) return false;
  // Runs on partial placements too: atoms not yet placed do not fail it, so a wrong centre cuts
  // the branch early.
  if (!m_s.stereoAtoms.empty() && !XqAtomStereoTest(m_s.stereoAtoms, m_atomMap.data()))
    return false;
  // Must come before Complete and SeedStep, which read the component count and the labels.
  if (!m_s.groups.empty() && !m_labelled) {
    m_components = XqLabelComponents(m_target, m_labels.data());
    m_labelled = true;
  }
  if (!s) return Complete();
  switch (s->kind) {
    case XqStepKind::Extend: return ExtendStep(s);
    case XqStepKind::RingClosure: return ClosureStep(s);
    case XqStepKind::Seed: return SeedStep(s);
    default: return false;
  }
}

bool Matcher::Complete() {
  if (!m_s.groups.empty() && m_components == 0) return false;
  if (!m_s.stereoBonds.empty() &&
      !XqBondStereoTest(m_s.stereoBonds, m_atomMap.data(), m_bondMap.data(), m_target))
    return false;
  if (!m_s.terminalAtoms.empty() &&
      !XqTerminalAtomTest(m_s.terminalAtoms, m_atomMap.data(), m_s.pattern, m_target))
    return false;
  if (m_mode == AnyMatch) return true;
  if (!m_results) return false;
  // Last of the tests, because Duplicate also records the set; a match refused after it would
  // block a later one on the same atoms.
  if (m_mode == UniqueMatches && Duplicate()) return false;
  std::vector<XqAtomMatchPair> atoms;
  std::vector<XqBondMatchPair> bonds;
  atoms.reserve(m_s.patternAtoms.size());
  bonds.reserve(m_s.patternBonds.size());
  for (XqAtomBase* a : m_s.patternAtoms)
    atoms.emplace_back(a, const_cast<XqAtomBase*>(m_atomMap[a->GetIndex()]));
  for (XqBondBase* b : m_s.patternBonds)
    bonds.emplace_back(b, const_cast<XqBondBase*>(m_bondMap[b->GetIndex()]));
  m_results->push_back(new XqMatch(std::move(atoms), std::move(bonds)));
  return true;
}

// Same set of target atoms as a match kept before?
bool Matcher::Duplicate() {
  std::vector<unsigned> mine;
  for (const XqAtomBase* a : m_s.patternAtoms)
    if (const XqAtomBase* t = m_atomMap[a->GetIndex()]) {
      mine.push_back(t->GetIndex());
      m_mark[t->GetIndex()] = 1;
    }
  bool dup = false;
  for (const std::vector<unsigned>& earlier : m_found) {
    bool all = true;
    // Finding the earlier indices among the marks is enough: matches of one plan place the same
    // number of atoms, no two on one target atom, so containing an earlier set means equalling it.
    // A two-atom pattern on atoms 0 and 1 is kept once, and the reversed placement is dropped.
    for (unsigned i : earlier)
      if (!m_mark[i]) {
        all = false;
        break;
      }
    if (all) {
      dup = true;
      break;
    }
  }
  // Clears just the marks set above, and must do so before mine is moved away.
  for (unsigned i : mine) m_mark[i] = 0;
  if (!dup) m_found.push_back(std::move(mine));
  return dup;
}

bool Matcher::ExtendStep(const XqMatchStep* s) {
  const XqAtomBase* f = m_atomMap[s->a];
  if (!f) return false;
  unsigned count = 0;
  const unsigned first = Neighbours(f, &count);
  for (unsigned k = first; k < first + count; ++k) {
    // By index: deeper steps may append to the list.
    const XqBondBase* t = m_adj[k].bond;
    const XqAtomBase* n = m_adj[k].nbr;
    if (!n || m_used[n->GetIndex()]) continue;
    if (!Passes(s->atomExpr, n) || !Passes(s->bondExpr, t)) continue;
    if ((s->pinnedAtom && s->pinnedAtom != n) || (s->pinnedBond && s->pinnedBond != t)) continue;
    m_atomMap[s->b] = n;
    m_bondMap[s->c] = t;
    m_used[n->GetIndex()] = 1;
    const bool found = Step(s->next);
    // Undone before the result is looked at, so the next candidate finds the maps as they were.
    m_used[n->GetIndex()] = 0;
    m_atomMap[s->b] = nullptr;
    m_bondMap[s->c] = nullptr;
    if (found && m_mode == AnyMatch) return true;
  }
  return false;
}

// Appends an atom's list to m_adj on first use. The start is stored plus one so that 0 can mean
// not gathered yet: with 4 entries already there and three bonds, it is 5, the count is 7 + 1 - 5
// = 3 and the returned index is 4.
unsigned Matcher::Neighbours(const XqAtomBase* atom, unsigned* count) {
  const unsigned i = atom->GetIndex();
  if (m_adjStart[i] == 0) {
    m_adjStart[i] = static_cast<unsigned>(m_adj.size()) + 1;
    for (XqBondBase& b : XqBondsOf(*atom)) m_adj.push_back({&b, b.GetNbr(atom)});
    m_adjCount[i] = static_cast<unsigned>(m_adj.size()) + 1 - m_adjStart[i];
  }
  *count = m_adjCount[i];
  return m_adjStart[i] - 1;
}

bool Matcher::ClosureStep(const XqMatchStep* s) {
  const XqAtomBase* x = m_atomMap[s->a];
  const XqAtomBase* y = m_atomMap[s->b];
  if (!x || !y) return false;
  const XqBondBase* t = x->GetBond(y);
  if (!t || !Passes(s->bondExpr, t)) return false;
  if (s->pinnedBond && s->pinnedBond != t) return false;
  m_bondMap[s->c] = t;
  const bool found = Step(s->next);
  m_bondMap[s->c] = nullptr;
  return found;
}

bool Matcher::SeedStep(const XqMatchStep* s) {
  for (XqAtomBase& it : XqAtomsOf(m_target)) {
    const XqAtomBase* n = &it;
    if (m_used[n->GetIndex()] || !Passes(s->atomExpr, n)) continue;
    if (s->pinnedAtom && s->pinnedAtom != n) continue;
    if (!m_s.groups.empty() && !ComponentTest(s->a, n)) continue;
    m_atomMap[s->a] = n;
    m_used[n->GetIndex()] = 1;
    const bool found = Step(s->next);
    m_used[n->GetIndex()] = 0;
    m_atomMap[s->a] = nullptr;
    if (found && m_mode == AnyMatch) return true;
  }
  return false;
}

// Atoms of one group must lie in one target component and atoms of different groups in different
// ones. With an atom of group 1 placed in component 2, a seed from group 1 must be in component 2
// and a seed from group 2 outside it. A seed that belongs to no group is refused.
bool Matcher::ComponentTest(unsigned k, const XqAtomBase* n) {
  bool grouped = false;
  unsigned g = 0;
  for (const auto& [atom, group] : m_s.groups)
    if (atom == k) {
      g = group;
      grouped = true;
      break;
    }
  if (!grouped) return false;
  const unsigned label = m_labels[n->GetIndex()];
  for (const auto& [j, h] : m_s.groups) {
    const XqAtomBase* placed = m_atomMap[j];
    if (!placed) continue;
    const bool same = m_labels[placed->GetIndex()] == label;
    if (h == g && !same) return false;
    if (h != g && same) return false;
  }
  return true;
}

}  // namespace

XqSystem::XqIterBase<XqMatchBase>* XqRunMatch(const XqSubSearchImpl& s, const XqMolBase& target,
                                              bool unique) {
  if (target.CountAtoms() == 0) return nullptr;
  std::vector<XqMatchBase*> results;
  if (s.plan) {
    Matcher m(s, target, unique ? UniqueMatches : AllMatches, &results);
    m.Step(s.plan);
  }
  // Warns only at the default limit; a limit set to another value cuts the search silently.
  if (s.matchLimit == XqSubSearch::DefaultMatchLimit && results.size() == s.matchLimit)
    XqSystem::XqGlobalErrorHandler.Warning(
        "default number of matches limit reached in substructure search");
  return new XqSystem::XqVectorOwnedPtrIter<XqMatchBase>(results);
}

bool XqRunSingleMatch(const XqSubSearchImpl& s, const XqMolBase& target) {
  if (target.CountAtoms() == 0 || !s.plan) return false;
  Matcher m(s, target, AnyMatch, nullptr);
  return m.Step(s.plan);
}

bool XqRunAtomMatch(const XqSubSearchImpl& s, const XqAtomBase* atom) {
  const XqMatchStep* first = s.anchored;
  if (!atom || !first) return false;
  if (first->atomExpr && first->atomExpr->IsEquivalent(atom)->IsFalse()) return false;
  if (s.pattern.CountAtoms() == 1) return true;
  const XqMolBase* target = atom->GetParent();
  if (!target) return false;
  Matcher m(s, *target, AnyMatch, nullptr);
  XqAtomBase* patternAtom = nullptr;
  // Steps hold pattern indices only, while Place wants the atom itself.
  for (XqAtomBase& a : XqAtomsOf(s.pattern))
    if (a.GetIndex() == first->a) {
      patternAtom = &a;
      break;
    }
  if (!patternAtom) return false;
  m.Place(patternAtom, atom);
  // The work of the first step is done above, so the search resumes at the second.
  return m.Step(first->next);
}

}  // namespace XqChem

