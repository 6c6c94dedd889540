// Benzo rings peri-fused to quinoline and isoquinoline on the two bonds
// "de": benzo[de]quinoline and benzo[de]isoquinoline are the phenalene
// skeleton, in phenalene numbering, with a nitrogen at position 1 or 2.
#include <cstring>

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

unsigned NameParser::ParsePeriFusedBenzo(XqChem::XqMolBase& mol, LocantCode* indicatedH) {
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  lexer.NextToken();  // benzo
  const char* descriptor = lexer.GetPosition();
  if (std::strncmp(descriptor, "[DE]", 4) != 0) {
    lexer.SetPosition(start);
    return 0;
  }
  lexer.SetPosition(descriptor + 4);
  const TokenCode base = lexer.PeekToken();
  if (base != Word::QUINOLIN && base != Word::ISOQUINOLIN) {
    lexer.SetPosition(start);
    return 0;
  }
  lexer.NextToken();
  FragmentPtr ring = BuildParentRing(mol, Word::PHENALEN, 0);
  const ReplacementPrefix nitrogen{7, NumericLocant(base == Word::QUINOLIN ? 1 : 2), 0, 0};
  if (!ring || !ApplyReplacementRecords(*ring, &nitrogen, 1)) {
    lexer.SetPosition(start);
    return 0;
  }
  m_parent = std::move(ring);
  // Phenalene's default indicated hydrogen, 1H.
  if (indicatedH) *indicatedH = static_cast<LocantCode>(0u - NumericLocant(1));
  return 4;
}

}  // namespace XqIUPAC
