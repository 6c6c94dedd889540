// Oxide words without locants that name the S-oxide of a compound whose
// nitrogen or carbon takes no oxide: thiourea dioxide is the S,S-dioxide
// (formamidinesulfinic acid), never two N-oxides of its NH2 groups.
#include "loop/chalcogenoxides.h"

#include <algorithm>
#include <string>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

bool DoublyBondedToHetero(const XqAtomBase& carbon) {
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    if (bond.GetOrder() != 2 || bond.IsAromatic()) continue;
    const unsigned z = bond.GetNbr(&carbon)->GetAtomicNum();
    if (z == 7 || z == 8 || z == 16 || z == 34 || z == 52) return true;
  }
  return false;
}

// Whether the atom lies on a ring: two of its neighbours are joined by a
// path that does not pass through it.
bool OnRingPath(const XqAtomBase& atom) {
  std::vector<const XqAtomBase*> nbrs;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) nbrs.push_back(&nbr);
  if (nbrs.size() < 2) return false;
  std::vector<const XqAtomBase*> seen{&atom, nbrs.front()};
  for (std::size_t i = 1; i < seen.size(); ++i) {
    for (const XqAtomBase& next : XqChem::XqNbrsOf(*seen[i])) {
      if (std::find(seen.begin(), seen.end(), &next) != seen.end()) continue;
      if (std::find(nbrs.begin() + 1, nbrs.end(), &next) != nbrs.end()) return true;
      seen.push_back(&next);
    }
  }
  return false;
}

// A carbon of an aryl ring or of a C=C: an aromatic atom or bond, or a
// plain double bond to carbon.
bool IsUnsaturatedCarbon(const XqAtomBase& c) {
  if (c.GetAtomicNum() != 6) return false;
  if (c.IsAromatic()) return true;
  for (XqBondBase& bond : XqChem::XqBondsOf(c)) {
    if (bond.IsAromatic()) return true;
    if (bond.GetOrder() == 2 && bond.GetNbr(&c)->GetAtomicNum() == 6) return true;
  }
  return false;
}

// A nitrogen of three single bonds, two of them to aryl or vinyl carbons
// or in an aromatic ring (the N of phenothiazine, carbazole or a
// diphenylamine): its lone pair is the rings', and by usage it makes no
// N-oxide ("10-methylphenothiazine oxide" is the sulfoxide). A ring
// nitrogen of two bonds (pyridine) is none.
bool IsDiarylNitrogen(const XqAtomBase& n) {
  if (n.GetExplicitDegree() + n.GetImplicitHCount() != 3) return false;
  unsigned unsaturated = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(n)) {
    if (bond.IsAromatic() || IsUnsaturatedCarbon(*bond.GetNbr(&n))) {
      ++unsaturated;
    } else if (bond.GetOrder() != 1) {
      return false;
    }
  }
  return unsaturated >= 2;
}

// A nitrogen that an oxide word makes an N-oxide of: a neutral tertiary
// amine or ring nitrogen without hydrogen, or the NH of a ring thioamide,
// whose N-oxide is the N-hydroxy compound ("pyridine-2-thione oxide",
// pyrithione). The NH2 or NH of a thiourea or an open-chain thioamide, the
// NH of a ring amine ("phenothiazine", "thiomorpholine"), and a nitrogen
// between two aryl rings make none.
bool TakesAmineOxide(const XqAtomBase& n) {
  if (n.GetFormalCharge() != 0 || IsDiarylNitrogen(n)) return false;
  bool acyl = false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(n))
    if (nbr.GetAtomicNum() == 6 && DoublyBondedToHetero(nbr)) acyl = true;
  if (!OnRingPath(n)) return !acyl && n.GetImplicitHCount() == 0;
  return acyl || n.GetImplicitHCount() == 0;
}

