// Parent ring systems: the skeleton builders behind BuildParentRing, each in
// the fixed numbering that names use, and the retained parents that carry
// groups on their rings.
//
// The indicated hydrogen (indicatedH) is 0 for none, the plain number n for
// a numbered position or the full LocantCode of a lettered one; the atom it
// names gets one hydrogen more, unless its count is fixed (saturated atoms,
// ring oxygen and sulfur, nitrogen at a fusion position).
#ifndef XQIUPAC_PARENTRINGS_H
#define XQIUPAC_PARENTRINGS_H

#include <cstdint>

#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {

// ---- Table-driven skeletons -------------------------------------------------

// One atom of a skeleton, in the order of making.
struct RingAtomRow {
  LocantCode locant;       // its position; the integer type when HasType
  std::uint8_t element;    // atomic number
  std::uint8_t hCount;     // implicit hydrogens without indicated hydrogen
  std::uint8_t slot;       // slot number, 0 for none
  std::uint8_t flags;      // RingAtomFlag bits
};

namespace RingAtomFlag {
enum : std::uint8_t {
  HasType = 1,   // the integer type is set to the locant
  MapKey = 2,    // the locant is entered in the locant map (lettered atoms)
  Fixed = 4,     // the indicated hydrogen never raises the count
  NAtom = 8,     // the atom of the locant N
  NPrime = 16,   // the atom of the locant N'
};
}  // namespace RingAtomFlag

// One bond, in the order of making, between atoms given by their index in
// the atom rows; begin is the atom reached first.
struct RingBondRow {
  std::uint8_t begin;
  std::uint8_t end;
  std::uint8_t order;     // 1, 2 or 3
  std::uint8_t aromatic;  // 1: made with AddAromaticBond
};

// A further locant-map key (element, Greek-letter, o/m/p) of one atom.
struct RingKeyRow {
  std::uint8_t atom;
  LocantCode key;
};

struct RingSkeleton {
  const RingAtomRow* atoms;
  const RingBondRow* bonds;
  const RingKeyRow* keys;
  std::uint16_t atomCount;
  std::uint16_t bondCount;
  std::uint16_t keyCount;
  std::uint16_t slotCount;
};

// The largest skeleton (the C70 fullerene).
inline constexpr std::uint16_t kMaxRingSkeletonAtoms = 70;

// Builds one skeleton in its order of making: all atoms, then all bonds, then
// the map keys.
FragmentPtr BuildRingSkeleton(XqMolBase& mol, const RingSkeleton& skeleton,
                              std::uint32_t indicatedH);

// True when indicatedH names the atom of locant (a plain number for a plain
// numeric locant, the full code for a lettered one).
constexpr bool IndicatedHydrogenNames(std::uint32_t indicatedH, LocantCode locant) {
  return IsPlainNumericLocant(locant) ? indicatedH == LocantNumber(locant)
                                      : indicatedH != 0 && indicatedH == locant;
}

