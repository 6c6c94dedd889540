// A substituent group that the parse left without a bond to the rest of its
// word: the name then means no molecule, and is refused.
#ifndef XQIUPAC_STRAYFRAGMENTS_H
#define XQIUPAC_STRAYFRAGMENTS_H

#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// False, with a message, when one written part of the name (the atoms from
// one entry of wordStarts, atom index limits at each blank or component
// separator, to the next) holds neutral metal-free pieces that are not
// bonded to each other and differ in size or composition, a lone atom beside
// a larger piece included, or when a group that keeps its attachment point
// lies beside a piece without one ("acetic acid ethyl"). Ions, metals,
// waters of a hydrate, copies made by a multiplier and the pieces of a
// dictionary entry (wholeEntries, atom index ranges [begin, end)) are never
// strays.
bool NoStrayFragments(const XqChem::XqMolBase& mol, const std::vector<unsigned>& wordStarts,
                      const std::vector<std::pair<unsigned, unsigned>>& wholeEntries);

// The two steps of NoStrayFragments: whether the bonds join every atom into
// one piece, as in most names (then there is no stray), and the test of the
// pieces otherwise.
bool AllAtomsJoined(const XqChem::XqMolBase& mol);
// Whether the dictionary entries (wholeEntries) hold every atom index below
// limit: then no piece is a stray, joined or not.
bool AllInWholeEntries(unsigned limit,
                       const std::vector<std::pair<unsigned, unsigned>>& wholeEntries);
bool NoStrayPieces(const XqChem::XqMolBase& mol, const std::vector<unsigned>& wordStarts,
                   const std::vector<std::pair<unsigned, unsigned>>& wholeEntries);

// The pieces that the bonds join, numbered 1..n into labels (by atom index,
// at least GetAtomIndexLimit entries; 0 where no atom is) in the order of
// their first atoms, as XqLabelComponents numbers them; returns n. One walk
// of the bond list and one of the atoms, without a walk of each atom's bonds.
unsigned LabelPieces(const XqChem::XqMolBase& mol, unsigned* labels);

}  // namespace XqIUPAC

#endif  // XQIUPAC_STRAYFRAGMENTS_H
