// Dehydro, hydro and indicated-hydrogen prefixes in front of a ring parent
// that was named in its fully unsaturated form.
#include <string>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {
// Builds the prefix text in a fixed order, dehydro, then hydro, then indicated hydrogen, and puts
// it before the ring name already in the RingPartName. The ring's atoms are traced back to their
// source atoms, whose locants in the naming state must be set beforehand.
LocantCode LocantOf(const NamingState& state, const XqAtomBase* source) {
  return static_cast<LocantCode>(state.atomInfo[source->GetIndex()].locant);
}
bool EndsWithHyphen(const std::string& text) { return !text.empty() && text.back() == '-'; }
}  // namespace

void HydroPrefixes(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring) {
  const bool hyphenAfter = StyleFlag(state.style, StyleFlags::AutonomNames);
  std::string text;

  std::vector<LocantCode> dehydro;
  for (XqBondBase& bond : XqChem::XqBondsOf(ring)) {
    if (bond.GetOrder() != 3) continue;
    // Both ends of a triple bond are listed, so one such bond counts as two dehydro positions.
    for (XqAtomBase* end : {bond.GetBeginAtom(), bond.GetEndAtom()}) {
      const XqAtomBase* source = SourceAtom(state, *end);
      if (source != nullptr) dehydro.push_back(LocantOf(state, source));
    }
  }
  if (!dehydro.empty()) {
    const unsigned count = static_cast<unsigned>(dehydro.size());
    text = LocantSetText(dehydro, false) + SimpleMultiplier(count, state.style) + "dehydro";
    if (hyphenAfter) text += "-";
  }

  std::vector<LocantCode> hydro;
  bool haveCandidate = false;
  LocantCode candidate = 0;
  unsigned count = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const XqAtomBase* source = SourceAtom(state, atom);
    if (source == nullptr) continue;
    const LocantCode locant = LocantOf(state, source);
    if (locant == 0 || !HydroAtom(state.style, *source)) continue;
    ++count;
    // Keeps the lowest locant apart in candidate while the others go to hydro. For 4, 1, 3 this
    // leaves candidate 1 and hydro 4, 3.
    if (!haveCandidate) {
      candidate = locant;
      haveCandidate = true;
    } else if (locant < candidate) {
      hydro.push_back(candidate);
      candidate = locant;
    } else {
      hydro.push_back(locant);
    }
  }
  bool indicated = false;
  // Hydro prefixes come in pairs, so with an odd count the lowest locant becomes the indicated
  // hydrogen: 4, 1, 3 gives "3,4-dihydro-1H-". With an even count it returns to the list.
  if (count % 2 == 1) {
    indicated = true;
    --count;
  } else if (haveCandidate) {
    hydro.push_back(candidate);
  }
  if (count != 0) {
    if (!text.empty() && !EndsWithHyphen(text)) text += "-";
    text += LocantSetText(hydro, false) + SimpleMultiplier(count, state.style) + "hydro";
    if (hyphenAfter) text += "-";
  }
  if (indicated) {
    if (!text.empty() && !EndsWithHyphen(text)) text += "-";
    text += LocantText(candidate, false) + "H-";
  }
  if (text.empty()) return;
  // A hyphen is needed only where the old name starts with a locant, which would otherwise run
  // into the prefix.
  if (out.locant_first && !EndsWithHyphen(text)) text += "-";
  out.name = text + out.name;
  // The stored stem would lack the prefixes just added, so it is dropped.
  out.stem.clear();
  out.locant_first = 1;
}

}  // namespace XqIUPAC
