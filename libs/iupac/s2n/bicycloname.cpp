// Von Baeyer names of bicyclic bridged systems: bicyclo[G.C.V]alkane,
// numbered from the main bridgehead round the largest bridge, back along the
// middle one and across the smallest.
#include <algorithm>
#include <cstdio>

#include "xqchem/xqmolrange.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/spironames.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

struct Bridge {
  std::vector<XqAtomBase*> atoms;  // both bridgeheads included
  std::vector<XqBondBase*> bonds;
  unsigned bondOrder = 0;  // position of its first bond among the bridgehead's bonds
};

void SetLocant(NamingState& state, const XqAtomBase* atom, LocantCode locant) {
  const unsigned i = atom->GetMapIndex();
  if (i < state.atomInfo.size()) state.atomInfo[i].locant = static_cast<std::int32_t>(locant);
}

}  // namespace

bool BicycloName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system, XqAtomBase* b1,
                 XqAtomBase* b2) {
  if (state.traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Simple bridged ring system");
  if (b1 == nullptr || b2 == nullptr) return false;
  if (b1->GetAtomicNum() != b2->GetAtomicNum() &&
      ReplacementRank(b2->GetAtomicNum()) > ReplacementRank(b1->GetAtomicNum()))
    std::swap(b1, b2);

  std::vector<Bridge> bridges;
  unsigned position = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(*b1)) {
    Bridge bridge;
    bridge.bondOrder = position++;
    if (BridgePath(b1, b2, &bond, bridge.atoms, bridge.bonds) == nullptr) continue;
    bridges.push_back(std::move(bridge));
  }
  if (bridges.size() != 3) {
    out.name = "BLAH";
    state.incomplete = true;
    return false;
  }
  // Largest first; among equal bridges the one of the later bond first.
  std::sort(bridges.begin(), bridges.end(), [](const Bridge& a, const Bridge& b) {
    if (a.atoms.size() != b.atoms.size()) return a.atoms.size() > b.atoms.size();
    return a.bondOrder > b.bondOrder;
  });
  const unsigned g = static_cast<unsigned>(bridges[0].atoms.size() - 2);
  const unsigned c = static_cast<unsigned>(bridges[1].atoms.size() - 2);
  const unsigned v = static_cast<unsigned>(bridges[2].atoms.size() - 2);

  unsigned next = 1;
  SetLocant(state, b1, NumericLocant(next++));
  for (std::size_t i = 1; i + 1 < bridges[0].atoms.size(); ++i)
    SetLocant(state, bridges[0].atoms[i], NumericLocant(next++));
  SetLocant(state, b2, NumericLocant(next++));
  // The middle bridge from b2's side.
  for (std::size_t i = bridges[1].atoms.size() - 1; i-- > 1;)
    SetLocant(state, bridges[1].atoms[i], NumericLocant(next++));
  for (std::size_t i = 1; i + 1 < bridges[2].atoms.size(); ++i)
    SetLocant(state, bridges[2].atoms[i], NumericLocant(next++));

  char text[64];
  std::snprintf(text, sizeof text, "bicyclo[%u.%u.%u]", g, c, v);
  const std::string name =
      text + NumeralStem(g + c + v + 2, state.style) + UnsaturationEnding(system, state);
  out.stem = name;
  out.name = name;
  out.ending = "e";
  std::string prefix;
  const bool replaced = ReplacementPrefixes(system, state, prefix, false);
  if (!prefix.empty()) {
    out.stem = prefix + out.stem;
    out.name = prefix + out.name;
    out.locant_first = 1;
  }
  return replaced;
}

}  // namespace XqIUPAC
