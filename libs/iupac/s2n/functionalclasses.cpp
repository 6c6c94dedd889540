// Classes of characteristic groups: the class of a group code under a naming
// style, the class labels, group membership of a centre's neighbours and the
// choice of functional-class nomenclature. All table lookups.
#include <algorithm>
#include <cstdint>

#include "functionalgrouptables.h"
#include "xqiupac/functionalgroups.h"

namespace XqIUPAC {

using namespace GroupTables;

FunctionalClass FunctionalClassOf(FunctionalGroupCode code, NamingStyle style) {
  if (code < 2 || code > MaxFunctionalGroupCode) return 0;
  const StyleCodeEntry& styled = kStyleOfCode[code];
  if (styled.row != 0) {
    const StyleRowDef& row = kStyleRows[styled.row - 1];
    for (unsigned i = 0; i < row.flagCount; ++i)
      if (StyleFlag(style, kStyleRowFlags[row.firstFlag + i])) return styled.whenSet;
    return styled.otherwise;
  }
  return kFixedClassOfCode[code];
}

const char* FunctionalClassLabel(unsigned functionalClass) {
  if (functionalClass > static_cast<unsigned>(MaxFunctionalClass)) return "unknown";
  return kClassLabels[functionalClass];
}

bool IsFunctionalGroupMember(FunctionalClass functionalClass, int atomType) {
  if (functionalClass < 0 || functionalClass > MaxFunctionalClass || atomType < 0 || atomType > 0xFFFF)
    return false;
  const std::uint32_t key = (static_cast<std::uint32_t>(functionalClass) << 16) | static_cast<std::uint32_t>(atomType);
  return std::binary_search(std::begin(kMemberPairs), std::end(kMemberPairs), key);
}

bool UsesFunctionalClassName(FunctionalClass functionalClass, NamingStyle style) {
  if (functionalClass < 0 || functionalClass > MaxFunctionalClass) return false;
  const int rule = kClassNaming[functionalClass];
  if (rule >= 100) return StyleFlag(style, rule - 100);
  return rule == 1;
}

}  // namespace XqIUPAC
