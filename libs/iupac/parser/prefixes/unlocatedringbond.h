// An aromatic ring group named with -yl and no locant ("pyridyl",
// "naphthyl", "quinolinyl") whose free places are not alike: "pyridylmethanol"
// is sold as the 2-, 3- and 4-isomers, "naphthyl acetate" and
// "naphthylamine" as the 1- and 2-isomers, "indolyl" may bond through the
// nitrogen or any carbon; the name says no more which of them it is than
// "pyridinol" does. Two places keep their reading by usage: the carbon between
// two ring heteroatoms ("thiazolyl", "pyrimidinyl", as "aminothiazole") and
// the carbon beside the one heteroatom of furan and thiophene ("furyl",
// "thienyl", as "furfuryl", "furoic acid" and "thenoic acid" are the 2-).
// The same holds for a suffix or -yl on the first ring of an assembly such as
// biphenyl, whose places beside, across from and opposite the bond to the
// second ring differ ("biphenylol", "biphenylamine", "biphenylyl").
#ifndef XQIUPAC_UNLOCATEDRINGBOND_H
#define XQIUPAC_UNLOCATEDRINGBOND_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether an unlocated -yl on ring, the ring word's fragment just built and
// bare, leaves open which of its atoms bonds: ring is a mancude ring system
// whose free places are not all alike, and the first free place is not one
// that usage names. Rings with a CH2 or with groups on them, and rings whose
// hydro prefixes wait in scope ("tetrahydropyranyl"), keep their own rules:
// callers ask once the ring group's prefixes are placed ("chloropyridyl"
// fails by the rule of ring groups).
bool RingGroupBondPlaceOpen(const Fragment& ring, const NameScope& scope);

// Whether scope holds a hydro prefix, waiting or resolved: it changes the
// ring ("tetrahydropyranyl").
bool HydroPrefixInScope(const NameScope& scope);

// Whether ring, the ring word's fragment, has an NH or still needs its
// indicated hydrogen (pyrrole, indole): an unlocated group may bond where
// that hydrogen goes.
bool RingMayBondAtItsHydrogen(const Fragment& ring);

// Whether the first free place of ring, a bare ring assembly (biphenyl), is
// on a ring whose other free places are not alike to it: a group or bond
// named without a locant there names no place. Hydro prefixes waiting in
// scope leave the reading as it was.
bool AssemblyPlaceOpen(const Fragment& ring, const NameScope& scope);

// Whether the next word, after a blank, is a class word that joins two
// groups ("indolyl ether"): a group alone before it is named twice. The
// lexer's position is kept.
bool CopiesOfGroupWordNext(NameLexer& lexer);

// The failure message of an unlocated ring group whose bonding place is open.
void WarnRingGroupBondPlaceOpen();

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNLOCATEDRINGBOND_H
