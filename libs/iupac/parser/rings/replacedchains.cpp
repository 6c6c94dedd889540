// Acyclic parents of skeletal replacement names (3-oxapentane,
// 2,5,8-trioxanonane, 2,4,6-trisilaheptane): the carbon chain named by the
// alkane stem, whose replaced positions the caller then changes.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

bool NameParser::ParseReplacedChainParent() {
  const TokenCode t = m_lexer.PeekToken();
  unsigned n = ChainStemLength(t);
  if (n != 0) {
    m_lexer.NextToken();
  } else if (IsMultiplierToken(t)) {
    // Only the alkane stems themselves (pent-, hex- ...), not di- or tri-.
    n = ParseMultiplier();
    if (n < 5) return false;
  }
  // A chain of one or two atoms has no inner position to replace.
  if (n < 3) return false;
  FragmentPtr chain = BuildCarbonChain(*m_mol, n, false);
  if (!chain) return false;
  m_parent = std::move(chain);
  return true;
}

}  // namespace XqIUPAC
