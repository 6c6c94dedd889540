// Builders whose tables are not in the library yet. Each reports that it
// cannot build the code and adds nothing to the molecule; the name that
// needs it fails cleanly.
#include "xqiupac/fragmentbuilders.h"

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {
FragmentPtr NotYetBuilt(const char* builder, unsigned code) {
  XqSystem::XqGlobalErrorHandler.Warning("%s: no fragment for code %u", builder, code);
  return nullptr;
}
}  // namespace

// The token tables answer null for codes they do not know, without a message.
FragmentPtr BuildTokenFragment1(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment2(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment3(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment4(XqMolBase&, unsigned) { return nullptr; }

FragmentPtr BuildAminoAcid(XqMolBase&, unsigned token) { return NotYetBuilt("BuildAminoAcid", token); }


}  // namespace XqIUPAC
