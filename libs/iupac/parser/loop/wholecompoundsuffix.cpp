// Retained names of whole compounds take no suffix after a locant.
#include "loop/wholecompoundsuffix.h"

#include "loop/spelledword.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The retained ring names read as whole compounds with their groups
// (carbonyl and one-word parents), which a suffix written after them would
// need as a parent hydride.
constexpr const char* kWholeCompoundNames[] = {
    "coumarin", "chromone", "flavone", "chalcone", "carvone", "borneol", "camphor",
};

}  // namespace

bool WholeCompoundSuffixFollows(TokenCode token, const char* after) {
  switch (token) {
    case Word::COUMARIN:
    case Word::CHROMONE:
    case Word::FLAVONE:
    case Word::ISOFLAVONE:
    case Word::CHALCONE:
    case Word::CARVONE:
    case Word::BORNEOL: break;
    default: return false;
  }
  return after[0] == '-' && XqSystem::XqIsDigitAscii(after[1]);
}

bool ExplainWholeCompoundSuffix(const char* name) {
  const char* p = name;
  std::size_t n = 0;
  while (const char* word = NextNameWord(p, n)) {
    if (p[0] != '-' || !XqSystem::XqIsDigitAscii(p[1])) continue;
    for (const char* whole : kWholeCompoundNames) {
      if (!EndsWithLower(word, n, whole)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A retained name of a whole compound (coumarin, chromone, flavone, camphor) takes no "
          "suffix after a locant: name the compound on its ring "
          "(2-oxo-2H-chromene-3-carboxylic acid)\n");
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
