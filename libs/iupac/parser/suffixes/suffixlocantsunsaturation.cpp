// An unlocated ene or yne between a chain stem and a multiplied suffix whose
// locants are written before the stem ("1,4-butenediol", "1,4-butynediol"):
// the list is the suffix's, and the bond goes to the lowest place that
// leaves those carbons single-bonded. An enol, enamine or ketene made by
// placing an unlocated bond on a suffix carbon is never what such a name
// means (but-2-ene-1,4-diol, not but-1-ene-1,4-diol); where every bond
// touches a listed carbon the name names that compound ("1,2-ethenediol").
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// The suffixes whose carbon a multiple bond turns into an enol, enamine or
// ketene tautomer.
bool SuffixAvoidsMultipleBond(TokenCode suffix) {
  return suffix == Word::OL || suffix == Word::THIOL || suffix == Word::SELENOL ||
         suffix == Word::TELLUROL || suffix == Word::AMINE || suffix == Word::ONE;
}

// Past one ene or yne and the kept e: the count of the suffix's multiplier
// (di, tri) when one of those suffixes follows it, else 0.
unsigned MultipliedSuffixCount(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const TokenCode ending = lexer.NextToken();
  unsigned count = 0;
  if ((ending == Word::EN || ending == Word::YN) && lexer.NextToken() == Word::E) {
    const TokenCode multiplier = lexer.NextToken();
    count = multiplier == Word::DI ? 2 : multiplier == Word::TRI ? 3 : 0;
    if (count != 0 && !SuffixAvoidsMultipleBond(lexer.NextToken())) count = 0;
  }
  lexer.SetPosition(saved);
  return count;
}

}  // namespace

void NameParser::UnsaturationBesideSuffixLocants(unsigned length, bool cyclic) {
  NameScope& scope = *Scope();
  if (cyclic || scope.multiplier != 1 || scope.count < 2 || !m_fragment) return;
  if (MultipliedSuffixCount(m_lexer) != scope.count) return;
  for (const LocantNode* node = scope.head; node; node = node->next) {
    if (!IsPlainNumericLocant(node->locant) || LocantNumber(node->locant) > length) return;
  }
  auto listed = [&scope](unsigned position) {
    for (const LocantNode* node = scope.head; node; node = node->next)
      if (LocantNumber(node->locant) == position) return true;
    return false;
  };
  for (unsigned bond = 1; bond < length; ++bond) {
    if (!listed(bond) && !listed(bond + 1)) {
      // The bond's own locant, read by the ene or yne before the list.
      QueueLocant(NumericLocant(bond));
      return;
    }
  }
  // Every bond touches a listed carbon ("1,2-ethenediol"): the name names
  // that compound, placed as before.
}

}  // namespace XqIUPAC
