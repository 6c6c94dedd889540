// The substructure search object.
#include "xqchem/xqsubsearch.h"

#include <cstdlib>

#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmarts.h"
#include "xqchem/xqsubsearchimpl.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

// Implementation state --------------------------------------------------------

void XqSubSearchImpl::FreePlans() {
  XqFreePlan(plan);
  XqFreePlan(anchored);
  // IsValid tests plan against null, so the pointers must not keep their old values.
  plan = anchored = nullptr;
}

// Returns to the empty state and also resets the match limit, so a limit set before Init is lost.
// The stereo, terminal and pattern lists point into the pattern and must be emptied along with it.
void XqSubSearchImpl::Clear() {
  matchLimit = XqSubSearch::DefaultMatchLimit;
  pattern.Clear();
  FreePlans();
  groups.clear();
  stereoAtoms.clear();
  terminalAtoms.clear();
  stereoBonds.clear();
  patternAtoms.clear();
  patternBonds.clear();
}

void XqSubSearchImpl::ListPatternObjects() {
  patternAtoms.clear();
  patternBonds.clear();
  for (XqAtomBase& a : XqAtomsOf(pattern)) patternAtoms.push_back(&a);
  for (XqBondBase& b : XqBondsOf(pattern)) patternBonds.push_back(&b);
}

bool XqSubSearchImpl::EveryObjectHasExpr(const XqMolBase& mol) const {
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (!XqExprOf(&a)) return false;
  for (XqBondBase& b : XqBondsOf(mol))
    if (!XqExprOf(&b)) return false;
  return true;
}

// Expects a pattern whose atoms and bonds all have expressions, and plans already freed, since
// both pointers are overwritten. An empty pattern leaves plan null, which IsValid reports as
// invalid.
void XqSubSearchImpl::BuildPlans() {
  if (pattern.CountAtoms() == 0) return;
  // XqBuildSteps follows the numbering in force, so each plan is built directly after its own
  // numbering. Swapping these calls would give both plans the same order.
  XqNumberPattern(pattern, true);
  plan = XqBuildSteps(pattern);
  XqNumberPattern(pattern, false);
  anchored = XqBuildSteps(pattern);
  ListPatternObjects();
  groups.clear();
  stereoAtoms.clear();
  terminalAtoms.clear();
  stereoBonds.clear();
  // Atoms with special demands are collected once here, so that a match need not examine every
  // expression again. Group number 0 means no group and is left out.
  for (XqAtomBase& a : XqAtomsOf(pattern))
    if (const unsigned g = a.GetData<unsigned>(XqComponentGroupTag))
      groups.emplace_back(a.GetIndex(), g);
  for (XqAtomBase& a : XqAtomsOf(pattern))
    if (XqExprHasStereo(XqExprOf(&a))) stereoAtoms.push_back(&a);
  for (XqAtomBase& a : XqAtomsOf(pattern))
    if (XqExprHasTerminalAtom(XqExprOf(&a))) terminalAtoms.push_back(&a);
  if (pattern.CountBonds() != 0)
    for (XqBondBase& b : XqBondsOf(pattern))
      if (XqExprHasBondStereo(XqExprOf(&b))) stereoBonds.push_back(&b);
}

// Expects a cleared object, because the lists are appended to. If the source lacks an expression
// somewhere, only the match limit is taken over and the copy stays invalid.
void XqSubSearchImpl::CopyFrom(const XqSubSearchImpl& other) {
  matchLimit = other.matchLimit;
  if (!EveryObjectHasExpr(other.pattern)) return;
  pattern.Init(other.pattern);
  // Tables from an object's index in the source to its counterpart in the copy. They are as long
  // as the index limit, so gaps in the numbering simply stay null.
  std::vector<XqAtomBase*> atoms(other.pattern.GetAtomIndexLimit(), nullptr);
  std::vector<XqBondBase*> bonds(other.pattern.GetBondIndexLimit(), nullptr);
  // The copy's atoms and bonds stand in the same order as the original's.
  XqIterRange<XqAtomBase> dstAtoms = XqAtomsOf(pattern);
  for (XqAtomBase& src : XqAtomsOf(other.pattern)) {
    if (dstAtoms.Empty()) break;
    atoms[src.GetIndex()] = &dstAtoms.Front();
    dstAtoms.PopFront();
  }
  XqIterRange<XqBondBase> dstBonds = XqBondsOf(pattern);
  for (XqBondBase& src : XqBondsOf(other.pattern)) {
    if (dstBonds.Empty()) break;
    bonds[src.GetIndex()] = &dstBonds.Front();
    dstBonds.PopFront();
  }
  // Plans and lists refer to atoms and bonds of the source, so they are translated through the
  // tables; keeping the old pointers would tie the copy to the other object's lifetime.
  plan = XqCopyPlan(other.plan, atoms, bonds);
  anchored = XqCopyPlan(other.anchored, atoms, bonds);
  groups = other.groups;
  ListPatternObjects();
  for (XqAtomBase* a : other.stereoAtoms) stereoAtoms.push_back(atoms[a->GetIndex()]);
  for (XqAtomBase* a : other.terminalAtoms) terminalAtoms.push_back(atoms[a->GetIndex()]);
  for (XqBondBase* b : other.stereoBonds) stereoBonds.push_back(bonds[b->GetIndex()]);
}

