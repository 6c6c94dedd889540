#include "banner.h"

#include "xqiupac/xqiupacversion.h"
#include "xqsystem/xqerror.h"

namespace Nomcraft {

void PrintBanner() {
  using XqSystem::XqGlobalErrorHandler;
  XqGlobalErrorHandler.Info("nomcraft - Name to Structure Conversion");
  XqGlobalErrorHandler.Info("Corvane");
  XqGlobalErrorHandler.Info("   Version: %s", XqIUPAC::XqGetIUPACVersion());
  XqGlobalErrorHandler.Info("     Built: %d", XqIUPAC::XqGetIUPACBuildDate());
  // The format's own line end leaves an empty line under the banner.
  XqGlobalErrorHandler.Info("  Platform: %s\n", XqIUPAC::XqGetIUPACBuildPlatform());
}

}  // namespace Nomcraft
