// A dihydrochloride is the salt of a base with two basic nitrogens, each
// taking one hydrogen chloride ("ethylenediamine dihydrochloride",
// "histamine dihydrochloride"). Counted beside a base with fewer such
// nitrogens ("ethylamine dihydrochloride", "pyridine dihydrochloride") the
// acids have nothing to protonate: the name is refused rather than read as
// the base beside free acid. Hydrogen fluoride is left alone: amines hold
// several of it as hydrogen fluoride anions ("triethylamine
// trihydrofluoride").
#include "afterparse/hydrohalidebases.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/alcoholesters.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool HydrohalidesHaveBases(const XqChem::XqMolBase& mol, const HydrohalideWord& word) {
  if (word.count < 2) return true;
  unsigned nitrogens = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (IsBasicNitrogen(atom)) ++nitrogens;
  if (nitrogens >= word.count) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The name counts more hydrogen halides than the base has basic nitrogens to take them: "
      "write the count the base takes (hydrochloride for one nitrogen)\n");
  return false;
}

}  // namespace XqIUPAC
