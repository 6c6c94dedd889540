// A second hydrate word in one component of a name.
#include "salts/repeatedhydrate.h"

#include <cstring>
#include <string_view>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool HydrateAlreadyNamed(const char* text, const char* position) {
  // The component begins after the last ";" before position.
  const char* start = text;
  for (const char* c = text; c < position; ++c)
    if (*c == ';') start = c + 1;
  const std::string_view before(start, static_cast<std::size_t>(position - start));
  if (before.find("HYDRATE") == std::string_view::npos) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The name gives the water of a hydrate twice: write one hydrate word (pentahydrate)\n");
  return true;
}

}  // namespace XqIUPAC
