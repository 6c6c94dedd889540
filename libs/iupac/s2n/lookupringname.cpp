// The ring name lookup: a scan of one ring name table in row order.
#include <cstring>

#include "xqiupac/namingstate.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/ringnametables.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

const RingNameRow* LookupRingName(const RingNameRow* table, RingPartName& out, const char* key,
                                  NamingStyle style, bool component, unsigned traceLevel) {
  if (traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Ring System: %s", key);
  const RingNameRow* taken = nullptr;
  // The tables are sorted by key, but the rows of one key decide by their
  // order, so the scan keeps to it.
  for (const RingNameRow* row = table; row->key != nullptr; ++row) {
    if (std::strcmp(row->key, key) != 0) continue;
    if (traceLevel >= 1)
      XqSystem::XqGlobalErrorHandler.Info("Ring Name: %s%s", row->name,
                                          row->ending ? row->ending : "");
    if ((!component || row->component != 0) && StyleConditionHolds(row->condition, style)) {
      taken = row;
      break;
    }
  }
  if (taken == nullptr) return nullptr;
  const char* name = taken->name;
  if (name[0] == '-') {
    out.name = name + 1;
    out.locant_first = 1;
    out.parentheses = 1;
    out.encloseMultiplied = 1;
  } else if (name[0] == '+') {
    out.name = name + 1;
    out.locant_first = 0;
    out.parentheses = 0;
    out.encloseMultiplied = 0;
  } else {
    out.name = name;
    out.locant_first = 0;
    out.parentheses = 1;
    out.encloseMultiplied = 1;
  }
  out.ending = taken->ending ? taken->ending : "";
  if (taken->stem != nullptr && StyleConditionHolds(taken->stemCondition, style))
    out.stem = taken->stem;
  else
    out.stem.clear();
  return taken;
}

}  // namespace XqIUPAC
