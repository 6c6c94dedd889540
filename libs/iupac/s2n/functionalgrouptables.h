// The generated tables behind the characteristic-group functions, for the
// functions themselves and for the tests that check them row by row.
#ifndef XQIUPAC_S2N_FUNCTIONALGROUPTABLES_H
#define XQIUPAC_S2N_FUNCTIONALGROUPTABLES_H

#include <cstdint>

namespace XqIUPAC::GroupTables {

// A style row: its codes (with the classes when set and otherwise, parallel
// arrays) and the flags of which any one selects the first classes.
struct StyleRowDef {
  std::uint16_t firstCode, codeCount, firstFlag, flagCount;
};
// Per code: its style row (1-based, 0 none) and its two classes.
struct StyleCodeEntry {
  std::uint16_t row, whenSet, otherwise;
};
// A membership row: atom types and the classes they belong to.
struct MemberRowDef {
  std::uint16_t firstType, typeCount, firstClass, classCount;
};

#include "functionalclasses_generated.inc"

}  // namespace XqIUPAC::GroupTables

#endif  // XQIUPAC_S2N_FUNCTIONALGROUPTABLES_H
