// Functional-class names of a whole component: the centre of the senior
// characteristic group, what is attached to it, and the name joined from
// the class word, the ester and salt phrases and the substituent prefixes.
#ifndef XQIUPAC_FUNCTIONALCLASSNAMES_H
#define XQIUPAC_FUNCTIONALCLASSNAMES_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

// The name of the state's component by its senior class. "BLAH", with the
// state marked incomplete, when no atom carries that class. The chosen
// centre stays marked visited.
std::string FunctionalClassName(NamingState& state);

// Fills list (and may replace alkyl) with what the rule of the senior class
// collects around centre, which the caller has marked visited.
void CollectClassSubstituents(NamingState& state, XqChem::XqAtomBase& centre, SubstituentList& list,
                              std::string& alkyl);

// "sodium(1+)", or the parent hydride name of a charged or hydrogen-bearing
// centre; may add a "hydrido" entry to list.
std::string CentralAtomName(const XqChem::XqAtomBase& centre, SubstituentList& list, NamingStyle style,
                            bool& lambda);

}  // namespace XqIUPAC

#endif  // XQIUPAC_FUNCTIONALCLASSNAMES_H
