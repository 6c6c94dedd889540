// Ester groups named without locants before "ester" on an acid of two acid
// groups ("itaconic acid monomethyl ester"): the name gives one molecule
// only where the acid groups are alike.
#ifndef XQIUPAC_ESTERSIDECHOICE_H
#define XQIUPAC_ESTERSIDECHOICE_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// `first` and `second` are the hydroxy oxygens of two acid groups of one
// acid, each bonded to its ester group (`firstGroup`, `secondGroup`) or,
// where that is null, still an OH. True when the groups, exchanged between
// the two oxygens, give the same molecule (succinic, phthalic acid, or
// one group twice); false, with the message, where the name does not say
// which acid group takes which group.
bool EsterSidesNamed(XqChem::XqMolBase& mol, XqChem::XqAtomBase& first,
                     XqChem::XqAtomBase* firstGroup, XqChem::XqAtomBase& second,
                     XqChem::XqAtomBase* secondGroup);

// The same test without a message: true when the exchange gives the same
// molecule.
bool EsterSidesAlike(XqChem::XqMolBase& mol, XqChem::XqAtomBase& first,
                     XqChem::XqAtomBase* firstGroup, XqChem::XqAtomBase& second,
                     XqChem::XqAtomBase* secondGroup);

// The message for one group before "ester" that the name does not place on
// one of the acid groups.
void WarnOneEsterGroupSideOpen();

}  // namespace XqIUPAC

#endif  // XQIUPAC_ESTERSIDECHOICE_H
