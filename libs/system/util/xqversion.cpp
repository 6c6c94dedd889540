// Release and build description of the toolkit. The platform texts describe
// the build this library really comes from.
#include "xqsystem/xqversion.h"

namespace XqSystem {

namespace {

// Assembles the version and platform texts at compile time from the compiler's predefined macros.
// The functions return string literals or a static array, so callers must not free the results.
#define XQ_STRINGIFY2(x) #x
// The extra level expands the argument first; used directly, XQ_STRINGIFY2 would give the macro's
// name instead of its value.
#define XQ_STRINGIFY(x) XQ_STRINGIFY2(x)

#if defined(__linux__)
#define XQ_OS "linux"
#elif defined(__APPLE__)
#define XQ_OS "darwin"
#elif defined(_WIN32)
#define XQ_OS "windows"
#else
#define XQ_OS "unix"
#endif

#if defined(__x86_64__)
#define XQ_CPU "x86_64"
#elif defined(__aarch64__)
#define XQ_CPU "aarch64"
#elif defined(__i386__)
#define XQ_CPU "x86"
#else
#define XQ_CPU "unknown"
#endif

#if defined(__clang__)
// Clang defines __GNUC__ too, so it has to be tested before gcc.
#define XQ_COMPILER "clang"
#define XQ_COMPILER_VERSION XQ_COMPILER XQ_STRINGIFY(__clang_major__)
#elif defined(__GNUC__)
#define XQ_COMPILER "gcc"
// Adjacent literals join: major version 13 gives "gcc13".
#define XQ_COMPILER_VERSION XQ_COMPILER XQ_STRINGIFY(__GNUC__)
#else
#define XQ_COMPILER "cc"
#define XQ_COMPILER_VERSION XQ_COMPILER
#endif

const char kRelease[] = "1.7.2";

} // namespace

int XqChemGetVersion() { return 20100330; }
const char* XqChemGetArch() { return XQ_OS "-" XQ_CPU; }
const char* XqChemGetPlatform() { return XQ_OS "-" XQ_CPU "-" XQ_COMPILER_VERSION; }
const char* XqChemGetReleaseNumber() { return kRelease; }
const char* XqChemGetReleaseDebug() { return "1.7.2 debug"; }
const char* XqChemGetRelease() { return kRelease; }
const char* XqChemGetBuildKind() { return XQ_COMPILER " static"; }
int XqChemGetBuildFlag() { return 0; }

} // namespace XqSystem
