// Version constants of the toolkit; a header records the release, the build
// date and the platform.
#ifndef XQSYSTEM_XQVERSION_H
#define XQSYSTEM_XQVERSION_H

namespace XqSystem {

// Build date as yyyymmdd.
int XqChemGetVersion();
// Operating system and processor of the build, e.g. "linux-x86_64".
const char* XqChemGetArch();
// Operating system, processor and compiler, e.g. "linux-x86_64-gcc12".
const char* XqChemGetPlatform();
const char* XqChemGetReleaseNumber();
const char* XqChemGetReleaseDebug();
const char* XqChemGetRelease();
// Compiler and library kind, e.g. "gcc static".
const char* XqChemGetBuildKind();
int XqChemGetBuildFlag();

} // namespace XqSystem

#endif
