// "ethanolammonium chloride" is ethanolamine's hydrochloride, HOCH2CH2NH3+
// Cl-. Read word by word, the ammonium takes the first carbon with
// hydrogens, the one that the "-ol" took: a hemiaminal cation that is
// nobody's meaning. The reading is refused with the name that reads.
#include "salts/hemiaminalcations.h"

#include <cctype>
#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool AmmoniumOnHydroxyCarbon(const XqChem::XqAtomBase& nitrogen) {
  if (nitrogen.GetAtomicNum() != 7) return false;
  for (const XqChem::XqAtomBase& carbon : XqChem::XqNbrsOf(nitrogen)) {
    if (carbon.GetAtomicNum() != 6 || carbon.IsAromatic()) continue;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
      const XqChem::XqAtomBase& o = *bond.GetNbr(&carbon);
      if (o.GetAtomicNum() != 8 || bond.GetOrder() != 1 || o.GetExplicitDegree() != 1 ||
          o.GetImplicitHCount() != 1)
        continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "An ammonium word run onto an alcohol's name puts the nitrogen on the hydroxy "
          "carbon, which is not meant: name the cation's groups (2-hydroxyethylammonium, "
          "ethanolamine hydrochloride)\n");
      return true;
    }
  }
  return false;
}

bool AfterOlEnding(NameLexer& lexer, const char* word) {
  const char* end = lexer.GetPosition();
  const std::size_t length = std::strlen(word);
  const char* start = lexer.GetText();
  if (!start || !end || static_cast<std::size_t>(end - start) < length + 2) return false;
  const char* ol = end - length - 2;
  return std::tolower(static_cast<unsigned char>(ol[0])) == 'o' &&
         std::tolower(static_cast<unsigned char>(ol[1])) == 'l';
}

}  // namespace XqIUPAC
