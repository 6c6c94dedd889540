// An oxide word without locants after a compound whose nitrogen would take
// no amine oxide but whose sulfur can take the oxides ("thiourea dioxide",
// "phenothiazine dioxide", "thiomorpholine oxide"): the sulfoxide or the
// sulfone is the compound these names mean.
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
// oxide (it has hydrogen, it is a thioamide's or amide's nitrogen, or it
// would take two oxides) and the compound has one neutral sulfur, selenium
// or tellurium with two bonds and no hydrogen (a sulfide or a thione), the
// oxides go there: chalcogen is set to it. More than two oxides, or several
// such chalcogens, fail the name.
OxideTarget OxidesOnChalcogen(const std::vector<XqChem::XqAtomBase*>& targets,
                              XqChem::XqAtomBase*& chalcogen);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHALCOGENOXIDES_H
