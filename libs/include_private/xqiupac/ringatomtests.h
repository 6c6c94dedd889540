// Element orders and per-atom tests shared by the ring naming methods: which
// heteroatom is cited first, which makes a fusion component senior, whether
// a ring atom has its standard bonding number, may stand in a
// Hantzsch-Widman ring or is a hydro position, and how many substituent
// places and attachments it carries. A ring bond is one whose in-ring flag
// is set.
#ifndef XQIUPAC_RINGATOMTESTS_H
#define XQIUPAC_RINGATOMTESTS_H

#include <algorithm>
#include <initializer_list>
#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Seniority of an element among replacement and Hantzsch-Widman prefixes:
// F 90 down to Ra 1; 0 for hydrogen, the noble gases, the alkali metals and
// every element not ordered.
int ReplacementSeniority(unsigned atomicNum);
// 0 for carbon, else ReplacementSeniority + 1 (every heteroatom above carbon).
int ReplacementRank(unsigned atomicNum);
// Seniority of a heteroatom of a fusion component, lower first: N 1 .. C 23;
// 0 for every element not ordered.
int FusionHeteroRank(unsigned atomicNum);
// Slot of an element among the 22 heteroatom counters of a fusion component
// (F 0 .. Tl 21), -1 for the others.
int HeteroCountIndex(unsigned atomicNum);
// Element part of a Hantzsch-Widman prefix ("ox", "thi", "az"); empty when
// the element has none.
std::string RingElementStem(unsigned atomicNum, NamingStyle style);
// Whether the atomic number is one of the elements listed.
inline bool IsOneOf(unsigned z, std::initializer_list<unsigned> elements) {
  return std::find(elements.begin(), elements.end(), z) != elements.end();
}

int RingBondCount(const XqChem::XqAtomBase& atom);
int RingBondOrderSum(const XqChem::XqAtomBase& atom);
// Non-ring bonds, plus the ring bonds beyond two of a fusion or spiro atom.
int SubstituentWeight(const XqChem::XqAtomBase& atom);
// The atom's points of attachment to the atoms marked consumed.
int AttachmentWeight(const NamingState& state, const XqChem::XqAtomBase& atom);

bool StandardBonding(const XqChem::XqAtomBase& atom);
bool HantzschWidmanAtom(const XqChem::XqAtomBase& atom, NamingStyle style);
bool CanTakeHydro(const XqChem::XqAtomBase& atom);
// A saturated position of a ring whose parent is fully unsaturated.
bool HydroAtom(NamingStyle style, const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGATOMTESTS_H
