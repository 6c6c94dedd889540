// Release and build description of the naming library. The release and the
// build date are those of the naming engine; the platform texts describe the
// build this library really comes from.
#ifndef XQIUPAC_XQIUPACVERSION_H
#define XQIUPAC_XQIUPACVERSION_H

namespace XqIUPAC {

// Build date as yyyymmdd.
int XqGetIUPACBuildDate();
// Operating system and processor of the build, e.g. "linux-x86_64".
const char* XqGetIUPACPlatform();
// Operating system, processor and compiler, e.g. "linux-x86_64-gcc12".
const char* XqGetIUPACBuildPlatform();
const char* XqGetIUPACRelease();
const char* XqGetIUPACDebugRelease();
const char* XqGetIUPACVersion();
// Compiler and library kind, e.g. "gcc static".
const char* XqGetIUPACBuildKind();
int XqGetIUPACBuildFlags();

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQIUPACVERSION_H
