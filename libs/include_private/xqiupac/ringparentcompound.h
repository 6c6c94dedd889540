// Names of parts whose parent is a ring system: the ring name with the
// suffix of the senior group, the prefixes of the ring zone and the ester or
// class tail, in normal or in inverted (index) order.
#ifndef XQIUPAC_RINGPARENTCOMPOUND_H
#define XQIUPAC_RINGPARENTCOMPOUND_H

#include <string>

#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

// The ring parent with the suffix of the senior class ("pyridine-3-carboxylic
// acid", "benzonitrile"). Sets hyphen when the text begins with a locant,
// adds the substituents found on the suffix atoms to prefixes and writes the
// leading ester words to tail. Clears seniorClass when no suffix group sits
// on the ring.
std::string NameRingParentWithSuffix(NamingState& state, bool& hyphen, SubstituentList& prefixes,
                                     std::string& tail);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGPARENTCOMPOUND_H
