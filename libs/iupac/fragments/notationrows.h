// Compiled rows of the fragment tables: the atoms, bonds and labels of one
// row of a data file in rows/, turned into C++ by gen_fragments.py.
//
// A row is either a fragment notation (atoms in the order written, bonds in
// the order written, ring closures where they close) or a named form that
// the builder of its table constructs in code, with up to four integer
// arguments.
#ifndef XQIUPAC_FRAGMENTS_NOTATIONROWS_H
#define XQIUPAC_FRAGMENTS_NOTATIONROWS_H

#include <cstdint>

#include "xqiupac/fragment.h"

namespace XqChem {
class XqMolBase;
class XqAtomBase;
}  // namespace XqChem

namespace XqIUPAC {

// What a label of the notation makes of an atom.
namespace RowFlag {
enum : std::uint16_t {
  NAtom = 1 << 0,       // *1
  NPrimeAtom = 1 << 1,  // *2
  GroupAtom1 = 1 << 2,  // g1
  GroupAtom2 = 1 << 3,  // g2
  Preferred = 1 << 4,   // pref
  Returned = 1 << 5,    // ret
  Out1 = 1 << 6,        // out1
  Out2 = 1 << 7,        // out2
  Join = 1 << 8,        // join: the atom a group is joined by
};
}  // namespace RowFlag

struct NotationAtom {
  std::uint8_t atomicNum;
  std::uint8_t hydrogens;
  std::int8_t charge;
  bool aromatic;
  std::uint16_t isotope;
  std::uint16_t flags;      // RowFlag bits
  std::int32_t intType;     // 0 for none
  std::uint16_t slot;       // 1-based slot of the atom array, 0 for none
  std::uint16_t primedSlot; // 1-based slot of the primed array, 0 for none
  std::uint16_t firstKey;   // first locant-map key in the row's key list
  std::uint16_t keyCount;
};

struct NotationBond {
  std::uint16_t begin;
  std::uint16_t end;
  std::uint8_t order;
  bool aromatic;
};

struct NotationRow {
  std::uint16_t code;
  std::uint8_t form;  // 0 for a notation, else the table's named form
  const NotationAtom* atoms;
  std::uint16_t atomCount;
  const NotationBond* bonds;
  std::uint16_t bondCount;
  const LocantCode* keys;
  std::uint16_t slotCount;
  std::uint16_t primedCount;
  std::int32_t args[4];
};

// The atoms a row hands back (null where the row has no such label).
struct BuiltRow {
  XqChem::XqAtomBase* first = nullptr;
  XqChem::XqAtomBase* ret = nullptr;
  XqChem::XqAtomBase* out1 = nullptr;
  XqChem::XqAtomBase* out2 = nullptr;
  XqChem::XqAtomBase* join = nullptr;
};

// Creates the row's atoms and bonds in mol. Slots, map keys and special atoms
// are recorded in fragment when it is given (slots only as far as the
// fragment has them). made, when given, receives the row.atomCount atoms.
BuiltRow BuildNotationRow(XqChem::XqMolBase& mol, const NotationRow& row, Fragment* fragment,
                          XqChem::XqAtomBase** made = nullptr);
// The row as a new fragment of the row's slot and primed counts.
FragmentPtr BuildNotationFragment(XqChem::XqMolBase& mol, const NotationRow& row);

}  // namespace XqIUPAC

#endif  // XQIUPAC_FRAGMENTS_NOTATIONROWS_H
