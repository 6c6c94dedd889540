// The cyclo name of a numbered carbocycle: cyclohexan, cyclohexen,
// cyclohexa-1,3-dien, cyclooct-1-en-3-yn.
#include <string>
#include <vector>

#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringwalk.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

// One pass over the ring bonds collects the multiple bonds, bond k taking locant k + 1, and the
// name is then put together from left to right. Bonds at k = 0 and k = 2 of a six-membered ring
// give "cyclohexa-1,3-dien".
void CycloName(NamingState& state, RingPartName& out, const RingWalk& walk) {
  std::vector<LocantCode> doubles, triples;
  unsigned i = 0, j = 0;
  for (int k = 0; k < walk.size; ++k) {
    const unsigned order = walk.bonds[static_cast<std::size_t>(k)]->GetOrder();
    const LocantCode locant = NumericLocant(static_cast<unsigned>(k + 1));
    if (order == 2) {
      ++i;
      // A uniform walk counts its bonds but stores no locants, so the code below must test
      // walk.uniform before it reads doubles[0] or triples[0].
      if (!walk.uniform) doubles.push_back(locant);
    } else if (order == 3) {
      ++j;
      if (!walk.uniform) triples.push_back(locant);
    }
  }
  std::string text = "cyclo" + NumeralStem(static_cast<unsigned>(walk.size), state.style);
  if (i == 0 && j == 0) {
    out.simpleMultiplier = 1;
    // The stem is taken before "an" is added, so it holds "cyclohex" where the name holds
    // "cyclohexan".
    out.stem = text;
    text += "an";
  } else {
    out.simpleMultiplier = 0;
    // The linking "a" is needed where a multiplier follows the numeral stem directly, as in
    // "hexa-1,3-dien". With one double bond the next syllable is "en", so no "a" is added whatever
    // the number of triple bonds.
    if (i > 1 || (i == 0 && j >= 2)) text += "a";
    if (i > 0) {
      if (walk.uniform || (i == 1 && j == 0 && doubles[0] == NumericLocant(1))) {
        out.encloseMultiplied = 0;
      } else {
        text += "-" + LocantSetText(doubles, false);
      }
      if (i > 1) text += SimpleMultiplier(i, state.style);
      text += "en";
    }
    if (j > 0) {
      if (walk.uniform || (i == 0 && j == 1 && triples[0] == NumericLocant(1))) {
        out.encloseMultiplied = 0;
      } else {
        text += "-" + LocantSetText(triples, false);
      }
      if (j > 1) text += SimpleMultiplier(j, state.style);
      text += "yn";
    }
  }
  // The name is stored without its final "e", which goes into ending; the trace line adds it back
  // for display.
  out.name = text;
  out.ending = "e";
  if (state.traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Ring Name: %se", text.c_str());
}

}  // namespace XqIUPAC
