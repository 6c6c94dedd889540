// Substituent prefixes named from the structure when no table row names the
// group: ring substituents, chain substituents ("propan-2-yl", "vinyl"),
// heteroatom linkers ("methylamino", "methoxy", "sulfanyl") and metals.
#ifndef XQIUPAC_SUBSTITUENTRULES_H
#define XQIUPAC_SUBSTITUENTRULES_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// The group on x seen from p; false when no name could be formed ("BLAH").
bool NameSubstituentByRule(NamingState& state, XqChem::XqAtomBase& p, XqChem::XqAtomBase& x,
                           GroupPrefix& out);
// The chain substituent that starts at x ("propyl", "propan-2-yl", "vinyl").
std::string NameChainSubstituent(std::string& out, NamingState& state, XqChem::XqAtomBase& x,
                                 XqChem::XqBondBase& bond, GroupPrefix& group,
                                 const std::string& ending, bool inChain);
// A heteroatom group on x seen from p ("amino", "oxy" words, "sulfanyl").
bool NameLinkerPrefix(XqChem::XqAtomBase& p, NamingState& state, XqChem::XqAtomBase& x,
                      GroupPrefix& out);
// An uncharged metal atom x bonded once to p ("sodio").
bool NameMetalPrefix(XqChem::XqAtomBase& x, NamingState& state, XqChem::XqAtomBase& p,
                     GroupPrefix& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SUBSTITUENTRULES_H
