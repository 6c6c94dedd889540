// Element orders and per-atom tests of the ring naming methods.
#include "xqiupac/ringatomtests.h"

#include <array>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Most senior first: F ranks 90, Ra 1.
constexpr std::array<unsigned char, 90> kReplacementOrder = {
    9,  17, 35, 53, 85, 8,  16, 34, 52, 84, 7,  15, 33, 51,  83,  6,  14, 32, 50, 82, 5,  13, 31,
    49, 81, 30, 48, 80, 29, 47, 79, 28, 46, 78, 27, 45, 77,  26,  44, 76, 25, 43, 75, 24, 42, 74,
    23, 41, 73, 22, 40, 72, 21, 39, 57, 58, 59, 60, 61, 62,  63,  64, 65, 66, 67, 68, 69, 70, 71,
    89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 4, 12, 20, 38, 56, 88};

// N 1 .. C 23.
constexpr std::array<unsigned char, 23> kFusionHeteroOrder = {
    7, 9, 17, 35, 53, 8, 16, 34, 52, 15, 33, 51, 83, 14, 32, 50, 82, 5, 13, 31, 49, 81, 6};

bool IsGroup13Or15(unsigned z) { return IsOneOf(z, {5, 7, 13, 15, 31, 33, 49, 51, 81, 83}); }
bool IsGroup14(unsigned z) { return IsOneOf(z, {6, 14, 32, 50, 82}); }

// Some ring bond of the atom leads to an atom that can take hydrogen.
bool NeighbourTest(const XqAtomBase& atom) {
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    // Neighbours outside the ring don't help, even if they could take hydrogen.
    if (!bond.IsInRing()) continue;
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr != nullptr && CanTakeHydro(*nbr)) return true;
  }
  return false;
}

}  // namespace

// The rank is counted from the end of the list: nitrogen at index 10 gives 90 - 10 = 80 and carbon
// at index 15 gives 75. The 0 for an unlisted element is what EntryOf uses to refuse it.
int ReplacementSeniority(unsigned atomicNum) {
  for (std::size_t i = 0; i < kReplacementOrder.size(); ++i)
    if (kReplacementOrder[i] == atomicNum) return static_cast<int>(kReplacementOrder.size() - i);
  return 0;
}

// Carbon drops to the bottom here despite its place in the list. An unlisted element gets 1 and so
// still outranks carbon; listed ones run from 2 for radium to 91 for fluorine.
int ReplacementRank(unsigned atomicNum) {
  return atomicNum == 6 ? 0 : ReplacementSeniority(atomicNum) + 1;
}

// Counts upward from the front of its list, the opposite direction to ReplacementSeniority. An
// unlisted element gives 0, which is below nitrogen's 1, so a search for the smallest rank has to
// set 0 aside first.
int FusionHeteroRank(unsigned atomicNum) {
  for (std::size_t i = 0; i < kFusionHeteroOrder.size(); ++i)
    if (kFusionHeteroOrder[i] == atomicNum) return static_cast<int>(i + 1);
  return 0;
}

// The seniority itself serves as the index, 0 to 21. Anything else becomes -1 and must be caught
// before it is used as a subscript.
int HeteroCountIndex(unsigned atomicNum) {
  const unsigned seniority = HeteroatomSeniority(atomicNum);
  return seniority < 22 ? static_cast<int>(seniority) : -1;
}

// The fixed stems are tested before the general table so that they override it. A missing stem
// becomes an empty string, because a std::string must not be built from a null pointer.
std::string RingElementStem(unsigned atomicNum, NamingStyle style) {
  if (atomicNum == 13) return "alum";
  if (atomicNum == 49) return "indig";
  if (atomicNum == 51 && StyleFlag(style, StyleFlags::TraditionalNames)) return "antimon";
  const char* stem = ElementStem(atomicNum);
  return stem != nullptr ? stem : "";
}

int RingBondCount(const XqAtomBase& atom) {
  int n = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsInRing()) ++n;
  return n;
}

// Bonds leaving the ring are left out. The tests below compare the sum with 2, the case of two
// single ring bonds.
int RingBondOrderSum(const XqAtomBase& atom) {
  int sum = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsInRing()) sum += static_cast<int>(bond.GetOrder());
  return sum;
}

// Two ring bonds are taken for granted and each further one counts like a substituent: three ring
// bonds and one other give 1 + 3 - 2 = 2.
int SubstituentWeight(const XqAtomBase& atom) {
  int ring = 0;
  int other = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) (bond.IsInRing() ? ring : other) += 1;
  return ring < 3 ? other : other + ring - 2;
}

// An atom that is itself consumed weighs 2 at locant 1 and 1 elsewhere, and its neighbours are not
// looked at. Otherwise the weight is the number of consumed neighbours reached by bonds outside
// the ring. Atoms whose index lies beyond atomInfo count as not consumed.
int AttachmentWeight(const NamingState& state, const XqAtomBase& atom) {
  const unsigned index = atom.GetIndex();
  if (index < state.atomInfo.size() && state.atomInfo[index].consumed != 0)
    return static_cast<LocantCode>(state.atomInfo[index].locant) == NumericLocant(1) ? 2 : 1;
  int n = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.IsInRing()) continue;
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr == nullptr) continue;
    const unsigned j = nbr->GetIndex();
    if (j < state.atomInfo.size() && state.atomInfo[j].consumed != 0) ++n;
  }
  return n;
}

