// Ring systems are not named yet: a ring zone answers with the placeholder
// and marks the name incomplete.
#include "xqiupac/ringpartname.h"

namespace XqIUPAC {

bool NameRingPart(NamingState& state, RingPartName& out, unsigned /*zone*/) {
  out.name = "BLAH";
  out.ending.clear();
  out.stem.clear();
  state.incomplete = true;
  return false;
}

std::string NameRingParentCompound(NamingState& state) {
  state.incomplete = true;
  return "BLAH";
}

}  // namespace XqIUPAC
