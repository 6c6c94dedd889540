// The element table of salt and inorganic names, generated from
// elementstates.tsv and sorted by atomic number.
#include "salts/elementstates.h"

#include <array>

namespace XqIUPAC {

namespace {
constexpr ElementStateRow kRows[] = {
#include "elementstates_generated.inc"
};
}  // namespace

// Rows by atomic number, laid out at compile time: the valence guard asks
// for every atom of every name.
constinit const std::array<const ElementStateRow*, kElementStateLimit> kElementStatesByNumber = [] {
  std::array<const ElementStateRow*, kElementStateLimit> table{};
  for (const ElementStateRow& row : kRows)
    if (row.z < table.size()) table[row.z] = &row;
  return table;
}();

}  // namespace XqIUPAC
