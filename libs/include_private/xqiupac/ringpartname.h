// The name of one ring system of a part, as the ring namer hands it to the
// structure-to-name engine, and the ring-parent entry points.
#ifndef XQIUPAC_RINGPARTNAME_H
#define XQIUPAC_RINGPARTNAME_H

#include <string>

#include "xqiupac/namingstate.h"

namespace XqIUPAC {

struct RingPartName {
  std::string name;    // without its final ending: "pyridin", "cyclohexan"
  std::string ending;  // "e" or empty
  std::string stem;    // prefix stem ("phen", "pyrid"), empty when none
  unsigned char simpleMultiplier = 0;
  unsigned char noEnclosure = 0;
  unsigned char parentheses = 1;
  unsigned char encloseMultiplied = 1;
  unsigned char locant_first = 0;  // the name begins with a locant
};

// Names ring zone zone and writes the locants of its atoms; false (with
// "BLAH" in the name) when no name could be made.
bool NameRingPart(NamingState& state, RingPartName& out, unsigned zone);
// The name of a part whose parent zone is a ring system.
std::string NameRingParentCompound(NamingState& state);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGPARTNAME_H
