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
  Moved,   // the targets now hold the chalcogens that take the oxides
  Failed,  // the oxides have no place: a message was given
};

// targets holds the atom each oxide of the word would take, one per oxide,
// all of one compound. Where one of them is a nitrogen that makes no amine
// oxide (it has hydrogen, it is a thioamide's or amide's nitrogen, it lies
// between two aryl rings, or it would take two oxides), an ether oxygen, or
// a carbon that takes no epoxide (epoxide is false: the word has more than
// one oxide or the compound no C=C to bridge), and the compound has one
// neutral sulfur, selenium or tellurium with two bonds and no hydrogen (a
// sulfide or a thione), the oxides go there. So does one oxide where
// several such chalcogens are alike by symmetry (thianthrene), and two on
// each where the count fills every one of them ("thianthrene tetroxide").
// More than two oxides on one, oxides that several unlike chalcogens could
// take, or another count for several alike ones (two on one or one on
// each), fail the name; so do oxides that stand on such a chalcogen where
// the compound has more of them ("1,4-dithiane dioxide").
OxideTarget OxidesOnChalcogen(std::vector<XqChem::XqAtomBase*>& targets, bool epoxide);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHALCOGENOXIDES_H