// A neutral S, Se or Te without hydrogen of a sulfide (two single or ring
// bonds) or a thione (one double bond to carbon): it takes one or two oxides.
bool TakesChalcogenOxide(const XqAtomBase& x) {
  const unsigned z = x.GetAtomicNum();
  if ((z != 16 && z != 34 && z != 52) || x.GetFormalCharge() != 0 || x.GetImplicitHCount() != 0)
    return false;
  const unsigned degree = x.GetExplicitDegree();
  for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
    const bool aromatic = bond.IsAromatic();
    if (degree == 2 && bond.GetOrder() != 1 && !aromatic) return false;
    if (degree == 1 && (bond.GetOrder() != 2 || aromatic || bond.GetNbr(&x)->GetAtomicNum() != 6))
      return false;
  }
  return degree == 1 || degree == 2;
}

// Whether the atoms are alike by the symmetry of their molecule: the
// canonical SMILES with one of them marked by an isotope is the same text
// for each.
bool ChalcogensAlike(const std::vector<XqAtomBase*>& atoms) {
  const XqChem::XqMolBase* mol = atoms.front()->GetParent();
  if (!mol) return false;
  auto marked = [mol](XqAtomBase& atom) {
    const unsigned saved = atom.GetIsotope();
    atom.SetIsotope(1);
    std::string text = XqChem::XqWriteCanonicalIsomericSmiles(*mol);
    atom.SetIsotope(saved);
    return text;
  };
  const std::string first = marked(*atoms.front());
  for (std::size_t i = 1; i < atoms.size(); ++i)
    if (marked(*atoms[i]) != first) return false;
  return true;
}

}  // namespace

OxideTarget OxidesOnChalcogen(std::vector<XqAtomBase*>& targets, bool epoxide) {
  bool refused = false;
  bool onChalcogen = true;
  for (const XqAtomBase* t : targets) {
    // A carbon takes one oxide, and only as the epoxide of its C=C
    // ("dibenzothiophene dioxide" is the sulfone); an ether oxygen takes
    // none ("1,4-oxathiane oxide" is the sulfoxide).
    if (t->GetAtomicNum() == 6 && !epoxide) refused = true;
    if (t->GetAtomicNum() == 8 && t->GetFormalCharge() == 0) refused = true;
    if (!TakesChalcogenOxide(*t)) onChalcogen = false;
    if (t->GetAtomicNum() != 7) continue;
    if (!TakesAmineOxide(*t) || std::count(targets.begin(), targets.end(), t) > 1) refused = true;
  }
  // Oxides that already stand on a sulfur are that sulfur's unless the
  // compound has another one to take them ("1,4-dithiane dioxide").
  if (!refused && !onChalcogen) return OxideTarget::Kept;
  // The compound's atoms, walked from the first target.
  std::vector<XqAtomBase*> seen{targets.front()};
  std::vector<XqAtomBase*> found;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (TakesChalcogenOxide(*seen[i])) found.push_back(seen[i]);
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i]))
      if (std::find(seen.begin(), seen.end(), &nbr) == seen.end()) seen.push_back(&nbr);
  }
  if (found.empty() || (!refused && found.size() == 1)) return OxideTarget::Kept;
  if (found.size() > 1) {
    if (!ChalcogensAlike(found)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Which sulfur takes the oxide word is not named: give its locant (\"5,5-dioxide\")\n");
      return OxideTarget::Failed;
    }
    // Two oxides on each of the like sulfurs leave no choice ("thianthrene
    // tetroxide" is the 5,5,10,10-tetraoxide).
    if (targets.size() == 2 * found.size()) {
      for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = found[i / 2];
      return OxideTarget::Moved;
    }
    // Sulfurs alike by symmetry ("thianthrene oxide", "1,4-dithiane oxide"):
    // one oxide on either is the same compound, but two may sit on one
    // sulfur or one on each.
    if (targets.size() > 1) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Which sulfur takes the oxide word is not named: the oxides may sit on one of the like "
          "sulfurs or one on each; give their locants (as in \"thianthrene 5,5-dioxide\" or "
          "\"5,10-dioxide\")\n");
      return OxideTarget::Failed;
    }
  }
  if (targets.size() > 2) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A sulfur takes two oxides at most: more are not defined for this compound\n");
    return OxideTarget::Failed;
  }
  std::fill(targets.begin(), targets.end(), found.front());
  return OxideTarget::Moved;
}

}  // namespace XqIUPAC
