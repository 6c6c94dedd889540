// The process-wide pool mode.
#include "xqsystem/xqmempool.h"

#include "xqsystem/xqerror.h"

namespace XqSystem {

namespace {
// Keeps the pool mode for the whole process and lets it be chosen once. Both setters go through
// MarkModeSet, so a second choice is fatal whichever of the two made the first. The state is plain
// globals without a lock, so the mode has to be set before other threads read it.
unsigned memPoolMode = XqMemPoolMode::Default;
bool memPoolModeSet = false;
// Backs the deprecated getter and is changed by XqSetThreadSafe alone; XqSetMemPoolMode leaves it
// as it is.
bool threadSafe = true;

void MarkModeSet() {
  if (memPoolModeSet)
    XqGlobalErrorHandler.Fatal("XqSetMemPoolMode called twice! Should only be called once per program");
  memPoolModeSet = true;
}
}  // namespace

void XqSetMemPoolMode(unsigned mode) {
  // Comes before the store, so a refused second call ends the process with the first mode still in
  // place.
  MarkModeSet();
  memPoolMode = mode;
}

unsigned XqGetMemPoolMode() { return memPoolMode; }

void XqSetThreadSafe(bool flag) {
  threadSafe = flag;
  XqGlobalErrorHandler.Warning("XqSetThreadSafe(%s) is deprecated as of XqChem 1.7.0",
                               flag ? "true" : "false");
  if (flag)
    XqGlobalErrorHandler.Warning("Use XqSetMemPoolMode(XqMemPoolMode::Default) instead");
  else
    XqGlobalErrorHandler.Warning(
        "Use XqSetMemPoolMode(XqMemPoolMode::SingleThreaded|XqMemPoolMode::UnboundedCache) instead");
  MarkModeSet();
  memPoolMode = flag ? XqMemPoolMode::Default
                     : (XqMemPoolMode::SingleThreaded | XqMemPoolMode::UnboundedCache);
}

bool XqGetThreadSafe() {
  XqGlobalErrorHandler.Warning("XqGetThreadSafe() is deprecated as of XqChem 1.7.0");
  XqGlobalErrorHandler.Warning("Use XqGetMemPoolMode() instead");
  return threadSafe;
}

void XqReportBadMemPoolMode() {
  XqGlobalErrorHandler.Fatal("Unrecognized XqMemPoolMode (%u)", XqGetMemPoolMode());
}

}  // namespace XqSystem
