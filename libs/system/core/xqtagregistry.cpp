// The tag registry: names to unsigned tag ids and back.
#include <string>

#include "xqplatform/xqmutex.h"
#include "xqsystem/xqtypeid.h"
#include "xqtagstate.h"

namespace XqSystem {

namespace {
const char emptyName[] = "";
}

unsigned XqTagIdFor(const std::string& name) {
  XqPlatform::XqMutex& lock = XqTagLock();
  lock.Lock();
  unsigned id;
  auto found = XqTagNameToId.map.find(name);
  if (found != XqTagNameToId.map.end()) {
    id = found->second;
  } else {
    id = XqTagNextId++;
    XqTagNameToId.map[name] = id;
    XqTagIdToName.map[id] = name;
  }
  lock.Unlock();
  return id;
}

unsigned XqTagIdFor(const char* name) { return XqTagIdFor(std::string(name)); }

const char* XqTagNameFor(unsigned id) {
  XqPlatform::XqMutex& lock = XqTagLock();
  lock.Lock();
  auto found = XqTagIdToName.map.find(id);
  // Map entries are never removed, so the text stays valid until exit.
  const char* name = found != XqTagIdToName.map.end() ? found->second.c_str() : emptyName;
  lock.Unlock();
  return name;
}

bool XqHasTagId(unsigned id) {
  XqPlatform::XqMutex& lock = XqTagLock();
  lock.Lock();
  const bool has = XqTagIdToName.map.count(id) != 0;
  lock.Unlock();
  return has;
}

bool XqHasTagName(const std::string& name) {
  XqPlatform::XqMutex& lock = XqTagLock();
  lock.Lock();
  const bool has = XqTagNameToId.map.count(name) != 0;
  lock.Unlock();
  return has;
}

unsigned* XqGetTagIdCounter() { return &XqTagNextId; }

bool XqRegisterBondStereoTag() {
  // Runs at start-up before any other thread exists: no lock, and the
  // counter of new ids is left alone.
  XqTagNameToId.map["XqBondStereo"] = XqBondStereoTagId;
  XqTagIdToName.map[XqBondStereoTagId] = "XqBondStereo";
  return true;
}

}  // namespace XqSystem
