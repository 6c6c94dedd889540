// Release and build description of the naming library. The platform texts
// are the toolkit's own, so that every library of one build describes it alike.
#include "xqiupac/xqiupacversion.h"

#include "xqsystem/xqversion.h"

namespace XqIUPAC {

int XqGetIUPACBuildDate() { return 20100330; }
const char* XqGetIUPACPlatform() { return XqSystem::XqChemGetArch(); }
const char* XqGetIUPACBuildPlatform() { return XqSystem::XqChemGetPlatform(); }
const char* XqGetIUPACRelease() { return "2.0.1"; }
const char* XqGetIUPACDebugRelease() { return "2.0.1 debug"; }
const char* XqGetIUPACVersion() { return "2.0.1"; }
const char* XqGetIUPACBuildKind() { return XqSystem::XqChemGetBuildKind(); }
int XqGetIUPACBuildFlags() { return 0; }

}  // namespace XqIUPAC
