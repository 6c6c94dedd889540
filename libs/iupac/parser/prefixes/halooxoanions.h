// Halogen prefixes of an oxoanion word ("chlorosulfate", "difluorophosphate"):
// the halogen takes the place of an oxido oxygen on the central atom.
#ifndef XQIUPAC_HALOOXOANIONS_H
#define XQIUPAC_HALOOXOANIONS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Each halogen that the attachment put on an oxygen of the oxoanion built
// from atom index begin on moves to the central atom in that oxygen's
// place: chlorosulfate is ClSO3(-), methyl chlorosulfate COS(=O)(=O)Cl.
void MoveHalogensToCentre(XqChem::XqMolBase& mol, unsigned begin);

// Whether the attachment put a halogen on an oxygen of the acid built from
// atom index begin on (an O-halogen bond: a hypohalite ester).
bool HalogenOnAcidOxygen(const XqChem::XqMolBase& mol, unsigned begin);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALOOXOANIONS_H
