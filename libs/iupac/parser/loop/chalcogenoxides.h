// An oxide word without locants after a compound whose nitrogen would take
// no amine oxide, or whose carbon no oxide, but whose sulfur can take the
// oxides ("thiourea dioxide", "10-methylphenothiazine oxide",
// "dibenzothiophene dioxide"): the sulfoxide or the sulfone is the compound
// these names mean.
#ifndef XQIUPAC_CHALCOGENOXIDES_H
#define XQIUPAC_CHALCOGENOXIDES_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

enum class OxideTarget {
  Kept,    // the targets stand as they are
  Moved,   // every oxide goes to the one chalcogen returned
  Failed,  // the oxides have no place: a message was given
};

// targets holds the atom each oxide of the word would take, one per oxide,
// all of one compound. Where one of them is a nitrogen that makes no amine
// oxide (it has hydrogen, it is a thioamide's or amide's nitrogen, it lies
// between two aryl rings, or it would take two oxides), an ether oxygen, or
// a carbon that takes no epoxide (epoxide is false: the word has more than
// one oxide or the compound no C=C to bridge), and the compound has one
// neutral sulfur, selenium or tellurium with two bonds and no hydrogen (a
// sulfide or a thione), the oxides go there: chalcogen is set to it. So
// does one oxide where several such chalcogens are alike by symmetry
// (thianthrene). More than two oxides, oxides that several unlike
// chalcogens could take, or two for several alike ones (on one or one on
// each), fail the name.
OxideTarget OxidesOnChalcogen(const std::vector<XqChem::XqAtomBase*>& targets, bool epoxide,
                              XqChem::XqAtomBase*& chalcogen);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHALCOGENOXIDES_H
