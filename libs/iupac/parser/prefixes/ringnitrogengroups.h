// Where the unlocated -yl of a saturated ring with one NH attaches
// ("morpholinyl", "thiomorpholinyl").
#ifndef XQIUPAC_RINGNITROGENGROUPS_H
#define XQIUPAC_RINGNITROGENGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The attachment locant of a -yl group of order bonds on ring, written with
// locant (Role::FirstWithHydrogens when no number names it), after the
// groups of pending: an unlocated single-bonded -yl of morpholine or a
// chalcogen analogue is the 4-yl, the nitrogen, as "morpholinylethanol" and
// "thiomorpholinylmethyl" are meant, where the groups before it are all
// placed on other atoms by their numbers ("2,6-dimethylmorpholinyl"); any
// other case keeps locant.
LocantCode MorpholinylAttachment(const Fragment& ring, const PendingAttachment* pending,
                                 LocantCode locant, unsigned order);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGNITROGENGROUPS_H
