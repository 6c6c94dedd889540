// A CAS heading with square brackets of its own multiplied by "bis-" or
// "tris-".
#include "casbracketedheading.h"

#include "xqsystem/xqascii.h"

namespace XqIUPAC {

bool MultipliesBracketedHeading(std::string_view prefixes, std::string_view heading) {
  if (heading.find('[') == std::string_view::npos) return false;
  return XqSystem::XqEndsWithLowerAscii(prefixes, "bis-") ||
         XqSystem::XqEndsWithLowerAscii(prefixes, "tris-");
}

}  // namespace XqIUPAC
