// The configuration a trivial stem gives its double bond, once the bond's
// groups are all in place.
#ifndef XQIUPAC_STEMBONDSTEREO_H
#define XQIUPAC_STEMBONDSTEREO_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

namespace XqIUPAC {

// Where a stem set a double bond's configuration (stereo.stemBondSet),
// clears it on every double bond that has none to keep: one end carries two
// like groups ("methyl 3-methylcrotonate" has two methyls on C3). A bond
// with a configuration keeps it.
void DropStemBondConfigurations(XqChem::XqMolBase& mol, const StereoDescriptors& stereo);

}  // namespace XqIUPAC

#endif  // XQIUPAC_STEMBONDSTEREO_H
