/*
 * Opens the stream of names and ends the run on failure, with "-" selecting standard input and its
 * own messages.
 */
#include "nameinput.h"

#include <cstdlib>

#include "xqsystem/xqerror.h"

namespace Nomcraft {

void OpenNameInput(XqPlatform::xqifstream& input, const std::string& name) {
  using XqSystem::XqGlobalErrorHandler;
  if (name == "-") {
    if (!input.open(0, true)) XqGlobalErrorHandler.Fatal("Unable to read from stdin");
  } else if (!input.open(name)) {
    XqGlobalErrorHandler.Fatal("Unable to open input file: %s\n", name.c_str());
  }
}

void FailOnReadError(const std::string& name) {
  using XqSystem::XqGlobalErrorHandler;
  if (name == "-")
    XqGlobalErrorHandler.Fatal("Unable to read from stdin");
  else
    XqGlobalErrorHandler.Fatal("Unable to read input file: %s", name.c_str());
  // Keeps the [[noreturn]] promise of the declaration within this function: returning from it
  // would be undefined behaviour.
  std::exit(1);  // not reached: a fatal message ends the process
}

}  // namespace Nomcraft
