// Adjustments of a numbered ring name to the actual structure: hydro,
// dehydro and indicated-hydrogen prefixes, endings for charged ring atoms,
// and skeletal replacement prefixes. They read the ring copy, each atom's
// locant and its source atom (through the copy atom's map index).
#ifndef XQIUPAC_RINGADJUSTMENTS_H
#define XQIUPAC_RINGADJUSTMENTS_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"

namespace XqIUPAC {

void HydroPrefixes(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring);
// allChalcogenCations clear: a positive chalcogen of degree 2 gets no ending
// (such cations are named by the ring tables).
void ChargeEndings(XqChem::XqMolBase& ring, NamingState& state, RingPartName& out,
                   bool allChalcogenCations);
// "1-oxa-4-aza", "azonia"; false with text "BLAH" when an atom has no
// replacement prefix.
bool ReplacementPrefixes(XqChem::XqMolBase& ring, NamingState& state, std::string& text,
                         bool omitSingleLocant);

// The source atom of a ring-copy atom (through its map index), or null.
XqChem::XqAtomBase* SourceAtom(const NamingState& state, const XqChem::XqAtomBase& copyAtom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGADJUSTMENTS_H