// ---- Monocycles and bicycles -------------------------------------------------
FragmentPtr BuildPyrroleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildImidazoleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPyrazoleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTetrazoleRing(XqMolBase& mol, std::uint32_t indicatedH);
// The 1,3-azoles (oxazole, thiazole, ...) and 1,2-azoles (isoxazole, ...)
// with element x at position 1.
FragmentPtr BuildOxazoleRing(XqMolBase& mol, std::uint32_t indicatedH, unsigned x);
FragmentPtr BuildIsoxazoleRing(XqMolBase& mol, std::uint32_t indicatedH, unsigned x);
FragmentPtr BuildPyranRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildDecalinRing(XqMolBase& mol);
FragmentPtr BuildIsochromeneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildQuinolizineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildQuinolizidineRing(XqMolBase& mol);
FragmentPtr BuildIndeneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIndaneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIsoindoleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIndazoleRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIndazolidineRing(XqMolBase& mol);
FragmentPtr BuildIndolizineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildIndolizidineRing(XqMolBase& mol);
FragmentPtr BuildPyrrolizineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPyrrolizidineRing(XqMolBase& mol);
FragmentPtr BuildPyrindineSkeleton(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPyrindanSkeleton(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHeptaleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildOctaleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAzuleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPentaleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPurineRing(XqMolBase& mol, std::uint32_t indicatedH);

// ---- Three and four rings ----------------------------------------------------
FragmentPtr BuildBiphenyleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAcenaphthyleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildFluoreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenaleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenanthreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAnthraceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildXantheneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenoxazineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAsIndaceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildSIndaceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenanthridineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPerimidineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildDibenzofuranRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPhenanthrolineSkeleton(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildThiophanthreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildCyclopentaPhenanthreneRing(XqMolBase& mol);
FragmentPtr BuildPyreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildChryseneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildFluorantheneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAceanthryleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildAcephenanthryleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTetraceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTriphenyleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPleiadeneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildQuindolineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildQuinindolineRing(XqMolBase& mol, std::uint32_t indicatedH);

// ---- Five and more rings -----------------------------------------------------
FragmentPtr BuildPeryleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTetraphenyleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPiceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPentaceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPentapheneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildCholanthreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHexaheliceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHexaceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHexapheneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildCoroneneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHeptaceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildHeptapheneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildRubiceneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildTrinaphthyleneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPyranthreneRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildViolanthreneRing(XqMolBase& mol);
FragmentPtr BuildIsoviolanthreneRing(XqMolBase& mol);
FragmentPtr BuildOvaleneRing(XqMolBase& mol, std::uint32_t indicatedH);

// ---- Bridged, cage and macrocyclic systems ------------------------------------
FragmentPtr BuildNorcaraneRing(XqMolBase& mol);
FragmentPtr BuildNorpinaneRing(XqMolBase& mol);
FragmentPtr BuildQuinuclidineRing(XqMolBase& mol);
FragmentPtr BuildAdamantaneRing(XqMolBase& mol);
FragmentPtr BuildCubaneRing(XqMolBase& mol);
FragmentPtr BuildPrismaneRing(XqMolBase& mol);
FragmentPtr BuildDodecahedraneRing(XqMolBase& mol);
FragmentPtr BuildBilinRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPorphineRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildCorrinRing(XqMolBase& mol, std::uint32_t indicatedH);
FragmentPtr BuildPorphyrazineRing(XqMolBase& mol, std::uint32_t indicatedH);
// numbering 0: the systematic numbering, 1: the trivial one; hydrogenated:
// every carbon CH (the fulleranes).
FragmentPtr BuildFullerene60(XqMolBase& mol, std::uint32_t indicatedH, unsigned numbering,
                             bool hydrogenated);
FragmentPtr BuildFullerene70(XqMolBase& mol, std::uint32_t indicatedH, unsigned numbering,
                             bool hydrogenated);
// Two cyclopentadienyl rings (locants 1-5 and 1'-5') on a metal atom.
FragmentPtr BuildMetallocene(XqMolBase& mol, unsigned metal);
// unsaturated: penem and cephem instead of penam and cepham.
FragmentPtr BuildPenamRing(XqMolBase& mol, bool unsaturated);
FragmentPtr BuildCephamRing(XqMolBase& mol, bool unsaturated);

// ---- Retained parents with groups ---------------------------------------------
// Benzene with the group of a parent code (aniline, anisole, toluene, cumene,
// phenetole, phenol 1789, propiophenone, styrene, thioanisole, thiophenol)
// on ring carbon k (1..6); null, with nothing built, for any other code or k.
FragmentPtr BuildSubstitutedBenzeneParent(XqMolBase& mol, std::uint32_t code, std::uint32_t k);
// Chromane with a phenyl group (locants 1'-6') on carbon j+1.
FragmentPtr BuildFlavanParent(XqMolBase& mol, std::uint32_t indicatedH, std::uint32_t j);
// The 2-phenyl-1-benzopyrylium cation with element x at position 1.
FragmentPtr BuildFlavyliumParent(XqMolBase& mol, unsigned x);
// Uracil with chalcogens a2 on carbon 2 and a4 on carbon 4.
FragmentPtr BuildUracilRing(XqMolBase& mol, unsigned a2, unsigned a4);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARENTRINGS_H
