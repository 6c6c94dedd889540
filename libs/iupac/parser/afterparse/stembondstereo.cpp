// Crotonic, isocrotonic, angelic and the unsaturated fatty acid stems come
// with the configuration of their double bond. A prefix on the bond may
// make one end carry two like groups: the stem's configuration then names
// nothing and is not written.
#include "afterparse/stembondstereo.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"

namespace XqIUPAC {

void DropStemBondConfigurations(XqChem::XqMolBase& mol, const StereoDescriptors& stereo) {
  if (!stereo.stemBondSet) return;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (bond.GetOrder() != 2 || !bond.HasStereoSpecified(XqChem::XqMolTag::BondStereo) ||
        !MayHoldBondConfiguration(bond) || IsCipStereoBond(mol, bond)) {
      continue;
    }
    bond.SetStereo({}, XqChem::XqMolTag::BondStereo, 0);
  }
}

}  // namespace XqIUPAC
