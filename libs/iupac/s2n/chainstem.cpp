// The stem of a chain: numeral stem, then its double and triple bonds.
#include "xqiupac/chainpath.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

// Builds the stem of a chain name from its length, its bond counts and their locants. The basic
// form sets each locant set inside the name before "en" or "yn"; PlacedChainStem instead puts the
// locant in front for a CAS name with one multiple bond. TrimChainEnds shortens a chain and keeps
// its locants in step, so it has to run before the stem is built from the shortened chain.
void ChainStem(std::string& out, const ChainPath& chain, bool addAn, NamingStyle style) {
  const unsigned n = chain.length, m = chain.multipleBonds, d = chain.doubleBonds;
  // Unsigned, so doubleBonds must not exceed multipleBonds or t wraps to a huge count.
  const unsigned t = m - d;
  out = NumeralStem(n, style);
  if (m > 0) {
    const bool single = m == d || t == 1;
    // The joining "a" precedes a multiplier: d = 2 or d = 0, t = 2 gets it. With d = 1, t = 2 the
    // plain "en" comes first, so it is left out.
    if (d > 1 || (d == 0 && !single)) out += 'a';
  }
  if (d > 0) {
    // One or two atoms leave a multiple bond only one possible place, so no locant is written.
    if (n > 2) {
      std::vector<LocantCode> locants = chain.doubleBondLocants;
      out += '-';
      out += LocantSetText(locants, false);
      if (d > 1) out += SimpleMultiplier(d, style);
    }
    out += "en";
  }
  if (t > 0) {
    if (n > 2) {
      std::vector<LocantCode> locants = chain.tripleBondLocants;
      out += '-';
      out += LocantSetText(locants, false);
      if (t > 1) out += SimpleMultiplier(t, style);
    }
    out += "yn";
  }
  if (m == 0 && addAn) out += "an";
}

void PlacedChainStem(const ChainPath& chain, bool& placed, std::string& out, NamingStyle style,
                     bool addAn) {
  if (StyleFlag(style, StyleFlags::CasNames) && chain.multipleBonds == 1) {
    out.clear();
    if (chain.length > 2) {
      std::vector<LocantCode> locants = chain.multipleBondLocants;
      out += LocantSetText(locants, false);
      // Only ever set to true here; the caller must initialise placed.
      placed = true;
    }
    out += NumeralStem(chain.length, style);
    out += chain.doubleBonds == 1 ? "en" : "yn";
    return;
  }
  ChainStem(out, chain, addAn, style);
}

void PlacedChainStem(const ChainPath& chain, bool& placed, std::string& out, const NamingState& state,
                     bool addAn) {
  PlacedChainStem(chain, placed, out, state.style, addAn);
}

void ShiftLocantsDown(std::vector<LocantCode>& locants) {
  // One chain position is 256, so 512 becomes 256 and the low eight bits stay unchanged.
  for (LocantCode& locant : locants) locant -= 256;
}

void TrimChainEnds(ChainPath& chain, bool dropFirst, bool dropLast) {
  // Dropping the last atom moves no locant; dropping the first renumbers all that remain. The bond
  // counts are not adjusted in either case.
  if (dropLast && !chain.atoms.empty()) {
    chain.atoms.pop_back();
    --chain.length;
  }
  if (dropFirst && !chain.atoms.empty()) {
    chain.atoms.erase(chain.atoms.begin());
    --chain.length;
    ShiftLocantsDown(chain.multipleBondLocants);
    ShiftLocantsDown(chain.doubleBondLocants);
    ShiftLocantsDown(chain.tripleBondLocants);
  }
}

}  // namespace XqIUPAC
