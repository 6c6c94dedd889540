// Which groups an acid's anion oxygen takes as its ester group.
#ifndef XQIUPAC_ANIONESTERGROUPS_H
#define XQIUPAC_ANIONESTERGROUPS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// A group bonded through a halogen, an oxygen or an open-chain nitrogen:
// unlocated before an ester or anion word ("chloro ethyl acetate", "hydroxy
// ethyl acrylate", "amino benzoate") it would make a hypochlorite, a
// peroxide or an N-O ester, which no one names so. Such a word belongs to
// the ester's alkyl (chloroethyl acetate) or to the acid (ethyl
// chloroacetate), and the name does not say which.
bool IsHeteroEsterGroup(const XqChem::XqAtomBase& group, const XqChem::XqAtomBase& site);

// The singly bonded oxygen of an acid group that an ester group takes: one
// neighbour, itself uncharged (not the oxide of an N-oxide).
bool IsAcidOxygen(const XqChem::XqAtomBase& atom);

// An unlocated bare halogen of a word before the one at wordStart waits in
// the scope for its place ("methyl chloro oxalate"): before an anion word
// only the acid oxygens are left for it.
bool WaitingBareHalogen(const NameScope& scope, unsigned wordStart);

// Warns that such a group names no ester group; returns false.
bool RefuseHeteroEsterGroup();

}  // namespace XqIUPAC

#endif
