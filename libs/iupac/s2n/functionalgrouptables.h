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

// One condition of a decision row.
enum class TermKind : std::uint8_t {
  CountEquals,     // the summed count of the codes equals value
  CountAbove,      // the summed count of the codes exceeds value
  AnyOnce,         // the count of at least one of the codes is exactly 1
  DoublePartner,   // the partner across the first double bond has one of the codes
  TriplePartner,   // the atom type across the first triple bond is one of the codes
  DoubleToCarbon,  // the centre has a double bond to a carbon
};
struct DecisionTerm {
  TermKind kind;
  std::uint8_t value;
  std::uint16_t firstCode, codeCount;
};
// A decision row: its pass (2..4), centre code, conditions and result (-1 keep).
struct DecisionRow {
  std::uint8_t pass;
  std::uint16_t centre;
  std::uint16_t firstTerm, termCount;
  std::int16_t result;
};

#include "decisionlists_generated.inc"

// The pass-1 atom-type rows, one table per element family (the elements of
// its columns in kFamilyElements): charge, connections and implicit hydrogens
// as ranges (255: any), valence, a further test, and the code per column (0:
// no such row for that element). The first row that holds gives the code.
enum class FurtherTest : std::uint8_t {
  None,
  OneDoubleBond,
  TwoDoubleBonds,
  ThreeDoubleBonds,
  TripleBond,
  DoublePartnerNotCarbon,
  DoublePartnerCarbon,
  FirstNbrNotCarbon,
  FirstNbrCarbon,
};
struct AtomTypeRow {
  std::uint8_t family;
  std::int8_t charge;
  std::uint8_t minConnections, maxConnections;
  std::uint8_t valence;
  std::uint8_t minHydrogens, maxHydrogens;
  FurtherTest test;
  std::uint16_t codes[5];
};

#include "atomtypes_generated.inc"

}  // namespace XqIUPAC::GroupTables

#endif  // XQIUPAC_S2N_FUNCTIONALGROUPTABLES_H
