// An unlocated "-ium" on a ring parent whose first atom is a carbon of a
// ring system with heteroatoms: the hydron goes to the ring's nitrogen that
// takes one ("phenanthridinium" is the 5-ium, "beta-carbolinium" the 2-ium),
// never onto carbon 1, which would make a ring carbocation the name does not
// mean.
#ifndef XQIUPAC_RINGCARBONCATION_H
#define XQIUPAC_RINGCARBONCATION_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

namespace XqIUPAC {

// Where the cation of an unlocated "-ium" goes, proposed being the first
// atom of the parent, which the ending takes by default. proposed itself
// where it is no ring carbon or its ring system has no N, P, As, Sb, O, S, Se or
// Te ("benzenium", an arenium ion; "ferrocenium"). Otherwise the ring
// system's one nitrogen, phosphorus or arsenic atom that takes a hydron: of
// two ring bonds, no hydrogen and an aromatic or double bond (pyridine's
// nitrogen), but the one the ring's hydrogen goes to after the parse
// (beta-carboline's N9), or of single bonds only (an amine's NH in
// 2-azabicyclo[2.2.2]octane); the first of several when all are alike.
// Null, with a message, where no such atom is ("xanthenium": the ring
// oxygen of xanthene takes no hydron) or several unlike ones are.
XqChem::XqAtomBase* RingCarbonCationAtom(XqChem::XqAtomBase* proposed, const MancudeRings& mancude);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGCARBONCATION_H
