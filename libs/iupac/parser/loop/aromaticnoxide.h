// The N-oxide of an aromatic ring system whose N nitrogen is pyrrole-like:
// "benzimidazole N-oxide", "pyrazole N-oxide", "1-methylbenzimidazole
// N-oxide" name the oxide on the ring's pyridine-like nitrogen.
#ifndef XQIUPAC_AROMATICNOXIDE_H
#define XQIUPAC_AROMATICNOXIDE_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// target is the nitrogen one oxide named by the bare locant N, or by no
// locant, would take in parent. When it is an aromatic nitrogen that has a
// hydrogen, a group or the ring's indicated hydrogen to come (pyrrole-like),
// an N+ beside O- there would leave the ring no aromatic sextet: the oxide is
// then the one pyridine-like nitrogen's of parent (two bonds in the aromatic
// ring, no hydrogen), which is returned. A target of another kind returns
// target. A parent without such a nitrogen ("indole N-oxide"), with two or
// more of them, or one whose groups tell apart the two nitrogens that share
// the ring's unnamed hydrogen ("5-chlorobenzimidazole N-oxide": 5- or
// 6-chloro), returns null after a message: the first names no compound
// with its aromatic ring, the others do not say which nitrogen takes the
// oxide.
// Whether the ring's indicated hydrogen, placed after the parse, can only go
// to atom (a mancude ring's default place for it).
bool TakesRingHydrogen(const XqChem::XqAtomBase& atom, const MancudeRings& mancude);

XqChem::XqAtomBase* AromaticNOxideNitrogen(const Fragment& parent, XqChem::XqAtomBase* target,
                                           const MancudeRings& mancude);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AROMATICNOXIDE_H
