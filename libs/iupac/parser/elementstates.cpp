// The element table of salt and inorganic names, generated from
// elementstates.tsv and sorted by atomic number.
#include "elementstates.h"

#include <array>

namespace XqIUPAC {

namespace {
constexpr ElementStateRow kRows[] = {
#include "elementstates_generated.inc"
};
}  // namespace

const ElementStateRow* FindElementState(unsigned z) {
  // Rows by atomic number, built once: the guard asks for every atom of
  // every name.
  static const auto kByNumber = [] {
    std::array<const ElementStateRow*, 128> table{};
    for (const ElementStateRow& row : kRows)
      if (row.z < table.size()) table[row.z] = &row;
    return table;
  }();
  return z < kByNumber.size() ? kByNumber[z] : nullptr;
}

}  // namespace XqIUPAC
