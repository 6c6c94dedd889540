// Von Baeyer names of bicyclic bridged systems: bicyclo[G.C.V]alkane,
// numbered from a main bridgehead round the largest bridge, back along the
// middle one and across the smallest. Either bridgehead may be 1 and bridges
// of equal length may be taken in any order; of those numberings the one
// with the lowest locants wins: heteroatoms together, heteroatoms by
// seniority, principal groups and free valences, multiple bonds, all
// substituents, then the prefixes in alphanumerical order.
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringtemplatenumbering.h"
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

const TemplateAtomTests kBicycloAtomTests = {SubstituentWeight, AttachmentWeight, HydroAtom};

// The atoms in locant order: the first bridge (the largest) from the main
// bridgehead, the second back from the other bridgehead, the third from the
// main bridgehead's side. fromSecond makes b2 the main bridgehead.
void NumberingOrder(const std::array<const Bridge*, 3>& bridges, bool fromSecond,
                    std::vector<RingAtomLocant>& out) {
  out.clear();
  auto at = [fromSecond](const Bridge& b, std::size_t i) {
    return fromSecond ? b.atoms[b.atoms.size() - 1 - i] : b.atoms[i];
  };
  auto add = [&out](XqAtomBase* atom) {
    out.push_back({atom, NumericLocant(static_cast<unsigned>(out.size() + 1))});
  };
  const Bridge& first = *bridges[0];
  for (std::size_t i = 0; i < first.atoms.size(); ++i) add(at(first, i));
  for (std::size_t i = bridges[1]->atoms.size() - 1; i-- > 1;) add(at(*bridges[1], i));
  for (std::size_t i = 1; i + 1 < bridges[2]->atoms.size(); ++i) add(at(*bridges[2], i));
}

// The lists of one numbering that come before the shared ring lists:
// heteroatom locants together, then grouped by seniority.
struct BicycloCandidate {
  std::vector<LocantCode> hetero;
  std::vector<LocantCode> heteroBySeniority;
  RingLocantCandidate ring;
};

void BuildBicycloCandidate(NamingState& state, XqChem::XqMolBase& system,
                           const std::vector<RingAtomLocant>& numbering, BicycloCandidate& out) {
  out.hetero.clear();
  std::vector<std::pair<int, LocantCode>> ranked;
  for (const RingAtomLocant& p : numbering) {
    const unsigned z = p.atom->GetAtomicNum();
    if (z == 6) continue;
    out.hetero.push_back(p.locant);
    ranked.emplace_back(-ReplacementRank(z), p.locant);
  }
  std::sort(ranked.begin(), ranked.end());
  out.heteroBySeniority.clear();
  for (const auto& r : ranked) out.heteroBySeniority.push_back(r.second);
  SortLocants(out.hetero);
  BuildRingLocantCandidate(state, numbering, true, kBicycloAtomTests, out.ring);
  // Multiple bonds take the place of hydro positions: a von Baeyer parent is
  // named saturated, so its "ene" and "yne" locants come right after the
  // principal groups. A bond's locant is the lower of its two.
  std::vector<LocantCode> locantOf(system.CountAtoms() + 1, 0);
  for (const RingAtomLocant& p : numbering) {
    const unsigned i = p.atom->GetIndex();
    if (i < locantOf.size()) locantOf[i] = p.locant;
  }
  for (XqBondBase& bond : XqChem::XqBondsOf(system)) {
    if (bond.GetOrder() != 2 && bond.GetOrder() != 3) continue;
    const unsigned a = bond.GetBeginAtom()->GetIndex();
    const unsigned b = bond.GetEndAtom()->GetIndex();
    if (a >= locantOf.size() || b >= locantOf.size()) continue;
    out.ring.hydro.push_back(std::min(locantOf[a], locantOf[b]));
  }
  SortLocants(out.ring.hydro);
}

int CompareBicycloCandidates(const BicycloCandidate& a, const BicycloCandidate& b) {
  int c = CompareUnsignedVectors(a.hetero, b.hetero);
  if (c == 0) c = CompareUnsignedVectors(a.heteroBySeniority, b.heteroBySeniority);
  if (c == 0) c = CompareRingLocantCandidates(a.ring, b.ring);
  return c;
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

  // Every numbering the bridge lengths allow, the one above first so that it
  // wins every tie.
  std::array<std::size_t, 3> order = {0, 1, 2};
  std::array<const Bridge*, 3> best = {&bridges[0], &bridges[1], &bridges[2]};
  bool bestFromSecond = false;
  BicycloCandidate bestLists, lists;
  std::vector<RingAtomLocant> numbering;
  bool first = true;
  do {
    const std::array<const Bridge*, 3> taken = {&bridges[order[0]], &bridges[order[1]],
                                                &bridges[order[2]]};
    if (taken[0]->atoms.size() < taken[1]->atoms.size() ||
        taken[1]->atoms.size() < taken[2]->atoms.size())
      continue;
    for (const bool fromSecond : {false, true}) {
      NumberingOrder(taken, fromSecond, numbering);
      BuildBicycloCandidate(state, system, numbering, lists);
      if (first || CompareBicycloCandidates(lists, bestLists) < 0) {
        std::swap(bestLists, lists);
        best = taken;
        bestFromSecond = fromSecond;
      }
      first = false;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  NumberingOrder(best, bestFromSecond, numbering);
  for (const RingAtomLocant& p : numbering) SetLocant(state, p.atom, p.locant);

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
