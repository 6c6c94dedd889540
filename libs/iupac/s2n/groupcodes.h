// The codes of the group perception by name, generated from the tables that
// define them: the atom types (atomtypes.txt, AtomType::N_X2_V3_H1) and the
// characteristic-group classes (functionalclasses.txt,
// GroupClass::CarboxylicAcid); and runs of consecutive classes that a table
// covers one entry per class.
#ifndef XQIUPAC_S2N_GROUPCODES_H
#define XQIUPAC_S2N_GROUPCODES_H

#include <cstddef>
#include <initializer_list>
#include <iterator>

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

// True when c is one of the classes listed.
constexpr bool IsOneOfClasses(int c, std::initializer_list<int> classes) {
  for (int one : classes)
    if (c == one) return true;
  return false;
}

// The esters of the acids named by suffixes (carboxylic to tellurenic acid):
// the acid or anion word with the alkyl groups.
constexpr bool IsEsterClass(int c) {
  using namespace GroupClass;
  return IsOneOfClasses(c,
                        {CarboxylicAcidEster,  PeroxycarboxylicAcidEster, ThioicOAcidEster,
                         ThioicSAcidEster,     SelenoicOAcidEster,        SelenoicSeAcidEster,
                         TelluroicOAcidEster,  TelluroicTeAcidEster,      DithioicAcidEster,
                         DiselenoicAcidEster,  DitelluroicAcidEster,      ImidicAcidEster,
                         ImidothioicAcidEster, ImidoselenoicAcidEster,    ImidotelluroicAcidEster,
                         HydrazonicAcidEster,  SulfonicAcidEster,         SulfinicAcidEster,
                         SulfenicAcidEster,    SelenonicAcidEster,        SeleninicAcidEster,
                         SelenenicAcidEster,   TelluronicAcidEster,       TellurinicAcidEster,
                         TellurenicAcidEster});
}

// The esters of the chalcogen acids that tell the O-ester from the other.
constexpr bool IsChalcogenAcidEsterClass(int c) {
  using namespace GroupClass;
  return IsOneOfClasses(c, {ThioicOAcidEster, ThioicSAcidEster, SelenoicOAcidEster,
                            SelenoicSeAcidEster, TelluroicOAcidEster, TelluroicTeAcidEster});
}

// Where the suffix of class c puts its group on a chain; None for a class
// that is not a suffix of chains, and for a number that is no class.
constexpr ClassPlacement PlacementOf(int c) {
  return c >= 0 && c < static_cast<int>(std::size(kClassPlacement)) ? kClassPlacement[c]
                                                                    : ClassPlacement::None;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_GROUPCODES_H
