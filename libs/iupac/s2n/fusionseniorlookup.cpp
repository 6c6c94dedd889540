// Lookups by halves in the seniority tables of fusion components.
#include <cstring>
#include <span>

#include "xqiupac/fusionnames.h"
#include "xqiupac/ringnametables.h"

namespace XqIUPAC {
namespace {

// One binary search serves the three lookups, which differ only in their table. The rows must
// ascend by key in strcmp order, or keys that are present would be missed. A null or absent key
// gives 0, which FusionSeniority reads as no entry.
int LookupByHalves(std::span<const RingSeniorityRow> rows, const char* key) {
  if (key == nullptr) return 0;
  std::size_t lo = 0;
  std::size_t hi = rows.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int c = std::strcmp(key, rows[mid].key);
    if (c == 0) return rows[mid].value;
    if (c < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return 0;
}

}  // namespace

int LookupRingSize(const char* key) { return LookupByHalves(RingSizesTableRows(), key); }
int LookupFusionPriority1(const char* key) { return LookupByHalves(FusionPriority1Rows(), key); }
int LookupFusionPriority2(const char* key) { return LookupByHalves(FusionPriority2Rows(), key); }

}  // namespace XqIUPAC
