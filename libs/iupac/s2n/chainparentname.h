// Names of parts whose parent is a carbon chain: the principal chain, its
// suffix (on chain atoms or at the chain ends), prefixes and ester tail.
#ifndef XQIUPAC_S2N_CHAINPARENTNAME_H
#define XQIUPAC_S2N_CHAINPARENTNAME_H

#include <string>

#include "xqiupac/chainpath.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

std::string NameChainParentCompound(NamingState& state);
// The parent with its suffix; fills the prefix list with the substituents of
// the group atoms, the tail, and sets hyphen when a locant went in front.
std::string NameChainParent(ChainPath& chain, NamingState& state, std::string& parent,
                            SubstituentList& prefixes, std::string& tail, bool& hyphen);
// Suffix builders: groups on chain atoms ("ol", "one", "amine") and groups
// whose carbon ends the chain ("oic acid", "al", "nitrile").
std::string NameChainSuffixOnAtoms(ChainPath& chain, NamingState& state, bool& hyphen,
                                   SubstituentList& prefixes, std::string& tail);
void NameChainSuffixTerminal(std::string& parent, NamingState& state, ChainPath& chain,
                             SubstituentList& prefixes, std::string& tail, bool& hyphen);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_CHAINPARENTNAME_H
