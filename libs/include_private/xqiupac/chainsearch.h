// The senior characteristic group of a part and the walks that find chains in
// a carbon zone: the principal chain of a chain parent and the chains of
// chain substituents, with the order of chain criteria.
#ifndef XQIUPAC_CHAINSEARCH_H
#define XQIUPAC_CHAINSEARCH_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/chainpath.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// FG class of an atom's group under the state's style (0: in no group).
int AtomClass(const NamingState& state, const XqChem::XqAtomBase& atom);
// Whether an atom of the given role belongs to a group of the class.
bool RoleInClass(int fgClass, int role);

// The most senior (smallest non-zero) FG class over the part's atoms.
int SeniorGroupClass(const NamingState& state);

// Whether a chain may start at the atom inside the zone.
bool IsChainTerminus(XqChem::XqAtomBase& atom, NamingState& state, unsigned zone, int fgClass);
// The first neighbour whose role is role; null when none.
XqChem::XqAtomBase* FindNeighbourWithRole(const XqChem::XqAtomBase& atom, const NamingState& state,
                                          int role);
// The first acyclic nitrogen neighbour; null when none.
XqChem::XqAtomBase* FindAcyclicNitrogen(const XqChem::XqAtomBase& atom);
// Marks consumed the neighbours that belong to the senior group.
void MarkGroupNeighbours(const XqChem::XqAtomBase& atom, NamingState& state);

// Chain walks through a zone; best is replaced by every better complete chain.
void ExtendChain(ChainPath& current, ChainPath& best, XqChem::XqAtomBase& atom,
                 XqChem::XqBondBase* incoming, NamingState& state, unsigned zone);
void ExtendChainWithGroups(ChainPath& current, ChainPath& best, XqChem::XqAtomBase& atom,
                           XqChem::XqBondBase* incoming, NamingState& state, unsigned zone);
void EnumerateChains(ChainPath& best, XqChem::XqAtomBase& atom, XqChem::XqAtomBase* previous,
                     NamingState& state, unsigned zone);

// The principal chain search of a chain parent (from a terminus).
void SearchPrincipalChain(ChainPath& current, ChainPath& best, XqChem::XqAtomBase& atom,
                          XqChem::XqBondBase* incoming, NamingState& state);
// Whether chain a is the better principal chain.
bool IsBetterChain(const ChainPath& a, const ChainPath& b, NamingState& state);
// The substituent prefixes of the chain with their locants, in name order.
void ChainPrefixNameList(NamingState& state, const ChainPath& chain, std::vector<KeyedName>& list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINSEARCH_H
