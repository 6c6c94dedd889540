// The alkyl part of an ester name: before the parent ("ethyl acetate"), as a
// phrase after the suffix word ("acetic acid ethyl ester") or after the
// inverted name (", ethyl ester").
#ifndef XQIUPAC_S2N_ESTERTAILS_H
#define XQIUPAC_S2N_ESTERTAILS_H

#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/chainpath.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Groups found through attachments (n of them).
void NameEsterTail(NamingState& state, std::string& tail, std::string& phrase,
                   const std::vector<XqChem::XqAtomBase*>& groupAtoms,
                   const std::vector<LocantCode>& orderingLocants, unsigned n);
// Groups whose carbon ends the chain, or on its inner atoms.
void NameEsterTailTerminal(NamingState& state, const ChainPath& chain, std::string& tail,
                           std::string& phrase, unsigned inner, bool startIsGroup, bool endIsGroup);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_ESTERTAILS_H