// Negative charges are not standard for any element here, and unlisted elements return false.
bool StandardBonding(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  const unsigned v = atom.GetValence();
  const int q = atom.GetFormalCharge();
  if (IsGroup13Or15(z)) return (q == 0 && v == 3) || (q == 1 && v == 4);
  if (IsGroup14(z)) return (q == 0 && v == 4) || (q == 1 && v == 5);
  if (z == 8 || z == 34 || z == 52) return (q == 0 && v == 2) || (q == 1 && v == 3);
  if (z == 9 || z == 17 || z == 35 || z == 53) return q == 0 && v == 1;
  if (z == 16) {
    if (v == 2 && q == 0) return true;
    if (v == 3 && q == 1) return true;
    // Sulfur of valence 4 or 6 passes too if it has no implicit hydrogen and two single ring
    // bonds, like the sulfur of a ring sulfone. EntryOf doesn't ask this function about sulfur and
    // still gives it a lambda of 6.
    return (v == 4 || v == 6) && q == 0 && atom.GetImplicitHCount() == 0 &&
           RingBondOrderSum(atom) == 2;
  }
  if (z == 80) return q == 0 && v == 2;
  return false;
}

// First the element is admitted, partly depending on style, then its bonding. Carbon has to be
// standard and gets no second chance through the lambda rule at the end.
bool HantzschWidmanAtom(const XqAtomBase& atom, NamingStyle style) {
  const unsigned z = atom.GetAtomicNum();
  if (z == 6) return StandardBonding(atom);
  if (IsOneOf(z, {5, 7, 8, 9, 14, 15, 16, 17, 33, 34, 35, 51, 52, 53, 82, 83})) {
    // go on
  } else if (IsOneOf(z, {13, 31, 32, 49, 50, 81})) {
    if (StyleFlag(style, StyleFlags::TraditionalNames)) return false;
  } else if (z == 80) {
    if (!StyleFlag(style, StyleFlags::RetainedNames)) return false;
  } else {
    return false;
  }
  if (StandardBonding(atom)) return true;
  // A non-standard bonding number that a lambda locant expresses.
  return RingBondOrderSum(atom) == 2 && atom.GetFormalCharge() == 0;
}

// Charge and valence play no part. A carbon is refused for a double bond leading out of the ring,
// as in a ring ketone; double bonds inside the ring don't matter.
bool CanTakeHydro(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (IsOneOf(z, {8, 16, 34, 52, 84})) return false;
  if (z == 6) {
    for (XqBondBase& bond : XqChem::XqBondsOf(atom))
      if (!bond.IsInRing() && bond.GetOrder() == 2) return false;
  }
  return true;
}

bool HydroAtom(NamingStyle style, const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  const unsigned d = atom.GetDegree();
  const unsigned x = atom.GetExplicitDegree();
  const unsigned v = atom.GetValence();
  const int q = atom.GetFormalCharge();
  const bool flag13 = StyleFlag(style, StyleFlags::AutonomNames);
  const bool flag15 = StyleFlag(style, StyleFlags::AcdNames);
  if (IsOneOf(z, {5, 13, 15, 31, 33, 49, 51, 81, 83})) {
    if (!((q == 0 && d == 3) || (q == 1 && d == 4))) return false;
    // Both degrees must differ, and a ring neighbour has to be able to take hydrogen as well.
    return x != d && NeighbourTest(atom);
  }
  if (IsGroup14(z)) {
    if (q == 0) {
      // A neutral atom whose four connections are all explicit counts only under AcdNames and with
      // three ring bonds, and then without the neighbour test.
      if (d == 4) return x == 4 ? (flag15 && RingBondCount(atom) == 3) : NeighbourTest(atom);
      // Reaches the ring carbon with a double bond to the outside: degree 3 and ring bond orders
      // adding up to 2. CanTakeHydro refuses that same carbon as a neighbour.
      return flag15 && d == 3 && RingBondOrderSum(atom) == 2;
    }
    if (q == 1 || q == -1) return x != 3 && NeighbourTest(atom);
    return false;
  }
  if (z == 7) {
    if (q == 0) {
      if (d != 3 || v == 5) return false;
      if (x != 3) return NeighbourTest(atom);
      // AutonomNames is tested first, so with both flags set its stricter rule applies, which
      // needs a suitable neighbour as well. AcdNames alone asks only that the nitrogen not have
      // three ring bonds.
      if (flag13) return RingBondCount(atom) != 3 && NeighbourTest(atom);
      if (flag15) return RingBondCount(atom) != 3;
      return false;
    }
    if (q == 1) {
      if (d != 4) return false;
      if (x != 4) return NeighbourTest(atom);
      // Unlike the neutral case, the number of ring bonds is not considered, and both styles need
      // the neighbour.
      return (flag13 || flag15) && NeighbourTest(atom);
    }
    return false;
  }
  return false;
}

}  // namespace XqIUPAC
