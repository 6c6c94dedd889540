// The "an", "-en" and "-yn" endings of spiro and von Baeyer names, with the
// compound locants of bonds that join atoms of non-consecutive numbers, and
// the name of a spiro system written from them.
#include <algorithm>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/spironames.h"

namespace XqIUPAC {

// Writes the name of a ring system from its descriptor, its atom count and its unsaturation.
// UnsaturationEnding reads each multiple bond's locants from state.atomInfo, so the numbering must
// be stored there first, and hands them to CompoundLocants as pairs with the lower one in front.
// That sorts the caller's list in place and adds the higher locant in parentheses unless it is the
// next plain number: (1,2) and (8,13) give "1,8(13)-". NameCountedSystem then joins the parts.
std::string CompoundLocants(std::vector<LocantPair>& pairs) {
  std::sort(pairs.begin(), pairs.end());
  std::string text;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const LocantCode lower = pairs[i].first;
    const LocantCode higher = pairs[i].second;
    if (i != 0) text += ',';
    text += LocantText(lower, false);
    const bool consecutive =
        IsPlainNumericLocant(lower) && higher == NumericLocant(LocantNumber(lower) + 1);
    if (higher != 0 && !consecutive) text += "(" + LocantText(higher, false) + ")";
  }
  if (!pairs.empty()) text += '-';
  return text;
}

std::string UnsaturationEnding(XqChem::XqMolBase& system, NamingState& state) {
  std::vector<LocantPair> doubles;
  std::vector<LocantPair> triples;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(system)) {
    const unsigned order = bond.GetOrder();
    if (order != 2 && order != 3) continue;
    // Zero stays when the atom's map index lies outside atomInfo.
    LocantCode a = 0;
    LocantCode b = 0;
    const unsigned ia = bond.GetBeginAtom()->GetMapIndex();
    const unsigned ib = bond.GetEndAtom()->GetMapIndex();
    if (ia < state.atomInfo.size()) a = static_cast<LocantCode>(state.atomInfo[ia].locant);
    if (ib < state.atomInfo.size()) b = static_cast<LocantCode>(state.atomInfo[ib].locant);
    (order == 2 ? doubles : triples).push_back(LocantPair(std::min(a, b), std::max(a, b)));
  }
  if (doubles.empty() && triples.empty()) return "an";
  std::string text;
  // The linking "a" goes before a multiplier: "octa-2,5-dien" but "oct-2-en". Double bonds are
  // written first, so they alone decide when present.
  if (doubles.size() >= 2 || (doubles.empty() && triples.size() >= 2)) text = "a";
  if (!doubles.empty()) {
    text += "-" + CompoundLocants(doubles);
    if (doubles.size() > 1) text += SimpleMultiplier(static_cast<unsigned>(doubles.size()), state.style);
    text += "en";
  }
  if (!triples.empty()) {
    text += "-" + CompoundLocants(triples);
    if (triples.size() > 1) text += SimpleMultiplier(static_cast<unsigned>(triples.size()), state.style);
    text += "yn";
  }
  return text;
}

bool NameCountedSystem(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                       const std::string& descriptor, unsigned atomCount) {
  out.name = descriptor + NumeralStem(atomCount, state.style) + UnsaturationEnding(system, state);
  // Kept apart from the name, which stops at "an", "en" or "yn".
  out.ending = "e";
  std::string prefix;
  // The name is written to out even when this yields false, and the caller gets that result.
  const bool replaced = ReplacementPrefixes(system, state, prefix, false);
  if (!prefix.empty()) {
    out.name = prefix + out.name;
    out.locant_first = 1;
  }
  return replaced;
}

}  // namespace XqIUPAC
