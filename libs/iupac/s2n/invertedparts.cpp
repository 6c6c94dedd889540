// Parts of a name in the inverted order: where the substituents of an
// inverted part stay with it, and the index form of the salts of an acid.
#include "invertedparts.h"

#include <string_view>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"

namespace XqIUPAC {

namespace {

bool HoldsInversionComma(const PartEntry& entry) {
  return entry.name.find(", ") != std::string::npos;
}

int ChargeOfPart(const XqChem::XqMolBase& mol) {
  int charge = 0;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) charge += atom.GetFormalCharge();
  return charge;
}

// The acid of an anion: each singly charged chalcogen or nitrogen atom takes
// back its hydrogen. False where another charge would remain.
bool ProtonateAnionAtoms(XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge > 0) return false;
    if (charge == 0) continue;
    const unsigned z = atom.GetAtomicNum();
    if (charge != -1 || !(z == 7 || z == 8 || z == 16 || z == 34 || z == 52)) return false;
    atom.SetFormalCharge(0);
    atom.SetImplicitHCount(atom.GetImplicitHCount() + 1);
  }
  return true;
}

bool IsChalcogen(unsigned z) { return z == 8 || z == 16 || z == 34 || z == 52; }

// The acid hydroxy groups: a chalcogen atom with hydrogen on an atom that
// carries a double bond to a chalcogen (carboxylic, sulfonic, phosphonic).
unsigned AcidHydrogenGroups(const XqChem::XqMolBase& mol) {
  unsigned groups = 0;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsChalcogen(atom.GetAtomicNum()) || atom.GetImplicitHCount() == 0) continue;
    for (XqChem::XqAtomBase& centre : XqChem::XqNbrsOf(atom)) {
      bool oxo = false;
      for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(centre))
        oxo = oxo || (bond.GetOrder() == 2 && IsChalcogen(bond.GetNbr(&centre)->GetAtomicNum()));
      if (oxo) ++groups;
    }
  }
  return groups;
}

}  // namespace

InvertedLayout LayoutOfInvertedParts(const std::vector<const PartEntry*>& written) {
  unsigned inverted = 0;
  for (const PartEntry* entry : written) inverted += HoldsInversionComma(*entry) ? 1 : 0;
  if (written.size() < 2 || inverted == 0) return InvertedLayout::Plain;
  if (inverted == 1 && HoldsInversionComma(*written.front())) return InvertedLayout::AfterHeading;
  return InvertedLayout::Lost;
}

std::string InvertedSaltName(const std::vector<const PartEntry*>& written, NamingStyle style,
                             unsigned smilesFlags) {
  // One cation, once (a name such as "disodium salt" does not say which
  // acid hydrogens the ions replace), then the anion of the acid.
  if (written.size() != 2) return {};
  const PartEntry& cation = *written[0];
  const PartEntry& anion = *written[1];
  if (cation.category != 0 || cation.count != 1 || HoldsInversionComma(cation)) return {};
  if (anion.category != 1 || !HoldsInversionComma(anion)) return {};
  XqChem::XqGraphMol cationMol, acid;
  {
    QuietKeyWriting quiet;
    if (!XqChem::XqReadSmilesInto(*cationMol, cation.smiles) || cationMol->CountAtoms() != 1 ||
        ChargeOfPart(*cationMol) <= 0)
      return {};
    if (!XqChem::XqReadSmilesInto(*acid, anion.smiles) || ChargeOfPart(*acid) != -1 ||
        !ProtonateAnionAtoms(*acid))
      return {};
  }
  // "sodium salt" says no count: the acid has one acid hydrogen, which the
  // metal ion replaces.
  if (AcidHydrogenGroups(*acid) != 1) return {};
  const XqChem::XqAtomBase* metal = XqChem::XqFirst(XqChem::XqAtomsOf(*cationMol));
  if (!metal || !metal->IsMetal()) return {};
  XqChem::XqPerceiveRings(*acid);
  XqChem::XqPerceiveAromaticity(*acid, XqChem::XqAromaticModelDefault, true, 6, false);
  PartEntry acidEntry;
  {
    QuietKeyWriting quiet;
    XqChem::XqSmilesOf(acidEntry.smiles, *acid, smilesFlags);
  }
  bool complete = true;
  NamePart(*acid, acidEntry, style, complete);
  // The salt of an acid ("... acid, sodium salt"); an alcohol's or a
  // phenol's would read as the alcohol beside the metal.
  const std::size_t heading = acidEntry.name.find(", ");
  const std::string_view head(acidEntry.name.data(),
                              heading == std::string::npos ? acidEntry.name.size() : heading);
  if (!complete || !head.ends_with(" acid")) return {};
  return acidEntry.name + ", " + cation.name + " salt";
}

}  // namespace XqIUPAC
