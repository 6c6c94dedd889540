// A dihydrochloride is the salt of a base with two basic nitrogens, each
// taking one hydrogen chloride ("ethylenediamine dihydrochloride",
// "histamine dihydrochloride"). Counted beside a base with fewer such
// nitrogens ("ethylamine dihydrochloride", "pyridine dihydrochloride") the
// acids have nothing to protonate: the name is refused rather than read as
// the base beside free acid. Hydrogen fluoride is left alone: amines hold
// several of it as hydrogen fluoride anions ("triethylamine
// trihydrofluoride"). One hydrogen halide after a compound without any atom
// to take its hydron ("benzene hydrochloride", "camphene hydrochloride", the
// old name of an addition product) describes no salt either.
#include "afterparse/hydrohalidebases.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/alcoholesters.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// An atom that can take a hydron from a hydrogen halide. A hydrocarbon has
// none.
bool HasHydronAcceptor(const XqChem::XqMolBase& mol) {
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (IsHydronAcceptorElement(atom.GetAtomicNum())) return true;
  return false;
}

}  // namespace

bool IsHydronAcceptorElement(unsigned element) {
  switch (element) {
    case 7:
    case 8:
    case 15:
    case 16:
    case 33:
    case 34:
    case 51:
    case 52: return true;
    default: return false;
  }
}

bool HydrohalidesHaveBases(const XqChem::XqMolBase& mol, const HydrohalideWord& word) {
  if (word.count == 0) return true;
  if (word.count == 1) {
    if (HasHydronAcceptor(mol)) return true;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The compound before the hydrogen halide has no atom to take its hydron, so the name "
        "gives no salt; an addition product (camphene hydrochloride) is named as the halide\n");
    return false;
  }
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
