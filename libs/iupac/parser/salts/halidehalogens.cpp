// "ethylene chlorobromide", "propylene chlorobromide", "styrene
// chlorobromide": old class names of the dihalides of an alkene. The halogen
// prefix would go onto the halide ion and the alkene would stand beside an
// interhalogen; the name fails instead, with a message that names the
// substitutive form.
#include "salts/halidehalogens.h"

#include "xqchem/xqmolbase.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsHalideHalogen(unsigned z) { return z == 9 || z == 17 || z == 35 || z == 53; }

}  // namespace

bool HalogenPrefixOnHalideWord(TokenCode token, const PendingAttachment* resolved) {
  if (token != Word::FLUORIDE && token != Word::CHLORIDE && token != Word::BROMIDE &&
      token != Word::IODIDE) {
    return false;
  }
  for (const PendingAttachment* r = resolved; r; r = r->next) {
    if (!r->atom || !IsHalideHalogen(r->atom->GetAtomicNum()) || r->atom->GetExplicitDegree() != 0)
      continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "A halide word with a halogen prefix after a compound (ethylene chlorobromide) is not "
        "read: name the dihalide substitutively (1-bromo-2-chloroethane)\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
