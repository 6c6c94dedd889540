// The skeleton forms of a ring system under which the ring tables are keyed,
// and the table key of a molecule (canonical SMILES, writer flag 0x40).
#ifndef XQIUPAC_S2N_RINGSKELETONKEYS_H
#define XQIUPAC_S2N_RINGSKELETONKEYS_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Every bond single and not aromatic; every atom not aromatic, uncharged,
// without isotope, with the hydrogens of its standard valence (B, N, P 3;
// C 4; others none).
void MakeSaturatedForm(XqChem::XqMolBase& mol);
// Every bond single, not aromatic and in a ring; every atom "*", not
// aromatic, uncharged, without isotope, hydrogens and map index, in a ring.
void MakeBareForm(XqChem::XqMolBase& mol);
// Canonical SMILES with the writer flag 0x40, the message level held at 5.
std::string RingTableKey(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_RINGSKELETONKEYS_H
