// The token class that combines a fixed rule with its generated table.
#include "xqiupac/tokenclasses.h"

#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool IsAcidWordAllowed(TokenCode suffix, TokenCode acidWord) {
  // ACID follows every acid suffix; the element acid words only the
  // chalcogen suffixes of the table.
  return acidWord == Word::ACID || IsAcidWordAllowedByTable(suffix, acidWord);
}

}  // namespace XqIUPAC
