// The acidic N-H of imides, sulfonimides and sulfonamides, and of isocyanic
// acid, which the cation of a salt named beside the neutral compound takes.
#include "afterparse/nitrogenacids.h"

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

namespace {

// The neighbour's double bonds to oxygen or sulfur, not in an aromatic ring.
unsigned ChalcogenDoubleBonds(const XqChem::XqAtomBase& atom) {
  unsigned n = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const unsigned z = bond.GetNbr(&atom)->GetAtomicNum();
    if (bond.GetOrder() == 2 && !bond.IsAromatic() && (z == 8 || z == 16)) ++n;
  }
  return n;
}

// The N-H of isocyanic acid and its chalcogen forms (HN=C=O, HN=C=S): one
// double bond to a carbon whose other double bond ends in the chalcogen.
bool IsIsocyanicNitrogen(const XqChem::XqAtomBase& atom) {
  const XqChem::XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  if (!link || atom.GetExplicitDegree() != 1 || atom.GetImplicitHCount() != 1 ||
      link->GetOrder() != 2 || link->IsAromatic()) {
    return false;
  }
  const XqChem::XqAtomBase& centre = *link->GetNbr(&atom);
  if (centre.GetAtomicNum() != 6 || centre.GetExplicitDegree() != 2 ||
      centre.GetFormalCharge() != 0) {
    return false;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(centre)) {
    if (&bond == link) continue;
    const XqChem::XqAtomBase& end = *bond.GetNbr(&centre);
    const unsigned z = end.GetAtomicNum();
    return bond.GetOrder() == 2 && end.GetExplicitDegree() == 1 && end.GetFormalCharge() == 0 &&
           (z == 8 || z == 16 || z == 34 || z == 52);
  }
  return false;
}

}  // namespace

NitrogenAcidity NitrogenAcidityOf(const XqChem::XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() == 0 ||
      atom.IsAromatic()) {
    return NitrogenAcidity::None;
  }
  if (IsIsocyanicNitrogen(atom)) return NitrogenAcidity::Imide;
  unsigned acyl = 0;
  unsigned sulfonyl = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqChem::XqAtomBase& nbr = *bond.GetNbr(&atom);
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return NitrogenAcidity::None;
    const unsigned z = nbr.GetAtomicNum();
    if (z == 6 && ChalcogenDoubleBonds(nbr) == 1) {
      ++acyl;
    } else if (z == 16 && ChalcogenDoubleBonds(nbr) == 2) {
      ++sulfonyl;
    }
  }
  if (acyl + sulfonyl == 2) return NitrogenAcidity::Imide;
  if (sulfonyl == 1) return NitrogenAcidity::Sulfonamide;
  return NitrogenAcidity::None;
}

}  // namespace XqIUPAC
