// Unlocated hydro prefixes before a ring word with an unlocated ketone.
// Where the hydro prefixes are located, the ketone takes the lowest place
// that fits them (hydroringketone.cpp); with neither located, the name fits
// several molecules: "dihydroquinolinone" is 3,4-dihydroquinolin-2(1H)-one
// as often as 2,3-dihydroquinolin-4(1H)-one, "dihydropyrimidinone" names
// four isomers ("dihydropyrimidone" means 3,4-dihydropyrimidin-2(1H)-one
// to most who write it, not the dihydro pyrimidin-4(3H)-one that the word's
// own ketone gives), and placing both on the first free atoms would let the
// ketone take the hydrogens the prefixes add. Two ketones leave as much open
// ("tetrahydroquinolinedione": the 2,3-, 2,4- or 3,4-dione, the hydrogens
// where they leave room).
#include "suffixes/unlocatedhydroketone.h"

#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool HydroAndKetoneLeaveIsomersOpen(const NameScope& scope, TokenCode next) {
  if (scope.count != 0 || scope.multiplier > 2) return false;
  // Pyrimidone names its ketone without a place as the suffix does.
  if (next != Word::ONE && next != Word::THIONE && next != Word::SELONE && next != Word::TELLONE &&
      next != Word::PYRIMIDONE) {
    return false;
  }
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->kind != 5 || !r->hydroPrefix || r->locant != Role::ShortOfOneBond) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "Hydro prefixes and a ketone on a ring, neither with locants: several isomers fit "
          "the name (dihydroquinolinone: 3,4-dihydroquinolin-2(1H)-one or "
          "2,3-dihydroquinolin-4(1H)-one); write the locants\n");
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
