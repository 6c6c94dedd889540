// Substituents that sit on the heteroatoms of the senior characteristic
// group (N, N', O, S, Se, Te locants), and the alkyl groups of esters.
#ifndef XQIUPAC_S2N_GROUPSUBSTITUENTS_H
#define XQIUPAC_S2N_GROUPSUBSTITUENTS_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/chainpath.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

// The group whose central atom is anchor; first/second tell the first and
// the second of a pair of groups apart (plain N and N').
void AddGroupNitrogenSubstituents(NamingState& state, SubstituentList& list, XqChem::XqAtomBase& anchor,
                                  bool first, bool second, LocantCode anchorLocant);
void AddSuffixGroupSubstituents(NamingState& state, const std::vector<XqChem::XqAtomBase*>& anchors,
                                SubstituentList& list, const std::vector<LocantCode>& locants,
                                unsigned count);
void AddChainGroupSubstituents(NamingState& state, const ChainPath& chain, SubstituentList& list,
                               bool inner, bool firstEnd, bool lastEnd);
// The alkyl group of an ester group on anchor, at its O, S, Se or Te locant.
void AddEsterAlkylSubstituents(LocantCode anchorLocant, NamingState& state, SubstituentList& list,
                               XqChem::XqAtomBase& anchor);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_GROUPSUBSTITUENTS_H
