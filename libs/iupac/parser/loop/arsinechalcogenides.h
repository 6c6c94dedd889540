// The oxide, sulfide, selenide or telluride word after an arsine, stibine
// or bismuthine that keeps hydrogens ("phenylarsine oxide").
#ifndef XQIUPAC_ARSINECHALCOGENIDES_H
#define XQIUPAC_ARSINECHALCOGENIDES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// How the chalcogen of the word joins a neutral centre.
enum class ArsineChalcogenForm {
  Added,     // beside the centre's bonds and hydrogens (Ph3As=O, H3As=O)
  Replaces,  // in place of the centre's two hydrogens (PhAs=O)
  Unnamed,   // the name gives no one compound; the message is given
};

// centre is the atom that takes the chalcogen, with bonds (orders and
// hydrogens) of which hydrogens are hydrogens. An arsine, stibine or
// bismuthine with one group and two hydrogens ("phenylarsine oxide",
// "methylstibine sulfide") names the trivalent R-As=O the compounds of
// these names are: the chalcogen takes the place of both hydrogens. With two
// groups and one hydrogen ("diphenylarsine oxide") the chalcogen may bridge
// two of the groups, (Ph2As)2O, as these names are used, or join the centre
// beside its hydrogen: the name fails with a message. Other centres, and
// these with three groups or none, take the chalcogen as before.
ArsineChalcogenForm ArsineChalcogenFormOf(const XqChem::XqAtomBase& centre, unsigned hydrogens,
                                          unsigned bonds);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ARSINECHALCOGENIDES_H
