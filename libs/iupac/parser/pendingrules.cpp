// Grammar rules whose readers are still to come: descriptor lists and the
// application of stereo descriptors. Each reports the name as not understood
// (a syntax error), so such a name fails cleanly. Whoever builds one of them
// removes its definition here.
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

bool NameParser::ParseStereoDescriptors(bool& consumed) {
  consumed = false;
  return true;
}

void NameParser::ApplyStereoDescriptors() {}

}  // namespace XqIUPAC
