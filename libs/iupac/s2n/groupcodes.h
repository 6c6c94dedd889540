// The codes of the group perception by name, generated from the tables that
// define them: the atom types (atomtypes.txt, AtomType::N_X2_V3_H1) and the
// characteristic-group classes (functionalclasses.txt,
// GroupClass::CarboxylicAcid); and runs of consecutive classes that a table
// covers one entry per class.
#ifndef XQIUPAC_S2N_GROUPCODES_H
#define XQIUPAC_S2N_GROUPCODES_H

#include <cstddef>

#include "atomtypecodes_generated.h"
#include "classcodes_generated.h"

namespace XqIUPAC {

// True when c is one of the classes first..last. A run stands for the
// entries of a table: a static_assert beside it ties its length to the
// table's, so that a class added inside the run stops the build.
constexpr bool InClassRun(int c, int first, int last) { return c >= first && c <= last; }
constexpr std::size_t ClassRunLength(int first, int last) {
  return static_cast<std::size_t>(last - first + 1);
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_GROUPCODES_H
