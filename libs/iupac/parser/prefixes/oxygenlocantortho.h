// An upper-case "O-" before a carbon group on a phenol ("O-methylphenol",
// "O-acetylresorcinol"): the lexer reads it as the oxygen locant, which the
// phenol parents carry no key for, and the lookup then falls back to the
// ortho place ("O-CRESOL" written in capitals). Before a carbon group the
// oxygen is as likely meant (anisole, phenyl acetate) as the ortho carbon
// (o-cresol, 2-hydroxyacetophenone); the name says which no more than its
// case does, so it fails.
#ifndef XQIUPAC_OXYGENLOCANTORTHO_H
#define XQIUPAC_OXYGENLOCANTORTHO_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether a record of list, about to be resolved on fragment, is a carbon
// group with the O locant that fragment has no oxygen for, while the ortho
// place it would fall back to lies beside a ring carbon that bears a
// hydroxy or ether oxygen. Warns when so.
bool OxygenLocantFallsToOrthoOfPhenol(const Fragment& fragment, const PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_OXYGENLOCANTORTHO_H
