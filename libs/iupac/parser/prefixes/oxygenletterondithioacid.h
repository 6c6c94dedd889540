// "O-" before the ester's group of a dithio acid's anion ("O-methyl
// benzenecarbodithioate"): the letter names the ester's oxygen, which a
// carbodithioate has none of, while the ring's ortho place it would fall
// back to leaves the anion with no cation.
#ifndef XQIUPAC_OXYGENLETTERONDITHIOACID_H
#define XQIUPAC_OXYGENLETTERONDITHIOACID_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether a carbon group of list carries the letter O on a fragment with no
// oxygen locant but an ortho place, whose carbon 1 bears the anion of an
// acid group with no oxygen (C(=S)S-, its selenium and tellurium kin).
bool OxygenLetterOnDithioAcidOpen(const Fragment& fragment, const PendingAttachment* list);

// The message of such a letter.
void WarnOxygenLetterOnDithioAcid();

}  // namespace XqIUPAC

#endif  // XQIUPAC_OXYGENLETTERONDITHIOACID_H
