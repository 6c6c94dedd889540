// Process-wide registries that turn names into small integers.
//
// Type ids: every type that takes part in generic data, typed records and
// typed parameters gets an int id the first time its name is seen (1, 2, ...).
// Ids are stable within one run and never stored in files.
// Tag ids: the unsigned keys of generic data. Ids below 1024 are fixed by the
// library (55 is "XqBondStereo"); new names count up from 1024.
#ifndef XQSYSTEM_XQTYPEID_H
#define XQSYSTEM_XQTYPEID_H

#include <string>
#include <typeinfo>

#include "xqplatform/xqonce.h"

namespace XqSystem {

// Id of a type name, registering the name when new.
int XqGetTypeId(const char* name);

// Tag of the once-only type-id singletons.
struct XqTypeIdOnceTag {};

// Cached id of T, looked up once per type under the run-time type name.
template <class T>
int XqTypeId() {
  static XqPlatform::XqOnceObject<int> once;
  // A made id is published before its state reads 2.
  if (once.state.load(std::memory_order_acquire) == 2) return *once.obj;
  XqPlatform::XqOnce<int, XqTypeIdOnceTag>::Init(
      once, [] { return new int(XqGetTypeId(typeid(T).name())); });
  return *once.obj;
}

// Tag id of a name, registering the name when new.
unsigned XqTagIdFor(const char* name);
unsigned XqTagIdFor(const std::string& name);
// Registered name of an id, or an empty text; valid until exit.
const char* XqTagNameFor(unsigned id);
bool XqHasTagId(unsigned id);
bool XqHasTagName(const std::string& name);
// Address of the next free tag id.
unsigned* XqGetTagIdCounter();

// Fixed tag of 2D wedge and hash marks on bonds.
inline constexpr unsigned XqBondStereoTagId = 55;
// Enters "XqBondStereo" = 55 (done once at start-up); always true.
bool XqRegisterBondStereoTag();

}  // namespace XqSystem

#endif  // XQSYSTEM_XQTYPEID_H
