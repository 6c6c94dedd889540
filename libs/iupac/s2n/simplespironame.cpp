// spiro[x.y]alkane names of two monocycles sharing one atom: the smaller
// ring is cited and numbered first, from the atom next to the spiro atom.
#include <cstdio>

#include "xqchem/xqmolrange.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/spironames.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Writes through the atom's map index, not its own index, because PrepareNamingState replaces map
// indexes with positions in state.atomInfo. An atom whose map index lies outside that table is
// skipped.
void SetLocant(NamingState& state, const XqAtomBase* atom, unsigned number) {
  const unsigned i = atom->GetMapIndex();
  if (i < state.atomInfo.size())
    state.atomInfo[i].locant = static_cast<std::int32_t>(NumericLocant(number));
}

}  // namespace

// Walks both rings from the spiro atom back to itself and numbers from the smaller. For rings of
// five and six atoms the walks hold 6 and 7 entries, so x is 4 and y is 5; locants 1-4 go to the
// small ring, 5 to the spiro atom, 6-10 to the large ring.
bool SimpleSpiroName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                     XqAtomBase* spiro) {
  if (state.traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Simple spiro ring system");
  if (spiro == nullptr) return false;
  std::vector<XqAtomBase*> ring1;
  std::vector<XqAtomBase*> ring2;
  std::vector<XqBondBase*> bonds1;
  std::vector<XqBondBase*> bonds2;
  XqBondBase* first = nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(*spiro)) {
    first = &bond;
    break;
  }
  XqBondBase* last1 = BridgePath(spiro, spiro, first, ring1, bonds1);
  XqBondBase* second = nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(*spiro)) {
    // The first walk leaves by one bond and returns by last1, so both must be excluded or the same
    // ring would be walked twice.
    if (&bond != first && &bond != last1) {
      second = &bond;
      break;
    }
  }
  if (last1 == nullptr || second == nullptr || BridgePath(spiro, spiro, second, ring2, bonds2) == nullptr) {
    out.name = "BLAH";
    state.incomplete = true;
    return false;
  }
  // Each walk holds the spiro atom at both ends.
  const std::vector<XqAtomBase*>& small = ring2.size() < ring1.size() ? ring2 : ring1;
  // Uses the same test as the line for small, so the two references differ; with equal sizes ring1
  // is cited first.
  const std::vector<XqAtomBase*>& large = ring2.size() < ring1.size() ? ring1 : ring2;
  const unsigned x = static_cast<unsigned>(small.size() - 2);
  const unsigned y = static_cast<unsigned>(large.size() - 2);
  unsigned next = 1;
  for (std::size_t i = 1; i + 1 < small.size(); ++i) SetLocant(state, small[i], next++);
  SetLocant(state, spiro, next++);
  for (std::size_t i = 1; i + 1 < large.size(); ++i) SetLocant(state, large[i], next++);

  char text[48];
  std::snprintf(text, sizeof text, "spiro[%u.%u]", x, y);
  return NameCountedSystem(state, out, system, text, x + y + 1);
}

}  // namespace XqIUPAC
