// "ethylenediammonium dichloride" is ethylenediamine with both nitrogens
// protonated, the diamine's dihydrochloride. The lexer stops inside the
// word with a bare caret; the failure then names the forms that read: the
// charged amines of the chain, or the diamine with its counted acid. Only
// on the failure path.
#include "salts/alkylenediammonium.h"

#include <cstddef>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool ExplainAlkyleneDiammoniumWord(const char* name) {
  std::size_t n = 0;
  for (const char* p = name; const char* word = NextNameWord(p, n);) {
    const bool alkylene = EndsWithLower(word, n, "ethylenediammonium") ||
                          EndsWithLower(word, n, "propylenediammonium");
    // "hexamethylenediammonium": the polymethylene words' message says it.
    if (!alkylene || EndsWithLower(word, n, "methylenediammonium")) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Diammonium words of an alkylene (ethylenediammonium) are not read: name the charged "
        "amines of the chain (ethane-1,2-diaminium dichloride) or the diamine's salt "
        "(ethylenediamine dihydrochloride)\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
