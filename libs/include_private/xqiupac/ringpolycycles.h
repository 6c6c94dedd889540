// The naming methods of polycyclic ring systems that the ring-part dispatch
// calls: benzo-fused bicycles, von Baeyer names of bridged bicycles, and
// spiro systems. `system` is the ring copy made by NameRingPart (its atoms
// carry the map index of their source atom); every method writes the
// locants of the system's atoms and answers false, with "BLAH" in the name,
// when it cannot name the system.
#ifndef XQIUPAC_RINGPOLYCYCLES_H
#define XQIUPAC_RINGPOLYCYCLES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"

namespace XqIUPAC {

// A bicycle of a benzene ring fused to a second ring at the bond xy (x and
// y its two fusion atoms); as a fusion component when component is set.
bool BenzoFusedBicycle(XqChem::XqAtomBase* x, NamingState& state, RingPartName& out,
                       XqChem::XqMolBase& system, XqChem::XqAtomBase* y,
                       XqChem::XqBondBase* xy, bool component);

// The von Baeyer name of a bicycle with the two bridgeheads given.
bool BicycloName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                 XqChem::XqAtomBase* bridgehead1, XqChem::XqAtomBase* bridgehead2);

// Two rings joined at the one spiro atom given.
bool SimpleSpiroName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                     XqChem::XqAtomBase* spiro);

// A fused system named by fusion and numbered by the NumberingTable rows of
// its bare skeleton (with hydro prefixes and charge endings); false when the
// table has no usable row or no fusion name is found.
bool NameFusedByTemplate(XqChem::XqMolBase& ring, NamingState& state, RingPartName& out);

// A system of three or more rings with spiro atoms: true when it was handled
// here, with the naming result in result.
bool SpiroSystems(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                  bool& result);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGPOLYCYCLES_H