// Search object -----------------------------------------------------------------

XqSubSearch::XqSubSearch() : m_impl(new XqSubSearchImpl()) {}

// A pattern that cannot be read leaves an object for which IsValid is false; the constructor has
// no other way to tell. The second argument has no effect.
XqSubSearch::XqSubSearch(const char* smarts, unsigned unused) : XqSubSearch() {
  Init(smarts, unused);
}

XqSubSearch::XqSubSearch(const XqMolBase& mol, unsigned atomFlags, unsigned bondFlags)
    : XqSubSearch() {
  Init(mol, atomFlags, bondFlags);
}

XqSubSearch::XqSubSearch(const XqQMolBase& query) : XqSubSearch() { Init(query); }

XqSubSearch::XqSubSearch(const XqSubSearch& other) : XqSubSearch() {
  m_impl->CopyFrom(*other.m_impl);
}

XqSubSearch& XqSubSearch::operator=(const XqSubSearch& other) {
  // Without this test Clear would empty the source before it is copied.
  if (&other == this) return *this;
  m_impl->Clear();
  m_impl->CopyFrom(*other.m_impl);
  return *this;
}

XqSubSearch::~XqSubSearch() { delete m_impl; }

// Drops the earlier pattern before reading, so a failure leaves the object empty and not with its
// old search. Constraints go too, as they live in the plan steps.
bool XqSubSearch::Init(const char* smarts, unsigned) {
  m_impl->Clear();
  if (!XqReadSmartsInto(m_impl->pattern, smarts)) {
    m_impl->pattern.Clear();
    return false;
  }
  // Null or empty text reads without error but yields no atoms, so it is refused here without a
  // warning.
  if (m_impl->pattern.CountAtoms() == 0) return false;
  m_impl->BuildPlans();
  return true;
}

bool XqSubSearch::Init(const XqQMolBase& query) {
  m_impl->Clear();
  if (query.CountAtoms() == 0) return false;
  // Checked before copying, so a refused query leaves the pattern empty.
  if (!m_impl->EveryObjectHasExpr(query)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Attempt to initialize search object with query molecule which is missing expressions");
    return false;
  }
  m_impl->pattern.Init(query);
  m_impl->BuildPlans();
  return true;
}

bool XqSubSearch::Init(const XqMolBase& mol, unsigned atomFlags, unsigned bondFlags) {
  m_impl->Clear();
  if (mol.CountAtoms() == 0) return false;
  // An ordinary molecule has no query expressions, so they are made on the copy, as the two flag
  // sets direct, and checked afterwards. If that fails the pattern keeps its atoms, but without a
  // plan the object is still invalid.
  m_impl->pattern.Copy(mol);
  m_impl->pattern.BuildExpressions(atomFlags, bondFlags);
  if (!m_impl->EveryObjectHasExpr(m_impl->pattern)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Query expression(s) not built correctly during initialization of search object");
    return false;
  }
  m_impl->BuildPlans();
  return true;
}

// The plan is the deciding part, since a failed Init can leave atoms in the pattern.
bool XqSubSearch::IsValid() const {
  return m_impl->plan != nullptr && m_impl->pattern.CountAtoms() != 0;
}

