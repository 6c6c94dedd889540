// Alkyl halides named after a base ("atropine methyl bromide", "scopolamine
// butylbromide"): the quaternizing agent of the base, as a methiodide is.
// Drug names write the quaternary salt so; the base beside a free alkyl
// halide is a mixture nobody names that way.
#include "salts/quaternizinghalides.h"

#include <vector>

#include "afterparse/strayfragments.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/alcoholesters.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsQuaternizingHalogen(unsigned z) { return z == 17 || z == 35 || z == 53; }

// The lowest atom index of the molecule piece that holds start: the
// pieces are numbered in the order of their first atoms.
unsigned LowestIndexOfPiece(const XqChem::XqMolBase& mol, const XqChem::XqAtomBase& start) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  LabelPieces(mol, labels.data());
  const unsigned piece = labels[start.GetIndex()];
  for (unsigned i = 0; i < labels.size(); ++i)
    if (labels[i] == piece) return i;
  return start.GetIndex();
}

}  // namespace

XqChem::XqAtomBase* QuaternizingHalideCarbon(XqChem::XqMolBase& mol, unsigned halide,
                                             unsigned baseEnd) {
  if (baseEnd == 0) return nullptr;
  XqChem::XqAtomBase* halogen = nullptr;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() == halide) halogen = &atom;
  if (!halogen || !IsQuaternizingHalogen(halogen->GetAtomicNum()) ||
      halogen->GetExplicitDegree() != 1 || halogen->GetFormalCharge() != 0) {
    return nullptr;
  }
  XqChem::XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(*halogen));
  XqChem::XqAtomBase* carbon = link ? link->GetNbr(halogen) : nullptr;
  // Aryl, vinyl and acyl halides alkylate no amine: the carbon is
  // saturated and keeps a hydrogen (CH3, CH2 or CH).
  if (!carbon || carbon->GetAtomicNum() != 6 || carbon->IsAromatic() ||
      carbon->GetImplicitHCount() == 0) {
    return nullptr;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*carbon)) {
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return nullptr;
    if (&bond != link && IsQuaternizingHalogen(bond.GetNbr(carbon)->GetAtomicNum())) return nullptr;
  }
  return LowestIndexOfPiece(mol, *carbon) >= baseEnd ? carbon : nullptr;
}

bool AlkylOxoesterAfterBase(const XqChem::XqMolBase& mol, unsigned baseEnd) {
  if (baseEnd == 0) return false;
  bool base = false;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= baseEnd) continue;
    if (atom.GetFormalCharge() != 0) return false;
    base = base || IsBasicNitrogen(atom);
  }
  if (!base) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An alkyl nitrate named after a base names its quaternary salt (\"atropine methyl "
      "nitrate\" is methylatropine nitrate), which is not read: name the quaternary cation and "
      "its anion\n");
  return true;
}

}  // namespace XqIUPAC
