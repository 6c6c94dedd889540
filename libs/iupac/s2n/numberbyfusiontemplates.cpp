// Numbering of a fused ring system by the NumberingTable templates of its
// skeleton: a template gives the peripheral order, the walk along it gives
// numbers and lettered fusion positions, and the candidates compete by the
// fused-ring rules.
#include <algorithm>
#include <cstring>
#include <vector>

#include "xqchem/xqexprflags.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqiupac/ringtemplatenumbering.h"
#include "xqsystem/xqiter.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Places the match's target atoms by their template ordinal; false when an
// ordinal falls outside the ring.
bool PlaceAtoms(XqChem::XqMatchBase& match, std::vector<XqAtomBase*>& order) {
  std::fill(order.begin(), order.end(), nullptr);
  for (XqSystem::XqIter<XqChem::XqAtomMatchPair> p(match.GetAtomPairs()); p; ++p) {
    const unsigned ordinal = p->pattern->GetIsotope();
    if (ordinal < 1 || ordinal > order.size()) return false;
    order[ordinal - 1] = p->target;
  }
  for (XqAtomBase* atom : order)
    if (atom == nullptr) return false;
  return true;
}

// The walk: every heteroatom and every carbon on the periphery only (two
// ring bonds) takes the next number, a fusion carbon the letter after the
// locant before it.
void WalkLocants(const std::vector<XqAtomBase*>& order, std::vector<LocantCode>& codes,
                 NumberingCandidate& out) {
  out = NumberingCandidate();
  codes.clear();
  LocantCode code = NumericLocant(0);
  for (const XqAtomBase* atom : order) {
    const bool carbon = atom->GetAtomicNum() == 6;
    const unsigned degree = atom->GetExplicitDegree();
    if (!carbon || degree == 2)
      code = NumericLocant(LocantNumber(code) + 1);
    else
      code = NumericLocant(LocantNumber(code), LocantLetter(code) + 1);
    codes.push_back(code);
    if (!carbon) {
      out.heteroLocants.push_back(code);
      out.heteroSeniorities.push_back(HeteroatomSeniority(atom->GetAtomicNum()));
      if (degree != 2) {
        out.fusionHeteroLocants.push_back(code);
        out.heteroNonFusion.push_back(0);
      } else {
        out.heteroNonFusion.push_back(1);
      }
    } else if (degree != 2) {
      out.fusionCarbonLocants.push_back(code);
    }
  }
}

}  // namespace

bool NumberByFusionTemplates(NamingState& state, XqChem::XqMolBase& ring, const NumberingRow& row) {
  std::vector<XqAtomBase*> order(ring.CountAtoms(), nullptr);
  std::vector<LocantCode> codes;
  std::vector<LocantCode> bestCodes;
  std::vector<XqAtomBase*> bestOrder;
  NumberingCandidate candidate;
  NumberingCandidate best;
  bool first = true;
  for (const NumberingRow* r = &row; r->skeleton != nullptr && std::strcmp(r->skeleton, row.skeleton) == 0;
       ++r) {
    XqChem::XqGraphQMol query;
    if (r->numbered == nullptr || !XqChem::XqReadSmilesInto(query, r->numbered, false, false)) continue;
    query.BuildExpressions(XqChem::XqExprFlag::ExplicitDegree, 0);
    XqChem::XqSubSearch search(query);
    for (XqSystem::XqIter<XqChem::XqMatchBase> m(search.Match(ring, false)); m; ++m) {
      if (!PlaceAtoms(*m, order)) continue;
      WalkLocants(order, codes, candidate);
      if (first || CompareNumberingCandidates(candidate, best) < 0) {
        std::swap(best, candidate);
        bestCodes = codes;
        bestOrder = order;
        first = false;
      }
    }
  }
  if (first) return false;
  for (std::size_t i = 0; i < bestOrder.size(); ++i) {
    const unsigned index = bestOrder[i]->GetMapIndex();
    if (index < state.atomInfo.size()) state.atomInfo[index].locant = static_cast<std::int32_t>(bestCodes[i]);
  }
  return true;
}

}  // namespace XqIUPAC
