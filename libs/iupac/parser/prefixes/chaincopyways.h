// The ways unlocated copies of one group fit the hydrogens of an open chain
// parent, mirror images of a chain that reads alike from both ends counted
// once: the one test of whether such copies name their places.
#ifndef XQIUPAC_CHAINCOPYWAYS_H
#define XQIUPAC_CHAINCOPYWAYS_H

#include <span>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;

// The carbons in order from one end of the chain they form, or empty where
// they do not form one unbranched chain.
std::vector<const XqChem::XqAtomBase*> ChainInOrder(
    const std::vector<const XqChem::XqAtomBase*>& carbons);

// Which arrangements of the copies count.
enum class CopySpread {
  // Any arrangement the hydrogens allow ("ethanedicarboxylic acid": 1,1
  // and 1,2).
  AnyPlaces,
  // Those of copies taken one by one by a carbon with the most hydrogens
  // left, ties broken any way: two copies take both ends of a chain, three
  // on ethane 1,1,2, three on propane 1,1,3 as well as 1,2,3.
  MostHydrogensFirst,
};

// How many arrangements of `copies` copies the parent's chain takes: 0
// where the parent is not an unbranched chain of two or more uncharged
// carbons off any ring with nothing but carbons in its slots, or the copies
// do not fit; 1 for one; 2 for two or more.
unsigned CopyArrangementsOnChain(const Fragment& fragment, unsigned copies, CopySpread spread);

// Whether the chain (its carbons in order, room[i] hydrogens free on the
// i-th) reads alike from both ends: the hydrogens and the bonds between the
// carbons.
bool ChainReadsAlikeBothWays(const std::vector<const XqChem::XqAtomBase*>& chain,
                             const std::vector<unsigned>& room);

// How many arrangements, up to two, the copies of one or more groups
// (copies[g] of group g) take on the carbons of a chain, room[i] hydrogens
// free on the i-th carbon along it; with mirrored (the chain reads alike
// from both ends) an arrangement and its mirror image count once. With
// MostHydrogensFirst the copies of all groups together are taken so.
unsigned CopyArrangements(const std::vector<unsigned>& room, std::span<const unsigned> copies,
                          bool mirrored, CopySpread spread);

// The message for copies the chain takes more than one way; returns false,
// the failed placement, for the caller to pass on.
bool WarnChainCopiesOpen();

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINCOPYWAYS_H
