// The fragment builders: every entry point that turns a vocabulary token, a
// parent-ring code or a standard skeleton into atoms and bonds of the
// molecule under construction.
//
// Atoms and bonds always belong to the molecule. A returned fragment belongs
// to the caller. Hydrogen bookkeeping: every atom is made with the hydrogens
// of the free parent hydride or group, counting only the bonds its builder
// makes itself; a later AddBond removes the hydrogens that the join uses.
//
// A builder that is asked for a token outside its set reports it through the
// message handler and fails (null, or false): the name being read fails,
// the process goes on.
#ifndef XQIUPAC_FRAGMENTBUILDERS_H
#define XQIUPAC_FRAGMENTBUILDERS_H

#include <cstdint>

#include "xqiupac/fragment.h"

namespace XqChem {
class XqMolBase;
}  // namespace XqChem

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

// ---- Atom, bond, chain and ring primitives --------------------------------

// False for the elements of groups 13 to 17 (B-F, Al-Cl, Ga-Br, In-I, Tl-At),
// true for every other element (and for a null atom).
bool IsOutsideGroups13To17(const XqAtomBase* atom);
// The hydrogen fix for one atom before a bond of the given order is made.
void AdjustHydrogensForBond(XqAtomBase* atom, unsigned order);
// Joins a and b with the hydrogen fix on both; makes nothing (null) when an
// atom is missing, both are the same atom or they are already bonded.
XqBondBase* AddBond(XqMolBase& mol, XqAtomBase* a, XqAtomBase* b, unsigned order);
// A single bond with its aromatic flag set.
XqBondBase* AddAromaticBond(XqMolBase& mol, XqAtomBase* a, XqAtomBase* b);
// A Kekule benzene ring (bonds 1,2,1,2,1,2); returns carbon 1.
XqAtomBase* BuildKekuleBenzene(XqMolBase& mol);
// A chain of n carbons numbered 1..n with Greek-letter locants from carbon 1
// (or from carbon 2 with the flag set); null for n = 0.
FragmentPtr BuildCarbonChain(XqMolBase& mol, std::uint32_t n, bool greekFromCarbon2);
// One atom of atomic number z in slot 1, nothing else set.
FragmentPtr BuildOneAtomFragment(XqMolBase& mol, unsigned z);
// Turns the chain bond n-(n+1) into a double bond; stereo 3 (cis) or 4
// (trans) is recorded relative to the atoms of slots n-1 and n+2. Positions
// outside the chain change nothing.
void MakeChainDoubleBond(Fragment& fragment, std::uint32_t n, unsigned stereo);
// A saturated ring of n carbons; null for n < 3.
FragmentPtr BuildCarbocycle(XqMolBase& mol, std::uint32_t n);
// Benzene with aromatic-flagged bonds and the o, m, p keys; carbon h (1..6)
// gets one hydrogen more.
FragmentPtr BuildBenzeneRing(XqMolBase& mol, std::uint32_t indicatedH);
// A ring of n CH carbons with aromatic-flagged bonds; null for n < 3.
FragmentPtr BuildAromaticCycle(XqMolBase& mol, std::uint32_t n);

// ---- Element hydrides, bridges and ions -----------------------------------

// The parent hydride of an element-stem token: one atom (with the ionic
// modifier applied) or a chain of n atoms. hydrogens, when not 0, replaces
// the standard bonding number. Null for a token that is no element stem.
FragmentPtr BuildElementHydride(XqMolBase& mol, unsigned token, unsigned modifier,
                                std::uint32_t n, std::uint32_t hydrogens);
// The atoms of a bridge prefix and its two end atoms (the same atom for a
// one-atom bridge). False, with nothing built, for any other token.
bool BuildBridge(XqMolBase& mol, unsigned token, XqAtomBase*& first, XqAtomBase*& last);
// One unbonded component of a salt or adduct. With ionic clear, negative
// charges become hydrogens as each ion kind says. False, with nothing
// built, for a token that names no ion.
bool BuildIon(XqMolBase& mol, unsigned token, bool ionic);

// ---- Token fragments and substituents --------------------------------------

// The fragment of a vocabulary token: asks the four token tables in turn.
FragmentPtr BuildFragment(XqMolBase& mol, unsigned token);
// The group of a substituent-prefix token; returns its attachment atom,
// which carries one extra hydrogen per bond still to be made.
XqAtomBase* BuildSubstituent(XqMolBase& mol, unsigned token);

// ---- Functional-class and suffix groups -------------------------------------

// An acyl group with the groups of its two class words joined to its ends
// (carbonyl dichloride, thionyl chloride fluoride, oxalyl dibromide).
bool BuildFunctionalClassCompound(XqMolBase& mol, unsigned token, unsigned first,
                                  unsigned second);
// The group that a suffix or acyl-type token adds to atom (joined when atom
// is given); its special atoms are recorded in fragment (when given).
// Returns the atom at which the name goes on, null on failure.
XqAtomBase* BuildSuffixGroup(XqMolBase& mol, unsigned token, XqAtomBase* atom,
                             Fragment* fragment);

// ---- Token tables and amino acids ------------------------------------------

// Each table returns the fragment of the codes it knows and null, without
// touching the molecule, for every other code.
FragmentPtr BuildTokenFragment1(XqMolBase& mol, unsigned token);
FragmentPtr BuildTokenFragment2(XqMolBase& mol, unsigned token);
FragmentPtr BuildTokenFragment3(XqMolBase& mol, unsigned token);
FragmentPtr BuildTokenFragment4(XqMolBase& mol, unsigned token);
FragmentPtr BuildAminoAcid(XqMolBase& mol, unsigned token);
// True for the acyl word of an alpha-amino acid (alanyl, aspartyl).
bool IsAminoAcylToken(unsigned token);
// True for the acid word of an alpha-amino acid (alanine, aspartic).
bool IsAminoAcidToken(unsigned token);

// ---- Parent rings ------------------------------------------------------------
// indicatedH: 0 for none, the plain number n for a numbered position, the
// full LocantCode for a lettered one.

// The parent of a parent code, null when no row has the code.
FragmentPtr BuildParentRing(XqMolBase& mol, std::uint32_t code, std::uint32_t indicatedH);
// The o-, m- and p- forms of retained benzene names (position 2, 3 or 4).
FragmentPtr BuildDerivedBenzeneParent(XqMolBase& mol, std::uint32_t code,
                                      std::uint32_t position);

// Ring builders that the token tables call.
FragmentPtr BuildNaphthaleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTetralinRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildChromeneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIndoleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenazineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildBornaneRing(XqMolBase& mol);
FragmentPtr BuildNorbornaneRing(XqMolBase& mol);
// Ring carbon j+1 carries the isopropyl group (1 ortho, 2 meta, 3 para).
FragmentPtr BuildCymeneParent(XqMolBase& mol, std::uint32_t j);
FragmentPtr BuildMenthaneParent(XqMolBase& mol, std::uint32_t j);
FragmentPtr BuildCarvoneParent(XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_FRAGMENTBUILDERS_H
