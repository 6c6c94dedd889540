// Charges and valences of the elements that salt and inorganic names name:
// the charge a metal takes in a salt named without one, the highest
// oxidation state a name may give, and the non-metal centres that counted
// halide and chalcogenide words bond to (elementstates.tsv).
#ifndef XQIUPAC_ELEMENTSTATES_H
#define XQIUPAC_ELEMENTSTATES_H

#include <array>

namespace XqIUPAC {

enum class ElementRule : unsigned char {
  Fixed,    // one charge in all its salts
  Usual,    // several, but a salt named without one means the usual one
  Several,  // several common charges: the name must say which
  Centre,   // a non-metal centre of binary compounds
};

struct ElementStateRow {
  unsigned z;
  ElementRule rule;
  int state;         // the charge of Fixed and Usual rows
  unsigned highest;  // highest oxidation state; for a centre its highest usual valence
  int other;         // of a Usual row, the other charge a count of single anions gives (0: none)
  unsigned counted;  // bit n: a count written on the metal may give it the charge n
};

// The rows by atomic number (null where the table lists none).
inline constexpr unsigned kElementStateLimit = 128;
extern const std::array<const ElementStateRow*, kElementStateLimit> kElementStatesByNumber;

// The row of an element, null for an element the table does not list.
inline const ElementStateRow* FindElementState(unsigned z) {
  return z < kElementStateLimit ? kElementStatesByNumber[z] : nullptr;
}

// A metal whose salt charge the table gives or asks for.
inline bool IsSaltMetal(const ElementStateRow* row) {
  return row && row->rule != ElementRule::Centre;
}

// A charge that a count written on the metal may give it ("dicopper oxide"
// is Cu2O, "diiron trioxide" Fe2O3): its salt charges, or for a metal of
// several charges the common ones.
inline bool IsCountedCharge(const ElementStateRow* row, int charge) {
  return row && charge > 0 && charge < 32 && (row->counted >> charge & 1u) != 0;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_ELEMENTSTATES_H