XqSystem::XqIterBase<XqMatchBase>* XqSubSearch::Match(const XqMolBase& target, bool unique) const {
  return XqRunMatch(*m_impl, target, unique);
}

bool XqSubSearch::SingleMatch(const XqMolBase& target) const {
  return XqRunSingleMatch(*m_impl, target);
}

bool XqSubSearch::AtomMatch(const XqAtomBase* atom) const { return XqRunAtomMatch(*m_impl, atom); }

XqSystem::XqIterBase<XqMatchBase>* XqSubSearch::Match(const XqQMolBase&, bool) const {
  XqSystem::XqGlobalErrorHandler.Fatal("XqSubSearch::Match(const XqQMolBase&,bool) not implemented yet");
  std::exit(1);
}

bool XqSubSearch::SingleMatch(const XqQMolBase&) const {
  XqSystem::XqGlobalErrorHandler.Fatal("XqSubSearch::SingleMatch(const XqQMolBase&) not implemented yet");
  std::exit(1);
}

bool XqSubSearch::AtomMatch(const XqQAtomBase*) const {
  XqSystem::XqGlobalErrorHandler.Fatal("XqSubSearch::AtomMatch(const XqQAtomBase*) not implemented yet");
  std::exit(1);
}

const XqQMolBase& XqSubSearch::GetPattern() const { return m_impl->pattern; }
unsigned XqSubSearch::GetMatchLimit() const { return m_impl->matchLimit; }

bool XqSubSearch::SetMatchLimit(unsigned limit) {
  m_impl->matchLimit = limit;
  return true;
}

namespace {

template <class T>
bool IsOwnObject(XqSystem::XqIterBase<T>* objects, const T* candidate) {
  // Compares addresses only and never looks inside the candidate, so a pointer from another
  // molecule is simply not found.
  for (XqSystem::XqIter<T> it(objects); it; ++it)
    if (it.operator->() == candidate) return true;
  return false;
}

}  // namespace

// Pins a pattern atom to one target atom. The atom must come from this object's own pattern, as
// GetPattern gives it, and not from the query it was built from. Pinning the same atom again
// replaces the earlier target.
bool XqSubSearch::AddConstraint(const XqMatchPair<XqAtomBase>& pair) {
  if (m_impl->pattern.CountAtoms() == 0 || !pair.pattern) return false;
  // An index from another molecule could name an unrelated atom here, so ownership is settled
  // before the index is used.
  if (!IsOwnObject(m_impl->pattern.GetAtoms(), pair.pattern)) return false;
  const unsigned idx = pair.pattern->GetIndex();
  bool changed = false;
  for (XqMatchStep* s = m_impl->plan; s; s = s->next)
    if ((s->kind == XqStepKind::Seed && s->a == idx) ||
        (s->kind == XqStepKind::Extend && s->b == idx)) {
      s->pinnedAtom = pair.target;
      changed = true;
    }
  return changed;
}

bool XqSubSearch::AddConstraint(const XqMatchPair<XqBondBase>& pair) {
  if (m_impl->pattern.CountBonds() == 0 || !pair.pattern) return false;
  if (!IsOwnObject(m_impl->pattern.GetBonds(), pair.pattern)) return false;
  const unsigned idx = pair.pattern->GetIndex();
  bool changed = false;
  for (XqMatchStep* s = m_impl->plan; s; s = s->next)
    if ((s->kind == XqStepKind::RingClosure || s->kind == XqStepKind::Extend) && s->c == idx) {
      s->pinnedBond = pair.target;
      changed = true;
    }
  return changed;
}

// Null means unpinned. Both kinds of pin are cleared at once; a single one cannot be dropped here.
void XqSubSearch::ClearConstraints() {
  for (XqMatchStep* s = m_impl->plan; s; s = s->next) {
    s->pinnedAtom = nullptr;
    s->pinnedBond = nullptr;
  }
}

// Adds up the pairs over all matches, with unique off, so symmetric matches count separately: two
// matches of three pairs each give 6.
unsigned XqCountMatchedAtomPairs(const XqMolBase& mol, const XqSubSearch& search) {
  unsigned total = 0;
  for (XqSystem::XqIter<XqMatchBase> m(search.Match(mol, false)); m; ++m) {
    for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p) ++total;
  }
  return total;
}

}  // namespace XqChem
