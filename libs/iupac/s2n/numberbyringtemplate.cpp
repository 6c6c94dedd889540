// Numbering of a table-named polycycle by the numbered SMILES of its row:
// every match of the template on the ring copy is a candidate numbering,
// weighed by where the substituents and hydro positions of the source atoms
// fall.
#include <algorithm>
#include <string>
#include <vector>

#include "xqchem/xqexprflags.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/ringtemplatenumbering.h"
#include "xqsystem/xqiter.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

std::vector<std::string> PrefixTexts(const std::vector<KeyedName>& prefixes) {
  std::vector<std::string> out;
  out.reserve(prefixes.size());
  for (const KeyedName& p : prefixes) out.push_back(p.name);
  return out;
}

// The atom of the named part that a ring-copy atom was copied from.
XqAtomBase* SourceOf(const NamingState& state, const XqAtomBase& copyAtom) {
  const unsigned index = copyAtom.GetMapIndex();
  return index < state.atomByIndex.size() ? state.atomByIndex[index] : nullptr;
}

// The prefixes of the groups on a ring atom, each with the atom's locant; the
// ring atom counts as consumed while its groups are named.
void AddPrefixes(NamingState& state, XqAtomBase& source, LocantCode locant,
                 std::vector<KeyedName>& prefixes) {
  AtomNameInfo& info = state.atomInfo[source.GetIndex()];
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(source)) {
    if (bond.IsInRing()) continue;
    XqAtomBase* x = bond.GetNbr(&source);
    if (x == nullptr || state.atomInfo[x->GetIndex()].consumed != 0) continue;
    const std::int32_t saved = info.consumed;
    info.consumed = 1;
    GroupPrefix prefix;
    CacheFunctionalGroup(state, source, *x, prefix);
    info.consumed = saved;
    prefixes.push_back({prefix.prefix, locant});
  }
}

void BuildCandidate(NamingState& state, XqChem::XqMatchBase& match, bool skipHydro,
                    const TemplateAtomTests& tests, std::vector<RingAtomLocant>& numbering,
                    RingLocantCandidate& out) {
  numbering.clear();
  for (XqSystem::XqIter<XqChem::XqAtomMatchPair> p(match.GetAtomPairs()); p; ++p)
    numbering.push_back({p->target, TemplateLocant(p->pattern->GetIsotope())});
  BuildRingLocantCandidate(state, numbering, skipHydro, tests, out);
}

void WriteLocants(NamingState& state, XqChem::XqMatchBase& match) {
  for (XqSystem::XqIter<XqChem::XqAtomMatchPair> p(match.GetAtomPairs()); p; ++p) {
    const unsigned index = p->target->GetMapIndex();
    if (index < state.atomInfo.size())
      state.atomInfo[index].locant = static_cast<std::int32_t>(TemplateLocant(p->pattern->GetIsotope()));
  }
}

// Whether some ring atom's source has a bond out of the ring system or is
// a hydro position (asked only when hydro positions count).
bool AnyMatchCanDiffer(const NamingState& state, XqChem::XqMolBase& ring, bool skipHydro,
                       const TemplateAtomTests& tests) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const XqAtomBase* source = SourceOf(state, atom);
    if (source == nullptr) continue;
    if (source->GetExplicitDegree() > atom.GetExplicitDegree()) return true;
    if (!skipHydro && tests.hydroAtom(state.style, *source)) return true;
  }
  return false;
}

}  // namespace

int CompareRingLocantCandidates(const RingLocantCandidate& a, const RingLocantCandidate& b) {
  int c = CompareUnsignedVectors(a.attachments, b.attachments);
  if (c == 0) c = CompareUnsignedVectors(a.hydro, b.hydro);
  if (c == 0) c = CompareUnsignedVectors(a.substituents, b.substituents);
  if (c == 0) c = CompareNameLists(PrefixTexts(a.prefixes), PrefixTexts(b.prefixes));
  return c;
}

void BuildRingLocantCandidate(NamingState& state, const std::vector<RingAtomLocant>& numbering,
                              bool skipHydro, const TemplateAtomTests& tests,
                              RingLocantCandidate& out) {
  out.Clear();
  for (const RingAtomLocant& p : numbering) {
    const LocantCode locant = p.locant;
    XqAtomBase* source = SourceOf(state, *p.atom);
    if (source == nullptr) continue;
    if (!skipHydro && tests.hydroAtom(state.style, *source)) out.hydro.push_back(locant);
    if (source->GetExplicitDegree() > p.atom->GetExplicitDegree()) out.substituted = true;
    if (source->GetExplicitDegree() < 3) continue;
    const int weight = tests.substituentWeight(*source);
    if (weight <= 0) continue;
    const int attachments = tests.attachmentWeight(state, *source);
    out.attachments.insert(out.attachments.end(),
                           static_cast<std::size_t>(attachments > 0 ? attachments : 0), locant);
    out.substituents.insert(out.substituents.end(), static_cast<std::size_t>(weight), locant);
    AddPrefixes(state, *source, locant, out.prefixes);
  }
  SortLocants(out.attachments);
  SortLocants(out.hydro);
  SortLocants(out.substituents);
  std::sort(out.prefixes.begin(), out.prefixes.end(), KeyedNameLess);
}

bool NumberByRingTemplate(NamingState& state, XqChem::XqMolBase& ring, const char* numberedSmiles,
                          bool skipHydro, const TemplateAtomTests& tests) {
  // A row without a numbered template names the system but gives its atoms
  // no locants: substituents or hydro positions on it would go unplaced.
  if (numberedSmiles == nullptr) {
    if (AnyMatchCanDiffer(state, ring, skipHydro, tests)) state.incomplete = true;
    return false;
  }
  XqChem::XqGraphQMol query;
  if (!XqChem::XqReadSmilesInto(query, numberedSmiles, false, false)) return false;
  unsigned atomOptions = XqChem::XqExprFlag::AtomicNumber | XqChem::XqExprFlag::ExplicitDegree;
  if (skipHydro) atomOptions |= XqChem::XqExprFlag::Aromaticity;
  query.BuildExpressions(atomOptions, 0);
  XqChem::XqSubSearch search(query);
  // A system without substituents and hydro positions stops at its first
  // match: the search need not list the others (a metallocene has hundreds).
  if (!AnyMatchCanDiffer(state, ring, skipHydro, tests)) search.SetMatchLimit(1);
  RingLocantCandidate best;
  RingLocantCandidate candidate;
  std::vector<RingAtomLocant> numbering;
  bool first = true;
  for (XqSystem::XqIter<XqChem::XqMatchBase> m(search.Match(ring, false)); m; ++m) {
    BuildCandidate(state, *m, skipHydro, tests, numbering, candidate);
    if (first || CompareRingLocantCandidates(candidate, best) < 0) {
      std::swap(best, candidate);
      WriteLocants(state, *m);
    }
    // Without hydro positions and substituents every match gives the same
    // lists (the substituent places left are the extra ring bonds of fusion
    // and spiro atoms, which the match maps onto atoms of the same degree),
    // so the first match stands and no other is weighed.
    if (first && best.hydro.empty() && !best.substituted) return true;
    first = false;
  }
  return !first;
}

}  // namespace XqIUPAC
