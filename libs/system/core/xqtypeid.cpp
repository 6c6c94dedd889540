// The type-id registry: a map from type name to id under one lock.
#include "xqsystem/xqtypeid.h"

#include <map>
#include <string>

#include "xqplatform/xqmutex.h"
#include "xqplatform/xqonce.h"

namespace XqSystem {

namespace {

// Made on first use; destroyed at exit after everything made later.
XqPlatform::XqMutex& TypeIdLock() {
  static XqPlatform::XqOnceObject<XqPlatform::XqMutex> once;
  return XqPlatform::XqOnceGet(once, [] { return new XqPlatform::XqMutex(); });
}

using TypeIdMapType = std::map<std::string, int>;

TypeIdMapType& TypeIdMap() {
  static XqPlatform::XqOnceObject<TypeIdMapType> once;
  return XqPlatform::XqOnceGet(once, [] { return new TypeIdMapType(); });
}

int typeIdCounter = 0;

}  // namespace

int XqGetTypeId(const char* name) {
  std::string key(name);
  XqPlatform::XqMutex& lock = TypeIdLock();
  lock.Lock();
  std::map<std::string, int>& map = TypeIdMap();
  auto found = map.find(key);
  int id;
  if (found != map.end()) {
    id = found->second;
  } else {
    id = ++typeIdCounter;
    map.emplace(std::move(key), id);
  }
  lock.Unlock();
  return id;
}

}  // namespace XqSystem
