// A ring whose positions are all alike (benzene, cyclohexane) numbers its one
// suffix 1, so a locant written before its word with the acyl or amido
// suffix right after it ("4-benzenesulfonyl", "5-benzenesulfonylamino",
// "4-cyclohexanecarbonyl") names no position of that ring: it is the place
// of the whole group on the parent that follows, as for "4-(benzenesulfonyl)".
// Rings with positions of their own ("3-pyridinesulfonyl") keep the
// locant, and so does one written after the word ("benzene-1-sulfonyl").
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

namespace {

// A single ring of carbons with no group on it yet, whose bonds leave every
// atom alike: all single, or one double bond (or two aromatic bonds) at each.
bool IsBareUniformCarbocycle(const Fragment& ring) {
  const std::uint32_t n = ring.SlotCount();
  if (n < 3) return false;
  unsigned doubles = 0;
  for (std::uint32_t i = 1; i <= n; ++i) {
    XqChem::XqAtomBase* atom = ring.Slot(i);
    if (!atom || atom->GetAtomicNum() != 6 || atom->GetExplicitDegree() != 2) return false;
    unsigned atomDoubles = 0;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (bond.GetOrder() == 2 || bond.IsAromatic()) ++atomDoubles;
    if (i == 1) doubles = atomDoubles;
    if (atomDoubles != doubles || (doubles != 0 && doubles != 1 && doubles != 2)) return false;
  }
  return doubles == 0 || n % 2 == 0;
}

}  // namespace

bool NameParser::LocantBeforeUniformRing() const {
  const NameScope* scope = Scope();
  if (scope->multiplier != 1 || !scope->tail || !m_fragment) return false;
  // The suffix right after the ring's word: no locant written between them.
  const char* suffix = m_lexer.GetPosition();
  if (suffix == m_lexer.GetText() || suffix[-1] < 'A' || suffix[-1] > 'Z') return false;
  return IsBareUniformCarbocycle(*m_fragment);
}

}  // namespace XqIUPAC
