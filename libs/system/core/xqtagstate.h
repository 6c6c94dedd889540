// The tag registry's globals. They are defined with the other start-up
// objects (xqstartup.cpp) so that their construction order is fixed.
#ifndef XQSYSTEM_CORE_XQTAGSTATE_H
#define XQSYSTEM_CORE_XQTAGSTATE_H

#include <map>
#include <string>

namespace XqPlatform {
class XqMutex;
}

namespace XqSystem {

struct XqTagNameMap {
  std::map<std::string, unsigned> map;
};
struct XqTagIdMap {
  std::map<unsigned, std::string> map;
};

extern XqTagNameMap XqTagNameToId;
extern XqTagIdMap XqTagIdToName;
XqPlatform::XqMutex& XqTagLock();
extern unsigned XqTagNextId;

}  // namespace XqSystem

#endif  // XQSYSTEM_CORE_XQTAGSTATE_H
