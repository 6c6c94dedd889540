// The completeness checks of a named part: unpaired electrons and stereo
// configurations that the name does not carry.
#include "xqiupac/namecompleteness.h"

#include <array>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Valence electrons of the main-group elements of periods 2 to 5 that
// names treat as covalent; 0 for the others.
int ValenceElectrons(unsigned z) {
  switch (z) {
    case 5: return 3;
    case 6:
    case 14:
    case 32:
    case 50: return 4;
    case 7:
    case 15:
    case 33:
    case 51: return 5;
    case 8:
    case 16:
    case 34:
    case 52: return 6;
    case 9:
    case 17:
    case 35:
    case 53: return 7;
    default: return 0;
  }
}

// A bridgehead or fusion atom (three ring bonds or more). Where the ranking
// cannot order its neighbours, its configuration (cis/trans fusion, the side
// of a bridge that a substituent takes) is one the name cannot carry.
bool IsRingJunction(const XqAtomBase& atom) {
  unsigned ringBonds = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsInRing()) ++ringBonds;
  return ringBonds > 2;
}

// A configured centre that the ranking cannot order (two neighbours tie)
// still has a configuration when the tied pair continues into the molecule
// and the other two differ from it and from each other: a pseudo-asymmetric
// centre or a cis/trans ring position. Neighbours are told apart by element,
// degree and whether their bond lies in a ring; an implicit hydrogen counts
// as one neighbour. Ring junctions are judged apart.
bool HasTiedPairWithConfiguration(const XqAtomBase& atom) {
  if (IsRingJunction(atom)) return false;
  std::vector<std::array<unsigned, 3>> kinds;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr != nullptr)
      kinds.push_back({nbr->GetAtomicNum(), nbr->GetExplicitDegree(), bond.IsInRing() ? 1u : 0u});
  }
  if (atom.GetImplicitHCount() == 1) kinds.push_back({1u, 1u, 0u});
  if (kinds.size() != 4) return false;
  unsigned pairs = 0;
  bool continues = false;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    for (std::size_t j = i + 1; j < kinds.size(); ++j)
      if (kinds[i] == kinds[j]) {
        ++pairs;
        continues = kinds[i][1] >= 2;
      }
  return pairs == 1 && continues;
}

// An odd count of non-bonding electrons: a radical centre, whatever bonding
// number the name gives the atom.
bool HasOddElectron(const XqAtomBase& atom) {
  const int e0 = ValenceElectrons(atom.GetAtomicNum());
  const int e = e0 - atom.GetFormalCharge();
  const int v = static_cast<int>(atom.GetValence());
  return e0 != 0 && v <= e && (e - v) % 2 != 0;
}

bool HasLambda(const std::string& name) {
  return name.find("$l^") != std::string::npos || name.find("lambda*") != std::string::npos;
}

}  // namespace

bool HasUnpairedElectrons(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  const int e0 = ValenceElectrons(z);
  if (e0 == 0) return false;
  const int e = e0 - atom.GetFormalCharge();
  if (e < 1 || e > 7) return false;
  const int v = static_cast<int>(atom.GetValence());
  // Fewer bonds than the standard number leave an electron-deficient centre
  // (a carbene has its two electrons paired, and names say neither); past
  // it, an odd count of non-bonding electrons leaves one unpaired.
  const int standard = e <= 4 ? e : 8 - e;
  if (v < standard) return true;
  return v <= e && (e - v) % 2 != 0;
}

void MarkStereoCited(NamingState& state, const XqAtomBase& atom) {
  if (atom.GetIndex() < state.atomStereoCited.size()) state.atomStereoCited[atom.GetIndex()] = 1;
}

void MarkStereoCited(NamingState& state, const XqBondBase& bond) {
  if (bond.GetIndex() < state.bondStereoCited.size()) state.bondStereoCited[bond.GetIndex()] = 1;
}

void MarkStereoCited(NamingState& state, const std::vector<unsigned char>& mask) {
  if (!StyleFlag(state.style, StyleFlags::StereoDescriptors)) return;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (atom.GetIndex() >= mask.size() || mask[atom.GetIndex()] == 0) continue;
    MarkStereoCited(state, atom);
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (nbr != nullptr && nbr->GetIndex() < mask.size() && mask[nbr->GetIndex()] != 0)
        MarkStereoCited(state, bond);
    }
  }
}

bool HoldsUnwrittenIsotope(const XqChem::XqMolBase& part, const std::string& name) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(part)) {
    const unsigned mass = atom.GetIsotope();
    if (mass == 0) continue;
    const unsigned z = atom.GetAtomicNum();
    if (z == 1) {
      static const char* const kPrefixes[] = {nullptr, "proti", "deuteri", "triti"};
      const char* word = mass <= 3 ? kPrefixes[mass] : nullptr;
      if (word == nullptr || name.find(word) == std::string::npos) return true;
    } else if (z == 0 || name.find(ElementName(z, mass)) == std::string::npos) {
      return true;
    }
  }
  return false;
}

void MarkUncarriedFeatures(NamingState& state, const std::string& name) {
  if (HoldsUnwrittenIsotope(state.mol, name)) state.incomplete = true;
  const bool lambda = HasLambda(name);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (HasUnpairedElectrons(atom) && (atom.GetAtomicNum() == 6 || !lambda || HasOddElectron(atom)))
      state.incomplete = true;
  }
  if (!StyleFlag(state.style, StyleFlags::StereoDescriptors)) return;

  unsigned configured = 0;
  std::vector<XqAtomBase*> unranked;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (!atom.HasStereoSpecified(XqChem::XqMolTag::AnyStereo)) continue;
    ++configured;
    const char label = GetCipAtomLabel(state.mol, atom);
    if (label == 'X' && (HasTiedPairWithConfiguration(atom) || IsRingJunction(atom)))
      unranked.push_back(&atom);
    if ((label == 'R' || label == 'S') && !state.atomStereoCited[atom.GetIndex()])
      state.incomplete = true;
  }
  for (XqBondBase& bond : XqChem::XqBondsOf(state.mol)) {
    if (bond.GetOrder() != 2 || bond.IsAromatic() ||
        !bond.HasStereoSpecified(XqChem::XqMolTag::AnyStereo))
      continue;
    // Double bonds of small rings have one configuration only.
    if (bond.IsInRing() && XqChem::XqBondSmallestRingSize(bond) <= 7) continue;
    ++configured;
    const char label = GetCipBondLabel(state.mol, bond);
    if ((label == 'E' || label == 'Z') && !state.bondStereoCited[bond.GetIndex()])
      state.incomplete = true;
  }
  // A tied centre or junction has a configuration only through the others.
  if (!unranked.empty() && configured > 1) state.incomplete = true;
}

}  // namespace XqIUPAC
