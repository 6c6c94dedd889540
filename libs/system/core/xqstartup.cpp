// The start-up objects of the system library, made before main in this
// order (one translation unit fixes it) and destroyed at exit in reverse:
//   1. the binary-format handler initialiser is registered;
//   2. the little-endian flag is set;
//   3. the message handler;
//   4. and 5. the tag registry's two maps;
//   6. the tag registry's lock;
//   7. the fixed tag "XqBondStereo" = 55.
// They run at an early initialisation priority, so that the ordinary static
// initialisers of every library may already use them. The standard streams
// (xqstdin, xqstdout, xqstderr, xqnull) belong to the platform library, which
// makes them earlier still and destroys them after these objects.
#include "xqsystem/xqbinitializer.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqstartup.h"
#include "xqsystem/xqtypeid.h"
#include "xqplatform/xqmutex.h"
#include "xqtagstate.h"

#define XQ_STARTUP __attribute__((init_priority(102)))

namespace XqSystem {

namespace {

void StartupXqBInitializer(XqBinaryIOHandler& handler) {
  if (XqStartupXqBFunctions) XqStartupXqBFunctions(handler, false);
}

struct RegisterXqBInitializerStep {
  RegisterXqBInitializerStep() { XqRegisterXqBInitializer(&StartupXqBInitializer); }
};

struct LittleEndianStep {
  LittleEndianStep() {
    const int one = 1;
    XqLittleEndianHost = *reinterpret_cast<const unsigned char*>(&one) != 0;
  }
};

struct BondStereoStep {
  BondStereoStep() { XqBondStereoTagRegistered = XqRegisterBondStereoTag(); }
};

}  // namespace

bool XqLittleEndianHost = false;
bool XqBondStereoTagRegistered = false;
unsigned XqTagNextId = 1024;

static RegisterXqBInitializerStep step1 XQ_STARTUP;
static LittleEndianStep step2 XQ_STARTUP;
XqErrorHandler XqGlobalErrorHandler XQ_STARTUP;
XqTagNameMap XqTagNameToId XQ_STARTUP;
XqTagIdMap XqTagIdToName XQ_STARTUP;
static XqPlatform::XqMutex tagLock XQ_STARTUP;
static BondStereoStep step7 XQ_STARTUP;

XqPlatform::XqMutex& XqTagLock() { return tagLock; }

}  // namespace XqSystem
