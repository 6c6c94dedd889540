// The element table of salt and inorganic names, generated from
// elementstates.tsv and sorted by atomic number.
#include "elementstates.h"

#include <algorithm>
#include <iterator>

namespace XqIUPAC {

namespace {
constexpr ElementStateRow kRows[] = {
#include "elementstates_generated.inc"
};
}  // namespace

const ElementStateRow* FindElementState(unsigned z) {
  const ElementStateRow* it =
      std::lower_bound(std::begin(kRows), std::end(kRows), z,
                       [](const ElementStateRow& row, unsigned key) { return row.z < key; });
  return it != std::end(kRows) && it->z == z ? it : nullptr;
}

}  // namespace XqIUPAC
