// The NumberingTable (generated from ringskeletons.txt by
// gen_numbering_table.py) and its lookup by skeleton.
#include <cstring>

#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

// Rows must stand in ascending strcmp order of skeleton, since the lookup halves the table by that
// order.
const NumberingRow kNumberingTable[] = {
#include "numberingtable_generated.inc"
};

// The last row is left out of the count, so the search never compares with it.
const unsigned kNumberingTableSize = sizeof(kNumberingTable) / sizeof(kNumberingTable[0]) - 1;

const NumberingRow* FindNumberingTemplate(const char* skeleton) {
  if (!skeleton) return nullptr;
  unsigned lo = 0;
  unsigned hi = kNumberingTableSize;
  while (lo < hi) {
    const unsigned mid = (lo + hi) / 2;
    const int cmp = std::strcmp(skeleton, kNumberingTable[mid].skeleton);
    if (cmp == 0) {
      if (!kNumberingTable[mid].numbered) return nullptr;
      // Several rows may share a skeleton, and the search can land on any of them: a hit on row 5
      // of equal rows 4 to 6 steps back to 4.
      unsigned first = mid;
      while (first > 0 && std::strcmp(kNumberingTable[first - 1].skeleton, skeleton) == 0) --first;
      return &kNumberingTable[first];
    }
    if (cmp > 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

}  // namespace XqIUPAC
