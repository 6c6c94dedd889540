// "hydrazoic acid": a pseudohalide acid word that no rule reads.
#ifndef XQIUPAC_UNREADPSEUDOHALIDEACIDS_H
#define XQIUPAC_UNREADPSEUDOHALIDEACIDS_H

#include <string_view>

namespace XqIUPAC {

// Tells why a name that failed with "hydrazoic" is not read and names the
// forms that read. Only on the failure path.
void ExplainHydrazoicAcid(std::string_view name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADPSEUDOHALIDEACIDS_H
