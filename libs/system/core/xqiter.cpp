// Messages of the iterator kinds.
#include <cstdlib>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqiter.h"

namespace XqSystem {

void XqReportEmptyIterDeref(bool fatal) {
  if (!fatal) {
    XqGlobalErrorHandler.Error("Dereferencing empty iterator");
    return;
  }
  // A reference cannot be bound to nothing: with a strict handler this is
  // the same message and exit as the error; a lenient one must not go on.
  XqGlobalErrorHandler.Fatal("Dereferencing empty iterator");
  std::abort();  // only reached with a back end that does not end the process
}

void XqRefuseIncrementIter(const char* message) {
  XqGlobalErrorHandler.Fatal("%s", message);
  std::abort();  // only reached with a back end that does not end the process
}

}  // namespace XqSystem
