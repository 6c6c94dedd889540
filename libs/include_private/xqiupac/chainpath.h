// A chain of the structure-to-name engine: a candidate principal chain
// during the search, or the chain chosen; its stem text and its trimming.
#ifndef XQIUPAC_CHAINPATH_H
#define XQIUPAC_CHAINPATH_H

#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Locants are numeric LocantCodes of chain positions (1 for the first atom);
// a bond's locant is that of its first atom in chain order.
struct ChainPath {
  std::vector<XqChem::XqAtomBase*> atoms;
  std::vector<LocantCode> multipleBondLocants;
  std::vector<LocantCode> doubleBondLocants;
  std::vector<LocantCode> tripleBondLocants;
  std::vector<LocantCode> substituentLocants;  // one per substituent bond
  std::vector<LocantCode> suffixLocants;       // one per attachment of the senior group
  unsigned multipleBonds = 0;
  unsigned doubleBonds = 0;
  unsigned suffixCount = 0;
  unsigned substituentCount = 0;
  unsigned length = 0;
  unsigned char startIsSenior = 0;
  unsigned char endIsSenior = 0;
};

// Stem of a chain with its double and triple bonds: "but" (+ "an"),
// "but-2-en", "buta-1,3-dien", "pent-1-en-4-yn", "ethyn".
void ChainStem(std::string& out, const ChainPath& chain, bool addAn, NamingStyle style);
// Under style flag 2 a chain with one multiple bond carries its locant in
// front ("2-buten"; placed is then set); otherwise ChainStem.
void PlacedChainStem(const ChainPath& chain, bool& placed, std::string& out, NamingStyle style,
                     bool addAn);

// The same under the style of a naming state.
void PlacedChainStem(const ChainPath& chain, bool& placed, std::string& out, const NamingState& state,
                     bool addAn);

// Drops the first and/or the last atom; dropping the first lowers the
// multiple-bond locants by one.
void TrimChainEnds(ChainPath& chain, bool dropFirst, bool dropLast);
// Lowers the number of every locant by one.
void ShiftLocantsDown(std::vector<LocantCode>& locants);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINPATH_H
