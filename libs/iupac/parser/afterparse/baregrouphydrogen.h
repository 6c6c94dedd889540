// A ring group named alone ("pyrrol-2-yl", "fluoren-9-yl") whose ring needs
// an indicated hydrogen the name leaves out.
#ifndef XQIUPAC_BAREGROUPHYDROGEN_H
#define XQIUPAC_BAREGROUPHYDROGEN_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Called where the ring bonds found no Kekule form. True, with a message,
// when the molecule is a group named alone (its free valence an atom of no
// element) and no ring carbon beside the aromatic system has used up its
// hydrogen on a bond: its ring then lacks the indicated hydrogen that the
// compound's name would place, and a group alone names no compound whose
// convention could place it.
bool SayBareGroupNeedsIndicatedHydrogen(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BAREGROUPHYDROGEN_H
